/*
 * Holds the fixed tables that tie sound kinds to clip addresses, and turns a music name into its
 * kind. A name goes through MusicBGTypeOf, and the kind it yields can then be looked up in
 * arrayMusicBG to find the clip. The tables are built once and shared, read-only, by all callers
 * of Game().
 */
#include "app/battle/Audio/SoundConfig.h"

#include <array>
#include <utility>

MusicBGType MusicBGTypeOf(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, MusicBGType>, 5> kNames{{
      {"Home", MusicBGType::Home},
      {"InGame_Orc", MusicBGType::InGame_Orc},
      {"InGame_Elf", MusicBGType::InGame_Elf},
      {"InGame_Human", MusicBGType::InGame_Human},
      {"InGame_Element", MusicBGType::InGame_Element},
  }};
  // The match is exact and case-sensitive: "InGame_Orc" gives the kind with value 10, while
  // "ingame_orc" fits no row.
  for (const auto& [text, type] : kNames)
    if (text == name) return type;
  // An empty or unknown name ends here; the audio manager ignores None, so music already playing
  // goes on.
  return MusicBGType::None;
}

// The tables live until the program ends, so pointers into their rows, such as those
// Get3DGeneralAudio returns, stay valid.
const SoundConfig& SoundConfig::Game() {
  using UI = UIAudioType;
  using Announce = WorldAnnouceAudioType;
  using Holder = Ingame3DGeneralSoundType;
  // Designated initializers must follow the order of SoundConfig's fields, and each row the order
  // of its own struct: clip then kind, but kind, clip and loop flag for the positional rows.
  // ClipOfKind takes the first row that fits, so a second row for the same kind would not be
  // heard, and a kind without a row plays nothing. Kinds may share a clip, as the two buying
  // sounds do.
  static const SoundConfig config{
      .arrayAudioUI = {{"audio/ui/buy.wav", UI::BuyTroop},
                       {"audio/ui/new-troop.wav", UI::NewTroopShowGUI},
                       {"audio/ui/open.wav", UI::OpenContructorGUI},
                       {"audio/ui/close.wav", UI::CloseContructorGUI},
                       {"audio/ui/buy.wav", UI::BuyConstructor},
                       {"audio/battle/goldmine-upgrade.wav", UI::UpGradeGoldMine},
                       {"audio/ui/open.wav", UI::OpenPopup},
                       {"audio/ui/close.wav", UI::ClosePopup},
                       {"audio/ui/denied.wav", UI::NotEnoughtGoldGUI},
                       {"audio/ui/click.wav", UI::ClickUI},
                       {"audio/ui/tab.wav", UI::CHANGE_TAB},
                       {"audio/ui/click.wav", UI::ClickUINormal},
                       {"audio/ui/upgrade.wav", UI::Click_Upgrade},
                       {"audio/ui/new-troop.wav", UI::NEW_TROOP},
                       {"audio/ui/tap-move.wav", UI::TAP_MOVE},
                       {"audio/ui/orb-chime.wav", UI::ORB_CHIME},
                       {"audio/ui/orb-open.wav", UI::ORB_OPEN},
                       {"audio/ui/mystery.wav", UI::MYSTERY},
                       {"audio/announce/victory.wav", UI::VICTORY},
                       {"audio/announce/defeat.wav", UI::DEFEAT},
                       {"audio/ui/coin.wav", UI::SHORT_COIN},
                       {"audio/battle/thunder.wav", UI::PLAYER_SKILL_THUNDER},
                       {"audio/battle/earthquake.wav", UI::PLAYER_SKILL_EARTHQUAKE},
                       {"audio/battle/hellfire.wav", UI::PLAYER_SKILL_HELLFLAME}},
      .arrayMusicBG = {{"audio/music/home.wav", MusicBGType::Home},
                       {"audio/music/battle.wav", MusicBGType::InGame_Orc},
                       {"audio/music/battle-elves.wav", MusicBGType::InGame_Elf},
                       {"audio/music/battle.wav", MusicBGType::InGame_Human},
                       {"audio/music/battle-elves.wav", MusicBGType::InGame_Element}},
      .arrayGeneral3DAudioIngame = {{Holder::CONSTRUCTOR_BUILDING, "audio/battle/build-loop.wav", true},
                                    {Holder::CONSTRUCTOR_BURNING, "audio/battle/burning-loop.wav", true},
                                    {Holder::CONSTRUCTOR_DESTROYING, "audio/battle/construction-destroyed.wav", false},
                                    {Holder::UTILMATE, "audio/battle/ultimate.wav", false}},
      .arrayWorldAnnou = {{"audio/announce/attack.wav", Announce::Attack},
                          {"audio/announce/hold.wav", Announce::Hold},
                          {"audio/announce/retreat.wav", Announce::Def},
                          {"audio/announce/wave-horn.wav", Announce::EnemyHorn},
                          {"audio/announce/new-enemy.wav", Announce::EnemyReinforcement},
                          {"audio/announce/pause.wav", Announce::Pause}},
  };
  return config;
}
