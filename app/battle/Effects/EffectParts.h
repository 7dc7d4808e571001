#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/world/GroundQuad.h"
#include "platform/engine/world/SpriteRenderer.h"

// A piece of a timed effect that changes over its own short time and starts again with it.
class TimedPart : public Engine::Component {
 public:
  float seconds = 0.5f;
  virtual void Restart() { age_ = 0; }

 protected:
  // 0..1 of the way through; 1 once done.
  float Progress() const { return seconds > 0 ? std::min(1.0f, age_ / seconds) : 1; }
  void OnUpdate() override;
  virtual void Show(float t) = 0;

 private:
  float age_ = 0;
};

// A ring or a scorch lying on the ground, growing from one size to another as it fades.
class GroundWave : public TimedPart {
 public:
  float sizeStart = 1, sizeEnd = 4;
  Engine::Color color = Engine::Color::White();
  static GroundWave& Add(Engine::GameObject& parent, const std::string& picture);

 protected:
  void Show(float t) override;

 private:
  Engine::GroundQuad* quad_ = nullptr;
};

// An upright picture that flares and fades: a strike of lightning, a flash of light.
class FlarePicture : public TimedPart {
 public:
  Engine::Vector2 sizeStart{1, 1}, sizeEnd{1, 1};
  Engine::Color color = Engine::Color::White();
  float holdShare = 0.3f;  // part of the time it stays at full strength before fading
  static FlarePicture& Add(Engine::GameObject& parent, const std::string& picture, Engine::Vector2 pivot);

 protected:
  void Show(float t) override;

 private:
  Engine::SpriteRenderer* picture_ = nullptr;
};

// The usual ways a template is put together from parts.
void AddParticles(Engine::GameObject& root, const char* kind, Engine::Vector3 at = {});
void AddWave(Engine::GameObject& root, const char* picture, float from, float to, float seconds, Engine::Color color);
void AddFlash(Engine::GameObject& root, float size, float seconds, Engine::Color color, float height);
// A one-clip picture sheet (art/fx/skills/...) playing from its first cell, standing on its foot.
void AddSheet(Engine::GameObject& root, const std::string& address, Engine::Color color = Engine::Color::White());
