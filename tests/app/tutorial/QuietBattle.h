/*
 * Stands in for the battle under the tutorial code, answering each query with a neutral value and
 * returning from each order without effect. Most queries report null, false, zero or an empty
 * container. Three answers differ: `state` can be set by a test and is handed back by State, Send
 * reports success, and ToScreen computes a real mapping. A test derives from this class and
 * replaces just the members its tutorial step depends on.
 */
#pragma once

#include "app/framework/TutorialBattle.h"

// A battle scene that plays and shows nothing: no frame, no HUD, no sites; what it is told to
// do goes nowhere. Tests override what their tutorial looks at.
class QuietBattle : public TutorialBattle {
 public:
  Sim::GameState state = Sim::GameState::PLAY;

  // Code that reads the frame has to cope with null here, or the test must override this.
  Sim::Frame* Latest() override { return nullptr; }
  Sim::GameState State() const override { return state; }
  bool Send(const Sim::CommandBase&) override { return true; }
  Sim::AssetId IdOf(const std::string&) const override { return {}; }
  Sim::SuperCommandType LastOrder() const override { return Sim::SuperCommandType::None; }
  void CameraFollow(Sim::EntityHandle, float) override {}
  void CameraUnfollow() override {}
  void CameraMoveTo(Engine::Vector3, float, float) override {}
  void CameraZoom(float, float) override {}
  void CameraJumpTo(Engine::Vector3) override {}
  void CameraControl(bool) override {}
  Engine::Vector3 CameraRig() const override { return {}; }
  // A flat top-down view: world x and z become screen x and y, height is dropped and depth is
  // fixed at 1. World (3, 5, 8) gives (3, 8, 1).
  Engine::Vector3 ToScreen(Engine::Vector3 world) const override { return {world.x, world.z, 1}; }
  bool AnySiteBuilding() const override { return false; }
  bool AnySiteBuilt() const override { return false; }
  bool OrderButtonCentre(Sim::SuperCommandType, Engine::Vector2&) const override { return false; }
  bool TroopButtonCentre(Engine::Vector2&) const override { return false; }
  std::vector<Flag> Flags() const override { return {}; }
  int ShownGold() const override { return 0; }
  bool BuildMenuOpen() const override { return false; }
  std::optional<Engine::Vector2> FreeSite() const override { return std::nullopt; }
  std::optional<Target> GoldMineButton() const override { return std::nullopt; }
  std::vector<Target> TroopButtons() const override { return {}; }
  std::vector<Skill> SkillButtons() const override { return {}; }
  void ShowUpkeep(bool) override {}
  void ListenGameOver(std::function<void()>) override {}
  void MoveFirstFlag(Engine::Vector3) override {}
  bool ViewPosition(Sim::EntityHandle, Engine::Vector3&) const override { return false; }
  void HideView(Sim::EntityHandle) override {}
  void PlayBossEffect(Sim::EntityHandle) override {}
  void PlayFinale() override {}
  // The listener is dropped and never called. The result is a callable no-op because calling an
  // empty std::function would throw.
  std::function<void()> ListenOrderRelease(Sim::SuperCommandType, std::function<void()>) override {
    return [] {};
  }
  void Finish() override {}
  void ShowVictory() override {}
};
