#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sound/Synth.h"

// One generated sound effect: where it goes, how it is made, how loud its
// peak is (levels are balanced by ear-like judgement: interface soft,
// battle mid, announcer calls on top) and whether it loops seamlessly.
struct SoundRecipe {
  std::string address;
  std::function<Synth::Buffer()> make;
  float peak = 0.7f;
  bool loop = false;
};

std::vector<SoundRecipe> UiSounds();
std::vector<SoundRecipe> WeaponSounds();
std::vector<SoundRecipe> SkillSounds();
std::vector<SoundRecipe> BuildingSounds();
std::vector<SoundRecipe> UnitSounds();
std::vector<SoundRecipe> AnnouncerSounds();
