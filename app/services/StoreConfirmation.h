#pragma once

#include <functional>

#include "platform/services/StoreService.h"

// The store's local confirmation: the product and its price, the plain
// statement that no money is charged, "Buy" and "Cancel".
void ShowStoreConfirmation(const Services::Product& product, std::function<void(bool confirmed)> answer);
