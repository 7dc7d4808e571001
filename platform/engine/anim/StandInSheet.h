#pragma once

#include <memory>

#include "platform/engine/anim/ClipSheet.h"

namespace Engine {

// A small clip sheet drawn in code (six clips: idle, walk, attack with a hit frame, die,
// victory, skill), for tests and for a unit whose generated sheet is missing.
struct StandInSheet {
  ClipSheet sheet;
  std::shared_ptr<Sprite> sprite;
};
StandInSheet MakeStandInSheet(Color body);

}  // namespace Engine
