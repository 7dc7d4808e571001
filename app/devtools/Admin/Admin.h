#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/devtools/Admin/AdminInputs.h"
#include "app/framework/Singleton.h"
#include "platform/engine/Input.h"
#include "platform/engine/Math.h"

// The developer panel: edits the profile (coins, gems, stamina, troop levels) in the menu and
// the battle camera's field of view in a battle, jumps to a level or a map, sets the game's
// time scale and skips the first-launch tutorial. Only a developer run has it (--dev); its
// key opens and closes it. Every input is checked before anything is applied: a refused one
// applies nothing and says why on the panel, which stays open.
class Admin : public Singleton<Admin> {
 public:
  static constexpr const char* kKey = "F9";

  AdminFields fields;
  std::vector<std::string> refusals;  // shown on the panel until the next opening

  bool IsOpen() const { return open_; }
  void OpenAdminTool();
  void Save();
  void PassTutorial();
  void ResetField();
  // The panel's widgets (inside an ImGui frame); answers the screen rectangle it covers.
  std::optional<Engine::Rect> DrawPanel();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Apply(const AdminPlan& plan);
  void ApplyProfile(const AdminPlan& plan);
  // The first level from the second on that is played on that map (three variants a map).
  void GetMap(int map);
  // Plays the level next: the battle reloads for it, elsewhere the battle scene loads.
  void PlayLevel(int level);

  bool open_ = false;
  std::vector<Engine::InputSubscription> subscriptions_;
};

// A developer run's panel, kept across scenes.
void CreateAdminPanel();
