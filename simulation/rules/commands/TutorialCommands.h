#pragma once
// The scripted tutorial's own commands. They hold their table places in the tutorial mode;
// their fields and what they do belong to the tutorial.
#include "simulation/rules/commands/Commands.h"

namespace Sim {

class TutorialEnemySetPowerCommand : public BaseCommandIngame {
 public:
  void Serialize(BitStream&) override {}
  void Execute(Frame&) const override {}
};

class TutorialCommand : public BaseCommandIngame {
 public:
  void Serialize(BitStream&) override {}
  void Execute(Frame&) const override {}
};

class TutorialSpawnTroopCommand : public BaseCommandIngame {
 public:
  void Serialize(BitStream&) override {}
  void Execute(Frame&) const override {}
};

}  // namespace Sim
