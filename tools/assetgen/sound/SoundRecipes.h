#pragma once

#include <functional>
#include <initializer_list>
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

// A few takes of one sound (`base`.wav, `base`-2.wav, ...), each a little
// higher or lower and with other noise, so that a sound heard dozens of
// times a minute never repeats exactly. make(take) makes take 0, 1, ...
std::vector<SoundRecipe> Takes(const std::string& base, int count, const std::function<Synth::Buffer(int)>& make,
                               float peak);
// How much a take is raised or lowered in pitch: 1 for the first, then a little either side.
float TakePitch(int take);
std::vector<SoundRecipe> Join(std::initializer_list<std::vector<SoundRecipe>> lists);

std::vector<SoundRecipe> UiSounds();
std::vector<SoundRecipe> WeaponSounds();
std::vector<SoundRecipe> SkillSounds();
std::vector<SoundRecipe> BuildingSounds();
std::vector<SoundRecipe> UnitSounds();
std::vector<SoundRecipe> AnnouncerSounds();
