/*
 * Registers builders that assemble projectile, skill and hit effect objects when their address is
 * asked for. For a projectile, the last part of the address is the key to both its picture and its
 * row in a table of looks, which sets trail, impact, sounds and how long the impact stays. The
 * builder then hangs a bullet and a hidden impact under the root and hands them to the view.
 * Skills and hit effects are put together directly in their registered functions.
 */
#include "app/battle/SkillViews/SkillViewTemplates.h"

#include <functional>
#include <map>

#include "app/battle/Effects/EffectParts.h"
#include "app/battle/SkillViews/EntityViewSkillLighningChain.h"
#include "app/battle/SkillViews/EntityViewSkillThunder.h"
#include "app/battle/SkillViews/SkillFieldViews.h"
#include "platform/engine/Assets.h"
#include "platform/engine/World.h"
#include "platform/engine/anim/SpriteAssets.h"
#include "platform/engine/views/StandingSprite.h"
#include "platform/engine/views/ViewTemplates.h"

using Engine::Color;
using Engine::GameObject;

namespace {

constexpr Color kBolt{0.55f, 0.75f, 1, 1}, kMoon{0.75f, 0.85f, 1, 1};
// Shots are drawn true to size; a little larger they read in flight at the battle's zoom.
constexpr float kProjectileScale = 1.35f;

// How one projectile flies and lands.
struct ProjectileLook {
  bool trail = true;
  float impactSeconds = 0.45f;  // the view's despawn delay: how long the impact shows
  std::function<void(GameObject&)> impact;
  std::vector<std::string> sounds;
};

// The first take has no number and the others count from 2: Takes("arrow-hit", 3) gives
// arrow-hit.wav, arrow-hit-2.wav and arrow-hit-3.wav. The first is added even for a count of 0.
std::vector<std::string> Takes(const std::string& name, int count) {
  std::vector<std::string> takes{"audio/battle/" + name + ".wav"};
  for (int i = 2; i <= count; ++i) takes.push_back("audio/battle/" + name + "-" + std::to_string(i) + ".wav");
  return takes;
}

void ArrowImpact(GameObject& r) {
  AddParticles(r, "impact");
  AddParticles(r, "dust", {0, -0.5f, 0});
}

// Finds the look for a key. The table is built on the first call and kept, so the returned
// reference stays valid for good.
const ProjectileLook& LookOf(const std::string& key) {
  static const std::map<std::string, ProjectileLook> looks = {
      {"arrow", {true, 0.45f, ArrowImpact, Takes("arrow-hit", 3)}},
      {"elf-arrow", {true, 0.45f, ArrowImpact, Takes("arrow-hit", 3)}},
      {"bolt", {true, 0.45f, ArrowImpact, Takes("arrow-hit", 3)}},
      {"moon-arrow",
       {true, 0.6f,
        [](GameObject& r) {
          AddParticles(r, "burst");
          AddFlash(r, 2.2f, 0.35f, kMoon, 0);
          AddWave(r, "art/fx/ring.png", 0.5f, 3, 0.5f, kMoon);
        },
        Takes("spark-zap", 1)}},
      {"axe",
       {false, 0.45f,
        [](GameObject& r) {
          AddParticles(r, "impact");
          AddParticles(r, "sparks");
        },
        Takes("club-hit", 3)}},
      {"boulder",
       {false, 0.9f,
        [](GameObject& r) {
          AddFlash(r, 2.5f, 0.25f, {1, 0.85f, 0.6f, 0.8f}, 0.3f);
          AddParticles(r, "debris", {0, 0.3f, 0});
          AddParticles(r, "dust-cloud", {0, -0.3f, 0});
          AddWave(r, "art/fx/shockwave.png", 1, 4.5f, 0.6f, {0.75f, 0.68f, 0.55f, 0.8f});
        },
        Takes("boulder-impact", 1)}},
      {"spark",
       {true, 0.45f,
        [](GameObject& r) {
          AddParticles(r, "arc-sparks");
          AddFlash(r, 1.6f, 0.2f, kBolt, 0);
        },
        Takes("spark-zap", 1)}},
  };
  // Used for a key without a row: trail and arrow impact, but no sounds. It is static because it
  // is returned by reference.
  static const ProjectileLook plain{true, 0.45f, ArrowImpact, {}};
  auto it = looks.find(key);
  return it == looks.end() ? plain : it->second;
}

// Takes what follows the last slash: "views/projectiles/axe" gives "axe". Without a slash, rfind
// returns npos, and adding 1 wraps to 0, so the whole address is the key.
std::string KeyOf(const std::string& address) { return address.substr(address.rfind('/') + 1); }

// A look of a projectile under its root, with the parts `fill` puts in.
GameObject& Look(GameObject& root, const char* name, const std::function<void(GameObject&)>& fill) {
  GameObject& look = root.GetWorld().CreateObject(name, &root.GetTransform());
  // SkillWithBulletComp looks for this component on a look to start its parts again whenever the
  // look is shown.
  look.AddComponent<EffectByTime>();
  if (fill) fill(look);
  return look;
}

// Builds the parts common to all projectiles and returns the view, so that a caller such as
// BuildChain can add its own. The view type has to offer BulletLook, BulletComp, impactSounds and
// delayToDespawn.
template <class View>
View& BuildProjectile(const std::string& address, GameObject& root) {
  const std::string key = KeyOf(address);
  const ProjectileLook& look = LookOf(key);
  auto& view = root.AddComponent<View>();
  auto& bullet = root.AddComponent<SkillWithBulletComp>();
  bullet.Bullet = &Look(root, "Bullet", [&](GameObject& b) {
    auto& sprite = b.AddComponent<Engine::SpriteRenderer>();
    // A projectile without a picture of its own still shows, as a centred soft dot of 0.35 by
    // 0.35. Only a real picture is enlarged by kProjectileScale.
    if (Engine::Standing().Apply(sprite, "art/projectiles/" + key + ".png")) {
      sprite.size = sprite.size * kProjectileScale;
    } else {
      sprite.pivot = {0.5f, 0.5f};
      sprite.sprite = Engine::SoftDotSprite();
      sprite.size = {0.35f, 0.35f};
    }
    view.BulletLook = &sprite;
    if (look.trail) AddParticles(b, "trail");
  });
  bullet.Collision = &Look(root, "Collision", look.impact);
  // Hidden until the bullet is removed; SkillWithBulletComp::OnDeActive then swaps the two looks.
  bullet.Collision->SetActive(false);
  view.BulletComp = &bullet;
  view.impactSounds = look.sounds;
  // The view has to outlive its impact, so a slow one such as the boulder's keeps it for 0.9
  // seconds instead of 0.45.
  view.delayToDespawn = look.impactSeconds;
  return view;
}

// Builds an ordinary projectile first, then gives the view its arcs as separate objects under the
// same root, made up front so that no jump has to create one.
void BuildChain(const std::string& address, GameObject& root) {
  auto& view = BuildProjectile<EntityViewSkillLighningChain>(address, root);
  // A chain strikes its first target and jumps at most nine times more.
  for (int i = 0; i < 9; ++i) {
    GameObject& arc = root.GetWorld().CreateObject("Arc", &root.GetTransform());
    view.arcs.push_back(&arc.AddComponent<LightningArc>());
  }
}

void RegisterHitEffects() {
  Engine::Assets::RegisterTemplate("fx/battle/chain-hit", [](GameObject& root) {
    root.AddComponent<EffectByTime>().DurationTime = 0.6f;
    AddFlash(root, 2.8f, 0.35f, kBolt, 0.8f);
    AddParticles(root, "arc-sparks", {0, 0.8f, 0});
    AddWave(root, "art/fx/ring.png", 0.5f, 2.8f, 0.45f, kBolt);
  });
  Engine::Assets::RegisterTemplate("fx/battle/thunder-strike", [](GameObject& root) {
    root.AddComponent<EffectByTime>().DurationTime = 1.2f;
    AddSheet(root, "art/fx/skills/thunder-storm.png");
    FlarePicture& bolt = FlarePicture::Add(root, "art/fx/lightning-bolt-1.png", {0.5f, 0});
    // The bolt widens from 2 to 2.4 while its height stays at 8. Its 0.45 seconds end well inside
    // the strike's 1.2.
    bolt.sizeStart = {2, 8};
    bolt.sizeEnd = {2.4f, 8};
    bolt.seconds = 0.45f;
    bolt.holdShare = 0.35f;
    AddFlash(root, 5, 0.4f, {0.8f, 0.9f, 1, 1}, 0.6f);
    AddParticles(root, "arc-sparks", {0, 0.3f, 0});
    AddParticles(root, "dust");
    AddWave(root, "art/fx/shockwave.png", 0.8f, 4, 0.5f, {0.6f, 0.75f, 1, 0.9f});
  });
}

}  // namespace

void RegisterSkillViews() {
  RegisterHitEffects();
  Engine::ViewTemplates::RegisterPrefix("views/projectiles/", BuildProjectile<EntityViewSkillBulletBase>);
  // The spark's address also begins with the general prefix above, so the two entries overlap;
  // this narrower one gives it the chain view. The two skill prefixes below overlap
  // "views/skills/" in the same way.
  Engine::ViewTemplates::RegisterPrefix("views/projectiles/spark", BuildChain);
  // The player's skills that strike at points (the storm) show every strike.
  Engine::ViewTemplates::RegisterPrefix(
      "views/skills/", [](const std::string&, GameObject& root) { root.AddComponent<EntityViewSkillThunder>(); });
  Engine::ViewTemplates::RegisterPrefix("views/skills/hell-flame", [](const std::string&, GameObject& root) {
    AddSheet(root, "art/fx/skills/hell-flame.png");
    root.AddComponent<EntityViewFxHellFlameSkill>().Type = UIAudioType::PLAYER_SKILL_HELLFLAME;
  });
  Engine::ViewTemplates::RegisterPrefix("views/skills/earth-quake", [](const std::string&, GameObject& root) {
    auto& view = root.AddComponent<EntityViewFxSkill>();
    view.Type = UIAudioType::PLAYER_SKILL_EARTHQUAKE;
    GameObject& quake = root.GetWorld().CreateObject("Quake", &root.GetTransform());
    // The quake sits on a child, so the view can show and hide it through Fx without switching off
    // its own object. It starts hidden.
    view.Fx = &quake.AddComponent<EffectByTime>();
    view.Fx->DurationTime = 1.5f;
    AddSheet(quake, "art/fx/skills/earth-quake.png");
    quake.SetActive(false);
  });
}
