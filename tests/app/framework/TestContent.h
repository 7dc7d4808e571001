#pragma once

#include <string>

#include "app/framework/Tables/MenuTables.h"

// Content files looked up below one folder.
inline auto Under(std::string root) {
    return [root = std::move(root)](const std::string& relative) { return root + "/" + relative; };
}

inline MenuTables GameTables() { return MenuTables::Load(Under(std::string(FORTLINE_SOURCE_DIR) + "/content")); }
