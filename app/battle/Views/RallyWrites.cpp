/*
 * Applies a rally position to the current frame and, if that succeeded, records it as a script
 * line, so a refused write leaves no trace in the script.
 */
#include "app/battle/Views/RallyWrites.h"

#include "battle_setup/script/ScriptWriter.h"
#include "platform/engine/headless/BattleRecord.h"
#include "platform/engine/views/EntityViews.h"
#include "simulation/schema/ConstructionComponents.h"

void WriteRally(Sim::EntityHandle construction, BattleScript::RallyField field, const Sim::FixedVector3& pos) {
  Sim::Frame* frame = Engine::EntityViews::Cur_F;
  if (!frame || !BattleScript::ApplyRally(*frame, construction, field, pos)) return;
  // Relies on ApplyRally having succeeded: the component is used without a null check.
  const int64_t site = frame->Get<Sim::ConstructorComp>(construction)->ConstructorID;
  Engine::BattleRecord::Command(frame->Number, BattleScript::WriteRallyLine(frame->Number, {site, field, pos}));
}
