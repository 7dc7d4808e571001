// The handlers of the first battle's step kinds: one frame of the current step each.
#include <limits>

#include "app/framework/DataStore/CoreGameDataManager.h"
#include "app/framework/GameSpeed.h"
#include "app/tutorial/TutorialControllerInGame.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/views/SimMath.h"
#include "simulation/rules/commands/TutorialCommands.h"
#include "simulation/rules/common/Battle.h"
#include "platform/sim/Frame.h"
#include "simulation/schema/GameSchema.h"

namespace {

using Type = TUTORIAL_STEP_TYPE;

// Null when the game's tutorial entity has no such component, so callers test the result before
// using it.
Sim::TutorialComp* TutorialOf(Sim::Frame& f) { return f.Get<Sim::TutorialComp>(Sim::Game(f).Tutorial); }

bool SendStep(TutorialBattle& battle, Sim::TutorialStep step) {
  Sim::TutorialCommand command;
  command.Step = step;
  return battle.Send(command);
}

// Saves the square root; thresholds compared with it must be squared as well.
float SquaredDistance(Engine::Vector3 a, Engine::Vector3 b) {
  const Engine::Vector3 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z;
}

bool OnScreen(TutorialBattle& battle, Engine::Vector3 world) {
  // ToScreen's z tells front from back: a point behind the camera can still give x and y within
  // the screen, so it is ruled out by z.
  const Engine::Vector3 at = battle.ToScreen(world);
  return at.z > 0 && at.x >= 0 && at.y >= 0 && at.x <= static_cast<float>(Engine::Screen::Width()) &&
         at.y <= static_cast<float>(Engine::Screen::Height());
}

}  // namespace

// Returning without done() keeps the step current, so it is called again next frame; calling
// done() lets the machine move on. Cases that read the simulation return early while there is no
// frame yet, which makes them wait and not fail. Battle must be set before the first call.
void TutorialControllerInGame::RunStep(TutorialStep& step) {
  TutorialBattle& battle = *Battle;
  Sim::Frame* f = battle.Latest();
  auto done = [&step] { step.IsDone = true; };
  switch (step.Step) {
    // Commands to the simulation: sent once.
    case Type::START_ATTACK:
      SendStep(battle, Sim::TutorialStep::START_ATTACK);
      return done();
    case Type::FALL_BACK:
      SendStep(battle, Sim::TutorialStep::SCOUT_TURN_BACK);
      return done();
    case Type::SETUP_BOSS:
      SendStep(battle, Sim::TutorialStep::HALF_ENEMY_LEFT);
      return done();
    case Type::KILL_MIIDLE_TROOP:
      SendStep(battle, Sim::TutorialStep::DESTROY_TROOP_MIDDLE);
      return done();
    case Type::SETUP_ENEMY_POWER: {
      Sim::TutorialEnemySetPowerCommand command;
      // The simulation works in fixed point, so the authored float is converted before it enters a
      // command.
      command.Power = Engine::ToFixed(step.Value);
      battle.Send(command);
      return done();
    }
    case Type::AUTO_SPAWN:
      if (step.IsEnable)
        AutoSpawn.SetUp(static_cast<int>(step.Value));
      else
        AutoSpawn.Stop();
      return done();

    // Texts, missions and scene objects.
    case Type::SHOW_TEXT:
      if (step.IsEnable)
        ShowTutorialText(static_cast<int>(step.Value), step.TextStep);
      else
        HideTutorialText();
      return done();
    case Type::SHOW_TEXT_MISSION:
      // Without a mission line the step still finishes, so a missing piece of interface cannot
      // stall the script.
      if (Missions) {
        if (step.IsEnable)
          Missions->SetUpMission(static_cast<int>(step.Value), step.Mission, step.TextStep);
        else
          Missions->DoneMission();
      }
      return done();
    case Type::ACTIVE_SCENE_OBJECT:
      // The popup belongs to the battle and not to the overlay, so it is opened here; the scene
      // object list is told about the type as well.
      if (step.SceneObjectType == TutorialObjectType::VICTORY_POP && step.IsEnable) {
        HideTutorialText();  // the popup speaks for itself
        battle.ShowVictory();
      }
      if (ListSceneObjectTutorial) {
        if (step.IsEnable)
          ListSceneObjectTutorial->EnableTutorialSceneObject(step.SceneObjectType);
        else
          ListSceneObjectTutorial->DisableTutorialSceneObject(step.SceneObjectType, step.Value);
      }
      return done();
    case Type::HIGHLIGHT_HAND:
      if (ListSceneObjectTutorial && ListSceneObjectTutorial->HandTap) {
        // The mark is set before the hand is shown, so it does not first appear at an older place.
        // Without a mark the hand is hidden even when the step is enabled.
        if (step.IsEnable && step.Transfrom && HandTapAnchor) HandTapAnchor->Follow(*step.Transfrom);
        ListSceneObjectTutorial->HandTap->SetActive(step.IsEnable && step.Transfrom);
      }
      return done();
    case Type::HIGHLIGHT_TARGET:
      if (ListSceneObjectTutorial && ListSceneObjectTutorial->TargetHighLight) {
        if (step.IsEnable && step.Transfrom && TargetAnchor) TargetAnchor->Follow(*step.Transfrom);
        ListSceneObjectTutorial->TargetHighLight->SetActive(step.IsEnable && step.Transfrom);
      }
      return done();
    case Type::PAUSE_GAME:
      // Resuming goes back to the game's current speed setting, which need not be 1.
      Engine::Time::SetTimeScale(step.IsEnable ? 0.0f : GameSpeed::TimeScale);
      return done();

    // Hand-drag hints.
    case Type::SHOW_HAND_DRAG_FLAG:
      if (!HandDragByTransform) return done();
      if (!step.IsEnable || !step.Transfrom) {
        HandDragByTransform->DeActive();
        return done();
      }
      for (const TutorialBattle::Flag& flag : battle.Flags())
        if (!flag.Held) HandDragByTransform->SetUp(flag.Position, *step.Transfrom);
      return done();
    case Type::SHOW_HAND_DRAG_ONGUI:
      if (!HandDragByTransform) return done();
      if (step.IsEnable && step.ScreenPath)
        HandDragByTransform->SetUpONGUI((*step.ScreenPath)[0], (*step.ScreenPath)[1]);
      else
        HandDragByTransform->DeActive();
      return done();
    case Type::SHOW_HAND_DRAG_FLAG_TO_SHAMAN: {
      if (!f) return;
      // The shaman's place is looked up once and then kept, so later hints aim at the same point
      // even if the shaman moves or dies. The first one that has a view is taken.
      if (!HasShamanCache)
        if (Sim::TutorialComp* tutorial = TutorialOf(*f))
          for (Sim::EntityHandle shaman : f->ResolveList(tutorial->ShamanEntity))
            if (battle.ViewPosition(shaman, ShamanCache)) {
              HasShamanCache = true;
              break;
            }
      const Engine::Vector3 target = HasShamanCache ? ShamanCache : Engine::Vector3{};
      const std::vector<TutorialBattle::Flag> flags = battle.Flags();
      // The list's size stands for "none found": with no flags it stays so and no hint is set up.
      std::size_t nearest = flags.size();
      float best = std::numeric_limits<float>::max();
      for (std::size_t i = 0; i < flags.size(); ++i)
        if (const float d = SquaredDistance(flags[i].Position, target); d < best) {
          best = d;
          nearest = i;
        }
      if (nearest < flags.size() && HandDragByTransform) {
        // Kept beyond this step: CHECK_FLAG_NEAR_SHAMAN measures from it, and the callback below
        // falls back on it.
        DragHandEnd = target;
        HandDragByTransform->SetUp(
            [this, nearest] {
              const std::vector<TutorialBattle::Flag> now = Battle->Flags();
              return nearest < now.size() ? now[nearest].Position : DragHandEnd;
            },
            target);
      }
      return done();
    }

    // The camera.
    case Type::MOVE_CAMERA_TO_TRANSFORM:
      // This kind needs a mark; without one the step stays current.
      if (!step.Transfrom) return;
      battle.CameraMoveTo(*step.Transfrom, step.Duration, step.TimeDelay);
      return done();
    case Type::MOVE_CAMERA_FOLLOW:
      // Only the switching off is done here; the two kinds below start the following.
      if (!step.IsEnable) battle.CameraUnfollow();
      return done();
    case Type::MOVE_CAMERA_FOLLOW_HOURSE:
      if (!f) return;
      if (Sim::TutorialComp* tutorial = TutorialOf(*f)) battle.CameraFollow(tutorial->Scout, step.Value);
      return done();
    case Type::MOVE_CAMERA_FOLLOW_BOSS: {
      if (!f) return;
      Sim::TutorialComp* tutorial = TutorialOf(*f);
      Engine::Vector3 at;
      // Holds the step until the boss has a view to follow; the position itself is not used.
      if (!tutorial || !battle.ViewPosition(tutorial->BOSS, at)) return;
      battle.CameraFollow(tutorial->BOSS, step.Value);
      return done();
    }
    case Type::ACTIVE_CAMERA:
      battle.CameraControl(step.IsEnable);
      return done();
    case Type::ZOOM_CAMERA:
      battle.CameraZoom(step.Value, step.Duration);
      return done();

    // Waiting for the player or the battle.
    case Type::GAME_STATE:
      if (f && battle.State() == step.State) done();
      return;
    case Type::CHECK_ALLY_LEFT:
      if (f && AllyFighters(*f) <= static_cast<int>(step.Value)) done();
      return;
    case Type::CHECK_ENEMY_LEFT: {
      // The total is read from the simulation, so without a frame even the starting count has to
      // wait.
      if (!f) return;
      // The mission line counts the orcs fallen since the step began.
      const int left = Sim::Game(*f).TotalEnemies;
      // The first frame stores the starting count in Duration. With 20 enemies then and Value 5,
      // 12 left reports 8 fallen, and the step ends at 5 left with 15 reported.
      if (!step.IsOneTimeJobDone) {
        step.IsOneTimeJobDone = true;
        step.Duration = static_cast<float>(left);
      }
      // Reported before the test below, so the line also gets the count that ends the step.
      if (Missions) Missions->ProcessUpdate(TUTORIAL_MISSION_TYPE::KILL_ENENMY, static_cast<int>(step.Duration) - left);
      if (left <= static_cast<int>(step.Value)) done();
      return;
    }
    case Type::CHECK_ALLY_DIE:
      // Counts the troops the spawner has sent, not deaths as such. SetUp does not reset that
      // number, so Value is compared with the total since the battle began.
      if (AutoSpawn.AllySpawned >= static_cast<int>(step.Value)) done();
      return;
    case Type::WAIT_TO_ATTACK:
      if (battle.LastOrder() != Sim::SuperCommandType::Attack) return;
      SendStep(battle, Sim::TutorialStep::SETUP_HFSM);
      return done();
    case Type::WAIT_TO_BUILD_BARRACK:
      // A site that is already finished counts too, so a player who was quick to build is not held
      // here.
      if (!battle.AnySiteBuilding() && !battle.AnySiteBuilt()) return;
      SendStep(battle, Sim::TutorialStep::BUILD_BARRACK);
      return done();
    case Type::WAIT_TO_RESCRUIT:
      if (!f) return;
      if (Missions) Missions->ProcessUpdate(TUTORIAL_MISSION_TYPE::RECRUIT_TROOP, Sim::Game(*f).TotalTroops);
      if (Sim::Game(*f).TotalTroops >= static_cast<int>(step.Value)) done();
      return;
    case Type::WAIT_TO_DONE_BUILD:
      // Passes once no site is under construction, which is also the case when none was begun.
      if (battle.AnySiteBuilding()) return;
      if (Missions) Missions->ProcessUpdate(TUTORIAL_MISSION_TYPE::BUILD_CONSTRUCTOR, 1);
      return done();
    case Type::WAIT_FOR_TEXT_DONE: {
      // Duration is how long the text stands before the hand appears. It crosses zero in one frame
      // only, so the hand is placed once; a step authored with 0 never shows it.
      if (step.Duration > 0) {
        step.Duration -= Engine::Time::DeltaTime();
        if (step.Duration <= 0 && ListSceneObjectTutorial && ListSceneObjectTutorial->HandTap && HandTapAnchor)
          for (TutorialTextHelpContain* bubble : arrTextTutorial)
            if (bubble->IsActive) {
              HandTapAnchor->Pin(bubble->TapPoint());
              ListSceneObjectTutorial->HandTap->SetActive(true);
              break;
            }
      }
      // Switched on once for the step, so a later hiding of the tap layer is not undone on the
      // next frame.
      if (!step.IsOneTimeJobDone && MyButton) {
        step.IsOneTimeJobDone = true;
        MyButton->Object().SetActive(true);
      }
      // One active bubble is enough to keep waiting. The hand is put away only after the last has
      // closed.
      for (TutorialTextHelpContain* bubble : arrTextTutorial)
        if (bubble->IsActive) return;
      if (ListSceneObjectTutorial && ListSceneObjectTutorial->HandTap)
        ListSceneObjectTutorial->HandTap->SetActive(false);
      return done();
    }
    case Type::WAIT_TO_SCOUT_TURN_BACK: {
      if (!f) return;
      Sim::TutorialComp* tutorial = TutorialOf(*f);
      const auto* scout = tutorial ? f->Get<Sim::Transform3D>(tutorial->Scout) : nullptr;
      if (!scout) return;
      const Sim::FixedVector3 d = scout->Position - tutorial->PosScout;
      // The sum is a squared distance, so 2 means the scout is within about 1.41 units of its
      // stored place. It is computed in fixed point like the positions.
      if (d.X * d.X + d.Y * d.Y + d.Z * d.Z <= Sim::Fixed::FromInt(2)) done();
      return;
    }
    case Type::WAIT_SHAMAN_ATTACK: {
      if (!f) return;
      Sim::TutorialComp* tutorial = TutorialOf(*f);
      if (!tutorial) return;
      // One attack by one shaman is enough, whichever it is.
      for (Sim::EntityHandle shaman : f->ResolveList(tutorial->ShamanEntity))
        if (const auto* attack = f->Get<Sim::AttackComp>(shaman); attack && attack->CountAttack > 0) return done();
      return;
    }
    // Does not wait despite its name: given a frame, it finishes in a single call. It makes sure
    // that a shaman is in view and that a flag stands near it, moving the camera and the first
    // flag where needed.
    case Type::WAIT_FLAG_NEAR_SHAMAN: {
      if (!f) return;
      Engine::Vector3 shamanPos;
      bool seen = false;
      if (Sim::TutorialComp* tutorial = TutorialOf(*f))
        for (Sim::EntityHandle shaman : f->ResolveList(tutorial->ShamanEntity))
          if (const auto* t = f->Get<Sim::Transform3D>(shaman)) {
            // If no shaman is on screen with a view, this is left holding the last one looked at,
            // and the camera jumps there.
            shamanPos = Engine::ToVector3(t->Position);
            if (OnScreen(battle, shamanPos) && battle.ViewPosition(shaman, ShamanCache)) {
              HasShamanCache = seen = true;
              break;
            }
          }
      // Comes before the flags are tested, because the jump changes what counts as on screen.
      if (!seen) battle.CameraJumpTo(shamanPos);
      const std::vector<TutorialBattle::Flag> flags = battle.Flags();
      for (const TutorialBattle::Flag& flag : flags)
        if (OnScreen(battle, flag.Position) && Engine::Vector3::Distance(flag.Position, shamanPos) < step.Value)
          return done();
      if (!flags.empty()) {
        // Points from the shaman to the camera along the ground, so the flag lands on the viewer's
        // side. With the shaman at the origin, the rig at (0, 20, -30) and Value 6, the length is
        // 30 and the flag goes to (0, 0, -6).
        Engine::Vector3 towards = battle.CameraRig() - shamanPos;
        towards.y = 0;
        const float length = towards.Length();
        // A camera straight above gives length 0; the flag then goes to the shaman itself, which
        // avoids a division by zero.
        battle.MoveFirstFlag(length > 0 ? shamanPos + towards * (step.Value / length) : shamanPos);
      }
      return done();
    }
    case Type::WAIT_CLICK_BACK_BUTTON:
      if (ClickFallback) done();
      return;
    case Type::CHECK_FLAG_MOVE: {
      if (!f) return;
      // A flag let go at least a unit from where it stood when the step began.
      const std::vector<TutorialBattle::Flag> flags = battle.Flags();
      // The starting places are stored once; refreshing them every frame would measure only one
      // frame's movement and miss a slow drag.
      if (!step.IsOneTimeJobDone) {
        step.IsOneTimeJobDone = true;
        flagsAtStep_.clear();
        for (const TutorialBattle::Flag& flag : flags) flagsAtStep_.push_back(flag.Position);
      }
      for (std::size_t i = 0; i < flags.size(); ++i) {
        // Flags are matched by index. One that joined after the step began has no stored place and
        // counts as unmoved.
        const Engine::Vector3 from = i < flagsAtStep_.size() ? flagsAtStep_[i] : flags[i].Position;
        if (!flags[i].Held && SquaredDistance(flags[i].Position, from) >= 1.0f) return done();
      }
      return;
    }
    case Type::CHECK_FLAG_NEAR_SHAMAN:
      // Two ways to pass: a released flag on screen within 10 units of the last drag hint's end,
      // or a released flag marked as attacking, wherever it is. The first depends on DragHandEnd,
      // so a SHOW_HAND_DRAG_FLAG_TO_SHAMAN step has to come earlier.
      for (const TutorialBattle::Flag& flag : battle.Flags())
        if ((!flag.Held && OnScreen(battle, flag.Position) &&
             Engine::Vector3::Distance(flag.Position, DragHandEnd) < 10) ||
            (flag.Attack && !flag.Held))
          return done();
      return;
    case Type::CHECK_BOSS_DEAD: {
      if (!f || !BossDown()) return;
      // The data manager may be absent, so it is asked for only once it is known to exist; the
      // script goes on either way.
      if (CoreGameDataManager::InstanceExists()) CoreGameDataManager::Instance()->ChangeFirstOpen();
      return done();
    }

    // The finale.
    case Type::PLAY_BOSS_EFFECT:
      if (!f) return;
      // The finale's boss steps finish even without the tutorial component, so the win is still
      // reached.
      if (Sim::TutorialComp* tutorial = TutorialOf(*f)) battle.PlayBossEffect(tutorial->BOSS);
      return done();
    case Type::BOSS_DISAPEAR:
      if (!f) return;
      if (Sim::TutorialComp* tutorial = TutorialOf(*f)) battle.HideView(tutorial->BOSS);
      return done();
    case Type::PLAY_WIN:
      battle.PlayFinale();
      return done();

    default:  // kinds without a handler hold the script (only the boss's fall moves past them)
      return;
  }
}
