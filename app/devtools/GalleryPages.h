#pragma once

#include <string>
#include <vector>

// What the gallery shows, page by page: units (one row per unit kind and star, one column per
// clip) and buildings.
struct GalleryItem {
  std::string view;     // view template address ("views/troops/sword-3")
  std::string label;    // "Sword ★3"
  float height = 1.8f;  // world units, for the row's depth
};

struct GalleryPage {
  std::string title;
  bool buildings = false;
  std::vector<GalleryItem> items;  // units: one per row; buildings: in a grid
};

// Rows fill a page until their depths add up to `pageDepth` world units.
std::vector<GalleryPage> GalleryPagesFor(const std::vector<GalleryItem>& units,
                                         const std::vector<GalleryItem>& buildings, float pageDepth);
// Depth a unit row takes on the ground.
float GalleryRowDepth(const GalleryItem& unit);
// "views/troops/sword-3" -> "Sword ★3", "views/enemies/wolfrider" -> "Wolfrider".
std::string GalleryLabel(const std::string& view);
