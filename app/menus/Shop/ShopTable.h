#pragma once

#include "app/progression/ShopConfig.h"

// The shop's table, read once from the content with the catalogue of the game state; its store
// products are offered to the store as it is read. None (the error logged) when the file is
// broken or the game state is missing.
const ShopConfig* ShopTable();
