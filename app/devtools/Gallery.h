#pragma once

// The developer gallery, scene "scenes/Gallery": every unit in every clip, then every
// building. Pages turn by themselves every kFramesPerPage frames (page N shows from frame
// N * kFramesPerPage of the scene), or on a tap, the right and left arrows, Page Up/Down.
inline constexpr const char* kGalleryScene = "scenes/Gallery";
inline constexpr int kGalleryFramesPerPage = 120;

void RegisterGalleryScene();
