#include "ui/UiArt.h"

void GenerateUiArt(const GenContext& /*context*/) {}
