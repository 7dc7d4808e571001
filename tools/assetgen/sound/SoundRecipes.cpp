/*
 * Builds and joins lists of recipes without making any sound: each take becomes a recipe whose
 * function runs later.
 */
#include "sound/SoundRecipes.h"

std::vector<SoundRecipe> Takes(const std::string& base, int count, const std::function<Synth::Buffer(int)>& make,
                               float peak) {
  std::vector<SoundRecipe> takes;
  for (int take = 0; take < count; ++take) {
    std::string address = base;
    if (take > 0) address.append("-").append(std::to_string(take + 1));
    // Both captures are copies, since the recipe outlives this loop and perhaps the caller's
    // function.
    takes.push_back({address.append(".wav"), [make, take] { return make(take); }, peak});
  }
  return takes;
}

float TakePitch(int take) {
  // Integer halving pairs the takes: 1 gives 0.95, 2 gives 1.06, 3 gives 0.90, 4 gives 1.12.
  return take == 0 ? 1.0f : 1.0f + (take % 2 ? -0.05f : 0.06f) * static_cast<float>((take + 1) / 2);
}

std::vector<SoundRecipe> Join(std::initializer_list<std::vector<SoundRecipe>> lists) {
  std::vector<SoundRecipe> all;
  for (const auto& list : lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}
