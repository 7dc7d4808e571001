#include "app/tutorial/Hints/TutorialIngameHelp.h"

#include "app/framework/BattleGuide.h"
#include "app/framework/DataStore/MapModeDataManager.h"
#include "app/tutorial/Hints/GuideArt.h"
#include "app/tutorial/Hints/GuideCanvas.h"
#include "app/tutorial/Hints/ScreenPointer.h"
#include "app/tutorial/Onboarding/OnBroadingTutorial.h"

namespace {
constexpr float kSiteLift = 40;  // screen pixels the arrow floats over the site's middle
}

TutorialIngameHelp& TutorialIngameHelp::Create(Engine::World& world) {
  Engine::GameObject& canvas = CreateGuideCanvas(world, "TutorialIngameHelp");
  auto& help = canvas.AddComponent<TutorialIngameHelp>();
  // Our first levels hold 600 gold at most and a barracks costs 80: the hints speak up once a
  // good share of the purse sits idle.
  help.Rules.GoldForBuildPosHighLight = 300;
  help.Rules.GoldForHighlightBuyTroop = 250;
  help.Rules.GoldForHighlightHand = 400;
  help.HighLightOnMap = &ScreenPointer::Create(canvas, "SiteArrow", GuideArt::Arrow, {64, 74}, {0.5f, 0});
  help.HighLightHand_GUI = &ScreenPointer::Create(canvas, "Hand", GuideArt::Hand, {80, 100}, {0.36f, 0});
  return help;
}

void TutorialIngameHelp::OnFirstFrame() {
  // The campaign's frontier, not the level played: replaying an early level late shows nothing.
  const int frontier =
      MapModeDataManager::InstanceExists() ? MapModeDataManager::Instance()->DataModel().CurLevel : LevelToHide;
  if (frontier >= LevelToHide) Engine::World::Current().Destroy(Object());
}

void TutorialIngameHelp::OnUpdate() {
  if (!BattleGuide::IsPlaying || !BattleGuide::IsPlaying() || OnBroadingTutorial::InstanceExists()) return;
  const std::optional<Engine::Vector2> site = BattleGuide::FreeSite();
  const std::optional<BattleGuide::Target> mine = BattleGuide::GoldMineButton();
  const std::vector<BattleGuide::Target> troops = BattleGuide::TroopButtons();
  GoldHintRules::Seen seen{BattleGuide::ShownGold(), site.has_value(), mine && mine->Ready, {}};
  for (const BattleGuide::Target& troop : troops) seen.TroopsReady.push_back(troop.Ready);
  Rules.Update(seen);

  if (Rules.MarkerShown())
    HighLightOnMap->ShowAt(*site + Engine::Vector2{0, kSiteLift});
  else
    HighLightOnMap->Hide();
  if (!Rules.HandShown())
    HighLightHand_GUI->Hide();
  else if (Rules.Hand() == GoldHintRules::HandState::GOLD)
    HighLightHand_GUI->ShowAt(mine->Screen);
  else
    HighLightHand_GUI->ShowAt(troops[Rules.TroopButton()].Screen);
}
