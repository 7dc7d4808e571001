#pragma once

#include <string>

// The battle's interface sounds (clicks, purchases, refusals, announcer calls), heard flat on the
// sound bus; the clip is loaded by address on first use.
namespace InterfaceSound {

inline const std::string BuyTroop = "audio/ui/buy.wav";
inline const std::string NotEnoughGold = "audio/ui/denied.wav";
inline const std::string UpgradeGoldMine = "audio/ui/upgrade.wav";
inline const std::string Click = "audio/ui/click.wav";
inline const std::string AnnounceAttack = "audio/announce/attack.wav";
inline const std::string AnnounceHold = "audio/announce/hold.wav";
inline const std::string AnnounceDefend = "audio/announce/retreat.wav";

void Play(const std::string& address);

}  // namespace InterfaceSound
