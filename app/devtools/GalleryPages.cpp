#include "app/devtools/GalleryPages.h"

#include <algorithm>
#include <cctype>

float GalleryRowDepth(const GalleryItem& unit) { return std::max(3.0f, unit.height * 0.7f + 1.6f); }

std::string GalleryLabel(const std::string& view) {
  std::string key = view.substr(view.rfind('/') + 1);
  std::string star;
  if (auto dash = key.rfind('-');
      dash != std::string::npos && dash + 1 < key.size() && std::isdigit(static_cast<unsigned char>(key[dash + 1]))) {
    star = " \u2605" + key.substr(dash + 1);
    key = key.substr(0, dash);
  }
  std::replace(key.begin(), key.end(), '-', ' ');
  if (!key.empty()) key[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
  return key + star;
}

std::vector<GalleryPage> GalleryPagesFor(const std::vector<GalleryItem>& units,
                                         const std::vector<GalleryItem>& buildings, float pageDepth) {
  std::vector<GalleryPage> pages;
  float depth = pageDepth;
  for (const auto& unit : units) {
    const float d = GalleryRowDepth(unit);
    if (depth + d > pageDepth) {
      pages.push_back({"Units", false, {}});
      depth = 0;
    }
    pages.back().items.push_back(unit);
    depth += d;
  }
  constexpr std::size_t kBuildingsPerPage = 8;
  for (std::size_t i = 0; i < buildings.size(); i += kBuildingsPerPage) {
    GalleryPage page{"Buildings", true, {}};
    const auto end = std::min(buildings.size(), i + kBuildingsPerPage);
    page.items.assign(buildings.begin() + static_cast<std::ptrdiff_t>(i),
                      buildings.begin() + static_cast<std::ptrdiff_t>(end));
    pages.push_back(std::move(page));
  }
  return pages;
}
