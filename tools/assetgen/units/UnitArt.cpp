#include "units/UnitArt.h"

void GenerateUnitArt(const GenContext& /*context*/) {}
