// The tutorial's config: its start at START_GAME, its per-tick step and the boss's shamans.
#include "simulation/schema/config/TutorialConfig.h"

#include "platform/hfsm/HFSMGraph.h"
#include "simulation/rules/common/Battle.h"
#include "simulation/rules/troops/TroopInit.h"

namespace Sim {

void TutorialConfig::Init(Frame& f) const {
  EntityHandle e = f.Create();
  TutorialComp state;
  state.DestroyEntity = f.AllocateList<EntityHandle>(15);
  state.ShamanEntity = f.AllocateList<EntityHandle>(5);
  state.TutorialConfig = RefTo(this);
  state.PosScout = PosScout;
  f.Add(e, state);
  GameController& game = Game(f);
  game.Tutorial = e;
  if (Match(f).Mode == 1) game.ModeState = SetFlag(game.ModeState, ModeState::ENEMYWALLDENY | ModeState::WITHOUTWALL);
  PreloadHFSMRoot(f, Match(f).HFSMRoot);
  PreloadHFSMRoot(f, Match(f).HFSMRootEnemy);
  PreloadHFSMRoot(f, Match(f).HFSMRootBoss);
}

// Every asset a machine started later will need is looked up once at the start, so that none
// is first met in the middle of play. Transitions are not followed: the root lists every state.
void TutorialConfig::PreloadHFSMRoot(Frame& f, AssetRefHFSMRoot rootRef) const {
  const HFSMRoot* root = f.FindAsset(rootRef);
  if (!root) return;
  auto touchActions = [&](const std::vector<AssetRef<HFSMAction>>& actions) {
    for (const auto& action : actions) (void)f.FindAsset(action);
  };
  for (const auto& stateRef : root->StatesLinks) {
    const HFSMState* state = f.FindAsset(stateRef);
    if (!state) continue;
    touchActions(state->OnUpdateLinks);
    touchActions(state->OnEnterLinks);
    touchActions(state->OnExitLinks);
    for (const auto& child : state->ChildrenLinks) (void)f.FindAsset(child);
  }
}

void TutorialConfig::DoUpdate(Frame& f) const {
  auto* tutorial = f.Get<TutorialComp>(Game(f).Tutorial);
  if (!tutorial || tutorial->CurStep != TutorialStep::HALF_ENEMY_LEFT) return;
  for (EntityHandle shaman : f.ResolveList(tutorial->ShamanEntity)) {
    const auto* attack = f.Get<AttackComp>(shaman);
    if (attack && attack->attack.IsAttacking) {
      tutorial->Shaman = shaman;
      tutorial->StepToDo = StepToDo::FOCUS_SHAMAN;
      return;
    }
  }
}

void TutorialConfig::CreateShaman(Frame& f) const {
  const auto* config = f.FindAsset(ShaManConfig);
  const auto* tutorial = f.Get<TutorialComp>(Game(f).Tutorial);
  const auto* prototype = config ? TableAt(config->Troop, 0) : nullptr;
  if (!tutorial || !prototype) return;
  const FrameList<EntityHandle> shamans = tutorial->ShamanEntity;
  const RuntimeConfig& match = Match(f);
  const AssetRefHeathCompConfig health = RefTo(match.GetHealthConfigByType(f, HealthCompConfig::ENEMY));
  for (const FixedVector3& at : ShamanPos) {
    EntityHandle e = f.Create(prototype->Id);
    f.ResolveList(shamans).Add(e);
    if (auto* transform = f.Get<Transform3D>(e)) transform->Position = at;
    if (auto* move = f.Get<MoveComp>(e)) move->MovePosition = move->DefaultPosition = EndPos;
    InitEnemy(f, *config, e, Fixed::FromRatio(1, 2), health);
    HFSMHelper::SetupHFSM(f, e, match.HFSMRootEnemy);
    ++Game(f).TotalEnemies;  // their deaths count down like any enemy's
  }
}

}  // namespace Sim
