/*
 * Matches the troop buttons to the player's living set of constructions on every update. DoUpdate
 * first calls Assign, which compares the constructions the buttons serve with the wanted
 * assignment and stops there if nothing changed. Otherwise it rebinds the changed buttons, carries
 * their queues over, releases the gold held for lost constructions and lets Arrange centre the
 * row.
 */
#include "app/battle/Hud/TroopButtonRow.h"

#include <algorithm>
#include <map>

#include "app/battle/Control/MyPlayerControl.h"
#include "app/battle/Control/TroopButtonSlots.h"
#include "app/battle/Hud/JoyTroopButtonManager.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/sim/Frame.h"
#include "simulation/schema/ConstructionComponents.h"
#include "simulation/schema/UnitComponents.h"
#include "simulation/schema/config/TroopStatsDataConfig.h"

namespace {

// The own constructions that raise troops, in the frame's order.
std::vector<Sim::EntityHandle> OwnConstructions(const Sim::Frame& frame) {
  std::vector<Sim::EntityHandle> found;
  auto& f = const_cast<Sim::Frame&>(frame);
  // Constructions whose troop config cannot be found are left out, so Unlock is given ones it can
  // read.
  for (auto [e, construction, health] : f.Filter<Sim::ConstructorComp, Sim::HealthComp>())
    if (health->TeamID == Sim::TeamID::ALLY && f.FindAsset(construction->TroopConfigData)) found.push_back(e);
  return found;
}

}  // namespace

void TroopButtonRow::Assign(const Sim::Frame& frame) {
  std::vector<Sim::EntityHandle> slots;
  for (const JoyTroopButtonManager* button : Buttons) slots.push_back(button->ConstructorEntity);
  const std::vector<Sim::EntityHandle> next = AssignTroopButtons(slots, OwnConstructions(frame));
  if (next == slots) return;
  struct Held {
    JoyTroopButtonManager::Queue queue;
    int price = 0;
  };
  // Two passes are needed because buttons swap constructions. With A, B, C served and A lost, the
  // next order may be B, C, none: all three queues are collected first, then B and C take theirs
  // back and A's remains for the refund. The version in the key keeps a reused index apart from
  // its former entity.
  std::map<std::pair<uint32_t, uint32_t>, Held> held;
  for (std::size_t i = 0; i < Buttons.size(); ++i) {
    if (next[i] == slots[i]) continue;
    // Read before IsDestroy, which sets priceValue to 0; the refund below needs it.
    const int price = Buttons[i]->priceValue;
    if (!slots[i].IsNone()) held[{slots[i].Index, slots[i].Version}] = {Buttons[i]->IsDestroy(), price};
  }
  for (std::size_t i = 0; i < Buttons.size(); ++i) {
    if (next[i] == slots[i] || next[i].IsNone()) continue;
    Buttons[i]->Unlock(frame, next[i]);
    if (auto at = held.find({next[i].Index, next[i].Version}); at != held.end()) {
      Buttons[i]->TakeQueue(at->second.queue);
      // Erased once handed on, so the refund covers only queues that found no new button.
      held.erase(at);
    }
  }
  // What is left belonged to constructions that are gone: those batches were never paid.
  if (MyPlayerControl::InstanceExists())
    for (const auto& [entity, h] : held) MyPlayerControl::Instance()->Release(h.queue.Batches * h.price);
  Arrange();
}

void TroopButtonRow::Arrange() {
  const auto shown = static_cast<float>(
      std::count_if(Buttons.begin(), Buttons.end(), [](const JoyTroopButtonManager* b) { return b->IsUnlocked; }));
  // Centre of the leftmost button: three shown at a spacing of 118 stand at -118, 0 and 118, over
  // a backing 3 * 118 + 16 = 370 wide.
  float x = -(shown - 1) * Spacing / 2;
  for (JoyTroopButtonManager* button : Buttons) {
    if (!button->IsUnlocked) continue;
    if (auto* rect = button->Object().GetComponent<Engine::RectTransform>()) rect->SetAnchoredPosition({x, 0});
    x += Spacing;
  }
  if (!Population) return;
  Population->SetActive(shown > 0);
  if (auto* rect = Population->GetComponent<Engine::RectTransform>()) rect->sizeDelta.x = shown * Spacing + 16;
}

void TroopButtonRow::DoUpdate(const Sim::Frame& frame, int gold) {
  Assign(frame);
  for (JoyTroopButtonManager* button : Buttons)
    if (button->IsUnlocked) button->OnUpdate(gold, frame);
}
