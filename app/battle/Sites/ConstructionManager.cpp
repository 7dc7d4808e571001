/*
 * Keeps the list of the player's constructions in step with their views and links each one to its
 * build site and rally flag. Views report their arrival and removal, which hides or brings back
 * the site underneath. Taps on the ground select a construction and show the line to its flag,
 * while army orders arrive as observer signals and go to each allied view. The site and
 * construction lists are shared by the static functions, so only the registered instance clears
 * them when it is destroyed.
 */
#include "app/battle/Sites/ConstructionManager.h"

#include <algorithm>

#include "app/battle/Input/InputGestureManager.h"
#include "app/battle/Rally/ConstructorFomationFlag.h"
#include "app/battle/Rally/MoveCanvasRange.h"
#include "app/battle/Views/ConstructionViews.h"
#include "app/battle/Views/EntityViewConstructor.h"
#include "app/battle/Waves/NextWaveGUI.h"
#include "app/framework/Observer.h"
#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "platform/engine/World.h"
#include "platform/engine/world/SpriteRenderer.h"
#include "platform/engine/views/EntityViews.h"
#include "platform/tween/Tween.h"
#include "simulation/schema/ConstructionComponents.h"

using Engine::Vector3;

namespace {

// Skips the square root, so every limit it is compared with must be squared too.
float Sqr(Vector3 a, Vector3 b) { return (a - b).SqrLength(); }

// A site hidden by a construction or by the level's slot count is inactive and therefore cannot be
// picked.
bool Usable(const BuildArena* site) { return site && site->IsActiveAndEnabled(); }

std::vector<ConstructionEntry>::iterator Find(std::vector<ConstructionEntry>& list, Sim::EntityHandle e) {
  return std::find_if(list.begin(), list.end(), [e](const ConstructionEntry& c) { return c.Entity == e; });
}

// A crossed-swords badge standing over a camp and a red ring round it.
Engine::GameObject& WaveAttackMark(Engine::GameObject& parent) {
  Engine::World& world = parent.GetWorld();
  Engine::GameObject& mark = world.CreateObject("WaveAttack", &parent.GetTransform());
  auto& ring = world.CreateObject("Ring", &mark.GetTransform()).AddComponent<Engine::GroundRing>();
  ring.radius = 4;
  ring.width = 0.35f;
  ring.color = {1, 0.3f, 0.15f, 0.85f};
  auto& badge = world.CreateObject("Badge", &mark.GetTransform()).AddComponent<Engine::SpriteRenderer>();
  badge.sprite = LayoutSprite("art/sites/wave-attack.png");
  badge.size = {2.4f, 2.4f};
  badge.pivot = {0.5f, -1.6f};  // high over the camp's roofs
  return mark;
}

}  // namespace

Vector3 ConstructionEntry::Position() const { return View ? View->GetTransform().Position() : Vector3{}; }

void ConstructionManager::OnFirstFrame() {
  InitInput();
  // The construction views report themselves.
  ConstructionViews::OnAddNewConstructor.Add([](EntityViewConstructor& view) {
    // The entry must exist before its ID can be copied to the view. The lookup also covers a view
    // reported twice, which gets the ID it already had.
    AddNewConstructor(view.Entity(), view);
    if (const ConstructionEntry* entry = FindAlly(view.Entity())) view.ID = entry->ID;
  });
  ConstructionViews::OnRemoveConstructor.Add([](Sim::EntityHandle e) { RemoveConstructor(e); });
  // The level's open sites stay; the last entry (the gold mine's place) never hides.
  const int count = static_cast<int>(listBuildArena.size());
  // With 6 sites and 3 slots the loop hides sites 4 and 3, leaving 0 to 2 and the last one, 5. A
  // negative slot count hides nothing.
  if (Slots >= 0)
    for (int i = count - 2; i >= Slots; --i)
      if (listBuildArena[static_cast<std::size_t>(i)])
        listBuildArena[static_cast<std::size_t>(i)]->Object().SetActive(false);
  Observer::RegisterSignalsWithoutParam(EventID::RESETFLAGDEFAULT, [this] { SetFlagWhenSetBackCommand(); });
  Observer::RegisterSignalsWithoutParam(EventID::POSFRONTWALL, [this] { SetFlagWhenSetDefenseCommand(); });
  Observer::RegisterSignalsWithoutParam(EventID::FLAGATTACK, [this] { SetFlagWhenSetAttackCommand(); });
  Observer::RegisterSignalsWithoutParam(EventID::_0_INPUTTAP2, [this] { InitInput(); });
  Observer::RegisterSignalsWithoutParam(EventID::_0_REMOVEINPUTTAP2, [this] { RemoveInput(); });
  // The static functions work on this shared list, and a site's place in it is the ID its
  // construction receives. Reordering it would break that link.
  s_ListBuildArena.insert(s_ListBuildArena.end(), listBuildArena.begin(), listBuildArena.end());
  if (NextWaveGUI::InstanceExists())
    NextWaveGUI::Instance()->ActiveUIWaveAttack = [this](const std::vector<int>& wave) { ActiveUIWaveAttack(wave); };
}

void ConstructionManager::OnDestroy() {
  // A second instance being destroyed must not wipe the lists that the registered one still uses.
  if (IsRegisteredInstance()) {
    s_ListBuildArena.clear();
    // Has to come before the list is cleared, because it walks the entries to reach their flags
    // and views.
    OnGameOver();
    DicAllyConstructor.clear();
    RemoveInput();
  }
  Singleton::OnDestroy();
}

void ConstructionManager::InitInput() {
  // A zero tap_ means not subscribed. The check lets the first frame and the input signal both
  // call this without handling each tap twice.
  if (!tap_) tap_ = InputGestureManager::TapOnGround.Subscribe([this](Vector3 pos) { TapOnGround(pos); });
}

void ConstructionManager::RemoveInput() {
  if (tap_) InputGestureManager::TapOnGround.Unsubscribe(tap_);
  tap_ = 0;
}

void ConstructionManager::HideLine() {
  if (MoveCanvas && MoveCanvas->isShow) MoveCanvas->OnHideShape();
}

void ConstructionManager::TapOnGround(Vector3 pos) {
  Sim::Frame* frame = Engine::EntityViews::Cur_F;
  if (!frame) return;
  // Whatever the tap hits, the earlier site loses its light and its selection first.
  if (SelectingArena) SelectingArena->OnRemoveHighlight();
  SelectingArena = {};
  const ConstructionEntry* found = nullptr;
  for (const ConstructionEntry& c : DicAllyConstructor) {
    if (!c.View) continue;
    // The first construction within range in list order wins, not the nearest one.
    if (Sqr(c.Position(), pos) < SQR_Manitude_TriggerSelected) {
      found = &c;
      break;
    }
  }
  // The entry may outlast its entity in the simulation, so the current frame is asked as well. If
  // the component is gone, the tap counts as one on empty ground.
  if (found && frame->Get<Sim::ConstructorComp>(found->Entity)) {
    const Vector3 at = found->Position();
    if (OnSelectConstructToDestroy) OnSelectConstructToDestroy(at, found->Entity);
    if (MoveCanvas && found->Flag) {
      MoveCanvas->Init(at, found->Flag->GetTransform().Position());
      MoveCanvas->OnShowShape();
    }
    return;
  }
  if (OnDeSelectConstructDestroy) OnDeSelectConstructDestroy();
  HideLine();
}

BuildArena* ConstructionManager::GetClosetBuildArena(Vector3 position) {
  for (const auto& ref : listBuildArena) {
    BuildArena* site = ref.Get();
    // As with constructions, the first usable site in range is taken, so the result depends on
    // list order if two ranges overlap.
    if (!Usable(site) || Sqr(site->CacheTransform->Position(), position) >= SQR_Manitude_TriggerSelected) continue;
    SelectingArena = site;
    // A site under construction becomes the selected one but is not lit.
    if (!site->IsBuilding) site->OnHighlight();
    return site;
  }
  if (SelectingArena) SelectingArena->OnRemoveHighlight();
  return nullptr;
}

Vector3 ConstructionManager::GetSelectedArenaPos() const {
  const BuildArena* site = SelectingArena.Get();
  // The zero vector stands for no selection and also for a selected site of another type, so
  // callers cannot tell these apart from a site at the origin.
  return site && site->BuildArenaType == BuildingType::Build_Arena ? site->CacheTransform->Position() : Vector3{};
}

Vector3 ConstructionManager::GetGoldMinePos() const {
  for (const auto& ref : listBuildArena)
    if (ref && ref->BuildArenaType == BuildingType::GoldMine) return ref->CacheTransform->Position();
  return {};
}

int ConstructionManager::IndexOf(const BuildArena& site) {
  for (std::size_t i = 0; i < s_ListBuildArena.size(); ++i)
    if (s_ListBuildArena[i].Raw() == &site) return static_cast<int>(i);
  return -1;
}

ConstructionEntry* ConstructionManager::FindAlly(Sim::EntityHandle constructor) {
  auto it = Find(DicAllyConstructor, constructor);
  // The pointer leads into the vector, so it must not be kept across a call that adds or removes a
  // construction.
  return it == DicAllyConstructor.end() ? nullptr : &*it;
}

void ConstructionManager::AddNewConstructor(Sim::EntityHandle constructor, Engine::BoundView& view) {
  // A construction already listed keeps its entry, its ID and its flag.
  if (FindAlly(constructor)) return;
  ConstructionEntry entry;
  entry.Entity = constructor;
  entry.View = &view;
  const Vector3 at = view.GetTransform().Position();
  for (std::size_t i = 0; i < s_ListBuildArena.size(); ++i) {
    BuildArena* site = s_ListBuildArena[i].Get();
    // The construction belongs to the site less than one unit away. That site is hidden while the
    // construction stands on it, which also keeps it from being chosen again.
    if (!site || Sqr(site->CacheTransform->Position(), at) >= 1) continue;
    entry.ID = static_cast<int>(i);
    site->Object().SetActive(false);
    break;
  }
  // The flag stands on the view's flag point, which the view moves on army orders; a view
  // without one gets an object of its own.
  auto* own = dynamic_cast<EntityViewConstructor*>(&view);
  Engine::GameObject* host = own ? own->FlagTransfrom : nullptr;
  if (!host && InstanceExists() && Instance()->FlagRoot) {
    host = &Engine::World::Current().CreateObject("RallyFlag", &Instance()->FlagRoot->GetTransform());
    // Remembered so that RemoveConstructor destroys only an object made here, never the view's own
    // flag point.
    entry.OwnsFlagObject = true;
  }
  if (host) entry.Flag = &ConstructorFomationFlag::Create(*host, constructor);
  DicAllyConstructor.push_back(entry);
}

void ConstructionManager::RemoveConstructor(Sim::EntityHandle constructor) {
  auto it = Find(DicAllyConstructor, constructor);
  if (it == DicAllyConstructor.end()) return;
  // Taken before the entry is erased, as the position is what finds the covered site again. It
  // comes from the view, so a construction whose view is already gone reports the origin.
  const Vector3 at = it->Position();
  for (const auto& ref : s_ListBuildArena)
    if (ref && Sqr(ref->CacheTransform->Position(), at) < 1) {
      ref->Object().SetActive(true);
      break;
    }
  if (it->Flag && it->OwnsFlagObject)
    Engine::World::Current().Destroy(it->Flag->Object());
  else if (it->Flag)
    it->Flag->Retire();  // the pooled view keeps its flag point for its next construction
  // Erased last, since the flag is reached through the iterator that this invalidates.
  DicAllyConstructor.erase(it);
  // The line may still point to the flag that has just gone.
  if (InstanceExists()) Instance()->HideLine();
}

void ConstructionManager::ActiveUIWaveAttack(const std::vector<int>& Wave) {
  Sim::Frame* frame = Engine::EntityViews::Cur_F;
  if (!frame || !FlagRoot) return;
  for (const auto& [e, camp] : ConstructionViews::DicEnemyConstructor) {
    const auto* spawner = frame->Get<Sim::SpawnEnemy>(e);
    // Only camps whose construction index is listed in the wave are marked.
    if (!spawner || std::find(Wave.begin(), Wave.end(), spawner->IndexConstruct) == Wave.end()) continue;
    // There is one mark for each index, created when first needed and then moved and shown again
    // for later waves.
    Engine::Ref<Engine::GameObject>& mark = UIWaveAttack[spawner->IndexConstruct];
    if (!mark) mark = &WaveAttackMark(*FlagRoot);
    mark->GetTransform().SetPosition(camp->GetTransform().Position());
    mark->SetActive(true);
    Engine::GameObject* shown = mark.Get();
    // Stops the timer of an earlier wave, which would otherwise hide the mark before its new time
    // is up.
    Tween::KillTarget(shown);
    // The tween changes nothing and serves as a timer. It is linked to the mark's life because the
    // closing callback holds a plain pointer to it.
    Tween::Start(WaveAttackSeconds, [] { return [](float) {}; })
        .SetTarget(shown)
        .SetLink(shown->LifeToken())
        .OnComplete([shown] { shown->SetActive(false); });
  }
}

void ConstructionManager::ForEachAllyView(void (EntityViewConstructor::*order)()) {
  // The order is a member function, so the three commands share this loop. An entry for which no
  // allied view is found is passed over.
  for (const ConstructionEntry& c : DicAllyConstructor)
    if (EntityViewConstructor* view = ConstructionViews::Ally(c.Entity)) (view->*order)();
  // The orders may move the flags, so a line drawn to an old flag position is taken away.
  HideLine();
}

void ConstructionManager::SetFlagWhenSetBackCommand() {
  ForEachAllyView(&EntityViewConstructor::OnResetDefaultSpawnPos);
}

void ConstructionManager::SetFlagWhenSetDefenseCommand() { ForEachAllyView(&EntityViewConstructor::OnGetPosFrontWall); }

void ConstructionManager::SetFlagWhenSetAttackCommand() { ForEachAllyView(&EntityViewConstructor::OnGetPosAttack); }

void ConstructionManager::OnGameOver() {
  // Fires go out; no flag stays held.
  for (ConstructionEntry& c : DicAllyConstructor) {
    // Lets go of a flag the player may be dragging when the battle ends.
    if (c.Flag) c.Flag->OnButtonReleaseTutorial();
    if (EntityViewConstructor* view = ConstructionViews::Ally(c.Entity)) view->OnGameOver();
  }
  for (const auto& [e, view] : ConstructionViews::DicEnemyConstructor) view->OnGameOver();
  // Also reached while the manager is being destroyed, so the instance is checked before use.
  if (InstanceExists()) Instance()->HideLine();
}
