/*
 * Turns the bot's decisions into mouse gestures spread over frames. Each action first checks that
 * no gesture is under way, then looks up its control or ground point on the screen and presses
 * there at once, leaving the moves and the release as steps in `steps_`. BeforeInput plays those
 * steps when their frame comes, and until the list is empty every other action answers false. True
 * therefore means that a gesture was begun, not that the game carried out the order.
 */
#include "app/battle/Bot/ScreenHands.h"

#include <algorithm>

#include "app/battle/Bot/ScreenPoints.h"
#include "app/battle/Control/MyPlayerControl.h"
#include "app/battle/Hud/CommandButton.h"
#include "app/battle/Hud/JoyGoldUpGradeGUI.h"
#include "app/battle/Hud/JoyTroopButtonManager.h"
#include "app/battle/PlayerSkills/UtilDrag.h"
#include "app/battle/Rally/ConstructorFomationFlag.h"
#include "app/battle/Sites/ConstructionManager.h"
#include "app/battle/Sites/ConstructorGUIItem.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/views/SimMath.h"

namespace {

constexpr int kFinger = 0;  // the bot plays with the mouse
// Frames for the build menu to open after the tap on its site.
constexpr int kMenuOpenFrames = 3;
// A drag as a hand makes it, frames from press to release.
constexpr int kDragFrames = 12;
// Where a hand takes a flag: the roundel on its cloth, above the pole's foot.
constexpr float kFlagGripHeight = ConstructorFomationFlag::IconAt.y;
// The farthest one pan of the ground drags, in pixels.
constexpr float kPanPixels = 320;

}  // namespace

// Splits the due steps off the list before running them, because a step may itself queue new ones:
// the build menu's step calls Tap, which adds to `steps_` through Then. The stable partition keeps
// steps due at the same frame in the order they were queued. `frame_` is set first so that such
// nested steps count from this frame.
void ScreenHands::BeforeInput(long long frame) {
  frame_ = frame;
  auto due = std::stable_partition(steps_.begin(), steps_.end(), [&](const Step& s) { return s.frame > frame; });
  std::vector<Step> now(std::make_move_iterator(due), std::make_move_iterator(steps_.end()));
  steps_.erase(due, steps_.end());
  for (Step& step : now) step.act();
}

void ScreenHands::Then(int after, std::function<void()> act) { steps_.push_back({frame_ + after, std::move(act)}); }

void ScreenHands::Tap(Engine::Vector2 screen) {
  Engine::Input::QueueDown(kFinger, screen);
  Then(1, [screen] { Engine::Input::QueueUp(kFinger, screen); });
}

// With 12 frames the press falls on frame 0, the moves on frames 1 to 12 and the release on frame
// 13. Move i stands at i/12 of the way, so the last one is already at `to` and the release happens
// there without a jump.
void ScreenHands::Drag(Engine::Vector2 from, Engine::Vector2 to, int frames) {
  Engine::Input::QueueDown(kFinger, from);
  for (int i = 1; i <= frames; ++i) {
    const Engine::Vector2 at = Engine::Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames));
    Then(i, [at] { Engine::Input::QueueMove(kFinger, at); });
  }
  Then(frames + 1, [to] { Engine::Input::QueueUp(kFinger, to); });
}

// An off-screen point starts a pan, which makes the hands busy; the caller gives up for now and
// finds the point nearer when it is asked again. A point the camera cannot project answers nothing
// and starts no pan.
std::optional<Engine::Vector2> ScreenHands::Sight(Sim::FixedVector3 ground) {
  const std::optional<Engine::Vector2> at = ScreenBotPoints::GroundPoint(ground);
  if (!at) return std::nullopt;
  if (ScreenBotPoints::OnScreen(*at)) return at;
  // Grab the open ground in the middle and pull the point towards it.
  const Engine::Vector2 middle{static_cast<float>(Engine::Screen::Width()) / 2,
                               static_cast<float>(Engine::Screen::Height()) / 2};
  Engine::Vector2 pull = middle - *at;
  // A point 800 pixels from the middle is pulled by 320 / 800 = 0.4 of that distance, so far
  // points take several pans.
  const float length = pull.Length();
  if (length > kPanPixels) pull = pull * (kPanPixels / length);
  Drag(middle, middle + pull, kDragFrames);
  return std::nullopt;
}

// Gold equal to the cost is enough; without a player control nothing is affordable.
bool ScreenHands::Affords(int32_t cost) {
  const MyPlayerControl* control = MyPlayerControl::Instance();
  return control && control->GoldLeft() >= cost;
}

// `site` must be a valid index into the loadout's build sites. The tap on the ground opens the
// menu, and the card is looked up only when the later step runs, since it is not shown before. If
// no card matches by then, nothing more is pressed although this call has already answered true.
bool ScreenHands::StartBuild(int site, const Players::DeckTroop& troop, int32_t cost) {
  if (Busy() || !Affords(cost)) return false;
  const std::optional<Engine::Vector2> ground =
      ScreenBotPoints::GroundPoint(loadout_.BuildSites[static_cast<size_t>(site)]);
  if (!ground) return false;
  Tap(*ground);
  // Copied out so that the delayed step does not hold a reference to the caller's troop.
  const Sim::AssetId config = troop.Config;
  Then(kMenuOpenFrames, [this, config] {
    const auto card = ScreenBotPoints::ButtonOf<ConstructorGUIItem>(
        [&](const ConstructorGUIItem& item) { return item.TroopCf.Config == config; });
    if (card) Tap(*card);
  });
  return true;
}

bool ScreenHands::StartPurchase(Sim::EntityHandle construction, const Players::DeckTroop&, int32_t cost) {
  if (Busy() || !Affords(cost)) return false;
  // The construction alone picks the button; the troop argument is not consulted.
  const auto card = ScreenBotPoints::ButtonOf<JoyTroopButtonManager>([&](const JoyTroopButtonManager& button) {
    return button.IsUnlocked && button.ConstructorEntity == construction;
  });
  if (!card) return false;
  Tap(*card);
  return true;
}

bool ScreenHands::UpgradeGoldMine(int32_t price) {
  if (Busy() || !Affords(price)) return false;
  const auto mine = ScreenBotPoints::ButtonOf<JoyGoldUpGradeGUI>([](const JoyGoldUpGradeGUI&) { return true; });
  if (!mine) return false;
  Tap(*mine);
  return true;
}

bool ScreenHands::Cast(const Players::SelectedSkill& skill, Sim::FixedVector3 target) {
  if (Busy()) return false;
  // The lookup answers only a screen point, so the predicate also keeps the matching button, whose
  // type decides between a tap and a drag.
  const UtilButton* pressed = nullptr;
  const auto button = ScreenBotPoints::ButtonOf<UtilButton>([&](const UtilButton& b) {
    if (b.Skill.Id != skill.Skill || b.Amount <= 0 || b.WasUsed) return false;
    pressed = &b;
    return true;
  });
  if (!button) return false;
  if (!dynamic_cast<const UtilDrag*>(pressed)) {
    Tap(*button);
    return true;
  }
  // A dragged skill needs its target in view; otherwise Sight pans and the cast has to be asked
  // for again.
  const std::optional<Engine::Vector2> aim = Sight(target);
  if (!aim) return false;
  Drag(*button, *aim, kDragFrames);
  return true;
}

bool ScreenHands::MoveFlag(Sim::EntityHandle construction, Sim::FixedVector3 to) {
  if (Busy()) return false;
  const ConstructionEntry* entry = ConstructionManager::FindAlly(construction);
  if (!entry || !entry->Flag || !entry->Flag->CacheTransform) return false;
  const Engine::Vector3 foot = entry->Flag->CacheTransform->Position();
  const std::optional<Engine::Vector2> grip =
      ScreenBotPoints::WorldPoint(foot + Engine::Vector3{0, kFlagGripHeight, 0});
  // Both ends of the drag must be visible in the same view, so the flag is brought in first and
  // the drop point is checked after it.
  if (!grip || !ScreenBotPoints::OnScreen(*grip)) {
    Sight(Engine::ToFixedVector3(foot));
    return false;
  }
  const std::optional<Engine::Vector2> drop = Sight(to);
  if (!drop) return false;
  Drag(*grip, *drop, kDragFrames);
  return true;
}

bool ScreenHands::Order(Sim::SuperCommandType order) {
  if (Busy()) return false;
  const auto button =
      ScreenBotPoints::ButtonOf<CommandButton>([&](const CommandButton& b) { return b.CommandType == order; });
  if (!button) return false;
  Tap(*button);
  return true;
}
