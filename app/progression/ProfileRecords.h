#pragma once
// The profile's records of one troop kind and one player skill, as the save file holds them.
#include <cstdint>

struct TroopStat {
  static constexpr const char* ClassName = "TroopStat";
  uint8_t Level = 0;
  uint8_t Star = 0;
  bool IsPurchase = false;

  template <class A, class Self>
  static void Fields(A& a, Self& m) {
    a.Field("Level", m.Level);
    a.Field("Star", m.Star);
    a.Field("IsPurchase", m.IsPurchase);
  }
  bool operator==(const TroopStat&) const = default;
};

struct UltiStat {
  static constexpr const char* ClassName = "UltiStat";
  int32_t Amount = 0;
  bool IsUnlock = false;
  bool IsExtraWhenUnlock = false;

  template <class A, class Self>
  static void Fields(A& a, Self& m) {
    a.Field("Amount", m.Amount);
    a.Field("IsUnlock", m.IsUnlock);
    a.Field("IsExtraWhenUnlock", m.IsExtraWhenUnlock);
  }
  bool operator==(const UltiStat&) const = default;
};
