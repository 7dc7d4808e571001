#include "app/battle/Sites/ConstructionManager.h"

#include <algorithm>
#include <set>

#include "app/battle/Input/InputGestureManager.h"
#include "app/battle/Rally/ConstructorFomationFlag.h"
#include "app/battle/Rally/MoveCanvasRange.h"
#include "app/battle/Sites/CurrentFrame.h"
#include "app/battle/Views/ConstructionViews.h"
#include "app/battle/Views/EntityViewConstructor.h"
#include "app/battle/Waves/NextWaveGUI.h"
#include "app/framework/Observer.h"
#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "platform/engine/World.h"
#include "platform/engine/world/SpriteRenderer.h"
#include "platform/tween/Tween.h"
#include "platform/engine/views/SimMath.h"
#include "simulation/rules/common/Battle.h"

using Engine::Vector3;

namespace {

float Sqr(Vector3 a, Vector3 b) { return (a - b).SqrLength(); }

bool Usable(const BuildArena* site) { return site && site->IsActiveAndEnabled(); }

std::uint64_t Key(Sim::EntityHandle e) { return (std::uint64_t{e.Index} << 32) | e.Version; }

std::vector<ConstructionEntry>::iterator Find(std::vector<ConstructionEntry>& list, Sim::EntityHandle e) {
  return std::find_if(list.begin(), list.end(), [e](const ConstructionEntry& c) { return c.Entity == e; });
}

// Where each army order sends a construction's flag: the order's rally point in the frame.
std::optional<Vector3> OrderFlagPosition(Sim::EntityHandle e, Sim::SuperCommandType order) {
  Sim::Frame* frame = CurrentFrame();
  const auto* construction = frame ? frame->Get<Sim::ConstructorComp>(e) : nullptr;
  if (!construction) return std::nullopt;
  switch (order) {
    case Sim::SuperCommandType::BackToConstruct:
      return Engine::ToVector3(construction->FlagStartPos);
    case Sim::SuperCommandType::Defend:
      return Engine::ToVector3(construction->PosFrontWall);
    case Sim::SuperCommandType::Attack: {
      const auto* deploy = frame->FindAsset<Sim::DeployConfig>(construction->DeployConfigData.Id);
      const Sim::FixedVector3* at =
          deploy ? Sim::TableAt(deploy->OrderAttackFlagPos, construction->IndexConstruct) : nullptr;
      if (!at) return std::nullopt;
      return Engine::ToVector3(*at);
    }
    default:
      return std::nullopt;
  }
}

void MoveFlags(Sim::SuperCommandType order) {
  for (ConstructionEntry& c : ConstructionManager::DicAllyConstructor)
    if (c.Flag)
      if (const auto at = OrderFlagPosition(c.Entity, order)) c.Flag->MoveTo(*at);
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
  // The construction views report themselves; the tracker covers constructions shown otherwise.
  ConstructionViews::OnAddNewConstructor.Add([](EntityViewConstructor& view) {
    AddNewConstructor(view.Entity(), view);
    if (const ConstructionEntry* entry = FindAlly(view.Entity())) view.ID = entry->ID;
  });
  ConstructionViews::OnRemoveConstructor.Add([](Sim::EntityHandle e) { RemoveConstructor(e); });
  // The level's open sites stay; the last entry (the gold mine's place) never hides.
  const int count = static_cast<int>(listBuildArena.size());
  if (Slots >= 0)
    for (int i = count - 2; i >= Slots; --i)
      if (listBuildArena[static_cast<std::size_t>(i)])
        listBuildArena[static_cast<std::size_t>(i)]->Object().SetActive(false);
  Observer::RegisterSignalsWithoutParam(EventID::RESETFLAGDEFAULT, [this] { SetFlagWhenSetBackCommand(); });
  Observer::RegisterSignalsWithoutParam(EventID::POSFRONTWALL, [this] { SetFlagWhenSetDefenseCommand(); });
  Observer::RegisterSignalsWithoutParam(EventID::FLAGATTACK, [this] { SetFlagWhenSetAttackCommand(); });
  Observer::RegisterSignalsWithoutParam(EventID::_0_INPUTTAP2, [this] { InitInput(); });
  Observer::RegisterSignalsWithoutParam(EventID::_0_REMOVEINPUTTAP2, [this] { RemoveInput(); });
  s_ListBuildArena.insert(s_ListBuildArena.end(), listBuildArena.begin(), listBuildArena.end());
  if (NextWaveGUI::InstanceExists())
    NextWaveGUI::Instance()->ActiveUIWaveAttack = [this](const std::vector<int>& wave) { ActiveUIWaveAttack(wave); };
}

void ConstructionManager::OnDestroy() {
  if (IsRegisteredInstance()) {
    s_ListBuildArena.clear();
    OnGameOver();
    DicAllyConstructor.clear();
    DicEnemyConstructor.clear();
    OnAddNewConstructor = {};
    RemoveInput();
  }
  Singleton::OnDestroy();
}

void ConstructionManager::InitInput() {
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
  Sim::Frame* frame = CurrentFrame();
  if (!frame) return;
  if (SelectingArena) SelectingArena->OnRemoveHighlight();
  SelectingArena = {};
  const ConstructionEntry* found = nullptr;
  for (const ConstructionEntry& c : DicAllyConstructor) {
    if (!c.View) continue;
    if (Sqr(c.Position(), pos) < SQR_Manitude_TriggerSelected) {
      found = &c;
      break;
    }
  }
  if (found) curSelected = found->Entity;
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
    if (!Usable(site) || Sqr(site->CacheTransform->Position(), position) >= SQR_Manitude_TriggerSelected) continue;
    SelectingArena = site;
    if (!site->IsBuilding) site->OnHighlight();
    return site;
  }
  if (SelectingArena) SelectingArena->OnRemoveHighlight();
  return nullptr;
}

Vector3 ConstructionManager::GetSelectedArenaPos() const {
  const BuildArena* site = SelectingArena.Get();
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
  return it == DicAllyConstructor.end() ? nullptr : &*it;
}

void ConstructionManager::AddNewConstructor(Sim::EntityHandle constructor, Engine::BoundView& view) {
  if (FindAlly(constructor)) return;  // the tracker and the view may both report it
  ConstructionEntry entry;
  entry.Entity = constructor;
  entry.View = &view;
  const Vector3 at = view.GetTransform().Position();
  for (std::size_t i = 0; i < s_ListBuildArena.size(); ++i) {
    BuildArena* site = s_ListBuildArena[i].Get();
    if (!site || Sqr(site->CacheTransform->Position(), at) >= 1) continue;
    entry.ID = static_cast<int>(i);
    site->Object().SetActive(false);
    break;
  }
  if (InstanceExists() && Instance()->FlagRoot)
    entry.Flag = &ConstructorFomationFlag::Create(*Instance()->FlagRoot, constructor);
  DicAllyConstructor.push_back(entry);
  OnAddNewConstructor.Raise(constructor);
}

void ConstructionManager::RemoveConstructor(Sim::EntityHandle constructor) {
  auto it = Find(DicAllyConstructor, constructor);
  if (it == DicAllyConstructor.end()) return;
  const Vector3 at = it->Position();
  for (const auto& ref : s_ListBuildArena)
    if (ref && Sqr(ref->CacheTransform->Position(), at) < 1) {
      ref->Object().SetActive(true);
      break;
    }
  if (it->Flag) Engine::World::Current().Destroy(it->Flag->Object());
  DicAllyConstructor.erase(it);
  if (InstanceExists()) Instance()->HideLine();
}

void ConstructionManager::AddEnemyConstructor(Sim::EntityHandle constructor, Engine::BoundView& view,
                                              float colliderRadius) {
  if (Find(DicEnemyConstructor, constructor) != DicEnemyConstructor.end()) return;
  ConstructionEntry entry;
  entry.Entity = constructor;
  entry.View = &view;
  entry.ColliderRadius = colliderRadius;
  DicEnemyConstructor.push_back(entry);
}

void ConstructionManager::RemoveEnemyConstructor(Sim::EntityHandle constructor) {
  auto it = Find(DicEnemyConstructor, constructor);
  if (it != DicEnemyConstructor.end()) DicEnemyConstructor.erase(it);
}

void ConstructionManager::Track(Sim::Frame& frame, const std::function<Engine::BoundView*(Sim::EntityHandle)>& viewOf) {
  std::set<std::uint64_t> ours, theirs;
  for (auto [e, construction] : frame.Filter<Sim::ConstructorComp>()) {
    const auto* health = frame.Get<Sim::HealthComp>(e);
    Engine::BoundView* view = viewOf(e);
    if (!view || !health || health->TeamID != Sim::TeamID::ALLY) continue;
    ours.insert(Key(e));
    AddNewConstructor(e, *view);
  }
  for (auto [e, camp] : frame.Filter<Sim::SpawnEnemy>()) {
    const auto* health = frame.Get<Sim::HealthComp>(e);
    Engine::BoundView* view = viewOf(e);
    if (!view || (health && health->IsDead)) continue;
    theirs.insert(Key(e));
    AddEnemyConstructor(e, *view, 3);
  }
  std::vector<Sim::EntityHandle> gone;
  for (const ConstructionEntry& c : DicAllyConstructor)
    if (!ours.contains(Key(c.Entity))) gone.push_back(c.Entity);
  for (Sim::EntityHandle e : gone) RemoveConstructor(e);
  gone.clear();
  for (const ConstructionEntry& c : DicEnemyConstructor)
    if (!theirs.contains(Key(c.Entity))) gone.push_back(c.Entity);
  for (Sim::EntityHandle e : gone) RemoveEnemyConstructor(e);
}

void ConstructionManager::ActiveUIWaveAttack(const std::vector<int>& Wave) {
  Sim::Frame* frame = CurrentFrame();
  if (!frame || !FlagRoot) return;
  for (const ConstructionEntry& camp : DicEnemyConstructor) {
    const auto* spawner = frame->Get<Sim::SpawnEnemy>(camp.Entity);
    if (!camp.View || !spawner || std::find(Wave.begin(), Wave.end(), spawner->IndexConstruct) == Wave.end()) continue;
    Engine::Ref<Engine::GameObject>& mark = UIWaveAttack[spawner->IndexConstruct];
    if (!mark) mark = &WaveAttackMark(*FlagRoot);
    mark->GetTransform().SetPosition(camp.Position());
    mark->SetActive(true);
    Engine::GameObject* shown = mark.Get();
    Tween::KillTarget(shown);
    Tween::Start(WaveAttackSeconds, [] { return [](float) {}; })
        .SetTarget(shown)
        .SetLink(shown->LifeToken())
        .OnComplete([shown] { shown->SetActive(false); });
  }
}

void ConstructionManager::SetFlagWhenSetBackCommand() {
  MoveFlags(Sim::SuperCommandType::BackToConstruct);
  HideLine();
}

void ConstructionManager::SetFlagWhenSetDefenseCommand() {
  MoveFlags(Sim::SuperCommandType::Defend);
  HideLine();
}

void ConstructionManager::SetFlagWhenSetAttackCommand() {
  MoveFlags(Sim::SuperCommandType::Attack);
  HideLine();
}

void ConstructionManager::OnGameOver() {
  // Fires go out; no flag stays held.
  for (ConstructionEntry& c : DicAllyConstructor) {
    if (c.Flag) c.Flag->OnButtonReleaseTutorial();
    if (EntityViewConstructor* view = ConstructionViews::Ally(c.Entity)) view->OnGameOver();
  }
  for (ConstructionEntry& c : DicEnemyConstructor)
    if (EntityViewConstructor* view = ConstructionViews::Enemy(c.Entity)) view->OnGameOver();
  if (InstanceExists()) Instance()->HideLine();
}
