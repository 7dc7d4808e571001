/*
 * Checks the menu tables from both sides: the game's own content must load with the expected
 * figures, and damaged copies must be refused with a message that helps to find the mistake. The
 * damage is done in a temporary folder, one file at a time, so the real content stays untouched.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "app/framework/Tables/MenuTables.h"
#include "tests/app/framework/TestContent.h"

namespace fs = std::filesystem;

TEST(MenuTables, TheGameContentLoads) {
    const MenuTables t = GameTables();
    EXPECT_EQ(t.CoreGameConfig.MaxStamina, 300);
    EXPECT_EQ(t.CoreGameConfig.MaxLevelTroop, 29);
    EXPECT_EQ(t.SkillConfig.Skills.size(), 6u);
    EXPECT_EQ(t.TroopUpgradeDriven.StatUpgrades.size(), static_cast<size_t>(t.CoreGameConfig.AmountTroop));
    ASSERT_NE(t.SkillConfig.GetSkillByName(UltiName::EARTH_QUAKE), nullptr);
    // The pointers are compared, not the values: the lookup must return the entry inside Skills
    // itself, so its result lives no longer than the table.
    EXPECT_EQ(t.SkillConfig.GetSkillByName(UltiName::EARTH_QUAKE), &t.SkillConfig.Skills[5]);
}

TEST(MenuTables, ABrokenFileNamesFileAndField) {
    const fs::path root = fs::temp_directory_path() / ("fortline-tables-" + std::to_string(::getpid()));
    fs::create_directories(root / "tables");
    for (const char* name : {"CoreGameConfig.json", "TroopUpgradeDriven.json", "SkillConfig.json"})
        fs::copy_file(fs::path(FORTLINE_SOURCE_DIR) / "content/tables" / name, root / "tables" / name);
    struct Case {
        const char* file;
        const char* text;
        const char* error;
    };
    // The first two rows show that fields are checked in turn: a valid MaxStamina leads on to the
    // missing MaxLevelTroop, while -1 is reported before that gap is reached.
    const Case cases[] = {
        {"CoreGameConfig.json", "{\"MaxStamina\": 300}", "CoreGameConfig.json: missing MaxLevelTroop"},
        {"CoreGameConfig.json", "{\"MaxStamina\": -1}", "MaxStamina must be a whole number from 0"},
        {"CoreGameConfig.json", "[1,", "CoreGameConfig.json: [json.exception"},
        {"SkillConfig.json", "{\"Skills\": [{\"NameSkill\": \"FIRE\", \"LevelUnlock\": 0, \"IsExtraWhenUnlock\": true}]}",
         "SkillConfig.json: unknown skill FIRE"},
        {"TroopUpgradeDriven.json", "{\"StatUpgrades\": [{\"CoinUpgrade\": [1, -5]}]}", "CoinUpgrade must hold whole numbers"},
    };
    for (const Case& c : cases) {
        const fs::path file = root / "tables" / c.file;
        const fs::path saved = root / "saved.json";
        fs::copy_file(file, saved, fs::copy_options::overwrite_existing);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Load reads it.
        std::ofstream(file) << c.text;
        try {
            MenuTables::Load(Under(root.string()));
            ADD_FAILURE() << c.text << " loaded";
        } catch (const TableError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
        // Restoring the file leaves the next case with a single broken table; otherwise this one's
        // error could hide the expected one.
        fs::copy_file(saved, file, fs::copy_options::overwrite_existing);
    }
    fs::remove_all(root);
}
