#include "ui/UiArt.h"

#include "ui/UiFrames.h"
#include "ui/UiIcons.h"
#include "ui/UiLogo.h"
#include "ui/PopupArt.h"

void GenerateUiArt(const GenContext& context) {
  GenerateUiFrames(context);
  GenerateUiIcons(context);
  GenerateUiLogo(context);
  GeneratePopupArt(context);
}
