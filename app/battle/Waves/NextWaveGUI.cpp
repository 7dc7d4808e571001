/*
 * Turns the controller's wave state into a countdown and a row of pooled enemy entries.
 * OnFirstFrame must load the entry template before DoUpdate does anything. Between spawns DoUpdate
 * calls BuildPreview, which clears the old row, adds the entries and centres the countdown over
 * them. BuildPreview also collects the construct indexes in ListWave, which DoUpdate passes to
 * ActiveUIWaveAttack as the wave draws near.
 */
#include "app/battle/Waves/NextWaveGUI.h"

#include "app/battle/Waves/EnemyIcon.h"
#include "app/battle/Waves/EnemyNextWaveContainGUI.h"
#include "app/framework/ResourceManagement/CatalogLoadManager.h"
#include "simulation/schema/GameSchema.h"
#include "simulation/schema/config/PhaseDataConfig.h"
#include "simulation/schema/config/TroopStatsDataConfig.h"

std::string CountdownText(Sim::Fixed secondsLeft) {
  if (secondsLeft <= Sim::Fixed::Zero()) return "下一波";
  // Whole seconds, rounded down: 3.9 shows 3 and 0.4 shows 0; the form without a number appears
  // only at zero or below.
  return "下一波在" + std::to_string(secondsLeft.FloorToInt()) + "s";
}

void NextWaveGUI::OnFirstFrame() {
  // -1 matches no real phase, so the first update between spawns builds a preview.
  Phase = -1;
  entry_ = CatalogLoadManager::GetAssetSync<Engine::Template>(EnemyNextWaveContainGUI::kAddress);
}

void NextWaveGUI::DoUpdate(const Sim::GameController& g, Sim::Frame& f) {
  if (!entry_) return;
  const auto* config = f.FindAsset(g.PhaseData);
  if (!config) return;
  if (g.IsSpawn) {
    // Cleared while a wave spawns, so the next repeat builds its preview again.
    IsRepeat = false;
  } else {
    const int phases = static_cast<int>(config->CurPhase(f).phaseDatas.size());
    if (g.MapMode == Sim::MapMode::Defense && g.IsRepeat) {
      // A repeating defence table has no next wave to show.
      if (Canvas && Canvas->alpha == 1) {
        Canvas->alpha = 0;
        Clear();
      }
      return;
    }
    if (g.CurPhase != Phase) {
      // A phase past the last one shows the first: with 5 phases, CurPhase 5 gives index 0.
      const int index = g.CurPhase < phases ? g.CurPhase : 0;
      BuildPreview(g, f, index);
      Phase = index;
    }
    // The local flag lets this rebuild from the first phase happen once per repeat.
    if (g.IsRepeat && !IsRepeat) {
      BuildPreview(g, f, 0);
      IsRepeat = true;
    }
  }
  if (!TextContain) return;
  TextContain->text = CountdownText(g.CurTimeSpawn);
  const auto seconds = static_cast<float>(g.CurTimeSpawn.FloorToInt());
  // Compares whole seconds, so with a threshold of 5, 5.9 seconds left already passes.
  // IsShowUiAttack keeps it to one call until BuildPreview resets it.
  if (g.CurTimeSpawn > Sim::Fixed::Zero() && g.IsDoneSpawn && !IsShowUiAttack && TimeToActiveUIAttack >= seconds) {
    if (ActiveUIWaveAttack) ActiveUIWaveAttack(ListWave);
    IsShowUiAttack = true;
  }
}

void NextWaveGUI::Clear() {
  if (Pool) Pool->DespawnAll();
  ListEnemy.clear();
}

void NextWaveGUI::BuildPreview(const Sim::GameController& g, Sim::Frame& f, int index) {
  IsShowUiAttack = false;
  ListWave.clear();
  Clear();
  if (Canvas) Canvas->alpha = 1;
  // Used without a check because DoUpdate returns early when this asset is not found.
  const auto* config = f.FindAsset(g.PhaseData);
  const Sim::LevelPhaseData& row = config->CurPhase(f);
  const int phases = static_cast<int>(row.phaseDatas.size());
  if (index < 0 || index >= phases) return;
  const Sim::PhaseData& phase = row.phaseDatas[static_cast<std::size_t>(index)];
  const int kinds = static_cast<int>(phase.EnemySpawn.size());
  for (int i = 0; i < kinds; ++i) {
    const Sim::SpawnEnemy* spawner = nullptr;
    for (auto [e, s] : f.Filter<Sim::SpawnEnemy>()) {
      if (s->IndexEnemy == i) {
        spawner = s;
        break;
      }
    }
    // A kind with no spawner in the frame is left out of the preview.
    if (!spawner) continue;
    const int amount = phase.EnemySpawn[static_cast<std::size_t>(i)].Amount;
    if (amount <= 0 || i >= static_cast<int>(config->Enemys.size())) continue;
    AddEntry(config->Enemys[static_cast<std::size_t>(i)].Id, amount, false);
    // Only the listed kinds add an index; the boss adds none.
    ListWave.push_back(spawner->IndexConstruct);
  }
  // The boss joins the last phase's preview only, and only if its entity has TroopStats.
  if (index == phases - 1) {
    if (const auto* boss = f.Get<Sim::TroopStats>(g.Boss)) AddEntry(boss->TroopConfig.Id, 1, true);
  }
  CentreText();
}

EnemyNextWaveContainGUI* NextWaveGUI::AddEntry(Sim::AssetId enemy, int amount, bool boss) {
  if (!Pool || !Entries) return nullptr;
  Engine::GameObject& copy = Pool->Spawn(entry_, &Entries->GetTransform());
  auto* entry = copy.GetComponent<EnemyNextWaveContainGUI>();
  if (!entry) return nullptr;
  entry->Init(EnemyIcon(enemy), amount, boss);
  // Keeps a reused copy's place among its siblings in step with its place in ListEnemy.
  copy.GetTransform().SetAsLastSibling();
  ListEnemy.push_back(entry);
  // The row stays centred under the countdown as entries come and go.
  const float first = -kEntrySpacing * static_cast<float>(ListEnemy.size() - 1) / 2;
  // Each addition moves the whole row: two entries stand half a spacing either side of zero, three
  // at minus one, zero and plus one spacing.
  for (std::size_t k = 0; k < ListEnemy.size(); ++k)
    if (auto* rect = ListEnemy[k]->GetComponent<Engine::RectTransform>())
      rect->SetAnchoredPosition({first + kEntrySpacing * static_cast<float>(k), 0});
  return entry;
}

void NextWaveGUI::CentreText() {
  auto* text = TextContain ? TextContain->GetComponent<Engine::RectTransform>() : nullptr;
  const std::size_t n = ListEnemy.size();
  if (!text || n == 0) return;
  auto xOf = [&](std::size_t k) {
    auto* rect = ListEnemy[k]->GetComponent<Engine::RectTransform>();
    return rect ? rect->AnchoredPosition().x : 0.f;
  };
  // With 3 entries this is the middle one's x; with 4 it is the average of the second and third.
  const float x = n % 2 == 1 ? xOf(n / 2) : (xOf(n / 2 - 1) + xOf(n / 2)) / 2;
  text->SetAnchoredPosition({x, text->AnchoredPosition().y});
}
