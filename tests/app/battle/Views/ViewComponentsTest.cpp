// The view components as a unit's frames drive them: the weapon turns counters into one
// animation a frame, the animation keeps the end-of-battle pose, the health binder shows a bar
// only after a loss it has seen happen, and a construction burns a step at a time.
#include <gtest/gtest.h>

#include "app/battle/Views/ComponentHeathFront.h"
#include "app/battle/Views/ComponentWeaponFront.h"
#include "app/battle/Views/HeathBarGUI.h"
#include "app/battle/Views/TroopAnimationController.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/engine/anim/ClipRenderer.h"
#include "platform/engine/anim/StandInSheet.h"

namespace {

using Clip = AnimationSateParamDefine;

// Members are built in the order they are declared, and each initializer uses the ones above it:
// the body needs the world, the animator the body, the animation the animator, and the weapon the
// animation. Changing the order would use references that are not bound yet.
struct Unit {
  Engine::World world;
  Engine::GameObject& body = world.CreateObject("Body");
  Engine::ClipAnimator& animator = [this]() -> Engine::ClipAnimator& {
    body.AddComponent<Engine::ClipRenderer>();
    auto& a = body.AddComponent<Engine::ClipAnimator>();
    a.SetSheet(Engine::MakeStandInSheet(Engine::Color(1, 1, 1)).sheet);
    return a;
  }();
  TroopAnimationController& animation = [this]() -> TroopAnimationController& {
    auto& c = body.AddComponent<TroopAnimationController>();
    c.ShaderAnimator = &animator;
    c.Init();
    return c;
  }();
  ComponentWeaponFront& weapon = [this]() -> ComponentWeaponFront& {
    auto& w = body.AddComponent<ComponentWeaponFront>();
    w.animationController = &animation;
    w.Init();
    return w;
  }();

  // The counts are running totals, as the simulation keeps them, not the attacks of a single
  // frame.
  Sim::AttackComp Attacks(int attacks, int passives) {
    Sim::AttackComp a{};
    a.CountAttack = attacks;
    a.CountPassive = passives;
    return a;
  }
  Sim::MoveComp Moving(bool moving, int speed) {
    Sim::MoveComp m{};
    m.IsMoving = moving;
    m.CurSpeed = Sim::Fixed::FromInt(speed);
    return m;
  }
};

TEST(ViewComponents, AttacksBetweenTwoFramesPlayOneAnimationAndAFallingCounterNone) {
  struct Case {
    const char* what;
    int from, to;
    bool attacks;
  };
  for (const Case& c : {Case{"three attacks at once", 0, 3, true}, Case{"no attack", 2, 2, false},
                        Case{"a counter that fell", 5, 1, false}}) {
    Unit u;
    // The first update only brings the weapon to the starting count. Walking then puts the
    // animation on a known clip, so the next update alone decides whether an attack is seen.
    u.weapon.DoUpdate(u.Attacks(c.from, 0));
    u.animation.UpdateAnimation(u.Moving(true, 4));  // walking
    EXPECT_EQ(u.weapon.DoUpdate(u.Attacks(c.to, 0)), c.attacks) << c.what;
    EXPECT_EQ(u.animation.CurIndex, c.attacks ? Clip::SS_Attack : Clip::SS_Move) << c.what;
  }
}

TEST(ViewComponents, APassivePlaysItsClipOnlyWhenTheWeaponHasOne) {
  Unit u;
  u.weapon.DoUpdate(u.Attacks(0, 1));
  EXPECT_EQ(u.animation.CurIndex, Clip::SS_Idle) << "no passive clips: nothing shows";
  u.weapon.AnimPassive = {Clip::SS_Skill};
  // The count has to rise to 2: the first passive was already taken in, although it had no clip to
  // show.
  u.weapon.DoUpdate(u.Attacks(0, 2));
  EXPECT_EQ(u.animation.CurIndex, Clip::SS_Skill);
}

TEST(ViewComponents, AnAttackEndsInIdleAndTheEndOfBattlePoseStays) {
  Unit u;
  u.weapon.DoUpdate(u.Attacks(1, 0));
  ASSERT_EQ(u.animation.CurIndex, Clip::SS_Attack);
  for (int i = 0; i < 120; ++i) {
    // No game loop runs here, so the clock and the animator are stepped by hand. 120 steps make
    // two seconds, longer than the attack clip.
    Engine::Time::BeginFrame(1.0f / 60);
    u.animator.Advance(1.0f / 60);
  }
  EXPECT_EQ(u.animation.CurIndex, Clip::SS_Idle) << "back to idle once the blow is over";
  u.animation.PlayVictory();
  // Both a walk and a fresh attack try to replace the pose, and neither may.
  u.animation.UpdateAnimation(u.Moving(true, 4));
  u.weapon.DoUpdate(u.Attacks(2, 0));
  EXPECT_EQ(u.animator.CurrentClip(), Clip::SS_Victory) << "the victory pose holds";
}

// The expected values fit the pace divided by 4 with a floor of 1: a pace of 2 gives 0.5, raised
// to 1, and a pace of 10 gives 2.5. Standing still returns the speed to 1 even though CurSpeed is
// still 10.
TEST(ViewComponents, AWalkPlaysFasterWithThePaceButNeverSlower) {
  Unit u;
  u.animation.UpdateAnimation(u.Moving(true, 2));
  EXPECT_FLOAT_EQ(u.animator.speed, 1);
  u.animation.UpdateAnimation(u.Moving(true, 10));
  EXPECT_FLOAT_EQ(u.animator.speed, 2.5f);
  u.animation.UpdateAnimation(u.Moving(false, 10));
  EXPECT_FLOAT_EQ(u.animator.speed, 1);
  EXPECT_EQ(u.animation.CurIndex, Clip::SS_Idle);
}

// A world with a bar pool and a bare view object. The binders are never handed the pool, so it has
// to be standing in the world before a loss asks for a bar.
struct Health {
  Engine::World world;
  HeathBarPool& pool = world.CreateObject("Bars").AddComponent<HeathBarPool>();
  Engine::GameObject& view = world.CreateObject("View");
  Sim::HealthComp Hp(int value, int max = 100) {
    Sim::HealthComp h{};
    h.HealthValue = Sim::Fixed::FromInt(value);
    h.MaxHealth = Sim::Fixed::FromInt(max);
    h.TeamID = Sim::TeamID::ALLY;
    return h;
  }
};

TEST(ViewComponents, ABarShowsOnlyAfterALossItSawHappen) {
  Health h;
  auto& binder = h.view.AddComponent<ComponentHeathFront>();
  binder.DoUpdate(h.Hp(60));  // spawned hurt: remembered, not shown
  binder.DoUpdate(h.Hp(60));
  EXPECT_FALSE(binder.HasBar());
  // The fall from 60 to 40 is the first loss between two updates, so it takes a bar from the pool.
  binder.DoUpdate(h.Hp(40));
  EXPECT_TRUE(binder.HasBar());
  EXPECT_EQ(h.pool.ActiveCount(), 1);
  binder.DoUpdate(h.Hp(100));  // healed to the full: the bar keeps the last value shown
  binder.OnParentDespawn();
  EXPECT_FALSE(binder.HasBar());
}

TEST(ViewComponents, AConstructionBurnsAStepAFrameFromTheStepAfterTheFirstCrossed) {
  Health h;
  auto& binder = h.view.AddComponent<ComponentHeathConstructorFront>();
  Engine::GameObject& fire = h.world.CreateObject("Fire", &h.view.GetTransform());
  binder.FireEffect = &fire;
  // Steps run from high to low health: below 60%, 30% and 10% of the maximum, each with its own
  // fire scale.
  binder.arrHeathKeyScale = {
      {Sim::Fixed::FromRatio(3, 5), 1.0f}, {Sim::Fixed::FromRatio(3, 10), 1.5f}, {Sim::Fixed::FromRatio(1, 10), 2.0f}};
  binder.Init();
  EXPECT_FALSE(binder.Burning());
  binder.DoUpdate(h.Hp(100));
  // 20 of 100 is below both 60% and 30%, yet one update moves a single step, to index 1. The fire
  // takes the scale at that index, 1.5.
  binder.DoUpdate(h.Hp(20));  // below two steps at once
  EXPECT_EQ(binder.Step(), 1);
  EXPECT_FLOAT_EQ(fire.GetTransform().localScale.x, 1.5f) << "the first crossing shows the next step's fire";
  binder.DoUpdate(h.Hp(20));
  EXPECT_EQ(binder.Step(), 1) << "an unchanged health crosses nothing";
  // Any change of health is enough to look again: 19% is below the 30% of step 1, so the step
  // moves to 2.
  binder.DoUpdate(h.Hp(19));
  EXPECT_EQ(binder.Step(), 2);
  // 5% is below the last limit of 10%. No step follows it, so the scale stays at the last entry's
  // 2.0.
  binder.DoUpdate(h.Hp(5));
  EXPECT_FLOAT_EQ(fire.GetTransform().localScale.x, 2.0f) << "the last step shows its own fire";
  binder.OnDeSpawn();
  EXPECT_FALSE(binder.Burning());
}

}  // namespace
