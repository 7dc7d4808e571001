#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "app/framework/Tables/CoreGameConfig.h"
#include "app/framework/Tables/SkillConfig.h"
#include "app/framework/Tables/TroopUpgradeDriven.h"

// A table file that is missing or not what its table needs.
class TableError : public std::runtime_error {
public:
    explicit TableError(const std::string& what) : std::runtime_error(what) {}
};

// The authoring tables the run-wide game state hands to the menus and stores.
struct MenuTables {
    ::CoreGameConfig CoreGameConfig;
    ::TroopUpgradeDriven TroopUpgradeDriven;
    ::SkillConfig SkillConfig;

    // Reads tables/*.json, each file's path answered by resolve (e.g. the
    // asset system's); throws TableError naming file and field.
    static MenuTables Load(const std::function<std::string(const std::string& relative)>& resolve);
};
