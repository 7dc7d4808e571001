/*
 * Opens a scene built in code, reports popups to OnScreen and compares the JSON dump of the UI
 * with a full expected list. The scene and popups are opened from Play's start callback, so their
 * events are recorded before the first frame. The dump is written on frame 2 and read back after
 * the run. Rectangles in it are measured from the screen's top left, while the scene is laid out
 * with y up.
 */
#include <gtest/gtest.h>

#include "platform/engine/Assets.h"
#include "platform/engine/headless/OnScreen.h"
#include "platform/engine/headless/SceneByName.h"
#include "tests/platform/engine/headless/ScriptedGame.h"

using namespace Engine;

namespace {

using UiDumpTest = ScriptedGame;

// Stands for a popup of the game's popup framework, which reports to OnScreen.
class Popup : public Component {};

void BuildDumpScene(World& world) {
  GameObject& canvas = ScriptedGame::MakeCanvas(world);
  GameObject& panel = CreateUi(canvas, "Panel", UiBox::At({0.5f, 0.5f}, {200, 100}));
  AddImage(panel, nullptr);
  // Anchored to the panel's top left corner, (100, 200) with y up, so its centre is (150, 170).
  // Its top edge is at 190, which the dump gives as 300 - 190 = 110.
  ScriptedGame::AddButton(panel, "Ok", "<color=#FF0000>OK</color>", UiBox::At({0, 1}, {80, 40}, {50, -30}));
  ScriptedGame::AddButton(panel, "Off", "", UiBox::At({1, 0}, {60, 30}, {-40, 20})).interactable = false;
  GameObject& passive = CreateUi(canvas, "Passive", UiBox::At({0.5f, 0.1f}, {100, 20}));
  // Because of this flag the button below is dumped as not interactable, though still enabled.
  passive.AddComponent<CanvasGroup>().blocksRaycasts = false;
  passive.AddComponent<Button>();
  // Not shown: inactive, faded out, off the screen.
  CreateUi(canvas, "Hidden", UiBox::Fill()).SetActive(false);
  GameObject& faded = CreateUi(canvas, "Faded", UiBox::Fill());
  faded.AddComponent<CanvasGroup>().alpha = 0;
  AddText(CreateUi(faded, "Label", UiBox::Fill()), "gone", 20);
  // Its centre is at x 200 + 1000, far beyond the 400-pixel screen.
  CreateUi(canvas, "Away", UiBox::At({0.5f, 0.5f}, {50, 50}, {1000, 0}));
}

// The two flags are separate: the disabled Off button is interactable but not enabled, and its
// label is neither.
nlohmann::json Element(const std::string& path, const std::string& text, float x, float y, float w, float h,
                       bool interactable, bool enabled) {
  return {{"path", path},
          {"text", text},
          {"rect", {{"x", x}, {"y", y}, {"w", w}, {"h", h}}},
          {"interactable", interactable},
          {"enabled", enabled}};
}

TEST_F(UiDumpTest, ListsTheShownElementsWithPathsTextsTopLeftRectanglesAndFlags) {
  Assets::RegisterScene("scenes/DumpTest", BuildDumpScene);
  std::vector<Popup*> open;
  auto openScene = [&] {
    OpenSceneNow(SceneAddressOf("dumptest"));
    // Looked up afresh, since the popups belong on the canvas of the scene just opened and not on
    // the one SetUp made.
    GameObject& root = *game->GetWorld().Find("Canvas");
    for (const char* name : {"CONFIRM", "SETTING", "SHOP"}) {
      open.push_back(&CreateUi(root, std::string(name) + "Popup", UiBox::Fill()).AddComponent<Popup>());
      OnScreen::PopupOpened(*open.back(), name);
    }
    // Only the report is made and the object stays. SETTING therefore leaves the dump's popups but
    // remains among its elements.
    OnScreen::PopupClosed(*open[1]);
  };

  RunOptions options;
  options.dumps = {{2, (dir / "dump.json").string()}};
  ASSERT_EQ(Play("", options, openScene), 0);
  EXPECT_EQ(game->FrameNumber(), 2) << "the run ends with its last dump";

  std::ifstream in(dir / "dump.json");
  const auto dump = nlohmann::json::parse(in);
  EXPECT_EQ(dump["scene"], "scenes/DumpTest");
  const nlohmann::json popupsExpected = {{{"name", "SHOP"}, {"path", "Canvas/SHOPPopup"}},
                                         {{"name", "CONFIRM"}, {"path", "Canvas/CONFIRMPopup"}}};
  EXPECT_EQ(dump["popups"], popupsExpected) << "the top first";
  // The panel's centre is the screen's; the 300-pixel screen puts y up at 300 - y.
  const nlohmann::json expected = {
      Element("Canvas", "", 0, 0, 400, 300, false, true),
      Element("Canvas/Panel", "", 100, 100, 200, 100, false, true),
      Element("Canvas/Panel/Ok", "", 110, 110, 80, 40, true, true),
      Element("Canvas/Panel/Ok/Label", "OK", 110, 110, 80, 40, false, true),
      Element("Canvas/Panel/Off", "", 230, 165, 60, 30, true, false),
      Element("Canvas/Panel/Off/Label", "", 230, 165, 60, 30, false, false),
      Element("Canvas/Passive", "", 150, 260, 100, 20, false, true),
      Element("Canvas/CONFIRMPopup", "", 0, 0, 400, 300, false, true),
      Element("Canvas/SETTINGPopup", "", 0, 0, 400, 300, false, true),
      Element("Canvas/SHOPPopup", "", 0, 0, 400, 300, false, true),
  };
  // Array order counts in this comparison: parents come before their children, and siblings in the
  // order they were created.
  EXPECT_EQ(dump["elements"], expected);

  const auto scenes = EventsOf("scene_loaded");
  ASSERT_EQ(scenes.size(), 1u);
  EXPECT_EQ(scenes[0]["scene"], "scenes/DumpTest");
  EXPECT_EQ(scenes[0]["frame"], 0) << "before the first frame";
  EXPECT_EQ(EventsOf("popup_opened").size(), 3u);
  const auto closed = EventsOf("popup_closed");
  ASSERT_EQ(closed.size(), 1u);
  EXPECT_EQ(closed[0]["popup"], "SETTING");
  EXPECT_EQ(closed[0]["path"], "Canvas/SETTINGPopup");
}

}  // namespace
