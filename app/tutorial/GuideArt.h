#pragma once

#include <string>

// The tutorials' pictures (drawn by tools/assetgen/ui/TutorialArt.cpp and GuideArt.cpp).
namespace GuideArt {

inline const std::string Hand = "art/ui/guide-hand.png";  // fingertip at 36% across, the bottom
inline const std::string Arrow = "art/ui/guide-arrow.png";
inline const std::string Ring = "art/ui/guide-ring.png";        // sliced
inline const std::string TapHand = "art/ui/tutorial-hand.png";  // fingertip near the top left
inline const std::string TargetRing = "art/ui/tutorial-ring.png";
inline const std::string RoundHole = "art/ui/tutorial-spotlight.png";    // a soft hole, its rim the shade
inline const std::string TutorialBubble = "art/ui/tutorial-bubble.png";  // sliced
inline const std::string Guide = "art/ui/tutorial-guide.png";
inline const std::string Mission = "art/ui/tutorial-mission.png";  // sliced

}  // namespace GuideArt
