#pragma once

#include <map>

#include "app/battle/Camera/CameraControllerTutorial.h"
#include "app/battle/GameFrontController.h"
#include "app/framework/TutorialBattle.h"

// The battle scene as the tutorials see it (the tutorial folder cannot reach the battle's
// parts itself). A campaign battle has no tutorial camera: there only the flights to a point
// move its own camera.
class TutorialBattleSide : public Engine::Component, public TutorialBattle {
 public:
  Engine::Ref<GameFrontController> Controller;
  CameraControllerTutorial* Camera = nullptr;

  Sim::Frame* Latest() override;
  Sim::GameState State() const override;
  bool Send(const Sim::CommandBase& command) override;
  Sim::AssetId IdOf(const std::string& address) const override;
  Sim::SuperCommandType LastOrder() const override;
  void CameraFollow(Sim::EntityHandle entity, float time) override;
  void CameraUnfollow() override;
  void CameraMoveTo(Engine::Vector3 position, float time, float delay) override;
  void CameraZoom(float value, float time) override;
  void CameraJumpTo(Engine::Vector3 position) override;
  void CameraControl(bool allowed) override;
  Engine::Vector3 CameraRig() const override;
  Engine::Vector3 ToScreen(Engine::Vector3 world) const override;
  bool AnySiteBuilding() const override;
  bool AnySiteBuilt() const override;
  bool OrderButtonCentre(Sim::SuperCommandType order, Engine::Vector2& centre) const override;
  bool TroopButtonCentre(Engine::Vector2& centre) const override;
  std::vector<Flag> Flags() const override;
  int ShownGold() const override;
  bool BuildMenuOpen() const override;
  std::optional<Engine::Vector2> FreeSite() const override;
  std::optional<Target> GoldMineButton() const override;
  std::vector<Target> TroopButtons() const override;
  std::vector<Skill> SkillButtons() const override;
  void ShowUpkeep(bool shown) override;
  void ListenGameOver(std::function<void()> listener) override;
  void MoveFirstFlag(Engine::Vector3 position) override;
  bool ViewPosition(Sim::EntityHandle entity, Engine::Vector3& position) const override;
  void HideView(Sim::EntityHandle entity) override;
  void PlayBossEffect(Sim::EntityHandle boss) override;
  void PlayFinale() override;
  std::function<void()> ListenOrderRelease(Sim::SuperCommandType order, std::function<void()> listener) override;
  void Finish() override;
  void ShowVictory() override;

 private:
  // The listeners of each order button, behind one handler the button keeps.
  std::map<Sim::SuperCommandType, std::map<int, std::function<void()>>> listeners_;
  int nextListener_ = 0;
};
