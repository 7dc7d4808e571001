/*
 * Describes the battle's effects as a list of recipes and derives two things from it: templates
 * registered under an address, and the table that links each address to its effect type.
 * Registering stores closures; when a template is built, its closure puts an EffectByTime on the
 * root and then hangs the recipe's parts under it. The name is the link between both, so template
 * and table row agree as long as they come from the same list. Troop effects have a table of their
 * own that names particle kinds instead of templates.
 */
#include "app/battle/Effects/EffectTemplates.h"

#include <functional>

#include "app/battle/Effects/BattleEffectKinds.h"
#include "app/battle/Effects/EffectByTime.h"
#include "app/battle/Effects/EffectParts.h"
#include "platform/engine/Assets.h"
#include "platform/engine/World.h"
#include "platform/engine/fx/EffectPool.h"
#include "platform/engine/fx/StandardEffects.h"

using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;

namespace {

constexpr Color kAlly{0.45f, 0.75f, 1, 0.9f}, kEnemy{1, 0.4f, 0.3f, 0.9f}, kGold{1, 0.85f, 0.4f, 0.9f};
constexpr Color kDust{0.75f, 0.68f, 0.55f, 0.7f};

// What one template is made of.
struct Recipe {
  const char* name;
  EffectType type;
  // Becomes DurationTime. When it runs out the particles are cleared, so it has to outlast the
  // slowest wave or flash: a spawn lasts 0.8 with a ring of 0.7.
  float seconds;
  std::function<void(GameObject&)> parts;
};

// A building or a wall coming down: a flash, stones, a cloud and a ring of dust, `scale` times a hut's.
void Collapse(GameObject& root, float scale) {
  AddFlash(root, 3 * scale, 0.3f, {1, 0.85f, 0.6f, 0.9f}, 1);
  AddParticles(root, "rubble", {0, 0.5f, 0});
  AddParticles(root, "dust-cloud");
  // Scales 1.6 and 2 get debris as well; 1, 1.2 and 1.4 do not.
  if (scale > 1.5f) AddParticles(root, "debris", {0, 1, 0});
  // At scale 2 the ring grows from 4 to 14 while its 0.7 seconds stay the same, so a larger fall
  // spreads faster.
  AddWave(root, "art/fx/shockwave.png", 2 * scale, 7 * scale, 0.7f, kDust);
}

std::vector<Recipe> Recipes() {
  // Built afresh on each call, so a caller may move the closures out of its own copy without
  // emptying anyone else's.
  return {
      {"hit", EffectType::HIT, 0.35f,
       [](GameObject& r) {
         AddParticles(r, "impact", {0, 0.7f, 0});
         AddParticles(r, "sparks", {0, 0.7f, 0});
         AddParticles(r, "hit-flash", {0, 0.7f, 0});
       }},
      {"enemy-die", EffectType::ENEMY_DIE, 1.2f,
       [](GameObject& r) {
         AddFlash(r, 1.8f, 0.25f, kEnemy, 0.6f);
         AddParticles(r, "dust");
         AddParticles(r, "soul-enemy", {0, 0.4f, 0});
         AddWave(r, "art/fx/ring.png", 0.6f, 3, 0.6f, kEnemy);
       }},
      {"ally-die", EffectType::ALLY_DIE, 1.2f,
       [](GameObject& r) {
         AddFlash(r, 1.8f, 0.25f, kAlly, 0.6f);
         AddParticles(r, "dust");
         AddParticles(r, "soul-ally", {0, 0.4f, 0});
         AddWave(r, "art/fx/ring.png", 0.6f, 3, 0.6f, kAlly);
       }},
      {"boss-die", EffectType::BOSS_DIE, 2.5f,
       [](GameObject& r) {
         AddFlash(r, 6, 0.5f, {1, 0.6f, 0.4f, 1}, 1.5f);
         AddParticles(r, "burst", {0, 1.5f, 0});
         AddParticles(r, "soul-enemy", {0, 1, 0});
         AddParticles(r, "dust-cloud");
         AddWave(r, "art/fx/shockwave.png", 2, 12, 0.9f, {1, 0.55f, 0.35f, 0.9f});
       }},
      {"enemy-spawn", EffectType::ENEMY_SPAWN, 0.8f,
       [](GameObject& r) {
         AddParticles(r, "spawn-enemy");
         AddParticles(r, "dust");
         AddWave(r, "art/fx/ring.png", 0.5f, 3.4f, 0.7f, kEnemy);
       }},
      {"ally-spawn", EffectType::ALLY_SPAWN, 0.8f,
       [](GameObject& r) {
         AddParticles(r, "spawn-ally");
         AddParticles(r, "dust");
         AddWave(r, "art/fx/ring.png", 0.5f, 3.4f, 0.7f, kAlly);
       }},
      {"construction-built", EffectType::CONSTRUCTOR_DONE_BUILD, 1.2f,
       [](GameObject& r) {
         AddParticles(r, "build-sparks", {0, 1, 0});
         AddParticles(r, "burst", {0, 2, 0});
         AddWave(r, "art/fx/ring.png", 2, 8, 0.8f, kGold);
       }},
      // Kept by its build site until the building is up; the site ends it.
      {"construction-building", EffectType::CONSTRUCTOR_BUILDING, 600,
       [](GameObject& r) { AddParticles(r, "build-dust"); }},
      {"construction-fire", EffectType::CONSTRUCTOR_ONFIRE, 8,
       [](GameObject& r) {
         AddParticles(r, "fire", {0, 1.2f, 0});
         AddParticles(r, "embers", {0, 1.5f, 0});
         AddParticles(r, "smoke", {0, 2.5f, 0});
       }},
      {"construction-destroyed", EffectType::CONSTRUCTOR_DESTROY, 2, [](GameObject& r) { Collapse(r, 1); }},
      {"wall-fall", EffectType::WALL_DIE, 2, [](GameObject& r) { Collapse(r, 1.4f); }},
      {"base-destroyed", EffectType::BASE_DESTROY, 2.5f, [](GameObject& r) { Collapse(r, 2); }},
      {"gate-destroyed", EffectType::GATE_DESTROY, 2, [](GameObject& r) { Collapse(r, 1.2f); }},
      {"wall-destroyed", EffectType::WALL_DESTROY, 2, [](GameObject& r) { Collapse(r, 1.6f); }},
      {"passive", EffectType::PASSIVE_SAMURAI, 0.7f,
       [](GameObject& r) {
         AddParticles(r, "magic", {0, 0.5f, 0});
         AddWave(r, "art/fx/ring.png", 0.5f, 2, 0.5f, {1, 0.6f, 0.3f, 0.9f});
       }},
  };
}

std::string AddressOf(const char* name) { return std::string("fx/battle/") + name; }

}  // namespace

void RegisterBattleEffectTemplates() {
  // Recipes name particle kinds by string, so the kinds are defined before a template that uses
  // them can be built.
  Engine::DefineStandardEffects();
  DefineBattleEffectKinds();
  for (Recipe& recipe : Recipes()) {
    Engine::Assets::RegisterTemplate(AddressOf(recipe.name),
                                     [seconds = recipe.seconds, parts = std::move(recipe.parts)](GameObject& root) {
                                       // Runs when a template object is built, not here; seconds
                                       // and parts are captured by value because the recipe list
                                       // is gone by then.
                                       root.AddComponent<EffectByTime>().DurationTime = seconds;
                                       parts(root);
                                     });
  }
}

std::vector<EffectIngameConfig> BattleEffectTable() {
  std::vector<EffectIngameConfig> table;
  for (const Recipe& recipe : Recipes()) table.push_back({AddressOf(recipe.name), recipe.type});
  return table;
}

std::vector<EffectTroopIngame> BattleTroopEffectTable() {
  // These go straight to the effect pool's Attach, so they carry no "fx/battle/" prefix and have
  // no duration; they stay until they are taken off.
  return {{"heal-aura", Sim::FrontFxType::FX_PRIESTESS}, {"rage-aura", Sim::FrontFxType::FX_SAMURAI}};
}
