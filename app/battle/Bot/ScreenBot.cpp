#include "app/battle/Bot/ScreenBot.h"

#include "app/battle/BattleContent.h"
#include "app/battle/Control/MyPlayerControl.h"
#include "app/battle/Bot/SteadyProfile.h"
#include "app/framework/DataStore/CoreGameDataManager.h"
#include "app/framework/GameManager.h"

namespace {

// The campaign level the run plays: the one the command line opens, else the one chosen last.
int PlayedLevel() {
  if (GameManager::StartLevel >= 0) return GameManager::StartLevel;
  return GameManager::InstanceExists() ? GameManager::Instance()->CurLevel : 0;
}

Players::Loadout SteadyAt(int level) {
  const BattleContent& content = BattleContent::Get();
  return Players::SteadyLoadout(content.Content, content.Tables, level);
}

}  // namespace

void ScreenBot::BeforeInput(long long frame) {
  run_.BeforeInput(frame);
  // Past the first level a fresh profile could not hold its own: it becomes a steady player's
  // before the battle reads it.
  if (!profileWritten_ && CoreGameDataManager::InstanceExists() && GameManager::InstanceExists()) {
    profileWritten_ = true;
    if (const int level = PlayedLevel(); level > 0) {
      WriteSteadyProfile(SteadyAt(level), BattleContent::Get().Tables, CoreGameDataManager::Instance()->DataModel());
      // The level screen settles the skills taken along; a battle opened at once has none.
      GameManager::Instance()->SetupSkill();
    }
  }
  Sim::Frame* battle = MyPlayerControl::CurrentFrame();
  if (!battle) {
    play_.reset();
    return;
  }
  if (!play_) play_ = std::make_unique<AtPlay>(SteadyAt(PlayedLevel()));
  play_->Hands.BeforeInput(frame);
  // The bot thinks once a battle tick, as the battle tool's bot does.
  if (battle->Number == play_->LastTick) return;
  play_->LastTick = battle->Number;
  play_->Brain.OnTick(*battle, play_->Hands);
}
