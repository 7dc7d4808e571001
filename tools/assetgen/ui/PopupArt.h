#pragma once

#include "AssetSink.h"

// The result and settings popups' own art: the victory rays, the victory and defeat
// banners, the reward stripe, and the icons of the rewarded video, music, sound and retry.
void GeneratePopupArt(const GenContext& context);
