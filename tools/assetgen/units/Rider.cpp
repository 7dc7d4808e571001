#include "units/Art.h"
namespace Units {
void DrawRider(const Ink&, const UnitKind&, Clip, double) {}
void DrawSpark(const Ink&, const UnitKind&, Clip, double) {}
void DrawCatapult(const Ink&, const UnitKind&, Clip, double) {}
}  // namespace Units
