/*
 * Groups the dump by entity before writing it: one filter pass per component type appends printed
 * lines to a map keyed by entity index, and walking that map gives the ascending order. An entity
 * with none of the listed components gets no entry.
 */
#include "simulation/schema/FramePrinter.h"

#include <map>
#include <vector>

#include "platform/sim/Frame.h"
#include "simulation/schema/GameSchema.h"
#include "simulation/schema/RecordPrinter.h"

namespace Sim {

std::string PrintFrame(Frame& f) {
  std::map<uint32_t, std::pair<EntityHandle, std::vector<std::string>>> entities;
#define SIM_PRINT_COMPONENTS_(Type)                  \
  for (auto [e, component] : f.Filter<Type>()) {     \
    auto& entry = entities[e.Index];                 \
    entry.first = e;                                 \
    entry.second.push_back(PrintRecord(*component)); \
  }
  // Passes run in list order, so the lines under each entity keep that order too.
  SIM_GAME_COMPONENTS(SIM_PRINT_COMPONENTS_)
#undef SIM_PRINT_COMPONENTS_
  std::string text = "frame ";
  text += std::to_string(f.Number);
  text += '\n';
  AppendRecord(text, GlobalGameController(f));
  text += '\n';
  for (const auto& [index, entry] : entities) {
    AppendValue(text, entry.first);
    text += '\n';
    for (const std::string& component : entry.second) {
      text += "  ";
      text += component;
      text += '\n';
    }
  }
  return text;
}

}  // namespace Sim
