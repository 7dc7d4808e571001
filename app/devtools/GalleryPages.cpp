/*
 * Splits the gallery's items into pages from their sizes alone. Units fill pages by adding up row
 * depths, buildings are first wrapped into rows and the rows then stacked into pages, and effects
 * share one last page. An empty list adds no page, so the result can be empty too.
 */
#include "app/devtools/GalleryPages.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr float kBuildingGap = 3;

// Rows of buildings, left to right, wrapped at the row width; rows run towards the camera,
// each far enough in front of the last for its tallest picture to clear the labels behind.
void AddBuildingPages(const std::vector<GalleryItem>& buildings, const GalleryLimits& limits,
                      std::vector<GalleryPage>& pages) {
  std::vector<std::vector<GalleryItem>> rows;
  float x = 0;
  for (GalleryItem item : buildings) {
    // An item wider than the limit still gets a row, alone. With a limit of 12, widths 4 and 5
    // share a row, since 4 + 3 + 5 is exactly 12, and their centres are at 2 and 9.5.
    if (rows.empty() || x + item.width > limits.buildingRowWidth) {
      rows.emplace_back();
      x = 0;
    }
    item.x = x + item.width / 2;
    x += item.width + kBuildingGap;
    rows.back().push_back(std::move(item));
  }
  float z = 0;
  for (auto& row : rows) {
    float depth = 0, height = 0;
    for (const auto& item : row) {
      depth = std::max(depth, item.depth);
      height = std::max(height, item.height);
    }
    const bool first = pages.empty() || pages.back().kind != GalleryKind::Buildings;
    // Here z is the front edge of the row behind. If that is -4, a row 5 high and 2 deep steps 4 +
    // 3 + 1 = 8, which puts its centre at -12 and its front edge at -13.
    const float step = (first ? 0 : height * 0.8f + kBuildingGap) + depth / 2;
    if (first || -(z - step) > limits.buildingPageDepth) {
      pages.push_back({"Buildings", GalleryKind::Buildings, {}});
      // A new page starts over with its back edge at 0, and its first row is taken however deep it
      // is.
      z = -depth / 2;
    } else {
      z -= step;
    }
    for (auto& item : row) {
      item.z = z;
      pages.back().items.push_back(std::move(item));
    }
    z -= depth / 2;
  }
}

}  // namespace

// The minimum holds up to a height of 1.75; a unit 2 high needs 1.9.
float GalleryRowBehind(const GalleryItem& unit) { return std::max(1.7f, unit.height * 0.8f + 0.3f); }

float GalleryRowDepth(const GalleryItem& unit) { return GalleryRowBehind(unit) + 1.3f; }

std::string GalleryLabel(const std::string& view) {
  // Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole name is kept.
  std::string key = view.substr(view.rfind('/') + 1);
  std::string star;
  if (auto dash = key.rfind('-');
      dash != std::string::npos && dash + 1 < key.size() && std::isdigit(static_cast<unsigned char>(key[dash + 1]))) {
    // The number is cut off before the dashes turn into spaces: "big-tower-2" becomes "Big tower
    // ★2", while "big-tower" has no digit after its last dash and stays whole.
    star = " \u2605" + key.substr(dash + 1);
    key = key.substr(0, dash);
  }
  std::replace(key.begin(), key.end(), '-', ' ');
  if (!key.empty()) key[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
  return key + star;
}

std::vector<GalleryPage> GalleryPagesFor(const std::vector<GalleryItem>& units,
                                         const std::vector<GalleryItem>& buildings,
                                         const std::vector<GalleryItem>& effects, const GalleryLimits& limits) {
  std::vector<GalleryPage> pages;
  float depth = 0;
  for (const auto& unit : units) {
    const float d = GalleryRowDepth(unit);
    // A unit deeper than the limit still gets a page to itself.
    if (pages.empty() || depth + d > limits.unitPageDepth) {
      pages.push_back({"Units", GalleryKind::Units, {}});
      depth = 0;
    }
    pages.back().items.push_back(unit);
    depth += d;
  }
  AddBuildingPages(buildings, limits, pages);
  if (!effects.empty()) pages.push_back({"Effects", GalleryKind::Effects, effects});
  return pages;
}
