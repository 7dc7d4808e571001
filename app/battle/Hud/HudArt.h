#pragma once

#include <string>

// The battle HUD's pictures (drawn by tools/assetgen/ui/HudArt.cpp unless noted).
namespace HudArt {

inline const std::string Bar = "art/hud/bar.png";  // sliced plate of the counters and the timer
inline const std::string ArmyIcon = "art/hud/army.png";
inline const std::string GoldIcon = "art/icons/gold.png";
inline const std::string Clock = "art/hud/clock.png";
inline const std::string GoldMine = "art/hud/gold-mine.png";
inline const std::string Card = "art/hud/card.png";  // the troop button's frame
inline const std::string CardLocked = "art/hud/card-locked.png";
inline const std::string StackBadge = "art/hud/stack-badge.png";
inline const std::string EnemyArrow = "art/hud/enemy-arrow.png";
inline const std::string Warning = "art/hud/warning.png";  // sliced red banner
inline const std::string FillGold = "art/ui/progress-fill-gold.png";
inline const std::string FillGreen = "art/ui/progress-fill-green.png";
inline const std::string FillFrame = "art/ui/progress-frame.png";
inline const std::string Pause = "art/icons/pause.png";
inline const std::string Home = "art/icons/home.png";

// One order button's two looks.
struct OrderLook {
  std::string normal, active;
};
inline const OrderLook Attack{"art/hud/order-attack.png", "art/hud/order-attack-active.png"};
inline const OrderLook BackToConstruct{"art/hud/order-back.png", "art/hud/order-back-active.png"};
inline const OrderLook Defend{"art/hud/order-defend.png", "art/hud/order-defend-active.png"};

// The upkeep banner's icon per production colour (GREEN, YELLOW, RED).
inline std::string Upkeep(int colour) {
  static const char* names[] = {"green", "yellow", "red"};
  return std::string("art/hud/upkeep-") + names[colour < 0 || colour > 2 ? 0 : colour] + ".png";
}
// The card's tint band per build site, so each construction's button reads apart.
inline std::string CardBand(int site) { return "art/hud/card-band-" + std::to_string(site % 6) + ".png"; }
// A troop kind's icon at its star (1 to 6), drawn by the interface icons.
inline std::string TroopIcon(int kind, int star) {
  static const char* kinds[] = {"sword", "ranger", "spear", "scout", "catapult"};
  const char* name = kinds[kind < 0 || kind > 4 ? 0 : kind];
  return std::string("art/troops/") + name + "-" + std::to_string(star < 1 ? 1 : star > 6 ? 6 : star) + "-icon.png";
}

}  // namespace HudArt
