// The battle-flow handlers of the battle-rules config. Each handler accepts only the
// transition it belongs to (START_GAME from nothing, READY_FOR_PLAY from START_GAME, PLAY
// from READY_FOR_PLAY, the game-over stop once GAME_OVER is written), so a repeated or stray
// state signal neither pays the starting gold again nor creates the map twice.
#include "simulation/rules/battle/BattleEnd.h"
#include "simulation/rules/battle/BattleRecord.h"
#include "simulation/rules/battle/GameOver.h"
#include "simulation/rules/common/Battle.h"
#include "simulation/rules/common/EffectList.h"
#include "simulation/rules/gold/Gold.h"
#include "simulation/rules/map/MapCreation.h"

namespace Sim {
namespace {

// The mode timer runs in every mode; only the defence and conquest modes end by it.
void CheckModeTimer(Frame& f, GameController& game) {
  game.TimeMapMode -= f.DeltaTime();
  if (game.MapMode == MapMode::BattleGround || game.TimeMapMode > Fixed::Zero()) return;
  EndBattle(f, game.MapMode == MapMode::Defense ? GameResuilt::VICTORY : GameResuilt::DEFEAT);
}

}  // namespace

void GameDataConfig::OnStartGame(Frame& f) const {
  GameController& game = Game(f);
  if (game.GameState != GameState::NONE) return;
  Init(f);
  if (const auto* tutorial = f.FindAsset<TutorialConfig>(Match(f).TutorialConfig.Id)) tutorial->Init(f);
  game.GameState = GameState::START_GAME;
  game.GameData = RefTo(this);
  const auto* map = f.FindAsset<MapAsset>(f.Globals().Map);
  if (const auto* grid = map ? f.FindAsset<FlowFieldsData>(map->FlowFieldsData.Id) : nullptr)
    LoadFlowFieldGrid(game, *grid);
  FlowFieldsHelper::InitTempFields(f);
}

void GameDataConfig::OnReadyToPlay(Frame& f) const {
  GameController& game = Game(f);
  const RuntimePlayer* player = Player(f);
  if (game.GameState != GameState::START_GAME || !player) return;
  const RuntimeConfig& match = Match(f);
  game.LevelBase = player->LevelBase;
  SetUpGold(game, GoldConfig);
  game.GameState = GameState::READY_FOR_PLAY;
  game.MapMode = static_cast<MapMode>(player->MapMode);
  game.CurrentGold += match.Mode != 0 ? GoldTutorial : player->GoldIntiate;
  // The wave row is chosen before the map's enemies are created.
  if (const auto* waves = f.FindAsset<PhaseDataConfig>(match.PhaseConfig.Id)) {
    game.PhaseData = RefTo(waves);
    waves->Init(f);
  }
  if (const auto* map = f.FindAsset<MapEnemyConfig>(match.MapEnemyConfig.Id)) {
    game.MapData = RefTo(map);
    CreateMap(f, *map);
  }
  if (game.MapMode == MapMode::Defense) game.TimeMapMode = TimeDefense;
  if (game.MapMode == MapMode::Conquer) game.TimeMapMode = TimeConquer;
}

void GameDataConfig::OnPlayGame(Frame& f) const {
  GameController& game = Game(f);
  if (game.GameState == GameState::READY_FOR_PLAY) game.GameState = GameState::PLAY;
}

void GameDataConfig::OnUpdate(Frame& f) const {
  GameController& game = Game(f);
  CheckModeTimer(f, game);
  IncreaseGold(f, *this, game);
}

void GameDataConfig::OnGameOver(Frame& f) const {
  if (Game(f).GameState == GameState::GAME_OVER) StopBattlefield(f);
}

void GamedataTestConfig::Init(Frame& f) const {
  const RuntimeConfig& match = Match(f);
  for (auto [e, agent, health, attack] : f.Filter<HFSMAgent, HealthComp, AttackComp>()) {
    (void)agent;
    bool ally = health->TeamID == TeamID::ALLY;
    HFSMHelper::SetupHFSM(f, e, ally ? match.HFSMRoot : match.HFSMRootEnemy);
    attack->Layer = ally ? Constant::LayerEnemy : Constant::LayerAlly;
    GiveEffectList(f, e);
  }
}

}  // namespace Sim
