#pragma once
// The player's commands. Each serialises its fields in wire order (both directions in one
// Serialize) and applies itself to the frame of the tick it belongs to.
#include <string>

#include "platform/sim/Commands.h"
#include "simulation/schema/AssetRefs.h"
#include "simulation/schema/RuntimeConfig.h"

namespace Sim {

class BaseCommandIngame : public CommandBase {
 public:
  virtual void Execute(Frame& f) const = 0;
};

// Moves the battle to PLAY once the front end's loading screen has hidden. PLAY is the only
// state the front end may ask for; any other value is ignored.
class GameStateCommand : public BaseCommandIngame {
 public:
  byte State = 0;
  void Serialize(BitStream& s) override { s.Serialize(State); }
  void Execute(Frame& f) const override;
};

// The rally flag of a construction dropped at Pos.
class FormationPosSet : public BaseCommandIngame {
 public:
  EntityHandle ConstructorEntityref;
  FixedVector3 Pos;
  void Serialize(BitStream& s) override {
    s.Serialize(ConstructorEntityref);
    s.Serialize(Pos);
  }
  void Execute(Frame& f) const override;
};

// An army-wide order (SuperCommandType: 1 attack, 2 back to the constructions, 3 defend) or
// the gold-mine upgrade (100).
class SupperCommand : public BaseCommandIngame {
 public:
  byte CommandType = 0;
  void Serialize(BitStream& s) override { s.Serialize(CommandType); }
  void Execute(Frame& f) const override;
};

// A construction whose build time has run out (it was paid when the build began).
class SpawnConstructorCommand : public BaseCommandIngame {
 public:
  byte ConstructorID = 0;
  FixedVector3 BuildPos;
  byte IndexDeploy = 0;
  FixedVector3 FlagPos;
  std::string Region;  // carried on the wire, never read
  AssetRefTroopStatsDataConfig TroopConfigData;
  void Serialize(BitStream& s) override {
    s.Serialize(ConstructorID);
    s.Serialize(BuildPos);
    s.Serialize(IndexDeploy);
    s.Serialize(FlagPos);
    s.Serialize(Region);
    s.Serialize(TroopConfigData.Id);
  }
  void Execute(Frame& f) const override;
};

// The player demolishes an own construction.
class DestroyConstructorCommand : public BaseCommandIngame {
 public:
  EntityHandle entity;
  void Serialize(BitStream& s) override { s.Serialize(entity); }
  void Execute(Frame& f) const override;
};

// One troop purchase for a construction (it was paid when the purchase began).
class SpawnTroopCommand : public BaseCommandIngame {
 public:
  EntityHandle ConstructorEntityref;
  byte Star = 0;
  byte Level = 0;
  void Serialize(BitStream& s) override {
    s.Serialize(ConstructorEntityref);
    s.Serialize(Star);
    s.Serialize(Level);
  }
  void Execute(Frame& f) const override;
};

// A player skill cast at Pos.
class UtilmateCommand : public BaseCommandIngame {
 public:
  AssetRefSkillDataConfig Util;
  FixedVector3 Pos;
  void Serialize(BitStream& s) override {
    s.Serialize(Util.Id);
    s.Serialize(Pos);
  }
  void Execute(Frame& f) const override;
};

// Pays for a build or a troop purchase when the gold covers it.
class BeforeSpawnConstructorCommand : public BaseCommandIngame {
 public:
  i32 Cost = 0;
  void Serialize(BitStream& s) override { s.Serialize(Cost); }
  void Execute(Frame& f) const override;
};

// Pauses the battle (nothing moves or fights, no timer, gold or waves) or resumes it.
class TutorialPauseGameCommand : public BaseCommandIngame {
 public:
  bool IsPause = false;
  void Serialize(BitStream& s) override { s.Serialize(IsPause); }
  void Execute(Frame& f) const override;
};

// The command table of the match mode: 9 commands in the default mode, 12 in the tutorial
// mode, none for any other mode. The simulation settings are not read.
struct CommandSetup {
  static CommandTable CreateCommands(const RuntimeConfig& gameConfig, const void* simulationConfig = nullptr);
};

}  // namespace Sim
