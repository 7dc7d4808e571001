#include "app/battle/Quests/QuestPanel.h"

#include "app/battle/Quests/IngameQuestItem.h"
#include "app/battle/Quests/IngameQuestmanager.h"
#include "app/framework/GuideMarks.h"
#include "app/framework/ResourceManagement/CatalogLoadManager.h"
#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/UiBuilder.h"

using namespace Engine;

namespace {
constexpr const char* kOpenIcon = "art/icons/arrow-left.png";
constexpr const char* kClosedIcon = "art/icons/arrow-right.png";
constexpr float kTop = -372;  // canvas units from the top: under the counters, the upkeep banner and the front sites
}  // namespace

void RegisterQuestTemplates() { RegisterQuestLineTemplate(); }

void CreateQuestPanel(GameObject& canvas) {
  // The panel hangs from its top edge and grows down with its lines. It stands at the left edge
  // below the sites that ring the base in the opening view, so it never hides one.
  GameObject& panel =
      CreateUi(canvas, "Quests", {{0, 1}, {0, 1}, {IngameQuestItem::kTextWidth + 44, 80}, {86, kTop}, {0, 1}});
  auto& quests = panel.AddComponent<IngameQuestmanager>();
  quests.QuestDataConfig = InGameQuestTable();
  quests.Rect = panel.GetComponent<RectTransform>();
  GuideMarks::Place(panel, HighLightMarkType::QUEST_INGAME, {380, 150}, {320, 100});
  quests.BG = &AddImage(panel, LayoutSprite("art/ui/panel-inner.png"), Color(1, 1, 1, 0.88f));
  quests.BG->raycastTarget = false;
  quests.baseItem = CatalogLoadManager::GetAssetSync<Template>(IngameQuestItem::kAddress);
  quests.spriteActive = kOpenIcon;
  quests.spriteUnActive = kClosedIcon;

  // The button stays outside the panel, so hiding the panel leaves it.
  GameObject& toggle = CreateUi(canvas, "QuestButton", UiBox::At({0, 1}, {58, 58}, {48, kTop - 28}));
  auto& plate = AddImage(toggle, LayoutSprite("art/ui/button-blue.png"));
  GameObject& icon = CreateUi(toggle, "Icon", UiBox::At({0.5f, 0.5f}, {34, 34}));
  quests.QuestIcon = &AddImage(icon, LayoutSprite(kOpenIcon));
  quests.QuestIcon->raycastTarget = false;
  auto& button = toggle.AddComponent<Button>();
  button.targetGraphic = &plate;
  Ref<IngameQuestmanager> manager(&quests);
  button.onClick.push_back([manager] {
    if (manager.Exists()) manager->OnClickQuest();
  });
}
