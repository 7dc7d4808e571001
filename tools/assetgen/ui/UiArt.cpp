/*
 * Builds the interface's pictures by handing one context to the generator of each picture group in
 * turn. No call returns anything that is checked here: the frames, icons and logo reach the
 * context's sink as finished pictures. A new group needs its header included above and a call in
 * the list.
 */
#include "ui/UiArt.h"

#include "ui/ArmyEmblems.h"
#include "ui/BaseArt.h"
#include "ui/GuideArt.h"
#include "ui/HudArt.h"
#include "ui/MenuArt.h"
#include "ui/PopupArt.h"
#include "ui/RewardArt.h"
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
  GenerateArmyEmblems(context);
  GenerateUiLogo(context);
  GenerateHudArt(context);
  GeneratePopupArt(context);
  GenerateSiteArt(context);
  GenerateMenuArt(context);
  GenerateRewardArt(context);
  GenerateTroopArt(context);
  GenerateTutorialArt(context);
  GenerateShopArt(context);
  GenerateBaseArt(context);
  GenerateTroopArt(context);
  GenerateTutorialArt(context);
  GenerateGuideArt(context);
  GenerateBaseArt(context);
  GenerateTroopArt(context);
  GenerateTutorialArt(context);
  GenerateTroopArt(context);
  GenerateTutorialArt(context);
  GenerateShopArt(context);
}
