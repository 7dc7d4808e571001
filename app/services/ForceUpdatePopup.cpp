/*
 * Passes the popup's store request straight on to RemoteConfigManager.
 */
#include "app/services/ForceUpdatePopup.h"

#include "app/services/RemoteConfigManager.h"

void ForceUpdatePopup::GoToStore() { RemoteConfigManager::GoToStore(); }
