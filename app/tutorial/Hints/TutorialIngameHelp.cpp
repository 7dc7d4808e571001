#include "app/tutorial/Hints/TutorialIngameHelp.h"

#include "app/framework/DataStore/MapModeDataManager.h"
#include "app/tutorial/GuideArt.h"
#include "app/tutorial/GuideCanvas.h"
#include "app/tutorial/Onboarding/OnBroadingTutorial.h"
#include "app/tutorial/ScreenAnchor.h"

namespace {

constexpr float kSiteLift = 24;  // screen pixels over the site's middle: the tip on its ring's far edge
constexpr Engine::Vector2 kArrowSize{64, 74}, kArrowBob{0, 14};
// Canvas units down from the top that the counters take, and a little more: an arrow that would
// reach into them points up at its site from below instead.
constexpr float kTopBand = 74;

// The arrow over the site, or under it pointing up when the top of the screen is too near.
void PointAtSite(ScreenAnchor& arrow, Engine::Vector2 site) {
  auto* rect = arrow.GetComponent<Engine::RectTransform>();
  if (!rect) return;
  const Engine::Canvas* canvas = rect->RootCanvas();
  const float scale = canvas ? canvas->ScaleFactor() : 1;
  const float screenTop = canvas ? canvas->Size().y * scale : 0;
  const bool under = site.y + (kSiteLift + kArrowSize.y + kArrowBob.y + kTopBand) * scale > screenTop;
  rect->SetRotation(under ? 180 : 0);
  arrow.Bob = under ? -kArrowBob : kArrowBob;
  arrow.ShowAt(site + Engine::Vector2{0, (under ? -kSiteLift : kSiteLift) * scale});
}

}  // namespace

TutorialIngameHelp& TutorialIngameHelp::Create(Engine::World& world, TutorialBattle& battle) {
  Engine::GameObject& canvas = CreateGuideCanvas(world, "TutorialIngameHelp");
  auto& help = canvas.AddComponent<TutorialIngameHelp>();
  help.Battle = &battle;
  // Our first levels hold 600 gold at most and a barracks costs 80: the hints speak up once a
  // good share of the purse sits idle.
  help.Rules.GoldForBuildPosHighLight = 300;
  help.Rules.GoldForHighlightBuyTroop = 250;
  help.Rules.GoldForHighlightHand = 400;
  help.HighLightOnMap = &ScreenAnchor::Create(canvas, "SiteArrow", GuideArt::Arrow, kArrowSize, {0.5f, 0}, kArrowBob);
  help.HighLightHand_GUI = &ScreenAnchor::Create(canvas, "Hand", GuideArt::Hand, {80, 100}, {0.36f, 0}, {0, 14});
  return help;
}

void TutorialIngameHelp::OnFirstFrame() {
  // The campaign's frontier, not the level played: replaying an early level late shows nothing.
  const int frontier =
      MapModeDataManager::InstanceExists() ? MapModeDataManager::Instance()->DataModel().CurLevel : LevelToHide;
  if (frontier >= LevelToHide) Engine::World::Current().Destroy(Object());
}

void TutorialIngameHelp::OnUpdate() {
  // A battle over leaves its result alone; the onboarding keeps the hints where they stand.
  if (!Battle->IsPlaying()) {
    HighLightOnMap->Hide();
    HighLightHand_GUI->Hide();
    return;
  }
  if (OnBroadingTutorial::InstanceExists()) return;
  const std::optional<Engine::Vector2> site = Battle->FreeSite();
  const std::optional<TutorialBattle::Target> mine = Battle->GoldMineButton();
  const std::vector<TutorialBattle::Target> troops = Battle->TroopButtons();
  GoldHintRules::Seen seen{Battle->ShownGold(), site.has_value(), mine && mine->Ready, {}};
  for (const TutorialBattle::Target& troop : troops) seen.TroopsReady.push_back(troop.Ready);
  Rules.Update(seen);

  if (Rules.MarkerShown())
    PointAtSite(*HighLightOnMap, *site);
  else
    HighLightOnMap->Hide();
  if (!Rules.HandShown())
    HighLightHand_GUI->Hide();
  else if (Rules.Hand() == GoldHintRules::HandState::GOLD)
    HighLightHand_GUI->ShowAt(mine->Screen);
  else
    HighLightHand_GUI->ShowAt(troops[Rules.TroopButton()].Screen);
}
