/*
 * Builds the scene objects that stand for units and buildings. RegisterBattleViews ties address
 * prefixes to builders; a builder takes the last part of the address as its key, chooses pictures
 * and sounds by it, adds the components to the root and links them to the view. Both sides' units
 * share one builder, while buildings split into bases or walls and other constructions, over a
 * common body. The components hold plain pointers to each other and sit within the same object
 * tree.
 */
#include "app/battle/Views/BattleViews.h"

#include <array>
#include <cctype>
#include <string>
#include <string_view>

#include "app/battle/Views/BurningFire.h"
#include "app/battle/Views/ComponentHeathFront.h"
#include "app/battle/Views/ComponentWeaponFront.h"
#include "app/battle/Views/EntityViewBaseWall.h"
#include "app/battle/Views/EntityViewConstructor.h"
#include "app/battle/Views/EntityViewTroop.h"
#include "app/battle/Views/SoundTables.h"
#include "app/battle/Views/TroopAnimationController.h"
#include "platform/engine/Assets.h"
#include "platform/engine/World.h"
#include "platform/engine/anim/ClipRenderer.h"
#include "platform/engine/views/DefaultViews.h"
#include "platform/engine/views/GroundMarks.h"
#include "platform/engine/views/StandingSprite.h"
#include "platform/engine/views/UnitView.h"
#include "platform/engine/views/ViewTemplates.h"

namespace {

// "views/troops/sword-3" gives "sword-3". Without a slash rfind returns npos, and npos + 1 wraps
// to 0, so the whole address is the key.
std::string KeyOf(const std::string& address) { return address.substr(address.rfind('/') + 1); }

// A unit's kind: its key without the star ("sword-3" -> "sword").
std::string KindOf(const std::string& key) {
  // Only a last dash with a digit after it is cut, so "enemy-wall" stays whole, as does a key that
  // ends in a dash. The cast is needed because isdigit is undefined for negative char values.
  const std::size_t dash = key.rfind('-');
  return dash != std::string::npos && dash + 1 < key.size() && std::isdigit(static_cast<unsigned char>(key[dash + 1]))
             ? key.substr(0, dash)
             : key;
}

// A row holds at most six kinds; unused places are empty views. A clip with more kinds takes a
// further row, as "club-hit" does for "orc".
struct AttackSound {
  std::string_view clip;
  std::array<std::string_view, 6> kinds;
};

// Each kind's blow; a kind in none of the rows strikes with a sword.
constexpr std::array<AttackSound, 9> kAttackSounds = {{
    {"sword-hit", {"sword", "militia", "warlord", "bladedancer", "footman"}},
    {"club-hit", {"grunt", "chieftain", "wolfrider", "treant", "ember", "golem"}},
    {"club-hit", {"orc"}},
    {"arrow-shot", {"ranger", "elfarcher", "elfqueen", "archer"}},
    {"spear-thrust", {"spear"}},
    {"lance-charge", {"scout", "knight"}},
    {"catapult-launch", {"catapult"}},
    {"boulder-impact", {"titan"}},
    {"spark-zap", {"spark", "shaman", "crossbow", "axethrower"}},
}};

// The first row that knows the kind wins. For "views/enemies/orc-2" the key is "orc-2", the kind
// "orc" and the result "audio/battle/club-hit.wav".
std::string AttackClipOf(const std::string& kind) {
  for (const AttackSound& row : kAttackSounds)
    for (std::string_view known : row.kinds)
      if (known == kind) return "audio/battle/" + std::string(row.clip) + ".wav";
  return "audio/battle/sword-hit.wav";
}

const std::string kBattleAudio = "audio/battle/";
// A fallen wall or base lies in rubble to the battle's end; a construction's rubble clears
// after a while, its site being free to build on again.
constexpr float kRubbleForever = 24 * 3600, kConstructionRubble = 6;

Engine::GameObject& Child(Engine::GameObject& parent, const char* name) {
  return parent.GetWorld().CreateObject(name, &parent.GetTransform());
}

// `ours` decides the team passed to the body and the death sound. The body comes first, since the
// view, the animation and the health bar all take parts or measures from it.
void BuildUnit(const std::string& address, Engine::GameObject& root, bool ours) {
  const Engine::UnitBody body =
      Engine::UnitBody::Build(root, Engine::UnitSheetAddress(address), ours ? Engine::kOurTeam : Engine::kEnemyTeam);
  auto& view = root.AddComponent<EntityViewTroop>();
  view.facing = body.facing;
  view.ring = body.ring;
  // A death clip of 1.2 seconds keeps the view for 2 seconds; a shorter delay than the clip would
  // cut the fall off.
  view.delayToDespawn = body.deathSeconds + 0.8f;  // the fall, then a moment lying there

  // This component sits on the animator's own object, not on the root like the others; the view
  // and the weapon both point to it.
  auto& animation = body.animator->Object().AddComponent<TroopAnimationController>();
  animation.ShaderAnimator = body.animator;
  view.animationController = &animation;

  auto& sounds = root.AddComponent<TroopSoundController>();
  sounds.listSound = {{TroopSoundType::ATTACK, LoadTakes(AttackClipOf(KindOf(KeyOf(address))))},
                      {TroopSoundType::DIE, LoadTakes(kBattleAudio + (ours ? "unit-death.wav" : "enemy-death.wav"))},
                      {TroopSoundType::SPAWN, LoadTakes(kBattleAudio + "troop-spawn.wav")}};
  sounds.Count();
  view.SoundControler = &sounds;

  auto& weapon = root.AddComponent<ComponentWeaponFront>();
  weapon.animationController = &animation;
  weapon.soundController = &sounds;
  weapon.AnimPassive = {AnimationSateParamDefine::SS_Skill};  // a passive skill plays the skill clip
  view.WeaponComp = &weapon;

  // The bar floats just over the head.
  const auto* figure = body.animator->Object().GetComponent<Engine::ClipRenderer>();
  Engine::GameObject& head = Child(root, "HealthPoint");
  // size.y * (1 - pivot.y) is the part of the figure above its pivot. A figure 2 high with its
  // pivot at 0.1 puts the bar at 1.8 + 0.25 = 2.05; without a ClipRenderer it hangs at 2.1.
  head.GetTransform().localPosition = {0, figure ? figure->size.y * (1 - figure->pivot.y) + 0.25f : 2.1f, 0};
  auto& health = root.AddComponent<ComponentHeathFront>();
  health.heathTransform = &head.GetTransform();
  view.HeathComp = &health;
}

// A building's picture (`suffix` "", "-damaged" or "-rubble") under `parent`; null when the
// art has no such picture.
Engine::SpriteRenderer* AddPicture(Engine::GameObject& parent, const std::string& key, const char* suffix) {
  const std::string address = "art/buildings/" + key + suffix + ".png";
  // Tested before the child is created, so missing art leaves no empty object behind.
  if (!Engine::Assets::Knows(address)) return nullptr;
  // Adding 1 to the suffix skips its dash: "-damaged" names the child "damaged", and an empty
  // suffix names it "intact".
  auto& sprite = Child(parent, suffix[0] ? suffix + 1 : "intact").AddComponent<Engine::SpriteRenderer>();
  return Engine::Standing().Apply(sprite, address) ? &sprite : nullptr;
}

// A building's live pictures (intact, damaged), its rubble, and the health binder that swaps
// the two live ones and lights the fire.
void BuildBuildingBody(const std::string& key, Engine::GameObject& root, EntityViewBase& view) {
  // Takes the view as EntityViewBase, so both kinds of building view can be filled here. The live
  // pictures hang under Render and the rubble under Rubble, which gives the view two separate
  // groups.
  auto& health = root.AddComponent<ComponentHeathConstructorFront>();
  Engine::GameObject& render = Child(root, "Render");
  const Engine::SpriteRenderer* intact = AddPicture(render, key, "");
  const Engine::SpriteRenderer* damaged = AddPicture(render, key, "-damaged");
  health.Intact = intact ? &intact->Object() : nullptr;
  health.Damaged = damaged ? &damaged->Object() : nullptr;
  Engine::GameObject& rubble = Child(root, "Rubble");
  AddPicture(rubble, key, "-rubble");
  view.RenderGO = &render;
  view.SpecialDestroyGO = &rubble;

  // Bar and fire are both placed by the height above the pivot, 3 when there is no intact picture.
  // At that height the bar sits at 3.3 and the fire at 1.35.
  const float height = intact ? intact->size.y * (1 - intact->pivot.y) : 3;
  Engine::GameObject& roof = Child(root, "HealthPoint");
  roof.GetTransform().localPosition = {0, height + 0.3f, 0};  // just over the picture
  health.heathTransform = &roof.GetTransform();
  Engine::GameObject& fire = Child(root, "Fire");
  fire.GetTransform().localPosition = {0, height * 0.45f, 0};
  // Switched off before BurningFire is added, because that component attaches its fire and smoke
  // in OnEnable; they should start when the object is switched on, not while the building is being
  // built.
  fire.SetActive(false);
  fire.AddComponent<BurningFire>();
  health.FireEffect = &fire;
  // Below these shares of health it burns harder.
  health.arrHeathKeyScale = {
      {Sim::Fixed::FromRatio(3, 5), 1.0f}, {Sim::Fixed::FromRatio(3, 10), 1.3f}, {Sim::Fixed::FromRatio(1, 10), 1.6f}};
  const auto burning = LoadTakes(kBattleAudio + "burning-loop.wav");
  // The first take serves as the loop; an empty list gives null, since front() on it would be
  // undefined.
  health.burning = burning.empty() ? nullptr : burning.front();
  view.HeathComp = &health;
}

// The whole key must match, so a key such as "wall-2" is built as a construction.
bool IsBaseOrWall(const std::string& key) {
  return key == "base" || key == "enemy-base" || key == "wall" || key == "enemy-wall";
}

void BuildBuilding(const std::string& address, Engine::GameObject& root) {
  const std::string key = KeyOf(address);
  if (IsBaseOrWall(key)) {
    auto& view = root.AddComponent<EntityViewBaseWall>();
    view.delayToDespawn = kRubbleForever;
    BuildBuildingBody(key, root, view);
    auto& sounds = root.AddComponent<BaseWallSoundController>();
    sounds.listSound = {{BaseWallSoundType::BUILD, LoadTakes(kBattleAudio + "build-start.wav")},
                        {BaseWallSoundType::DESTROY, LoadTakes(kBattleAudio + "wall-collapse.wav")},
                        {BaseWallSoundType::SELECT, LoadTakes(kBattleAudio + "select.wav")}};
    view.SoundController = &sounds;
    return;
  }
  auto& view = root.AddComponent<EntityViewConstructor>();
  view.delayToDespawn = kConstructionRubble;
  // "enemy-base" and "enemy-wall" have been handled above, so the prefix marks only the enemy's
  // other constructions here.
  view.IsEnemyConstruct = key.starts_with("enemy-");
  BuildBuildingBody(key, root, view);
  view.FlagTransfrom = &Child(root, "Flag");
  auto& sounds = root.AddComponent<ConstructorSoundController>();
  sounds.listSound = {{ConstructorSoundType::BUILD, LoadTakes(kBattleAudio + "build-start.wav")},
                      {ConstructorSoundType::DESTROY, LoadTakes(kBattleAudio + "construction-destroyed.wav")},
                      {ConstructorSoundType::SELECT, LoadTakes(kBattleAudio + "select.wav")},
                      {ConstructorSoundType::DONE_BUILD, LoadTakes(kBattleAudio + "build-done.wav")}};
  sounds.listAudioClipFormationSet = LoadTakes(kBattleAudio + "formation.wav");
  view.SoundController = &sounds;
}

}  // namespace

// The two unit prefixes differ only in the flag they pass to BuildUnit. Buildings need no such
// flag, because their side is part of the key.
void RegisterBattleViews() {
  Engine::ViewTemplates::RegisterPrefix(
      "views/troops/", [](const std::string& address, Engine::GameObject& root) { BuildUnit(address, root, true); });
  Engine::ViewTemplates::RegisterPrefix(
      "views/enemies/", [](const std::string& address, Engine::GameObject& root) { BuildUnit(address, root, false); });
  Engine::ViewTemplates::RegisterPrefix("views/buildings/", BuildBuilding);
}
