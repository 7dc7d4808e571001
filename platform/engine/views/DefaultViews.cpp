/*
 * Supplies the builders that turn a view address into a game object: units on a clip sheet,
 * buildings with a shadow, projectiles with a trail. RegisterDefaultViews hands them to
 * ViewTemplates by prefix, and they run later, when a template is built. Buildings and projectiles
 * whose picture cannot be applied get a painted shape instead, so they still show.
 */
#include "platform/engine/views/DefaultViews.h"

#include <map>

#include "platform/engine/World.h"
#include "platform/engine/anim/SpriteAssets.h"
#include "platform/engine/fx/EffectPool.h"
#include "platform/engine/views/GroundMarks.h"
#include "platform/engine/views/StandingSprite.h"
#include "platform/engine/views/UnitView.h"
#include "platform/engine/views/ViewTemplates.h"

namespace Engine {
namespace {

const char* const kViews = "views/";

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole address is the key.
std::string KeyOf(const std::string& address) { return address.substr(address.rfind('/') + 1); }

// A projectile flies with a trail and flashes where it lands.
class ProjectileView : public BoundView {
 public:
  // The hook runs again for each entity a pooled copy is given, so the trail is attached per
  // flight.
  void OnInstantiated(Sim::Frame&) override { EffectPool::Current().Attach("trail", Object()); }
  void OnDespawn() override { EffectPool::Current().Play("hit-flash", GetTransform().Position()); }
};

void BuildBuilding(const std::string& address, GameObject& root) {
  GameObject& body = root.GetWorld().CreateObject("Body", &root.GetTransform());
  auto& sprite = body.AddComponent<SpriteRenderer>();
  Standing standing;
  if (!standing.Apply(sprite, "art/buildings/" + KeyOf(address) + ".png")) {
    sprite.sprite = PaintSprite(32, [](float u, float v) {
      return std::abs(u) < 0.9f && v > -0.9f ? Color(0.55f, 0.5f, 0.45f) : Color::Clear();
    });
    sprite.size = {3, 3};
    standing.footprint = {3, 3};
  }
  // Art without a footprint gets one from its width: a sprite 4 units wide counts as 4 by 2.4, and
  // its shadow is 4.6 by 3.12.
  const Vector2 fp = standing.footprint.x > 0 ? standing.footprint : Vector2{sprite.size.x, sprite.size.x * 0.6f};
  AddContactShadow(root, {fp.x * 1.15f, fp.y * 1.3f});
  root.AddComponent<BoundView>().delayToDespawn = 0;
}

void BuildProjectile(const std::string& address, GameObject& root) {
  auto& sprite = root.AddComponent<SpriteRenderer>();
  if (!Standing().Apply(sprite, "art/projectiles/" + KeyOf(address) + ".png")) {
    sprite.pivot = {0.5f, 0.5f};
    sprite.sprite = SoftDotSprite();
    sprite.size = {0.35f, 0.35f};
    sprite.color = Color(1, 0.9f, 0.6f);
  }
  root.AddComponent<ProjectileView>();
}

}  // namespace

std::string UnitSheetAddress(const std::string& viewAddress) {
  static const std::map<std::string, std::string> testTroops = {{"views/troops/archer", "views/troops/ranger-1"},
                                                                {"views/troops/footman", "views/troops/sword-1"},
                                                                {"views/troops/catapult", "views/troops/catapult-1"}};
  auto it = testTroops.find(viewAddress);
  const std::string& view = it == testTroops.end() ? viewAddress : it->second;
  // An address without the leading "views/" is kept whole, so "troops/sword-3" gives the same
  // sheet as "views/troops/sword-3".
  return "art/units/" + view.substr(view.starts_with(kViews) ? std::string(kViews).size() : 0) + ".png";
}

// Run this before the first of these addresses is looked up: EntityViews keeps the pool it makes
// for an address, even one made from an empty view.
void RegisterDefaultViews() {
  ViewTemplates::RegisterPrefix("views/troops/", [](const std::string& address, GameObject& root) {
    UnitView::Build(root, UnitSheetAddress(address), kOurTeam);
  });
  ViewTemplates::RegisterPrefix("views/enemies/", [](const std::string& address, GameObject& root) {
    UnitView::Build(root, UnitSheetAddress(address), kEnemyTeam);
  });
  ViewTemplates::RegisterPrefix("views/buildings/", BuildBuilding);
  ViewTemplates::RegisterPrefix("views/projectiles/", BuildProjectile);
}

}  // namespace Engine
