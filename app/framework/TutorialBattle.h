#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/World.h"
#include "platform/sim/AssetId.h"
#include "platform/sim/Commands.h"
#include "platform/sim/EntityHandle.h"
#include "simulation/schema/Enums.h"

namespace Sim {
class Frame;
}  // namespace Sim

// What the tutorials (the first battle's steps, the onboarding and the gold hints) read and do
// of a battle scene. The battle folder answers it; the tutorial folder drives it, so neither
// includes the other. Screen points are pixels, y up.
class TutorialBattle {
 public:
  // A HUD button a guide may point at.
  struct Target {
    Engine::Vector2 Screen;
    bool Ready = false;  // the button would do its job now (affordable, unlocked, with room)
  };

  // A player-skill button shown, and whether it has been used in this battle.
  struct Skill {
    Engine::Vector2 Screen;
    bool Used = false;
  };

  // One own construction's rally flag as the steps see it.
  struct Flag {
    Engine::Vector3 Position;
    bool Held = false;    // the player is dragging it
    bool Attack = false;  // it has been turned onto a target
  };

  virtual ~TutorialBattle() = default;

  // The battle's latest frame while it runs; none otherwise.
  virtual Sim::Frame* Latest() = 0;
  virtual Sim::GameState State() const = 0;
  bool IsPlaying() const { return State() == Sim::GameState::PLAY; }
  // The simulation's current gold and gold-mine level; -1 without a frame.
  int FrameGold();
  int MineLevel();
  // The player control's guarded send (recorded, so the battle replays).
  virtual bool Send(const Sim::CommandBase& command) = 0;
  // The content id of an address (the spawner's troop and configs); throws for an unknown one.
  virtual Sim::AssetId IdOf(const std::string& address) const = 0;
  virtual Sim::SuperCommandType LastOrder() const = 0;

  virtual void CameraFollow(Sim::EntityHandle entity, float time) = 0;
  virtual void CameraUnfollow() = 0;
  // Flies the camera over a ground point (a campaign battle's camera too).
  virtual void CameraMoveTo(Engine::Vector3 position, float time, float delay) = 0;
  virtual void CameraZoom(float value, float time) = 0;
  // Puts the camera's rig over a ground point at once (also while time stands still).
  virtual void CameraJumpTo(Engine::Vector3 position) = 0;
  virtual void CameraControl(bool allowed) = 0;
  virtual Engine::Vector3 CameraRig() const = 0;
  // Screen pixels (origin bottom left) of a world point; z < 0 behind the camera.
  virtual Engine::Vector3 ToScreen(Engine::Vector3 world) const = 0;

  virtual bool AnySiteBuilding() const = 0;
  virtual bool AnySiteBuilt() const = 0;
  // Screen points (pixels) of the HUD's buttons the steps point at; false when not shown.
  virtual bool OrderButtonCentre(Sim::SuperCommandType order, Engine::Vector2& centre) const = 0;
  virtual bool TroopButtonCentre(Engine::Vector2& centre) const = 0;
  virtual std::vector<Flag> Flags() const = 0;
  virtual int ShownGold() const = 0;  // the HUD's gold counter
  virtual bool BuildMenuOpen() const = 0;
  // The first ordinary build site neither building nor built, on screen.
  virtual std::optional<Engine::Vector2> FreeSite() const = 0;
  virtual std::optional<Target> GoldMineButton() const = 0;
  virtual std::vector<Target> TroopButtons() const = 0;  // in display order
  virtual std::vector<Skill> SkillButtons() const = 0;   // in slot order
  // Shows the upkeep banner at full gold at once, or hides it.
  virtual void ShowUpkeep(bool shown) = 0;
  // Adds a call made when the battle ends; it lives as long as the battle scene.
  virtual void ListenGameOver(std::function<void()> listener) = 0;
  virtual void MoveFirstFlag(Engine::Vector3 position) = 0;
  // Where an entity's view stands; false without a view.
  virtual bool ViewPosition(Sim::EntityHandle entity, Engine::Vector3& position) const = 0;
  virtual void HideView(Sim::EntityHandle entity) = 0;
  // The smoke the boss vanishes in.
  virtual void PlayBossEffect(Sim::EntityHandle boss) = 0;
  virtual void PlayFinale() = 0;
  // Listens to the release of an order button of the HUD (after its own order); calling the
  // answer removes the listener.
  virtual std::function<void()> ListenOrderRelease(Sim::SuperCommandType order, std::function<void()> listener) = 0;
  // Ends the battle: the runner shuts down, the views stay.
  virtual void Finish() = 0;
  // The tutorial victory popup (its home button leads to the menu).
  virtual void ShowVictory() = 0;

  // Set by the tutorial folder at start-up, called on a battle scene the battle folder has just
  // built: the first battle gets the tutorial's controller, a campaign battle the guides.
  static inline std::function<void(Engine::World&, TutorialBattle&)> AttachTutorial;
  static inline std::function<void(Engine::World&, TutorialBattle&)> AttachGuides;
  // The match and step list of the first battle.
  static constexpr const char* MatchAddress = "battle/tutorial/Match";
};
