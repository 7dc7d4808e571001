/*
 * Runs ImGui inside the engine's frame. Input handlers write the pointer and typed characters into
 * ImGui's state as they arrive and queue the named keys; OnUpdate then feeds the queue, runs the
 * build callback between NewFrame and Render, and fits the surface to the rectangle that came
 * back. Drawing happens later and only replays the finished frame, so it may be repeated without
 * advancing the panel.
 */
#include "app/devtools/Admin/ImGuiLayer.h"

#include <imgui.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "app/devtools/Admin/ImGuiDraw.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/UiBuilder.h"

using namespace Engine;

namespace {

constexpr int kSortingOrder = 6000;  // above the game's popups and service screens
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The keys ImGui's text fields need, by the engine's key names.
struct NamedKey {
  const char* name;
  ImGuiKey_ key;
};
// A key's place in this table is also its code in ImGui's KeysDown: "Left" is 1 in the key map, in
// the queue and in the key state. The order is therefore free, as long as all three use this
// table.
constexpr NamedKey kKeys[] = {{"Tab", ImGuiKey_Tab},
                              {"Left", ImGuiKey_LeftArrow},
                              {"Right", ImGuiKey_RightArrow},
                              {"Home", ImGuiKey_Home},
                              {"End", ImGuiKey_End},
                              {"Delete", ImGuiKey_Delete},
                              {"Backspace", ImGuiKey_Backspace},
                              {"Return", ImGuiKey_Enter},
                              {"Keypad Enter", ImGuiKey_KeyPadEnter},
                              {"Escape", ImGuiKey_Escape}};

void Style() {
  ImGuiStyle& style = ImGui::GetStyle();
  ImGui::StyleColorsDark(&style);
  style.WindowRounding = 10;
  style.FrameRounding = 6;
  style.WindowBorderSize = 2;
  style.FramePadding = {8, 5};
  style.ItemSpacing = {10, 7};
  ImVec4* c = style.Colors;
  c[ImGuiCol_WindowBg] = {0.13f, 0.16f, 0.21f, 0.97f};
  c[ImGuiCol_Border] = {0.89f, 0.69f, 0.31f, 1};
  c[ImGuiCol_TitleBg] = c[ImGuiCol_TitleBgActive] = {0.55f, 0.13f, 0.14f, 1};
  c[ImGuiCol_FrameBg] = {0.07f, 0.09f, 0.12f, 1};
  c[ImGuiCol_Button] = {0.72f, 0.5f, 0.16f, 1};
  c[ImGuiCol_ButtonHovered] = {0.86f, 0.63f, 0.25f, 1};
  c[ImGuiCol_ButtonActive] = {0.6f, 0.4f, 0.1f, 1};
  c[ImGuiCol_Header] = {0.24f, 0.29f, 0.36f, 1};
}

}  // namespace

// The topmost canvas element that draws ImGui's last frame and takes the touches on it.
class ImGuiSurface : public Graphic {
 public:
  void Draw(const DrawContext& context) override {
    // There is no draw data before the first Render.
    if (const ImDrawData* data = ImGui::GetDrawData(); data && data->Valid) DrawImGuiData(*data, context.renderer);
  }
};

void ImGuiLayer::OnCreate() {
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // nothing of the panel is kept between runs
  // The file may be absent on a machine; ImGui then uses its built-in font.
  if (std::filesystem::exists(kFont)) io.Fonts->AddFontFromFileTTF(kFont, 18);
  // The atlas must be built before the first NewFrame, and the texture for it is made only when
  // something is drawn.
  io.Fonts->Build();
  for (int i = 0; i < static_cast<int>(std::size(kKeys)); ++i) io.KeyMap[kKeys[i].key] = i;
  Style();
  GameObject& root = Object();
  CreateCanvas(root, {1280, 720}, 0.5f, kSortingOrder);
  // The area starts empty at the lower left corner; OnUpdate gives it its place and size.
  GameObject& area = CreateUi(root, "ImGui", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}});
  surface_ = &area.AddComponent<ImGuiSurface>();
  subscriptions_ = {Input::OnFingerDown([this](const Touch& t) { Pointer(t, true); }),
                    Input::OnFingerMove([this](const Touch& t) { Pointer(t, std::nullopt); }),
                    Input::OnFingerUp([this](const Touch& t) { Pointer(t, false); }),
                    Input::OnKey([this](const std::string& name) { Key(name); })};
}

void ImGuiLayer::Pointer(const Touch& touch, std::optional<bool> down) {
  ImGuiIO& io = ImGui::GetIO();
  // Touches count y from the bottom, ImGui from the top: at a height of 720, y 700 becomes 20.
  io.MousePos = {touch.position.x, static_cast<float>(Screen::Height()) - touch.position.y};
  // A move passes no button state, so a drag keeps the button as it was.
  if (down) io.MouseDown[0] = *down;
}

void ImGuiLayer::Key(const std::string& name) {
  ImGuiIO& io = ImGui::GetIO();
  // Named keys are matched first, so "Keypad Enter" is Enter before the keypad prefix is cut off
  // below.
  for (int i = 0; i < static_cast<int>(std::size(kKeys)); ++i)
    if (name == kKeys[i].name) return keysDown_.push_back(i);
  // "Keypad 7" types 7, and a letter types its lower case. Other names longer than one character,
  // such as "F9", type nothing.
  const std::string typed = name.starts_with("Keypad ") ? name.substr(7) : name;
  if (typed == "Space") return io.AddInputCharacter(' ');
  if (typed.size() == 1)
    io.AddInputCharacter(static_cast<unsigned>(std::tolower(static_cast<unsigned char>(typed[0]))));
}

void ImGuiLayer::OnUpdate() {
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
  // ImGui needs a time step above zero. Unscaled time keeps the panel responsive when the game is
  // slowed or stopped.
  io.DeltaTime = std::max(Time::UnscaledDeltaTime(), 1e-4f);
  // Keys count as down for this one frame: set before NewFrame, which reads them, and released
  // after Render, so a press acts once and does not repeat.
  for (int k : keysDown_) io.KeysDown[k] = true;
  ImGui::NewFrame();
  const std::optional<Rect> covered = build ? build() : std::nullopt;
  ImGui::Render();
  for (int k : keysDown_) io.KeysDown[k] = false;
  keysDown_.clear();
  // The surface covers what the widgets cover, in canvas units from the lower left.
  auto* rect = surface_->Object().GetComponent<RectTransform>();
  const Canvas* canvas = rect->RootCanvas();
  const float scale = canvas ? canvas->ScaleFactor() : 1;
  // With nothing shown the area shrinks to zero size and takes no touches.
  const Rect area = covered.value_or(Rect{});
  // ImGui's top edge becomes a distance from the bottom. At scale 2 and height 1440, a panel at
  // 24, 24 of 520 by 300 lands at x 12, y (1440 - 324) / 2 = 558, sized 260 by 150.
  rect->SetAnchoredPosition({area.x / scale, (io.DisplaySize.y - area.yMax()) / scale});
  rect->sizeDelta = {area.width / scale, area.height / scale};
}

void ImGuiLayer::OnDestroy() {
  // The handlers use ImGui's state, so they must be gone before the context is destroyed.
  for (InputSubscription s : subscriptions_) Input::Unsubscribe(s);
  ImGui::DestroyContext();
}
