#pragma once

// Developer scenes that open the local services' screens on their own, for
// looking at them: "scenes/AdBreak" and "scenes/StoreConfirmation".
void RegisterServicePreviews();
