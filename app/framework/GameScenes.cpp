/*
 * Supplies the table from scene types to addresses and registers a builder for those addresses.
 * The builders share BuildStandIn and differ in title and background colour, so loading one gives
 * a camera, a canvas and a centred title. The address string is the link between the two
 * functions, so a changed address has to change in both.
 */
#include "app/framework/GameScenes.h"

#include "app/framework/ScreenAdaptation/SetScreenUI.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ui/UiBuilder.h"

using namespace Engine;

namespace {

// A camera and a canvas with the scene's name: what a scene shows before its area fills it.
void BuildStandIn(World& world, const char* title, Color background) {
  GameObject& cameraObject = world.CreateObject("Main Camera");
  auto& camera = cameraObject.AddComponent<Camera>();
  camera.backgroundColor = background;
  // Equal height and distance, 20 and 20, match the 45 degree pitch, which lines the view up with
  // the world origin.
  cameraObject.GetTransform().localPosition = {0, 20, -20};
  cameraObject.GetTransform().localRotation = Quaternion::Euler(45, 0, 0);

  GameObject& root = world.CreateObject("Canvas");
  CreateCanvas(root, {1920, 1080}, 0, 0);
  auto& adapt = root.AddComponent<SetScreenUI>();
  // Looked up after CreateCanvas, which sets the canvas up on this same object.
  adapt.canvasUi = root.GetComponent<CanvasScaler>();
  GameObject& label = CreateUi(root, "Title", UiBox::At({0.5f, 0.5f}, {1200, 160}));
  AddText(label, title, 72, Color(1.0f, 0.9f, 0.6f)).bold = true;
}

}  // namespace

std::vector<SceneConfig> GameSceneTable() {
  return {{ESceneType::SCENE_TUTORIAL, "scenes/Tutorial"},
          {ESceneType::SCENE_MENU, "scenes/Menu"},
          {ESceneType::SCENE_GAME, "scenes/Game"}};
}

void RegisterGameScenes() {
  Assets::RegisterScene("scenes/Menu", [](World& w) { BuildStandIn(w, "菜单 Menu", Color(0.16f, 0.22f, 0.33f)); });
  Assets::RegisterScene("scenes/Game", [](World& w) { BuildStandIn(w, "战斗 Battle", Color(0.2f, 0.3f, 0.18f)); });
  Assets::RegisterScene("scenes/Tutorial",
                        [](World& w) { BuildStandIn(w, "教程 Tutorial", Color(0.25f, 0.2f, 0.15f)); });
}
