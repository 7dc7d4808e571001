/*
 * Builds a battlefield from the generated art and its JSON metadata, then takes the camera through
 * its intro, zooms, drags and a pinch in one continuous run. SetUp places the ground, buildings
 * and units; the test queues input, steps frames and calls Shot at each stop. Each view starts
 * where the last one left the camera, so the order of the steps matters.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/framework/GameManager.h"
#include "platform/engine/world/BuildingRenderer.h"
#include "platform/engine/world/GroundLayer.h"
#include "tests/app/battle/BattleCameraFixture.h"

using Engine::Input;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// The camera over meadow's ground with our base, wall and troops and the
// enemy's base, drawn headless and driven by a player's input. With
// FORTLINE_SHOTS_DIR set, each view is written there to be looked at.
class CameraShotsTest : public BattleCameraTest {
 protected:
  void SetUp() override {
    BattleCameraTest::SetUp();
    std::ifstream file(art_ + "generated.json");
    // A fatal failure in SetUp keeps the test body from running, so a missing file is reported
    // once instead of as a string of bad views.
    ASSERT_TRUE(file) << "generated art missing under " << art_;
    meta_ = nlohmann::json::parse(file);
    Engine::GameObject& ground = game->GetWorld().CreateObject("Ground");
    auto& layer = ground.AddComponent<Engine::GroundLayer>();
    layer.sprite = Picture("art/grounds/meadow-1.png");
    const auto& w = meta_["art/grounds/meadow-1.png"]["world"];
    // The metadata gives two opposite corners while the area takes a corner and a size, so the
    // first corner is subtracted from the second.
    layer.area = {w[0], w[1], w[2].get<float>() - w[0].get<float>(), w[3].get<float>() - w[1].get<float>()};
    Building("art/buildings/base.png", {0, 0, -40});
    Building("art/buildings/wall.png", {0, 0, -32});
    Building("art/buildings/barracks.png", {-13, 0, -38});
    Building("art/buildings/archery.png", {13, 0, -38});
    Building("art/buildings/enemy-base.png", {0, 0, 40});
    Building("art/buildings/enemy-wall.png", {0, 0, 32});
    for (int i = 0; i < 8; ++i) {
      // Footmen stand 3 apart from x -10.5 to 10.5, centred on the field; each archer is 1.5 to
      // the side and 2.5 further back, so it shows in the gap.
      const float x = -10.5f + 3 * static_cast<float>(i);
      Unit("art/units/troops/footman.png", {x, 0, -26});
      Unit("art/units/troops/archer.png", {x + 1.5f, 0, -28.5f});
    }
  }

  std::shared_ptr<Engine::Sprite> Picture(const std::string& address) {
    auto sprite = Engine::Sprite::FromFile(art_ + meta_[address]["file"].get<std::string>());
    EXPECT_TRUE(sprite) << address;
    return sprite;
  }
  void Building(const std::string& address, Vector3 at) {
    Engine::GameObject& o = game->GetWorld().CreateObject(address);
    o.GetTransform().SetPosition(at);
    auto& r = o.AddComponent<Engine::BuildingRenderer>();
    r.sprite = Picture(address);
    const auto& m = meta_[address];
    r.footprint = {m["footprint"][0], m["footprint"][1]};
    r.FitArt({m["foot"][0], m["foot"][1]}, m["pixelsPerUnit"]);
  }
  void Unit(const std::string& address, Vector3 at) {
    Engine::GameObject& o = game->GetWorld().CreateObject(address);
    o.GetTransform().SetPosition(at);
    auto& r = o.AddComponent<Engine::SpriteRenderer>();
    r.sprite = Picture(address);
    const auto& sheet = meta_[address]["sheet"];
    const float ppu = sheet["pixelsPerUnit"];
    const Vector2 cell{sheet["cell"][0], sheet["cell"][1]};
    // Only the sheet's top-left cell is drawn, and its size in the world is the cell's pixels over
    // pixels per unit.
    r.frame = {0, 0, static_cast<int>(cell.x), static_cast<int>(cell.y)};
    r.size = cell / ppu;
    // The foot is in pixels from the cell's top, the pivot a fraction from its bottom, hence the
    // flip: a foot at 96 in a cell 128 high gives 0.25.
    r.pivot = {sheet["foot"][0].get<float>() / cell.x, 1 - sheet["foot"][1].get<float>() / cell.y};
  }
  // Draws the frame; checks every corner shows ground, not what lies past the map.
  void Shot(const std::string& name) {
    Frames(1);
    const Engine::Color past = camera->GameCamera->backgroundColor;
    for (const auto& [x, y] : {std::pair{1, 1}, {1278, 1}, {1, 718}, {1278, 718}}) {
      const Engine::Color c = game->ReadPixel(x, y);
      // The difference is summed over three channels from 0 to 1, so 0.02 is about five steps of
      // an 8-bit colour.
      const float d = std::abs(c.r - past.r) + std::abs(c.g - past.g) + std::abs(c.b - past.b);
      EXPECT_GT(d, 0.02f) << name << ": corner " << x << "," << y << " looks past the ground";
    }
    if (const char* dir = std::getenv("FORTLINE_SHOTS_DIR")) {
      EXPECT_TRUE(game->SaveScreenshot(std::string(dir) + "/" + name + ".png"));
    }
  }

  // The macro must be a string literal to join the text after it. The closing slash is needed
  // because file names are appended directly.
  const std::string art_ = FORTLINE_BINARY_DIR "/generated-content/";
  nlohmann::json meta_;
};

TEST_F(CameraShotsTest, ThePlayersViewsStayOnTheGround) {
  Engine::World& world = game->GetWorld();
  world.BeginBatch();
  auto& manager = world.CreateObject("Managers").AddComponent<GameManager>();
  // The manager is switched off and given its mode inside the batch, so both hold by the time the
  // batch ends.
  manager.SetEnabled(false);
  manager.MapMode = MapMode::Conquer;
  world.EndBatch();
  camera->OnStartGame();
  // Shot runs a frame of its own, so the enemy's view is expected after 105 + 1 + 60 = 166 frames
  // and home after 166 + 1 + 180 = 347.
  Frames(60 + 45);
  Shot("intro-flight");
  Frames(60);
  ASSERT_EQ(Rig(), camera->Enemy);
  Shot("intro-over-the-enemy");
  Frames(60 * 3);
  ASSERT_EQ(Rig(), camera->Home);
  Shot("default");

  for (int i = 0; i < 12; ++i) {
    Input::QueueWheel(1, {640, 360});
    Frames(3);
  }
  Frames(40);
  Shot("wheel-zoomed-in");

  Drag(0, {400, 500}, {900, 250});  // the mouse's left button drags the ground
  Shot("zoomed-in-dragged");

  // Pointers 1 and 2 are two fingers 280 pixels apart. Over 20 frames each moves 120 inwards, to x
  // 620 and 660, leaving them 40 apart.
  Input::QueueDown(1, {500, 360});
  Input::QueueDown(2, {780, 360});
  Frames(15);
  for (int i = 1; i <= 20; ++i) {
    Input::QueueMove(1, {500 + 6.0f * static_cast<float>(i), 360});
    Input::QueueMove(2, {780 - 6.0f * static_cast<float>(i), 360});
    Frames(1);
  }
  // The fingers lift exactly where their last moves ended, so the release adds no movement.
  Input::QueueUp(1, {620, 360});
  Input::QueueUp(2, {660, 360});
  Frames(60);
  Shot("pinched-out");

  for (int i = 0; i < 12; ++i) {
    Input::QueueWheel(-1, {640, 360});
    Frames(3);
  }
  Frames(40);
  // Repeating one long diagonal drag pushes the zoomed-out view towards a corner of its range,
  // where the edge of the ground is closest.
  for (int i = 0; i < 4; ++i) Drag(0, {200, 600}, {1200, 100});
  Shot("zoomed-out-far-corner");
}

}  // namespace
