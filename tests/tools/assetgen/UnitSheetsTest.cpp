/*
 * Checks the generated unit sheets against the battle content that names them, and the troop
 * portraits against those sheets. One path starts from the content: UnitViews gathers the view
 * names, and each must have an entry in generated.json whose cells, foot and clips make sense. The
 * other starts from generated.json itself and pairs each drawn troop sheet with its portrait. Both
 * end at the picture, where PngSize tells whether the file has the size its entry describes. The
 * tests only read, so the generated-content folder has to be built beforehand.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path kGenerated = fs::path(FORTLINE_BINARY_DIR) / "generated-content";

// Every unit view the battles name: "troops/sword-3", "enemies/grunt", ...
std::set<std::string> UnitViews() {
  std::set<std::string> views;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(FORTLINE_SOURCE_DIR) / "content/battle")) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    // The files are searched as plain text, not parsed, so an address is found whatever field or
    // depth it stands at.
    const std::string s = text.str();
    // Every quoted "views/troops/..." or "views/enemies/..." address.
    for (const std::string group : {"troops/", "enemies/"}) {
      const std::string opening = "\"views/" + group;
      for (auto at = s.find(opening); at != std::string::npos; at = s.find(opening, at + 1)) {
        const auto close = s.find('"', at + 1);
        // The 7 skips the quote and "views/". For "views/troops/sword-3" found at 0 the closing
        // quote is at 21, so 14 characters are kept: troops/sword-3.
        if (close != std::string::npos) views.insert(s.substr(at + 7, close - at - 7));
      }
    }
  }
  return views;
}

// A PNG's width and height from its header.
std::pair<int, int> PngSize(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  // Zeroed first, so a missing or short file answers a size of 0 where bytes were not read, not
  // leftover memory.
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  // PNG stores numbers high byte first: the bytes 0, 0, 1, 44 give 256 + 44 = 300.
  auto be = [&](int at) {
    return int(header[at]) << 24 | int(header[at + 1]) << 16 | int(header[at + 2]) << 8 | header[at + 3];
  };
  return {be(16), be(20)};
}

TEST(UnitSheets, EveryUnitViewHasASheetWithTheSixClipsInOrder) {
  nlohmann::json generated;
  std::ifstream(kGenerated / "generated.json") >> generated;
  ASSERT_TRUE(generated.is_object()) << "build the assets first: " << kGenerated;
  const char* order[] = {"idle", "walk", "attack", "die", "victory", "skill"};
  const std::set<std::string> views = UnitViews();
  ASSERT_FALSE(views.empty());
  for (const std::string& view : views) {
    SCOPED_TRACE(view);
    const std::string address = "art/units/" + view + ".png";
    // Must come before the lookup below: operator[] on a non-const object would add an empty entry
    // for a missing address.
    ASSERT_TRUE(generated.contains(address));
    const nlohmann::json& entry = generated[address];
    const nlohmann::json& sheet = entry["sheet"];
    const int w = sheet["cell"][0], h = sheet["cell"][1], fx = sheet["foot"][0], fy = sheet["foot"][1];
    EXPECT_GT(sheet["pixelsPerUnit"].get<double>(), 0);
    // The foot may lie on the cell's bottom edge (fy == h) but must be strictly inside its sides.
    EXPECT_TRUE(fx > 0 && fx < w && fy > 0 && fy <= h) << "foot " << fx << "," << fy << " outside " << w << "x" << h;
    ASSERT_EQ(sheet["clips"].size(), 6u);
    int columns = 0;
    for (int row = 0; row < 6; ++row) {
      const nlohmann::json& clip = sheet["clips"][row];
      EXPECT_EQ(clip["name"], order[row]);
      const int frames = clip["frames"];
      EXPECT_GE(frames, 1);
      columns = std::max(columns, frames);
      // A hit is a frame index counted from 0, so in a clip of 4 frames it is at most 3.
      if (clip.contains("hit")) {
        EXPECT_LT(clip["hit"].get<int>(), frames);
      }
    }
    EXPECT_TRUE(sheet["clips"][2].contains("hit") && sheet["clips"][5].contains("hit"));
    EXPECT_FALSE(sheet["clips"][3]["loop"].get<bool>()) << "die must end lying";
    EXPECT_GT(sheet["clips"][1].value("stride", 0.0), 0) << "a walk without a stride skates";
    // The picture holds the rows and columns the layout promises.
    const auto [pw, ph] = PngSize(kGenerated / entry["file"].get<std::string>());
    // One row per clip, so the height is exact; the width need only hold the longest clip. Cells
    // of 64 by 80 with at most 8 frames need a picture 480 high and at least 512 wide.
    EXPECT_EQ(ph, 6 * h);
    EXPECT_GE(pw, columns * w);
  }
}

// The menus stand a troop from its portrait exactly where its battle sheet would stand it: the
// portrait is the battle sheet's idle, in its cell and foot scaled by one factor, finer.
TEST(UnitSheets, EveryTroopLookHasAFinerPortraitFramedAsItsBattleSheet) {
  nlohmann::json generated;
  std::ifstream(kGenerated / "generated.json") >> generated;
  ASSERT_TRUE(generated.is_object()) << "build the assets first: " << kGenerated;
  int looks = 0;
  for (const auto& [address, entry] : generated.items()) {
    const std::string prefix = "art/units/troops/";
    if (address.rfind(prefix, 0) != 0 || entry["file"] != address) continue;  // drawn troop looks only
    SCOPED_TRACE(address);
    ++looks;
    const std::string portraitAddress = "art/portraits/troops/" + address.substr(prefix.size());
    ASSERT_TRUE(generated.contains(portraitAddress));
    const nlohmann::json& battle = entry["sheet"];
    const nlohmann::json& portrait = generated[portraitAddress]["sheet"];
    const double zoom = portrait["pixelsPerUnit"].get<double>() / battle["pixelsPerUnit"].get<double>();
    EXPECT_GE(zoom, 3) << "the troop screen shows a model about 3.4 times its battle size";
    // One pixel of slack allows for rounding: a cell 100 wide at zoom 3.4 may be 339 to 341 wide.
    for (const char* pair : {"cell", "foot"})
      for (int axis = 0; axis < 2; ++axis)
        EXPECT_NEAR(portrait[pair][axis].get<double>(), battle[pair][axis].get<double>() * zoom, 1) << pair << axis;
    ASSERT_EQ(portrait["clips"].size(), 1u);
    EXPECT_EQ(portrait["clips"][0], battle["clips"][0]) << "the battle's idle, frame for frame";
    // A portrait has a single row, so both its height and its width must match exactly.
    const auto [pw, ph] = PngSize(kGenerated / portraitAddress);
    EXPECT_EQ(ph, portrait["cell"][1].get<int>());
    EXPECT_EQ(pw, portrait["clips"][0]["frames"].get<int>() * portrait["cell"][0].get<int>());
  }
  // Without this count the test would pass when no address matched the filter.
  EXPECT_GT(looks, 0);
}

}  // namespace
