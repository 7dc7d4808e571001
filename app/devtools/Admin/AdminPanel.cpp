// The developer panel's widgets.
#include <imgui.h>
#include <imgui_stdlib.h>

#include "app/devtools/Admin/Admin.h"
#include "app/devtools/Admin/AdminTables.h"
#include "app/framework/DataStore/CoreGameDataManager.h"
#include "app/framework/DeveloperBattleEnd.h"
#include "app/framework/GameSpeed.h"
#include "app/framework/LoadingScene.h"
#include "platform/engine/Camera.h"

namespace {

// The window stays where DrawPanel puts it and sizes itself to its content, within the limits set
// there.
constexpr ImGuiWindowFlags kFlags = ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
                                    ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_AlwaysAutoResize;
const ImVec4 kGold{1.0f, 0.84f, 0.42f, 1};
const ImVec4 kRefused{1.0f, 0.42f, 0.38f, 1};

// The label is also the field's ImGui identity, so it must be unique in the window. Blanks are
// filtered out as they are typed, and the current value, if given, stands greyed beside the field.
void Field(const std::string& label, std::string& text, const std::string& now = {}) {
  ImGui::SetNextItemWidth(150);
  ImGui::InputText(label.c_str(), &text, ImGuiInputTextFlags_CharsNoBlank);
  if (!now.empty()) {
    ImGui::SameLine();
    ImGui::TextDisabled("%s", now.c_str());
  }
}

void Heading(const char* text) {
  ImGui::Spacing();
  ImGui::TextColored(kGold, "%s", text);
  ImGui::Separator();
}

}  // namespace

// Draws one frame of the panel, with sections chosen by the current scene. The fields edit the
// members directly, and nothing reaches the game until a button is pressed.
std::optional<Engine::Rect> Admin::DrawPanel() {
  if (!open_) return std::nullopt;
  const ESceneType scene = LoadingScene::InstanceExists() ? LoadingScene::Instance()->CurentScene : ESceneType::NONE;
  ImGui::SetNextWindowPos({24, 24});
  ImGui::SetNextWindowSizeConstraints({520, 0}, {520, 680});
  ImGui::Begin("Developer panel  (F9)", nullptr, kFlags);
  if (scene == ESceneType::SCENE_MENU && CoreGameDataManager::InstanceExists()) {
    const CoreGameData& p = CoreGameDataManager::Instance()->DataModel();
    Heading("Profile: amounts to add (negative takes)");
    Field("Coins", fields.gold, "now " + std::to_string(p.Coin));
    Field("Gems", fields.gem, "now " + std::to_string(p.Gem));
    Field("Stamina", fields.stamina, "now " + std::to_string(p.Stamina));
    Heading("Troop levels (0 leaves a troop)");
    const auto& infos = AdminTables().TroopNameConfig.TroopInfos;
    // The shortest of the three lists ends the loop, so no index runs past one of them. ImGui
    // hides the part of a label from "##" on but counts it in the identity, which keeps two troops
    // of the same name apart.
    for (std::size_t i = 0; i < fields.troops.size() && i < infos.size() && i < p.TroopStats.size(); ++i)
      Field(infos[i].TroopPassives.at(0).NameTroop + "##troop" + std::to_string(i), fields.troops[i],
            "level " + std::to_string(p.TroopStats[i].Level) + (p.TroopStats[i].IsPurchase ? "" : ", not bought"));
  }
  if (scene == ESceneType::SCENE_GAME && Engine::Camera::Main()) {
    Heading("Battle");
    // The two buttons appear only while a handler for ending the battle is set.
    if (DeveloperBattleEnd::End) {
      if (ImGui::Button("Win the battle", {180, 32})) DeveloperBattleEnd::End(true);
      ImGui::SameLine();
      if (ImGui::Button("Lose the battle", {180, 32})) DeveloperBattleEnd::End(false);
    }
    Field("Field of view", fields.camera,
          "CurHigh : " + std::to_string(static_cast<int>(Engine::Camera::Main()->fieldOfView)));
  }
  Heading("Jump and speed");
  // The range in this label is plain text; the check takes its upper end from the level table.
  Field("Level (1-40)", fields.level);
  Field("Map (1-6)", fields.map);
  char speed[32];
  // Two significant digits are shown, so 0.333 reads "now 0.33".
  std::snprintf(speed, sizeof speed, "now %.2g", GameSpeed::TimeScale);
  Field("Time scale", fields.timeScale, speed);
  for (const std::string& line : refusals) ImGui::TextColored(kRefused, "%s", line.c_str());
  ImGui::Spacing();
  // These buttons can close the panel in mid-frame. The rest is still drawn, because Begin needs
  // its End, and the early return takes effect from the next frame.
  if (ImGui::Button("Apply", {150, 36})) Save();
  ImGui::SameLine();
  if (ImGui::Button("Skip tutorial", {150, 36})) PassTutorial();
  ImGui::SameLine();
  if (ImGui::Button("Close", {150, 36})) OpenAdminTool();
  // Position and size must be read before End, while this window is still the current one.
  const ImVec2 at = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
  ImGui::End();
  return Engine::Rect{at.x, at.y, size.x, size.y};
}
