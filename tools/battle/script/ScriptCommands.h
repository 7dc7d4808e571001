#pragma once
// Turns a battle script's lines into the player's commands, as the front end would send them.
//
//   state PLAY                                   the loading screen has hidden
//   pay 100                                      the price of a build or a purchase
//   build site=0 troop=NAME pos=x,y,z [deploy=0] [flag=x,y,z]
//   buy site=0 [star=0] [level=0]                a troop purchase for the construction on a site
//   flag site=0 pos=x,y,z                        the construction's rally flag
//   order attack|back|defend|upgrade             an army order, or the gold-mine upgrade
//   demolish site=0
//   cast skill=NAME pos=x,y,z                    a player skill
//   pause on|off
#include <memory>
#include <string_view>

#include "tools/battle/script/BattleScript.h"
#include "platform/sim/Commands.h"

namespace BattleScript {

// What a script refers to by name or number, resolved when its line is sent.
class ScriptWorld {
 public:
  virtual ~ScriptWorld() = default;
  // The asset of that name; throws ScriptError when there is none.
  virtual Sim::AssetId Asset(std::string_view name) const = 0;
  // The construction standing on a build site, or none.
  virtual Sim::EntityHandle Construction(int64_t site) const = 0;
};

// Throws ScriptError naming the line for an unknown verb or a bad argument.
std::unique_ptr<Sim::CommandBase> MakeCommand(const ScriptLine& line, const ScriptWorld& world);

}  // namespace BattleScript
