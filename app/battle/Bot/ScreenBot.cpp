#include "app/battle/Bot/ScreenBot.h"

#include "app/battle/BattleContent.h"
#include "app/battle/Control/MyPlayerControl.h"
#include "app/framework/GameManager.h"

void ScreenBot::BeforeInput(long long frame) {
  run_.BeforeInput(frame);
  Sim::Frame* battle = MyPlayerControl::CurrentFrame();
  if (!battle) {
    play_.reset();
    return;
  }
  if (!play_) {
    const BattleContent& content = BattleContent::Get();
    const int level = GameManager::InstanceExists() ? GameManager::Instance()->CurLevel : 0;
    play_ = std::make_unique<AtPlay>(Players::SteadyLoadout(content.Content, content.Tables, level));
  }
  play_->Hands.BeforeInput(frame);
  // The bot thinks once a battle tick, as the battle tool's bot does.
  if (battle->Number == play_->LastTick) return;
  play_->LastTick = battle->Number;
  play_->Brain.OnTick(*battle, play_->Hands);
}
