#pragma once

#include <string>
#include <vector>

// What the gallery shows, page by page: units (one row per unit kind and star, one column per
// clip), buildings (side by side in rows, wrapped at a width), then the effects.
struct GalleryItem {
  std::string view;            // view template address ("views/troops/sword-3")
  std::string label;           // "Sword ★3"
  float height = 1.8f;         // world units
  float width = 1, depth = 1;  // footprint, world units (buildings)
  float x = 0, z = 0;          // where a building page puts it (its footprint's centre)
};

enum class GalleryKind { Units, Buildings, Effects };

struct GalleryPage {
  std::string title;
  GalleryKind kind = GalleryKind::Units;
  std::vector<GalleryItem> items;  // units: one per row, front to back; buildings: placed;
                                   // effects: the effect kinds (in `view`)
};

struct GalleryLimits {
  float unitPageDepth = 16;      // world units of rows on a unit page
  float buildingRowWidth = 44;   // world units before a building row wraps
  float buildingPageDepth = 26;  // world units of building rows on a page
};

std::vector<GalleryPage> GalleryPagesFor(const std::vector<GalleryItem>& units,
                                         const std::vector<GalleryItem>& buildings,
                                         const std::vector<GalleryItem>& effects, const GalleryLimits& limits);
// Depth a unit row takes on the ground, and the part of it behind the unit's feet (what its
// height covers on screen at the gallery's pitch).
float GalleryRowDepth(const GalleryItem& unit);
float GalleryRowBehind(const GalleryItem& unit);
// "views/troops/sword-3" -> "Sword ★3", "views/buildings/enemy-camp" -> "Enemy camp".
std::string GalleryLabel(const std::string& view);
