#pragma once

#include "app/framework/HighLightMarkType.h"
#include "app/tutorial/Marks/MarkRegistry.h"
#include "platform/engine/Math.h"

// A place of the interface the spotlight may frame, growing from StartSize to TargetSize
// (canvas units).
class HighLightArenaMark : public MarkRegistry<HighLightArenaMark> {
 public:
  Engine::Vector2 StartSize;
  Engine::Vector2 TargetSize;
  HighLightMarkType HighLightType = HighLightMarkType::NONE;

  // The first active mark of a kind; none when no such mark is shown.
  static HighLightArenaMark* FirstActive(HighLightMarkType kind);
  // Its centre on the screen, in pixels.
  Engine::Vector2 Screen() const;
};
