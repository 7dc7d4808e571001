#pragma once

// Developer scenes that open the local services' screens on their own, for
// looking at them: "scenes/AdBreak", "scenes/StoreConfirmation", "scenes/LoadingAds" and
// "scenes/ForceUpdate".
void RegisterServicePreviews();
