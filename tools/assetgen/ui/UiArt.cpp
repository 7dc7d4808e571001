#include "ui/UiArt.h"

#include "ui/UiFrames.h"
#include "ui/UiIcons.h"

void GenerateUiArt(const GenContext& context) {
  GenerateUiFrames(context);
  GenerateUiIcons(context);
}
