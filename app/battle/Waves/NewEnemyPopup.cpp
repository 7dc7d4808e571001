/*
 * Builds the new-enemy popup's widgets in code and fills them for one enemy. The builder copies
 * the counter rows and the passive table into the popup; Init then uses the enemy's index to find
 * its table row, and that row's class to find its counter row. Showing takes a hold on the
 * battle's pause, and both closing and destruction release it. Closing may also pass the portrait
 * and its screen position to NewEnemyGui.
 */
#include "app/battle/Waves/NewEnemyPopup.h"

#include "app/battle/BattleContent.h"
#include "app/battle/FrontConstains.h"
#include "app/battle/Toasts/NoticeStyle.h"
#include "app/battle/Waves/EnemyIcon.h"
#include "app/battle/Waves/NewEnemyGui.h"
#include "app/framework/DataStore/MapModeDataManager.h"
#include "app/framework/GuideMarks.h"
#include "app/framework/Popup/PausingPopups.h"
#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Button.h"
#include "simulation/schema/RecordPrinter.h"
#include "simulation/schema/config/TroopStatsDataConfig.h"

using namespace Engine;

void NewEnemyPopup::Init(const Sim::TroopStatsDataConfig& enemy) {
  const auto& rows = EnemyPassiveDriven.EnemyStats;
  // An index beyond the table leaves the name, passive and counter texts as they were; the
  // portrait and race are still set below.
  if (enemy.index < rows.size()) {
    const EnemyStat& row = rows[enemy.index];
    const auto clan = static_cast<std::size_t>(row.Class);
    // The class is used as an array position, so a value outside the six rows skips the counter
    // strips but not the name and description.
    if (clan < ImgCounters.size()) {
      const CounterRow& c = ImgCounters[clan];
      if (IconCounter) IconCounter->sprite = LayoutSprite(c.IconCounter);
      if (IconCounterby) IconCounterby->sprite = LayoutSprite(c.IconCounterBy);
      if (CounterTxt) CounterTxt->text = c.TxtCounter;
      if (CounterByTxt) CounterByTxt->text = c.TxtCounterBy;
    }
    if (NameTroopTxt) NameTroopTxt->text = row.NameTroop;
    if (DescriptionTxt) DescriptionTxt->text = row.PassiveName + ": " + row.PassiveDescription;
  }
  // Kept in the popup as well as shown, because ClosePopup hands the same picture to the HUD
  // button. It may be null, and then the icon is left alone.
  Sprite = EnemyIcon(enemy.Id);
  if (Icon && Sprite) Icon->sprite = Sprite;
  if (MapModeDataManager::InstanceExists()) {
    // Failing to record the enemy as seen is only logged, so the popup still opens with its
    // content.
    try {
      MapModeDataManager::Instance()->SetNewEnemy(enemy.index);
    } catch (const std::out_of_range& e) {
      Log::Error(std::string("The new enemy is not marked as seen: ") + e.what());
    }
  }
  if (RaceTxt) RaceTxt->text = std::string(Sim::PrintEnum(enemy.race));
}

void NewEnemyPopup::ShowPopup() {
  ScalePopup::ShowPopup();
  // The onboarding's block stands over the popup during the first battles' lessons.
  if (Block) Block->SetActive(false);
  PausingPopups::Hold(*this);
}

void NewEnemyPopup::ClosePopup() {
  // A second close stops here, so the hold is not released again and the portrait does not fly
  // twice.
  if (!IsOpen()) return;
  ScalePopup::ClosePopup();
  if (Block) Block->SetActive(false);
  PausingPopups::Release(*this, FrontConstains::TimeScale);
  if (!FirstTime) return;
  // Cleared before the flight, so a further close flies the portrait only if the flag has been set
  // again.
  FirstTime = false;
  if (NewEnemyGui::InstanceExists() && Icon) {
    // Tweening wants a point, so the icon's centre is passed: x 100 with width 150 gives 175.
    const Rect r = Icon->GetComponent<RectTransform>()->ScreenRect();
    NewEnemyGui::Instance()->Tweening({r.x + r.width / 2, r.y + r.height / 2, 0}, Sprite);
  }
}

void NewEnemyPopup::OnDestroy() {
  // Covers a popup destroyed while still open, which would otherwise leave its hold on the battle
  // behind.
  PausingPopups::Release(*this, FrontConstains::TimeScale);
  ScalePopup::OnDestroy();
}

namespace {

const Color kInk(0.95f, 0.92f, 0.85f);

// Each row gives the two texts first and then the two icons, in the field order of CounterRow. Row
// 0, for instance, pairs "Strong against cavalry" with the riders icon and "Weak against archers"
// with the ranged one. Init indexes these rows by the class number, so their order must follow
// Clan.
std::array<CounterRow, 6> Counters() {
  const char* melee = "art/icons/attack/melee.png";
  const char* ranged = "art/icons/attack/ranged.png";
  const char* siege = "art/icons/attack/siege.png";
  const char* riders = "art/icons/troops/scout.png";
  // By Clan: INFANTRY, RANGER, ULTILITY, CALVARY, SIEGE, BUILDING.
  return {{{"Strong against cavalry", "Weak against archers", riders, ranged},
           {"Strong against infantry", "Weak against cavalry", melee, riders},
           {"Strong against infantry", "Weak against archers", melee, ranged},
           {"Strong against archers", "Weak against infantry", ranged, melee},
           {"Strong against buildings", "Weak against cavalry", siege, riders},
           {"Strong against infantry", "Weak against siege", melee, siege}}};
}

Text& Line(GameObject& parent, const char* name, const UiBox& box, float size, Color color,
           TextAnchor alignment = TextAnchor::MiddleLeft) {
  GameObject& object = CreateUi(parent, name, box);
  // The text starts empty; Init writes it later through the pointer the builder stores.
  Text& t = AddText(object, "", size, color, alignment);
  t.wrap = true;
  return t;
}

// A strip for one counter: its class icon and the line saying it.
Text& CounterStrip(GameObject& panel, const char* name, float y, Image*& icon, Color color) {
  GameObject& strip = CreateUi(panel, name, UiBox::At({0.5f, 0.5f}, {700, 58}, {0, y}));
  AddImage(strip, LayoutSprite("art/ui/panel-inner.png")).raycastTarget = false;
  // The parameter is a reference to the caller's pointer, so this fills the popup's own icon
  // field, while the strip's text is handed back as the return value.
  icon = &NoticeStyle::Picture(strip, "Icon", UiBox::At({0, 0.5f}, {48, 48}, {34, 0}), nullptr);
  icon->preserveAspect = true;
  return Line(strip, "Text", UiBox::At({0.5f, 0.5f}, {600, 50}, {30, 0}), 25, color);
}

void BuildNewEnemyPopup(GameObject& root) {
  auto& rect = root.AddComponent<RectTransform>();
  rect.Stretch();
  auto& group = root.AddComponent<CanvasGroup>();
  auto& popup = root.AddComponent<NewEnemyPopup>();
  popup.parentCanvasGroup = &group;
  popup.IsHaveBlackPanel = true;
  // Both tables must be in place before Init, which looks up its rows in these copies.
  popup.ImgCounters = Counters();
  popup.EnemyPassiveDriven = BattleContent::Get().Tables.EnemyPassiveDriven;

  GameObject& panel = CreateUi(root, "Panel", UiBox::At({0.5f, 0.5f}, {780, 500}));
  AddImage(panel, LayoutSprite("art/ui/panel.png"));
  GuideMarks::Place(panel, HighLightMarkType::NEW_ENEMY_POPUP, {900, 620}, {800, 520});
  GameObject& ribbon = CreateUi(panel, "Title", UiBox::At({0.5f, 1}, {480, 92}, {0, -4}));
  AddImage(ribbon, LayoutSprite("art/ui/ribbon.png")).raycastTarget = false;
  GameObject& title = CreateUi(ribbon, "Text", UiBox::At({0.5f, 0.5f}, {400, 60}, {0, 8}));
  AddText(title, "New Enemy 新敌人", 36, Color(1.0f, 0.95f, 0.82f)).bold = true;

  GameObject& portrait = CreateUi(panel, "Portrait", UiBox::At({0, 1}, {190, 190}, {140, -170}));
  AddImage(portrait, LayoutSprite("art/ui/frame-card.png")).raycastTarget = false;
  popup.Icon = &NoticeStyle::Picture(portrait, "Icon", UiBox::At({0.5f, 0.5f}, {150, 150}), nullptr);
  popup.Icon->preserveAspect = true;

  popup.NameTroopTxt = &Line(panel, "Name", UiBox::At({0, 1}, {480, 50}, {500, -102}), 40, NoticeStyle::kGold);
  popup.NameTroopTxt->bold = true;
  popup.RaceTxt = &Line(panel, "Race", UiBox::At({0, 1}, {480, 34}, {500, -146}), 24, Color(0.75f, 0.85f, 1.0f));
  popup.DescriptionTxt = &Line(panel, "Passive", UiBox::At({0, 1}, {480, 110}, {500, -222}), 23, kInk);
  popup.CounterTxt = &CounterStrip(panel, "Counter", -78, popup.IconCounter, Color(0.6f, 1.0f, 0.55f));
  popup.CounterByTxt = &CounterStrip(panel, "CounterBy", -142, popup.IconCounterby, Color(1.0f, 0.6f, 0.5f));

  GameObject& ok = CreateUi(panel, "OK", UiBox::At({0.5f, 0}, {240, 76}, {0, 8}));
  auto& look = AddImage(ok, LayoutSprite("art/ui/button-green.png"));
  auto& button = ok.AddComponent<Button>();
  button.targetGraphic = &look;
  GuideMarks::Button(ok, HighLightMarkType::CLOSE_BTN_NEW_ENEMY, button);
  // A click that arrives after the popup is destroyed finds the Ref empty and does nothing.
  Ref<NewEnemyPopup> self(&popup);
  button.onClick.push_back([self] {
    if (self.Exists()) self->ClosePopup();
  });
  GameObject& label = CreateUi(ok, "Label", UiBox::Fill());
  AddText(label, "Got it", 30, Color::White()).bold = true;
}

}  // namespace

void RegisterNewEnemyPopup() { Assets::RegisterTemplate(NewEnemyPopup::kAddress, BuildNewEnemyPopup); }
