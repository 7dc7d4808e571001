#pragma once
// Turns a battle script's lines into the player's commands, as the front end would send them.
// The verbs and their arguments are listed in battle_setup/script/ScriptWords.h.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/sim/Commands.h"
#include "platform/sim/Frame.h"
#include "tools/battle/script/BattleScript.h"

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

// Whether the line is a write the screen made straight into the frame ("rally") rather than a command.
bool IsFrameWrite(const ScriptLine& line);
// Makes that write into `frame`; throws ScriptError naming the line for a bad argument or a site
// with no construction.
void ApplyFrameWrite(const ScriptLine& line, const ScriptWorld& world, Sim::Frame& frame);

// Takes the "base" line (the player's base level, set before the battle) out of the lines and
// answers its value; none when there is no such line. Throws ScriptError naming a misplaced one.
std::optional<int> TakeLevelBase(std::vector<ScriptLine>& lines);

}  // namespace BattleScript
