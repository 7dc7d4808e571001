/*
 * Builds the settings popup's object tree in code and registers it. BuildSetting creates the panel
 * and stores the parts that SettingPopup works with in its fields, using VolumeRow for the two
 * sliders. The buttons call straight back into the popup. RegisterSettingPopup ties the builder to
 * the address that the popup rows name.
 */
#include "app/battle/Settings/SettingPopup.h"
#include "app/framework/Popup/PopupLayout.h"
#include "app/framework/Popup/PopupRows.h"
#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "platform/engine/Assets.h"
#include "platform/engine/ui/UiBuilder.h"

using namespace Engine;
using namespace PopupLayout;

namespace {

// One volume: its icon, its name, the slider and the value it stands at.
Slider& VolumeRow(GameObject& parent, const char* name, const char* icon, float y, Text*& value) {
  // The row hands back two things: the slider as the result and its value text through the
  // reference parameter, so one call fills both of the popup's fields.
  GameObject& row = CreateUi(parent, name, UiBox::At({0.5f, 0.5f}, {560, 80}, {0, y}));
  AddImage(CreateUi(row, "Icon", UiBox::At({0, 0.5f}, {72, 72}, {36, 0})), LayoutSprite(icon)).preserveAspect = true;
  Label(row, "Name", name, UiBox::At({0, 0.5f}, {130, 40}, {150, 18}), 26, kInk, true).alignment =
      TextAnchor::MiddleLeft;
  ControlLook look{LayoutSprite("art/ui/slider-track.png"),
                   LayoutSprite("art/ui/slider-fill.png"),
                   LayoutSprite("art/ui/slider-handle.png"),
                   {44, 44}};
  Slider& slider = CreateSlider(row, "Slider", UiBox::At({0, 0.5f}, {330, 26}, {250, -16}), look);
  // The text only holds a place until ShowVolumes writes the real percentage.
  value = &Label(row, "Value", "100%", UiBox::At({1, 0.5f}, {90, 40}, {-40, -16}), 26, kGoldInk, true);
  return slider;
}

void BuildSetting(GameObject& root) {
  auto& popup = Root<SettingPopup>(root);
  GameObject& panel = Panel(root, "Settings", {660, 560});
  popup.Frame = panel.GetComponent<RectTransform>();
  // The volume rows and the version share this parent, so the popup can shift them together by
  // moving one transform.
  GameObject& top = CreateUi(panel, "TopContain", UiBox::At({0.5f, 0.5f}, {620, 300}, {0, 70}));
  popup.TopContain = top.GetComponent<RectTransform>();
  // The row centres lie 100 apart and each row is 80 high, which leaves a gap of 20.
  popup.MusicFill = &VolumeRow(top, "Music", "art/icons/music.png", 80, popup.MusicValueTxt);
  popup.SoundFill = &VolumeRow(top, "Sound", "art/icons/sound.png", -20, popup.SoundValueTxt);
  Label(top, "Version", "Version", UiBox::At({0.5f, 0.5f}, {200, 30}, {-60, -110}), 22, Color(0.7f, 0.72f, 0.78f));
  // Kept apart from the fixed word beside it, because ShowPopup replaces this whole text with the
  // version number.
  popup.VersionTxt =
      &Label(top, "VersionNumber", "", UiBox::At({0.5f, 0.5f}, {200, 30}, {40, -110}), 22, Color(0.7f, 0.72f, 0.78f));
  // Both battle buttons hang under this object, so switching it off in the menu hides them
  // together. They are 260 wide and 290 apart, leaving 30 between them.
  popup.InGame = &CreateUi(panel, "InGame", UiBox::At({0.5f, 0.5f}, {620, 120}, {0, -180}));
  // The click handlers hold the popup by reference, so the popup must live at least as long as its
  // buttons.
  AddButton(
      *popup.InGame, "Home", "Leave", "art/ui/button-red.png", UiBox::At({0.5f, 0.5f}, {260, 92}, {-145, 0}),
      [&popup] { popup.Home(); }, "art/icons/home.png");
  AddButton(
      *popup.InGame, "PlayAgain", "Restart", "art/ui/button-blue.png", UiBox::At({0.5f, 0.5f}, {260, 92}, {145, 0}),
      [&popup] { popup.PlayAgain(); }, "art/icons/retry.png");
  AddClose(panel, [&popup] { popup.ClosePopup(); });
}

}  // namespace

void RegisterSettingPopup() {
  Assets::RegisterTemplate(kSettingPopupAddress, BuildSetting);
  // Only the menu's table gets its row here; the battle's table has to take it from
  // SettingPopupRows.
  AddPopupRows(PopupScene::Menu, SettingPopupRows());
}

std::vector<PUConfig> SettingPopupRows() { return {{PUType::SETTING, kSettingPopupAddress, 8}}; }
