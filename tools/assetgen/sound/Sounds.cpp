#include "sound/Sounds.h"

void GenerateSounds(const GenContext& /*context*/) {}
