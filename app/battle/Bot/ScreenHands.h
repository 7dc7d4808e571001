#pragma once
// The bot's hands on the screen: each action is a press of the HUD control a player would use,
// a tap or a drag of the mouse found where the interface shows it. The controls send the
// commands through the player control, as they do for a person.
#include <functional>
#include <optional>
#include <vector>

#include "battle_bot/BotHands.h"
#include "platform/engine/Math.h"

class ScreenHands : public Players::BotHands {
 public:
  explicit ScreenHands(const Players::Loadout& loadout) : loadout_(loadout) {}

  // Plays the gestures due at this frame into the engine's input.
  void BeforeInput(long long frame);
  // A gesture is under way: the next action waits for it.
  bool Busy() const { return !steps_.empty(); }

  bool StartBuild(int site, const Players::DeckTroop& troop, int32_t cost) override;
  // The site's bar and the troop button deliver by themselves.
  bool FinishBuild(int, const Players::DeckTroop&) override { return false; }
  bool StartPurchase(Sim::EntityHandle construction, const Players::DeckTroop& troop, int32_t cost) override;
  bool FinishPurchase(Sim::EntityHandle, const Players::DeckTroop&) override { return false; }
  bool UpgradeGoldMine(int32_t price) override;
  bool Cast(const Players::SelectedSkill& skill, Sim::FixedVector3 target) override;
  bool Order(Sim::SuperCommandType order) override;
  bool MoveFlag(Sim::EntityHandle construction, Sim::FixedVector3 to) override;

 private:
  struct Step {
    long long frame;
    std::function<void()> act;
  };
  // Queues one step `after` frames from now.
  void Then(int after, std::function<void()> act);
  void Tap(Engine::Vector2 screen);
  void Drag(Engine::Vector2 from, Engine::Vector2 to, int frames);
  // Where a ground point shows; when it does not, the hand drags the ground to bring it nearer
  // (and answers nothing), as a player pans before pressing.
  std::optional<Engine::Vector2> Sight(Sim::FixedVector3 ground);
  // Whether the gold the HUD has left covers `cost`.
  static bool Affords(int32_t cost);

  const Players::Loadout& loadout_;
  long long frame_ = 0;
  std::vector<Step> steps_;
};
