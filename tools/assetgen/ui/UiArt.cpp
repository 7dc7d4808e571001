#include "ui/UiArt.h"

#include "ui/HudArt.h"
#include "ui/MenuArt.h"
#include "ui/PopupArt.h"
#include "ui/ShopArt.h"
#include "ui/SiteArt.h"
#include "ui/TroopArt.h"
#include "ui/TutorialArt.h"
#include "ui/UiFrames.h"
#include "ui/UiIcons.h"
#include "ui/UiLogo.h"

void GenerateUiArt(const GenContext& context) {
  GenerateUiFrames(context);
  GenerateUiIcons(context);
  GenerateUiLogo(context);
  GenerateHudArt(context);
  GeneratePopupArt(context);
  GenerateSiteArt(context);
  GenerateMenuArt(context);
  GenerateTroopArt(context);
  GenerateTutorialArt(context);
  GenerateShopArt(context);
}
