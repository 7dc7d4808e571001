/*
 * Runs the menu scene's resource bar and its screen switches. On the first frame it catches up
 * stamina, fills the counters with pending rewards held back, then opens the main menu and slides
 * the bar in, at once or when the loading screen hides. When the bar lands, the rewards left in
 * GameManager's fxResource fly to the counter icons, and the first arrival starts the count-up
 * that finally clears them. Each frame compares the stamina clock with the text shown, re-seats
 * the bar among the popups and updates the popup manager. Coins, gems and stamina use indices 0, 1
 * and 2 throughout.
 */
#include "app/menus/MainTabManager.h"

#include <algorithm>

#include "app/framework/DataStore/CoreGameDataManager.h"
#include "app/framework/DataStore/StaminaRefill.h"
#include "app/framework/FrontUtils.h"
#include "app/framework/LoadingScene.h"
#include "app/framework/Observer.h"
#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "app/menus/MainMenuController.h"
#include "app/menus/MapModeManager.h"
#include "app/menus/MenuAudio.h"
#include "app/menus/Troops/ShopTroopManager.h"
#include "platform/engine/Tweens.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/UiBuilder.h"
#include "platform/tasks/Scheduler.h"

using namespace Engine;

namespace {

// Null while no data manager exists; ProfileAmount turns that into 0.
const CoreGameData* Profile() {
  return CoreGameDataManager::InstanceExists() ? &CoreGameDataManager::Instance()->DataModel() : nullptr;
}

std::string CountdownText(int64_t seconds) {
  return "New Energy in: <color=#F3C900>" + FrontUtils::SetTimeTxt(static_cast<float>(seconds)) + "</color>";
}

}  // namespace

void MainTabManager::OnCreate() {
  Singleton::OnCreate();
  // A second instance stops here, so it adds neither a signal handler nor a back handler.
  // OnDestroy makes the same test before it unsubscribes.
  if (!IsRegisteredInstance()) return;
  if (MaxEnergyTxt && GameManager::InstanceExists())
    MaxEnergyTxt->text =
        std::string("/").append(FrontUtils::IntToString(GameManager::Instance()->CoreGameConfig.MaxStamina));
  Observer::RegisterSignalsWithoutParam(EventID::_0_UPDATERESOURCES, [this] { ResourceWithTempText(); });
  // Back on the campaign map leads to the main menu; elsewhere the popups' own back applies.
  back_ = Input::OnBack([this] {
    if (!PopupManager || !PopupManager->GetPUTop<MapModeManager>()) return false;
    ShowOffUIMainMenu();
    return true;
  });
}

void MainTabManager::OnDestroy() {
  if (IsRegisteredInstance()) Input::Unsubscribe(back_);
  Singleton::OnDestroy();
}

void MainTabManager::OnFirstFrame() {
  IsDoneTween = false;
  // Comes before the counters are filled, so they are written from the stamina left after any
  // refill that was due.
  InitStamina();
  InitResourceStart();
  auto open = [this] {
    ShowOffUIMainMenu();
    Tweening();
  };
  if (LoadingScene::InstanceExists() && LoadingScene::Instance()->IsLoading) {
    LoadingScene::Instance()->OnHideBg(open, LifeToken());
  } else {
    open();  // opened on its own (a developer's --scene), no loading screen to wait for
  }
}

void MainTabManager::OnUpdate() {
  UpdateStaminaText();
  PlaceTopBar();
  if (PopupManager && PopupManager->Object().ActiveInHierarchy()) PopupManager->DoUpdate();
}

void MainTabManager::OnPause(bool paused) {
  // On resume this also catches up the stamina clock, through InitStamina.
  if (!paused) ResourceWithTempText();
}

// ---- counters and stamina

Text* MainTabManager::CounterOf(int index) const {
  switch (index) {
    case 0:
      return CoinTxt;
    case 1:
      return GemTxt;
    default:
      return EnergyTxt;
  }
}

int MainTabManager::ProfileAmount(int index) const {
  const CoreGameData* p = Profile();
  if (!p) return 0;
  return index == 0 ? p->Coin : index == 1 ? p->Gem : p->Stamina;
}

// A counter with a pending reward shows the amount from before it. With 200 at the start, a reward
// of 50 and 250 in the profile, it shows 200 until the flight counts it up.
void MainTabManager::InitResourceStart() {
  const GameManager* game = GameManager::InstanceExists() ? GameManager::Instance() : nullptr;
  for (int i = 0; i < 3; ++i) {
    Text* counter = CounterOf(i);
    if (!counter) continue;
    const FxResource* pending = game ? &game->fxResource[static_cast<std::size_t>(i)] : nullptr;
    counter->text = FrontUtils::IntToString(pending && pending->ResourceReward != 0 ? pending->ResourceWhenStartGame
                                                                                    : ProfileAmount(i));
  }
}

// Unlike InitResourceStart, this writes the full profile amounts and does not hold pending rewards
// back.
void MainTabManager::ResourceWithTempText() {
  for (int i = 0; i < 3; ++i) {
    if (Text* counter = CounterOf(i)) counter->text = FrontUtils::IntToString(ProfileAmount(i));
  }
  // Runs after the loop because a refill paid here changes the stamina just written; InitStamina
  // then writes that counter again, unless a stamina reward is pending.
  InitStamina();
}

void MainTabManager::InitStamina() {
  const StaminaRefill::Countdown countdown = StaminaRefill::CatchUp();
  TimeCoolDownRestoreStamina = static_cast<float>(countdown.SecondsLeft);
  shownSecondsLeft_ = countdown.SecondsLeft;
  if (NewEnergyGO) NewEnergyGO->SetActive(countdown.Running);
  if (NewEnergyTxt) NewEnergyTxt->text = CountdownText(countdown.SecondsLeft);
  // While a stamina reward is pending its counter belongs to the flight, so only the countdown is
  // refreshed.
  const bool flying = GameManager::InstanceExists() && GameManager::Instance()->fxResource[2].ResourceReward != 0;
  if (EnergyTxt && !flying) EnergyTxt->text = FrontUtils::IntToString(ProfileAmount(2));
}

// The clock decides, not a count of frames: a refill period is paid once, when it has passed,
// however the frames fall.
void MainTabManager::UpdateStaminaText() {
  const StaminaRefill::Countdown countdown = StaminaRefill::CatchUp();
  // Called every frame, but the text is rebuilt only when the whole second shown changes, for
  // instance from 95 to 94, or when a refill was paid.
  if (countdown.Paid == 0 && countdown.SecondsLeft == shownSecondsLeft_) return;
  if (countdown.Paid != 0) {
    InitStamina();
    return;
  }
  TimeCoolDownRestoreStamina = static_cast<float>(countdown.SecondsLeft);
  shownSecondsLeft_ = countdown.SecondsLeft;
  if (NewEnergyTxt) NewEnergyTxt->text = CountdownText(countdown.SecondsLeft);
  if (NewEnergyGO) NewEnergyGO->SetActive(countdown.Running);
}

// ---- the top bar and the reward flight

// The bar stays over the full screens (the main menu, the map) but goes under the dimming panel
// of a dialog opened over them, so the dialog's title is never covered.
void MainTabManager::PlaceTopBar() {
  if (!Top || !PopupManager || !PopupManager->BlackPanel) return;
  Transform& bar = Top->GetTransform();
  // Taken once, before the bar is first moved, so it is the parent the bar was built under.
  if (!topBarHome_) topBarHome_ = bar.Parent();
  PopupBase* top = PopupManager->Top();
  // The main menu and the map are ruled out by type, so they keep the bar on top even if they use
  // the black panel.
  const bool dialog =
      top && top->IsHaveBlackPanel && !dynamic_cast<MainMenuController*>(top) && !dynamic_cast<MapModeManager*>(top);
  if (dialog) {
    Transform& panel = PopupManager->BlackPanel->GetTransform();
    if (bar.Parent() != panel.Parent()) bar.SetParent(panel.Parent());
    // The bar must sit directly below the panel. With the panel at 3 and the bar at 5, the bar
    // takes 3 and pushes the panel to 4; from then on 3 equals 4 - 1 and later frames leave the
    // order alone.
    if (bar.SiblingIndex() != panel.SiblingIndex() - 1) bar.SetSiblingIndex(panel.SiblingIndex());
  } else if (bar.Parent() != topBarHome_) {
    bar.SetParent(topBarHome_);
    // Taking the fly layer's index puts the bar just beneath it, so reward icons draw over the
    // bar. This relies on both having the same parent.
    if (FlyLayer) bar.SetSiblingIndex(FlyLayer->GetTransform().SiblingIndex());
  }
}

void MainTabManager::Tweening() {
  if (!Top) {
    IsDoneTween = true;
    return;
  }
  Tween::KillTarget(Top);
  // The bar's current position is the end of the slide; it jumps up by 200 and returns to it.
  const Vector2 rest = Top->AnchoredPosition();
  Top->SetAnchoredPosition(rest + Vector2{0, 200});
  DoAnchorPos(*Top, rest, TimeMove).SetDelay(0.1f).SetEase(Tween::Ease::OutCubic).OnComplete([this] {
    IsDoneTween = true;
    // The rewards wait for the bar to land because Fly reads each counter icon's position once, at
    // launch. A bar still moving would leave the icons heading for the wrong spot.
    DoFxClaimDefault();
  });
}

int MainTabManager::GetIndexByTypeResource(Resource resource) const {
  if (!GameManager::InstanceExists()) return -1;
  const auto& entries = GameManager::Instance()->fxResource;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].Resoure == resource) return static_cast<int>(i);
  }
  return -1;
}

void MainTabManager::DoFxClaimDefault() { DoFxClaimReward(StartPosFlyFxReward, PosFlyFxReward); }
void MainTabManager::DoFxClaimMiddle() { DoFxClaimReward(StartPosFlyFxRewardMiddle, PosFlyFxRewardMiddle); }

void MainTabManager::DoFxClaimReward(Vector2 start, const std::array<Vector2, 3>& waypoints) {
  // The three tasks are not awaited, so the resources fly side by side.
  for (int i = 0; i < 3; ++i) ClaimReward(i, start, waypoints[static_cast<std::size_t>(i)]);
}

// The offset between the two centres, which is what an icon anchored to the middle of the fly
// layer needs. A layer centred at (960, 540) and a counter icon at (300, 1040) give (-660, 500).
// FlyLayer must be set; ClaimReward checks it first.
Vector2 MainTabManager::FlyPointOf(const RectTransform& target) const {
  return target.CanvasRect().Center() - FlyLayer->CanvasRect().Center();
}

Tasks::Task<> MainTabManager::ClaimReward(int index, Vector2 start, Vector2 waypoint) {
  if (!GameManager::InstanceExists() || !FlyLayer || !PosIcon[static_cast<std::size_t>(index)]) co_return;
  const Resource resource = GameManager::Instance()->fxResource[static_cast<std::size_t>(index)].Resoure;
  const int k = GetIndexByTypeResource(resource);
  if (k < 0) co_return;
  FxResource& entry = GameManager::Instance()->fxResource[static_cast<std::size_t>(k)];
  if (entry.ResourceReward == 0) co_return;
  co_await Tasks::Delay(0.5);
  // The floor of 1 keeps a zero in the config from dividing by zero.
  const int per = std::max(1, ClaimRewardConfig.AmountPerOne[static_cast<std::size_t>(k)]);
  // One icon stands for several units, within 1 to 20 icons. With the default config, 250 coins
  // give 25, cut to 20; 3 gems give 3; 4 stamina give 0, raised to 1.
  const int icons = std::clamp(entry.ResourceReward / per, 1, 20);
  if (resource == Resource::STAMINA) InitStamina();
  // Shared by the callbacks of all icons in this flight, so only the first to arrive starts the
  // count-up. Every arrival still plays the sound and makes the counter icon pop.
  auto first = std::make_shared<bool>(true);
  for (int i = 0; i < icons; ++i) {
    Fly(k, i, start, waypoint, [this, k, icons, first] {
      MenuAudio::Play(k == 1 ? MenuSound::GEM : MenuSound::SHORT_COIN);
      RectTransform* icon = PosIcon[static_cast<std::size_t>(k)];
      icon->GetTransform().localScale = Vector3::One() * 1.25f;
      DoScale(icon->GetTransform(), Vector3::One(), 0.2f);
      if (!*first) return;
      *first = false;
      Text* counter = CounterOf(k);
      FxResource& pending = GameManager::Instance()->fxResource[static_cast<std::size_t>(k)];
      const float from = static_cast<float>(pending.ResourceWhenStartGame);
      const float to = static_cast<float>(ProfileAmount(k));
      auto value = std::make_shared<float>(from);
      auto show = [value, counter](float v) {
        *value = v;
        if (counter) counter->text = FrontUtils::IntToString(static_cast<int>(v));
      };
      // Lasts slightly longer than the stream of icons. With 20 icons the last lands 19 * 0.06 =
      // 1.14 seconds after the first, while the count runs for 20 * 0.06 + 0.2 = 1.4.
      Tween::To([value] { return *value; }, show, to, ClaimRewardConfig.TimeDelay * static_cast<float>(icons) + 0.2f)
          .SetTarget(counter)
          .OnComplete([this, k] {
            FxResource& done = GameManager::Instance()->fxResource[static_cast<std::size_t>(k)];
            // Clearing the entry marks the reward as shown: it will not fly again, and InitStamina
            // may write the energy counter once more. The final text comes from the profile, which
            // may have changed during the count.
            done.ResourceWhenStartGame = 0;
            done.ResourceReward = 0;
            if (Text* c = CounterOf(k)) c->text = FrontUtils::IntToString(ProfileAmount(k));
          });
    });
  }
}

void MainTabManager::Fly(int index, int icon, Vector2 start, Vector2 waypoint, std::function<void()> arrived) {
  const RewardFlightConfig& c = ClaimRewardConfig;
  GameObject& object = CreateUi(FlyLayer->Object(), "Reward", UiBox::At({0.5f, 0.5f}, {56, 56}, start));
  Image& image = AddImage(object, LayoutSprite(c.FxFly[static_cast<std::size_t>(index)]));
  image.raycastTarget = false;
  // Starts transparent, since all icons are created at once on the same spot and wait there for
  // their turn.
  image.color = Color(1, 1, 1, 0);
  std::uniform_real_distribution<float> scatter(-c.Range, c.Range);
  const Vector2 scattered = waypoint + Vector2{scatter(scatter_), scatter(scatter_)};
  const Vector2 target = FlyPointOf(*PosIcon[static_cast<std::size_t>(index)]);
  // Staggers the stream: at 0.06 apart, icon 5 sets off after 0.3 seconds. The fade and the first
  // leg share this delay.
  const float delay = c.TimeDelay * static_cast<float>(icon);
  auto& rect = *object.GetComponent<RectTransform>();
  DoColor(image, Color::White(), c.TimeFade).SetDelay(delay);
  Ref<GameObject> self(&object);
  // Two legs: out to the scattered waypoint, then into the counter, 0.45 + 0.55 = 1 second by
  // default after the delay. The config is captured by value, so the second leg uses the timings
  // from launch. The icon is destroyed only after the arrival callback has run.
  DoAnchorPos(rect, scattered, c.TimeFlyToPos1)
      .SetDelay(delay)
      .SetEase(Tween::Ease::OutCubic)
      .OnComplete([&rect, target, c, self, arrived = std::move(arrived)] {
        DoAnchorPos(rect, target, c.TimeFlyToPos2).SetEase(Tween::Ease::InCubic).OnComplete([self, arrived] {
          if (arrived) arrived();
          if (self.Exists()) World::Current().Destroy(*self.Get());
        });
      });
}

// ---- full screens

template <class T>
Tasks::Task<> MainTabManager::SwitchTo(PUType type) {
  if (!PopupManager) co_return;
  // Only the popup on top is closed, and the new screen is requested without waiting for that one
  // to finish closing.
  if (PopupBase* top = PopupManager->Top()) top->ClosePopup();
  co_await PopupManager->ShowPopup<T>(type, ParentType::PU);
}

void MainTabManager::ShowOffUIMainMenu() { SwitchTo<MainMenuController>(PUType::MAINMENU); }
void MainTabManager::ShowOffUIMapMode() { SwitchTo<MapModeManager>(PUType::MAPMODE); }

// Not a silent query: a missing row plays the denied sound, so call it in answer to a player's
// action. True also means PopupManager is set, which OpenByKind relies on.
bool MainTabManager::HasRow(PUType type) const {
  if (PopupManager && PopupManager->puConfigs.GetPUByType(type)) return true;
  MenuAudio::Play(MenuSound::NotEnoughtGoldGUI);
  return false;
}

void MainTabManager::OpenByKind(PUType type) {
  if (HasRow(type)) PopupManager->ShowPopup<PopupBase>(type, ParentType::PU);
}

// The troop screen on a tab (0 troops, 1 skills, 2 base), built by that screen once it opens.
void MainTabManager::ShowOffUIShop(int index) {
  // Checked before OpenShop closes anything, so a missing row leaves the current screen open.
  if (HasRow(PUType::SHOP_TROOP)) OpenShop(index);
}

Tasks::Task<> MainTabManager::OpenShop(int index) {
  if (!PopupManager) co_return;
  if (PopupBase* top = PopupManager->Top()) top->ClosePopup();
  // The tab can be built only on the screen that ShowPopup hands back, so this waits for it and
  // skips the build if none comes.
  if (auto* shop = co_await PopupManager->ShowPopup<ShopTroopManager>(PUType::SHOP_TROOP, ParentType::PU))
    shop->CreatUI(index);
}
