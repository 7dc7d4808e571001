#pragma once

#include <string>

// The guides' pictures (drawn by tools/assetgen/ui/GuideArt.cpp).
namespace GuideArt {

inline const std::string Hand = "art/ui/guide-hand.png";  // fingertip at 36% across, the bottom
inline const std::string Arrow = "art/ui/guide-arrow.png";
inline const std::string Ring = "art/ui/guide-ring.png";      // sliced
inline const std::string Bubble = "art/ui/guide-bubble.png";  // sliced

}  // namespace GuideArt
