/*
 * Loads the menu tables from the source tree's content folder.
 */
#pragma once

#include <string>

#include "content/loader/tables/MenuTables.h"

inline MenuTables GameTables() {
  return MenuTables::Load(MenuTables::Under(std::string(FORTLINE_SOURCE_DIR) + "/content"));
}
