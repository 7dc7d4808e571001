/*
 * Lays out the battle's banners, warnings and gold text pools, and hands each component the
 * pointers to the elements it will drive. Most texts are created empty and the banners invisible,
 * so nothing shows until a component fills them in. CreateBattleToasts builds on two canvases: the
 * one it is given, and a new one below the HUD for gold texts tied to the field. The templates
 * must be registered before it runs, since it loads the gold text by address.
 */
#include "app/battle/Toasts/BattleToasts.h"

#include "app/battle/Toasts/FloatingTexts.h"
#include "app/battle/Toasts/NoticeStyle.h"
#include "app/battle/Toasts/ToastNoti.h"
#include "app/battle/Toasts/ToastWarning.h"
#include "app/framework/ResourceManagement/CatalogLoadManager.h"
#include "app/framework/Toast/ToastManager.h"
#include "app/framework/ResourceManagement/LayoutAssets.h"

using namespace Engine;

namespace {

constexpr int kWorldTextsOrder = 5;  // over the world, under the HUD's canvas (10)

// A layer over the whole canvas that lets every touch through.
GameObject& PassLayer(GameObject& parent, const char* name) {
  GameObject& layer = CreateUi(parent, name, UiBox::Fill());
  // The group covers the whole canvas, so without this it would keep touches from the field and
  // the buttons below.
  layer.AddComponent<CanvasGroup>().blocksRaycasts = false;
  return layer;
}

void CreateBanner(GameObject& layer) {
  // Low enough to clear the wave display's entries, short enough to leave the tutorials' bubble
  // its place under it.
  GameObject& banner = CreateUi(layer, "SkillBanner", UiBox::At({0.5f, 1}, {500, 76}, {0, -172}));
  auto& noti = banner.AddComponent<ToastNoti>();
  noti.BGToast = &banner.AddComponent<CanvasGroup>();
  // The banner is hidden by its alpha while its object stays active.
  noti.BGToast->alpha = 0;
  NoticeStyle::Picture(banner, "Plate", UiBox::Fill(), "art/ui/panel-inner.png");
  noti.IconImgSkill = &NoticeStyle::Picture(banner, "SkillIcon", UiBox::At({0, 0.5f}, {64, 64}, {46, 0}), nullptr);
  // Both icons share one place, and the Skill and Command groups below fill the same banner, so
  // only one set can be shown at a time without overlap.
  noti.IconImgCommand = &NoticeStyle::Picture(banner, "CommandIcon", UiBox::At({0, 0.5f}, {64, 64}, {46, 0}), nullptr);
  noti.Skill = &CreateUi(banner, "Skill", UiBox::Fill());
  noti.TitleTxt = &NoticeStyle::OutlinedText(*noti.Skill, "Title", UiBox::At({0.5f, 0.5f}, {380, 36}, {44, 16}), "", 28,
                                             NoticeStyle::kGold);
  noti.ContentTxt =
      &NoticeStyle::OutlinedText(*noti.Skill, "Content", UiBox::At({0.5f, 0.5f}, {380, 28}, {44, -18}), "", 21);
  noti.Command = &CreateUi(banner, "Command", UiBox::Fill());
  noti.CommandTxt = &NoticeStyle::OutlinedText(*noti.Command, "Order", UiBox::At({0.5f, 0.5f}, {380, 56}, {44, 0}), "",
                                               36, NoticeStyle::kGold);
}

// Builds one banner for two uses: the level and goal lines on the ribbon, or a single warning text
// on the red one. The warning text lies across the place of the two lines, so they should not be
// filled together.
void CreateWarning(GameObject& layer) {
  GameObject& root = CreateUi(layer, "WarningBanner", UiBox::At({0.5f, 0.5f}, {900, 170}, {0, 110}));
  auto& warning = root.AddComponent<ToastWarning>();
  warning.Toast = &root.AddComponent<CanvasGroup>();
  warning.Toast->alpha = 0;
  // The goal banner, and the red one of the warnings.
  BG_WarningObject goal{
      TOASTWARNING::NONE,
      &NoticeStyle::Picture(root, "Goal", UiBox::At({0.5f, 0.5f}, {820, 150}), "art/ui/ribbon.png").Object()};
  Image& red = NoticeStyle::Picture(root, "Reinforcement", UiBox::At({0.5f, 0.5f}, {820, 150}), "art/ui/ribbon.png",
                                    Color(1, 0.45f, 0.4f));
  // Maps each kind of warning to its background. PASSIVE and ACTIVE point to the same red object,
  // so showing or hiding it for one does the same for the other; the loop below simply hides it
  // twice.
  warning.BGObject = {goal, {TOASTWARNING::PASSIVE, &red.Object()}, {TOASTWARNING::ACTIVE, &red.Object()}};
  warning.LevelTxt = &NoticeStyle::OutlinedText(root, "Level", UiBox::At({0.5f, 0.5f}, {700, 60}, {0, 30}), "", 50);
  warning.GoalTxt = &NoticeStyle::OutlinedText(root, "Goal", UiBox::At({0.5f, 0.5f}, {700, 40}, {0, -22}), "", 28,
                                               NoticeStyle::kGold);
  warning.ToastTxt = &NoticeStyle::OutlinedText(root, "Warning", UiBox::At({0.5f, 0.5f}, {700, 60}, {0, 10}), "", 40);
  warning.ToastString = {"", "The enemy walls hold: reinforcements are coming!", "The enemy sends its strongest wave!"};
  warning.TitleMap = {"Destroy the enemy base", "Destroy the enemy base before time runs out",
                      "Hold out until time runs out or the boss falls"};
  for (const BG_WarningObject& row : warning.BGObject) row.GO->SetActive(false);
  // The boss warning of the conquest and defence modes: a word of its own across the field.
  GameObject& boss = CreateUi(layer, "BossWarning", UiBox::At({0.5f, 0.5f}, {900, 160}, {0, 110}));
  NoticeStyle::OutlinedText(boss, "Text", UiBox::Fill(), "BOSS!", 96, NoticeStyle::kWarning);
  // The boss warning is a sibling of the banner and not its child, so the banner's alpha does not
  // affect it. Its own active flag hides it.
  boss.SetActive(false);
  warning.BossWarning = &boss;
}

// Makes a pool on a layer object of its own. One instance of the template is kept under that
// object as the source the pool is set up with, hidden so that it does not show as a text itself.
// Without a template the component is still returned, but Init is skipped.
TextPlyEffectPPool& GoldTexts(GameObject& layer, const char* name, const std::shared_ptr<const Template>& tmpl) {
  GameObject& object = CreateUi(layer, name, UiBox::Fill());
  auto& pool = object.AddComponent<TextPlyEffectPPool>();
  if (tmpl) {
    GameObject& source = World::Current().Instantiate(tmpl, &object.GetTransform());
    source.SetActive(false);
    pool.Init(source.GetComponent<TextFlyEffect>(), 0, 0);
  }
  return pool;
}

}  // namespace

void RegisterBattleToastTemplates() {
  RegisterToastTemplate();
  RegisterGoldTextTemplate();
}

void CreateBattleToasts(GameObject& canvas) {
  GameObject& layer = PassLayer(canvas, "Toasts");
  CreateWarning(layer);
  CreateBanner(layer);
  auto& texts = layer.AddComponent<FloatingTexts>();
  // Loaded once and shared by both pools; each makes its own source from it.
  const auto goldText = CatalogLoadManager::GetAssetSync<Template>(FloatingTexts::kGoldTextAddress);
  // Texts that belong to a spot on the field stay under the HUD, as the field itself does.
  GameObject& field = CreateCanvas(World::Current().CreateObject("FieldTexts"), {1280, 720}, 0.5f, kWorldTextsOrder);
  // This canvas has order 5, the HUD's 10 and the notices' 20, so a gain over the field passes
  // below the buttons while one at the counter stays above them.
  texts.WorldTexts = &GoldTexts(PassLayer(field, "Toasts"), "WorldGoldTexts", goldText);
  texts.UiTexts = &GoldTexts(layer, "UiGoldTexts", goldText);
  CreateToastLine(layer);
}
