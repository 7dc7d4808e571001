/*
 * Reads the three JSON tables into plain structs, checking each field as it is read.
 * MenuTables::Load runs one loader per table; a loader resolves the path, opens a TableFile on it
 * and copies values out through typed getters. The first bad file or field throws, so a caller
 * gets a complete set of tables or none.
 */
#include "app/framework/Tables/MenuTables.h"

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;
using Resolve = std::function<std::string(const std::string&)>;

// Keeps the parsed document beside its path so that a failed check can name the file. Root and
// Array answer references into doc_, so the TableFile must outlive the rows being looped over; the
// loaders hold it as a local for that reason.
class TableFile {
public:
    explicit TableFile(std::string path) : path_(std::move(path)) {
        std::ifstream in(path_);
        if (!in) throw TableError(path_ + ": cannot be opened");
        try {
            // The JSON library's parse exception is turned into a TableError, so broken syntax
            // reaches the caller as the same type as a bad field.
            doc_ = json::parse(in);
        } catch (const json::exception& e) {
            throw TableError(path_ + ": " + e.what());
        }
        if (!doc_.is_object()) throw TableError(path_ + ": not an object");
    }

    const json& Root() const { return doc_; }

    int Int(const json& node, const char* key, int lo = std::numeric_limits<int>::min(),
            int hi = std::numeric_limits<int>::max()) const {
        const json& v = Field(node, key);
        // The range is tested on a long long, before narrowing: 3000000000 is refused here instead
        // of being cut down to some other int. A value written as 2.0 is a float to the JSON
        // library and is refused too.
        if (!v.is_number_integer() || v.get<long long>() < lo || v.get<long long>() > hi)
            throw TableError(path_ + ": " + key + " must be a whole number from " + std::to_string(lo) + " to " +
                             std::to_string(hi));
        return v.get<int>();
    }
    bool Bool(const json& node, const char* key) const {
        const json& v = Field(node, key);
        if (!v.is_boolean()) throw TableError(path_ + ": " + key + " must be true or false");
        return v.get<bool>();
    }
    std::vector<int> Ints(const json& node, const char* key) const {
        std::vector<int> out;
        // An empty list passes and gives an empty vector; code that needs entries has to test for
        // them.
        for (const json& v : Array(node, key)) {
            if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > std::numeric_limits<int>::max())
                throw TableError(path_ + ": " + key + " must hold whole numbers of 0 or more");
            out.push_back(v.get<int>());
        }
        return out;
    }
    const json& Array(const json& node, const char* key) const {
        const json& v = Field(node, key);
        if (!v.is_array()) throw TableError(path_ + ": " + key + " must be a list");
        return v;
    }
    std::string Text(const json& node, const char* key) const {
        const json& v = Field(node, key);
        if (!v.is_string()) throw TableError(path_ + ": " + key + " must be text");
        return v.get<std::string>();
    }
    [[noreturn]] void Fail(const std::string& what) const { throw TableError(path_ + ": " + what); }

private:
    const json& Field(const json& node, const char* key) const {
        // A missing key throws, so the defaults in the structs do not stand in for absent fields.
        // A row that is not an object counts as missing the key: a bare number in StatUpgrades
        // fails as "missing CoinUpgrade", the first field read from it.
        if (!node.is_object() || !node.contains(key)) throw TableError(path_ + ": missing " + key);
        return node.at(key);
    }

    std::string path_;
    json doc_;
};

CoreGameConfig LoadCoreGameConfig(const Resolve& resolve) {
    const TableFile f(resolve("tables/CoreGameConfig.json"));
    CoreGameConfig c;
    c.MaxStamina = f.Int(f.Root(), "MaxStamina", 0);
    // The upper limit of 255 is what keeps the cast to uint8_t lossless; 256 would become 0.
    c.MaxLevelTroop = static_cast<uint8_t>(f.Int(f.Root(), "MaxLevelTroop", 0, 255));
    c.MaxLevelGetStar = f.Ints(f.Root(), "MaxLevelGetStar");
    c.AmountTroop = f.Int(f.Root(), "AmountTroop", 0, 35);
    c.TotalSkill = f.Int(f.Root(), "TotalSkill", 0);
    c.AmountSkillWhenUnlock = f.Int(f.Root(), "AmountSkillWhenUnlock", 0);
    return c;
}

TroopUpgradeDriven LoadTroopUpgradeDriven(const Resolve& resolve) {
    const TableFile f(resolve("tables/TroopUpgradeDriven.json"));
    TroopUpgradeDriven t;
    for (const json& row : f.Array(f.Root(), "StatUpgrades")) {
        StatUpgrade s;
        s.CoinUpgrade = f.Ints(row, "CoinUpgrade");
        s.GemUpgrade = f.Ints(row, "GemUpgrade");
        s.PurchaseCost = f.Int(row, "PurchaseCost", 0);
        s.UnlockAtLevel = f.Int(row, "UnlockAtLevel", 0);
        t.StatUpgrades.push_back(std::move(s));
    }
    return t;
}

SkillConfig LoadSkillConfig(const Resolve& resolve) {
    const TableFile f(resolve("tables/SkillConfig.json"));
    SkillConfig c;
    for (const json& row : f.Array(f.Root(), "Skills")) {
        SkillContain s;
        const std::string name = f.Text(row, "NameSkill");
        // Without this stop an unknown name would load as ATTACK_POWER_UP, the struct's default.
        if (!ParseUltiName(name, s.NameSkill)) f.Fail("unknown skill " + name);
        s.LevelUnlock = f.Int(row, "LevelUnlock", 0);
        s.IsExtraWhenUnlock = f.Bool(row, "IsExtraWhenUnlock");
        // File order is kept, and a repeated name is accepted; GetSkillByName then finds the
        // earlier entry.
        c.Skills.push_back(s);
    }
    return c;
}

}  // namespace

MenuTables MenuTables::Load(const Resolve& resolve) {
    MenuTables t;
    t.CoreGameConfig = LoadCoreGameConfig(resolve);
    t.TroopUpgradeDriven = LoadTroopUpgradeDriven(resolve);
    t.SkillConfig = LoadSkillConfig(resolve);
    return t;
}
