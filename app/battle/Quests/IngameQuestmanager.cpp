/*
 * Creates the goal lines for the current map mode, stacks them and sizes the panel to fit.
 * QuestDataConfig, Rect and baseItem must be set before the first frame, which builds the lines
 * and subscribes to the end of the battle. The items list then serves both the layout and the
 * ticking after a victory.
 */
#include "app/battle/Quests/IngameQuestmanager.h"

#include "app/battle/GameFrontController.h"
#include "app/battle/Quests/IngameQuestItem.h"
#include "app/framework/GameManager.h"
#include "app/framework/ResourceManagement/CatalogLoadManager.h"
#include "platform/engine/World.h"

void IngameQuestmanager::OnFirstFrame() {
  if (GameManager::InstanceExists()) OnInitQuest(GameManager::Instance()->MapMode);
  if (!GameFrontController::InstanceExists()) return;
  Engine::Ref<IngameQuestmanager> self(this);
  GameFrontController::Instance()->OnGameOver.push_back([self] {
    if (self.Exists() && GameFrontController::InstanceExists() &&
        GameFrontController::Instance()->GameResuilt == Sim::GameResuilt::VICTORY)
      self->OnBattleWon();
  });
}

void IngameQuestmanager::OnInitQuest(MapMode mode) {
  const InGameQuestByMapMode* row = nullptr;
  for (const InGameQuestByMapMode& r : QuestDataConfig) {
    if (r.Mode == mode) {
      row = &r;
      break;
    }
  }
  // A mode without goals leaves the panel as it was created.
  if (!row || row->Quest.empty() || !baseItem || !Rect) return;
  items.clear();
  for (const InGameQuestData& quest : row->Quest) {
    Engine::GameObject& line = Engine::World::Current().Instantiate(baseItem, &Rect->GetTransform());
    if (auto* item = line.GetComponent<IngameQuestItem>()) {
      item->Init(quest, quest.IsMoreOptions);
      items.push_back(item);
    }
  }
  // Heights 24 and 43 put the lines at -17 and -60 and leave y at -91, so sizeDelta.y becomes 91.
  int y = -5;
  for (IngameQuestItem* item : items) {
    y -= item->Height / 2;
    if (item->Rect) item->Rect->SetAnchoredPosition({item->Rect->AnchoredPosition().x, static_cast<float>(y)});
    y -= item->Height / 2 + 10;
  }
  // The panel's lower edge follows the lines (its anchors span its height).
  Rect->sizeDelta = {Rect->sizeDelta.x, static_cast<float>(-y)};
  isActive = true;
}

Tasks::Task<> IngameQuestmanager::OnClickQuest() {
  isActive = !isActive;
  // The panel changes at once; the icon follows when its sprite has loaded, and keeps the old
  // picture if loading yields none.
  Object().SetActive(isActive);
  auto sprite = co_await CatalogLoadManager::GetAssetAsync<Engine::Sprite>(isActive ? spriteActive : spriteUnActive);
  if (sprite && QuestIcon) QuestIcon->sprite = sprite;
}

void IngameQuestmanager::OnBattleWon() {
  for (IngameQuestItem* item : items) item->Complete();
}
