#pragma once
// The scripted tutorial's own commands, in the tutorial mode's table only. They are carried out
// by the tutorial (simulation/tutorial).
#include "simulation/rules/commands/Commands.h"

namespace Sim {

// Every enemy-team unit present now has its health (current and maximum) and damage
// multiplied by Power; the boss (team BOSS) is not touched.
class TutorialEnemySetPowerCommand : public BaseCommandIngame {
 public:
  Fixed Power;
  void Serialize(BitStream& s) override { s.Serialize(Power); }
  void Execute(Frame& f) const override;
};

// The script has reached Step: it becomes the tutorial's current step and sets the battle
// up for it.
class TutorialCommand : public BaseCommandIngame {
 public:
  TutorialStep Step = TutorialStep::NONE;
  void Serialize(BitStream& s) override { s.Serialize(Step); }
  void Execute(Frame& f) const override;
};

// One allied troop of TroopPrototype at Pos, as a level-0 troop at half strength with the
// health behaviour ConfigHeath; the tutorial drives it with the others.
class TutorialSpawnTroopCommand : public BaseCommandIngame {
 public:
  AssetRefEntityPrototype TroopPrototype;
  AssetRefHeathCompConfig ConfigHeath;
  AssetRefTroopStatsDataConfig troopStatsConfig;
  FixedVector3 Pos;
  void Serialize(BitStream& s) override {
    s.Serialize(TroopPrototype.Id);
    s.Serialize(ConfigHeath.Id);
    s.Serialize(troopStatsConfig.Id);
    s.Serialize(Pos);
  }
  void Execute(Frame& f) const override;
};

}  // namespace Sim
