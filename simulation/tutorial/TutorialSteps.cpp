// What each step of the tutorial's script sets up in the battle (TutorialCommand).
#include <vector>

#include "simulation/rules/commands/TutorialCommands.h"
#include "simulation/rules/common/Battle.h"
#include "simulation/rules/common/EffectList.h"

namespace Sim {
namespace {

// Skills whose caster is gone would go on striking for no one.
void DestroyOrphanedSkills(Frame& f) {
  std::vector<EntityHandle> orphans;
  for (auto [e, skill] : f.Filter<SkillFieldsInfoComp>())
    if (!f.Exists(skill->Owner)) orphans.push_back(e);
  for (EntityHandle e : orphans) f.Destroy(e);
}

// Sends a unit to `at` as to its formation place, there to fight what it meets.
void MarchTo(MoveComp& move, FixedVector3 at) {
  move.DefaultPosition = at;
  move.MovePosition = at;
  move.IsSetPosition = true;
  move.IsDeploy = true;
  move.MoveState = MoveState::MoveToFormationPos;
  move.IsSetOrderPosition = false;
  move.IsStartMoving = true;
}

// The driven units, copied: what is done to them may grow or shrink their list on the frame heap.
std::vector<EntityHandle> Driven(Frame& f, const TutorialComp& tutorial) {
  const ListView<EntityHandle> list = f.ResolveList(tutorial.DestroyEntity);
  return {list.begin(), list.end()};
}

void StartAttack(Frame& f, const TutorialComp& tutorial) {
  for (EntityHandle e : Driven(f, tutorial)) HFSMHelper::SetupHFSM(f, e, Match(f).HFSMRoot);
}

void ScoutTurnBack(Frame& f, const TutorialComp& tutorial) {
  const auto* transform = f.Get<Transform3D>(tutorial.Scout);
  auto* move = f.Get<MoveComp>(tutorial.Scout);
  if (!transform || !move) return;
  move->MovePosition = tutorial.PosScout;
  FlowFieldsHelper::OrderSearchAutoCorrectTarget(f, transform->Position, tutorial.PosScout, tutorial.Scout);
}

// The opening skirmish leaves the field: the units go without dying (no rewards, no deaths
// to show) and give back the ground they held.
void DestroyTroopMiddle(Frame& f, const TutorialComp& tutorial) {
  for (EntityHandle e : Driven(f, tutorial)) {
    if (!f.Exists(e)) continue;
    FlowFieldsHelper::ReleaseHeldCell(f, e);
    FreeEffectList(f, e);
    f.Destroy(e);
  }
  DestroyOrphanedSkills(f);
}

void BuildBarrack(Frame& f, const TutorialComp& tutorial) {
  if (auto* transform = f.Get<Transform3D>(tutorial.Scout)) transform->LookAt(FixedVector3::Zero());
}

// Every enemy unit on the field but the boss marches on the player.
void SetupEnemies(Frame& f, const TutorialConfig& script) {
  const RuntimeConfig& match = Match(f);
  const EntityHandle boss = Game(f).Boss;
  std::vector<EntityHandle> enemies;
  for (auto [e, stats, collider] : f.Filter<TroopStats, PhysicsCollider3D>())
    if (e != boss && collider->Layer == Constant::ColliderLayerEnemy) enemies.push_back(e);
  for (EntityHandle e : enemies) {
    if (auto* move = f.Get<MoveComp>(e)) MarchTo(*move, script.EnemyAttackPos);
    HFSMHelper::SetupHFSM(f, e, match.HFSMRootEnemy);
  }
}

// The boss grows stronger and marches on the player, with its shamans behind it.
void SetupBoss(Frame& f, const TutorialConfig& script) {
  const EntityHandle boss = Game(f).Boss;
  if (auto* health = f.Get<HealthComp>(boss)) {
    health->MaxHealth = health->MaxHealth * script.MultiHPBoss;
    health->HealthValue = health->MaxHealth;
  }
  if (auto* attack = f.Get<AttackComp>(boss)) attack->attack.Damage = attack->attack.Damage * script.MultiDamageBoss;
  if (auto* move = f.Get<MoveComp>(boss)) MarchTo(*move, script.EnemyAttackPos);
  HFSMHelper::SetupHFSM(f, boss, Match(f).HFSMRootEnemy);
  script.CreateShaman(f);
}

void BossDead(Frame& f) {
  const EntityHandle boss = Game(f).Boss;
  if (auto* transform = f.Get<Transform3D>(boss)) {
    const FixedVector3 away{transform->Position.X, transform->Position.Y, Fixed::FromInt(70)};
    transform->LookAt(away);
    FlowFieldsHelper::OrderSearchAutoCorrectTarget(f, transform->Position, away, boss);
  }
  DestroyOrphanedSkills(f);
}

}  // namespace

void TutorialCommand::Execute(Frame& f) const {
  auto* tutorial = f.Get<TutorialComp>(Game(f).Tutorial);
  if (!tutorial) return;
  tutorial->CurStep = Step;
  const TutorialComp state = *tutorial;  // the steps create and destroy entities
  const TutorialConfig* script = f.FindAsset(state.TutorialConfig);
  switch (Step) {
    case TutorialStep::START_ATTACK:
      StartAttack(f, state);
      break;
    case TutorialStep::SCOUT_TURN_BACK:
      ScoutTurnBack(f, state);
      break;
    case TutorialStep::DESTROY_TROOP_MIDDLE:
      DestroyTroopMiddle(f, state);
      break;
    case TutorialStep::BUILD_BARRACK:
      BuildBarrack(f, state);
      break;
    case TutorialStep::SETUP_HFSM:
      if (script) SetupEnemies(f, *script);
      break;
    case TutorialStep::HALF_ENEMY_LEFT:
      if (script) SetupBoss(f, *script);
      break;
    case TutorialStep::BOSS_DEAD:
      BossDead(f);
      break;
    default:
      break;
  }
}

}  // namespace Sim
