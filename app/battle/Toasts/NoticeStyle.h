#pragma once

#include <string>

#include "platform/engine/World.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/UiBuilder.h"

// The look the battle's notices share: warm ink outlined in dark bronze, so a text reads over
// grass, snow and lava alike, and the gold of the gold texts.
namespace NoticeStyle {

inline constexpr Engine::Color kInk{1.0f, 0.96f, 0.86f};
inline constexpr Engine::Color kGold{1.0f, 0.84f, 0.25f};
inline constexpr Engine::Color kWarning{1.0f, 0.45f, 0.32f};
inline constexpr Engine::Color kOutline{0.16f, 0.09f, 0.04f, 0.95f};

// A text element filling the box, outlined for the battlefield.
Engine::Text& OutlinedText(Engine::GameObject& parent, const std::string& name, const Engine::UiBox& box,
                           const std::string& text, float fontSize, Engine::Color color = kInk);

// A picture that lets touches through (none: the colour alone).
Engine::Image& Picture(Engine::GameObject& parent, const std::string& name, const Engine::UiBox& box,
                       const char* sprite, Engine::Color color = Engine::Color::White());

}  // namespace NoticeStyle
