#pragma once

#include <array>

// The six clips of every unit sheet, one row each, in the order the animator
// indexes them. The striking frame of attack and skill (the blow landing, the
// shot leaving) comes 0.2 s in, after a short wind-up.
namespace Units {

enum class Clip { Idle, Walk, Attack, Die, Victory, Skill };

struct ClipSpec {
  Clip clip;
  const char* name;
  int frames;
  int fps;
  bool loop;
  int hit;  // -1: no striking frame
};

inline constexpr std::array<ClipSpec, 6> kClips{{
    {Clip::Idle, "idle", 4, 6, true, -1},
    {Clip::Walk, "walk", 8, 12, true, -1},
    {Clip::Attack, "attack", 6, 12, false, 2},
    {Clip::Die, "die", 7, 10, false, -1},
    {Clip::Victory, "victory", 6, 10, true, -1},
    {Clip::Skill, "skill", 6, 10, false, 2},
}};

}  // namespace Units
