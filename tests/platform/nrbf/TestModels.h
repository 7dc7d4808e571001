/*
 * Small save-model structs, each with one static Fields function that hands every member, paired
 * with its name, to a visitor. Self is a template parameter, so the same function accepts a const
 * object to read from and a mutable one to fill. The defaulted comparisons go member by member, so
 * a whole value can be checked at once.
 */
#pragma once

#include <cstdint>
#include <vector>

namespace NrbfTest {

inline const char* const Library = "TestLibrary, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

struct Flag {
  static constexpr const char* ClassName = "Flag";
  bool IsOn = false;

  template <class A, class Self>
  static void Fields(A& a, Self& m) {
    a.Field("IsOn", m.IsOn);
  }
  bool operator==(const Flag&) const = default;
};

struct Item {
  static constexpr const char* ClassName = "Item";
  uint8_t Level = 0;
  uint8_t Star = 0;
  bool Owned = false;

  template <class A, class Self>
  static void Fields(A& a, Self& m) {
    a.Field("Level", m.Level);
    a.Field("Star", m.Star);
    a.Field("Owned", m.Owned);
  }
  bool operator==(const Item&) const = default;
};

// Every kind of member a save model uses.
struct Everything {
  static constexpr const char* ClassName = "Everything";
  int32_t Count = 0;
  bool Enabled = false;
  float When = 0;
  std::vector<int32_t> Numbers;
  std::vector<bool> Bits;
  std::vector<Item> Items;
  std::vector<int32_t> More;

  template <class A, class Self>
  static void Fields(A& a, Self& m) {
    a.Field("Count", m.Count);
    a.Field("Enabled", m.Enabled);
    a.Field("When", m.When);
    a.Field("Numbers", m.Numbers);
    a.Field("Bits", m.Bits);
    a.Field("Items", m.Items);
    a.Field("More", m.More);
  }
  bool operator==(const Everything&) const = default;
};

inline Everything Sample() {
  Everything e;
  e.Count = -123456;
  e.Enabled = true;
  // 1.7e9 equals 6640625 * 2^8, so a float holds it exactly.
  e.When = 1.7e9f;
  // The last number is INT32_MIN, written as a subtraction because 2147483648 does not fit an int.
  e.Numbers = {0, -1, 2147483647, -2147483647 - 1};
  e.Bits = {true, false, true};
  e.Items = {{1, 2, true}, {29, 6, false}, {0, 0, true}};
  e.More = {7};
  return e;
}

}  // namespace NrbfTest
