/*
 * Builds a fixed battle scene in the game's world for the render benchmarks to draw whole or one
 * layer at a time. The constructor first makes the camera and one root object per Layer, because
 * the Add methods hang what they create under those roots; one frame is then run before it
 * returns. ShowOnly and ShowAll switch the roots on and off and Pan moves the camera, so measuring
 * another view rebuilds nothing. Positions and sizes come from constants or from a seeded
 * sequence, which keeps the scene equal between runs.
 */
#include "bench/render/Battlefield.h"

#include <cmath>
#include <string>

#include "bench/render/StandIns.h"
#include "platform/engine/ui/UiBuilder.h"
#include "platform/engine/world/BuildingRenderer.h"
#include "platform/engine/world/GroundLayer.h"
#include "platform/engine/world/GroundShapes.h"
#include "platform/engine/world/HealthBar.h"

using namespace Engine;

namespace Bench {
namespace {

// In map units. Armies, wall, effects and the tower range are placed relative to kWallZ, while
// kLookAt, the rally line and the build sites hold plain numbers and don't follow it.
constexpr float kMapWidth = 80, kMapDepth = 96, kWallZ = 40;
constexpr Vector3 kLookAt{40, 0, 44};
constexpr Color kOurs{0.2f, 0.38f, 0.85f, 1}, kTheirs{0.8f, 0.18f, 0.16f, 1}, kGold{0.95f, 0.75f, 0.25f, 1};

// A small, fixed sequence so every run draws the same battle.
struct Dice {
  // The start value picks the whole sequence. AddArmies and AddEffects each make their own Dice,
  // so changing the units leaves the effects where they were.
  unsigned state = 12345;
  float Next() {
    // Unsigned arithmetic wraps on overflow, which the sequence relies on. Next then takes 16 bits
    // from the middle of the state and divides by 65535, so both 0 and 1 can come out.
    state = state * 1103515245u + 12345u;
    return static_cast<float>((state >> 8) & 0xFFFF) / 65535.0f;
  }
  float Between(float a, float b) { return a + (b - a) * Next(); }
};

// The interface uses the generated art files, unlike the ground, units, walls and glows drawn in
// StandIns. The border given here also decides how AddCanvas draws the picture.
std::shared_ptr<Sprite> UiPicture(const char* name, float border) {
  auto s = Sprite::FromFile(std::string(FORTLINE_GENERATED_DIR) + "/art/ui/" + name + ".png");
  for (float& b : s->border) b = border;
  return s;
}

}  // namespace

Battlefield::Battlefield(Game& game) : game_(game) {
  GameObject& eye = game.GetWorld().CreateObject("camera");
  camera_ = &eye.AddComponent<Engine::Camera>();
  camera_->backgroundColor = {0.1f, 0.12f, 0.1f, 1};
  // kLayerNames is indexed by Layer, so a new layer needs its name at the same place in that
  // array.
  for (int i = 0; i < static_cast<int>(Layer::Count); ++i) roots_[i] = &game.GetWorld().CreateObject(kLayerNames[i]);
  Pan(0);
  AddGround();
  AddArmies();
  AddBuildings();
  AddEffects();
  AddMarks();
  AddCanvas();
  game.RunFrames(1);
}

// Sets the position from kLookAt each time instead of adding to the last one, so Pan(0) returns to
// the start whatever came before.
void Battlefield::Pan(float x) {
  // 50 degrees down, 30 pixels a unit at the middle of a 1280x720 screen.
  constexpr float kPitch = 50, kDistance = 20.8f;
  // The same angle gives offset and rotation, which keeps the look-at point in the middle of the
  // view: the camera stands about 15.9 units up and 13.4 back, at z 30.6 for a target at z 44.
  const float r = kPitch * 3.14159265f / 180;
  camera_->GetTransform().localPosition = kLookAt + Vector3{x, std::sin(r) * kDistance, -std::cos(r) * kDistance};
  camera_->GetTransform().localRotation = Quaternion::Euler(kPitch, 0, 0);
}

// Makes an object as a child of the layer's root, so it goes on and off with that root. The roots
// get no position here, so `at` can be read as a place on the map.
GameObject& Battlefield::Under(Layer layer, const char* name, Vector3 at) {
  GameObject& o = game_.GetWorld().CreateObject(name, &roots_[static_cast<int>(layer)]->GetTransform());
  o.GetTransform().localPosition = at;
  return o;
}

// The index is compared, not used for access, so -1 matches no root and switches them all off. The
// choice stays until the next ShowOnly or ShowAll.
void Battlefield::ShowOnly(int layer) {
  for (int i = 0; i < static_cast<int>(Layer::Count); ++i) roots_[i]->SetActive(i == layer);
}

void Battlefield::ShowAll() {
  for (GameObject* root : roots_) root->SetActive(true);
}

void Battlefield::AddGround() {
  auto& ground = Under(Layer::Ground, "ground", {}).AddComponent<GroundLayer>();
  ground.sprite = Ground(static_cast<int>(kMapWidth), static_cast<int>(kMapDepth));
  ground.area = {0, 0, kMapWidth, kMapDepth};
}

void Battlefield::AddArmies() {
  // First index is the side, second the troop look. The sheets are made once and shared by the
  // units, so 300 units draw from six pictures.
  const std::shared_ptr<Sprite> sheets[2][3] = {
      {UnitSheet(kOurs, kGold), UnitSheet(Color::Lerp(kOurs, Color::White(), 0.3f), kGold),
       UnitSheet(Color::Lerp(kOurs, Color::Black(), 0.3f), {0.8f, 0.8f, 0.85f, 1})},
      {UnitSheet(kTheirs, {0.35f, 0.25f, 0.18f, 1}), UnitSheet({0.35f, 0.55f, 0.25f, 1}, {0.85f, 0.8f, 0.7f, 1}),
       UnitSheet({0.15f, 0.55f, 0.5f, 1}, {0.8f, 0.8f, 0.85f, 1})}};
  Dice dice;
  // A unit takes three rolls in a fixed order: z, x, then the health bar's fill. One more roll, or
  // another order, moves the units that follow.
  for (int i = 0; i < kUnits; ++i) {
    const bool ours = i % 2 == 0;
    // Ours hold the wall's front, theirs press over the breach from the far side.
    const float z = ours ? dice.Between(kWallZ - 12, kWallZ - 0.8f) : dice.Between(kWallZ + 1.5f, kWallZ + 16);
    const Vector3 at{dice.Between(18, 62), 0, z};
    auto& unit = Under(Layer::Units, "unit", at).AddComponent<SpriteRenderer>();
    unit.sprite = sheets[ours ? 0 : 1][i % 3];
    unit.size = {kCell / kPixelsPerUnit, kCell / kPixelsPerUnit};
    // The sheet counts the foot row from the top and the pivot from the bottom, hence 1 - 88/96,
    // about 0.08. This puts the feet on `at`, where the shadow and the ring are centred.
    unit.pivot = {kFootX / kCell, 1 - kFootY / kCell};
    // Spreads the units over the first three clips and the eight columns. Unit 7 is theirs, with
    // sheet 7 % 3 = 1, clip (7 / 2) % 3 = 0 and column 7, so its frame starts at pixel (672, 0).
    const int clip = (i / 2) % 3, column = i % kColumns;
    unit.frame = {column * kCell, clip * kCell, kCell, kCell};
    unit.flipX = !ours;

    auto& shadow = Under(Layer::Shapes, "shadow", at).AddComponent<GroundGradientDisc>();
    shadow.radius = 0.55f;
    shadow.color = {0, 0, 0, 0.45f};
    shadow.edgeColor = {0, 0, 0, 0};
    auto& ring = Under(Layer::Shapes, "ring", at).AddComponent<GroundRing>();
    ring.radius = 0.5f;
    ring.width = 0.09f;
    ring.color = ours ? Color{0.35f, 0.6f, 1, 0.9f} : Color{1, 0.3f, 0.25f, 0.9f};

    auto& bar = Under(Layer::Bars, "bar", at).AddComponent<HealthBar>();
    bar.offset = {0, 1.95f, 0};
    bar.size = {36, 6};
    bar.fill = dice.Between(0.2f, 1);
    if (!ours) bar.fillColor = {0.9f, 0.25f, 0.2f, 1};
  }
}

void Battlefield::AddBuildings() {
  const auto piece = Wall(4);
  for (int i = 0; i < 12; ++i) {
    // Leaves out the pieces at x 36 and 40, near the camera's look-at point, where the two sides
    // face each other without a wall between them.
    if (i == 5 || i == 6) continue;  // the breach
    auto& wall =
        Under(Layer::Buildings, "wall", {16 + static_cast<float>(i) * 4, 0, kWallZ}).AddComponent<BuildingRenderer>();
    wall.sprite = piece;
    // Wall(4) is 128x96 pixels at 32 to the unit, which makes 4x3 units; another piece width needs
    // this size, the footprint and the step of 4 changed with it.
    wall.size = {4, 3};
    wall.footprint = {4, 1};
  }
}

void Battlefield::AddEffects() {
  const std::shared_ptr<Sprite> glows[3] = {Glow({1, 0.55f, 0.15f, 1}), Glow({0.4f, 0.7f, 1, 1}),
                                            Glow({0.8f, 0.4f, 1, 1})};
  Dice dice{777};
  for (int i = 0; i < kEffects; ++i) {
    // Braces evaluate their values from left to right, so x is rolled before z with any compiler;
    // function arguments would not promise that.
    const Vector3 at{dice.Between(20, 60), 0.4f, dice.Between(kWallZ - 6, kWallZ + 8)};
    auto& fx = Under(Layer::Effects, "effect", at).AddComponent<SpriteRenderer>();
    fx.sprite = glows[i % 3];
    const float size = dice.Between(1.2f, 3);
    fx.size = {size, size};
    fx.pivot = {0.5f, 0.5f};
    fx.blend = BlendMode::Additive;
  }
}

void Battlefield::AddMarks() {
  // The disc is almost clear in the middle and strongest at its rim. The ring below shares its
  // centre and radius to draw the outline, so the two must change together.
  auto& range = Under(Layer::Shapes, "tower range", {30, 0, kWallZ - 4}).AddComponent<GroundGradientDisc>();
  range.radius = 9;
  range.color = {1, 0.9f, 0.5f, 0.02f};
  range.edgeColor = {1, 0.9f, 0.5f, 0.22f};
  auto& edge = Under(Layer::Shapes, "tower range edge", {30, 0, kWallZ - 4}).AddComponent<GroundRing>();
  edge.radius = 9;
  edge.width = 0.12f;
  edge.color = {1, 0.9f, 0.5f, 0.7f};
  auto& rally = Under(Layer::Shapes, "rally line", {}).AddComponent<GroundLine>();
  rally.points = {{38, 31}, {44, 35}, {52, 36.5f}};
  rally.width = 0.35f;
  rally.color = {0.4f, 0.75f, 1, 0.6f};
  for (int i = 0; i < 2; ++i) {
    auto& site =
        Under(Layer::Shapes, "build site", {24 + static_cast<float>(i) * 30, 0, 33}).AddComponent<GroundRectangle>();
    site.size = {4, 4};
    site.color = {0.95f, 0.85f, 0.4f, 0.25f};
  }
}

void Battlefield::AddCanvas() {
  GameObject& canvas = game_.GetWorld().CreateObject("hud", &roots_[static_cast<int>(Layer::Canvas)]->GetTransform());
  CreateCanvas(canvas, {1280, 720}, 0.5f, 0);
  const auto panel = UiPicture("panel", 24), button = UiPicture("button", 20), coin = UiPicture("icon_coin", 0);
  const auto add = [&](GameObject& parent, const char* name, const UiBox& box,
                       const std::shared_ptr<Sprite>& picture) -> GameObject& {
    GameObject& o = CreateUi(parent, name, box);
    auto& image = AddImage(o, picture);
    // A picture with a border, such as panel and button, is drawn Sliced; the coin has border 0
    // and is drawn Simple.
    image.type = picture->border[0] > 0 ? Image::Type::Sliced : Image::Type::Simple;
    return o;
  };
  GameObject& top = add(canvas, "top bar", {{0, 1}, {1, 1}, {0, 64}, {0, -32}, {0.5f, 0.5f}}, panel);
  GameObject& gold = add(top, "gold", UiBox::At({0, 0.5f}, {220, 48}, {130, 0}), panel);
  add(gold, "coin", UiBox::At({0, 0.5f}, {40, 40}, {28, 0}), coin);
  AddText(CreateUi(gold, "amount", UiBox::At({0.5f, 0.5f}, {150, 40}, {20, 0})), "12,480", 30, kGold);
  AddText(CreateUi(top, "wave", UiBox::At({0.5f, 0.5f}, {300, 48})), "Wave 7 / 10", 32);
  AddText(CreateUi(top, "timer", UiBox::At({1, 0.5f}, {160, 48}, {-200, 0})), "01:24", 32);
  add(top, "pause", UiBox::At({1, 0.5f}, {52, 52}, {-40, 0}), button);
  const char* troops[] = {"Swordsman", "Archer", "Spearman", "Knight", "Mage", "Axe thrower"};
  for (int i = 0; i < 6; ++i) {
    // Six cards 132 apart span 660, so starting at -330 centres the row; with a card width of 128,
    // gaps of 4 remain.
    GameObject& card =
        add(canvas, "card", UiBox::At({0.5f, 0}, {128, 112}, {-330 + static_cast<float>(i) * 132, 70}), button);
    AddText(CreateUi(card, "name", UiBox::At({0.5f, 0.7f}, {120, 30})), troops[i], 20);
    add(card, "price coin", UiBox::At({0.3f, 0.28f}, {26, 26}), coin);
    AddText(CreateUi(card, "price", UiBox::At({0.6f, 0.28f}, {60, 30})), std::to_string(50 + i * 25), 22, kGold);
  }
  for (int i = 0; i < 3; ++i) {
    GameObject& skill =
        add(canvas, "skill", UiBox::At({1, 0}, {96, 96}, {-70, 80 + static_cast<float>(i) * 106}), button);
    AddText(CreateUi(skill, "cooldown", UiBox::At({0.5f, 0.5f}, {90, 40})), std::to_string(3 + i * 4) + "s", 28);
  }
  add(canvas, "minimap", UiBox::At({0, 0}, {200, 200}, {112, 112}), panel);
}

}  // namespace Bench
