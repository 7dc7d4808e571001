/*
 * Assembles two pieces of skill interface from code: the round skill button and the coloured glow
 * along the screen's edges. BuildSkillButton creates the child pictures and texts and stores
 * pointers to them in the UtilButton it returns, so that the button can change them later.
 * BuildSkillFx returns its overlay hidden, and the caller switches it on.
 */
#include "app/battle/PlayerSkills/SkillButtonLook.h"

#include "app/battle/PlayerSkills/UtilDrag.h"
#include "app/battle/Toasts/NoticeStyle.h"
#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "platform/engine/ui/UiBuilder.h"

using namespace Engine;

UtilButton& BuildSkillButton(GameObject& parent, bool drag, Vector2 position) {
  GameObject& root = CreateUi(parent, drag ? "SkillDrag" : "SkillPress", UiBox::At({0.5f, 0.5f}, {100, 100}, position));
  // Both branches yield a UtilButton reference, so the rest of the setup is shared by the two
  // kinds.
  UtilButton& button = drag ? root.AddComponent<UtilDrag>() : root.AddComponent<UtilButton>();
  button.imgActive = &NoticeStyle::Picture(root, "Glow", UiBox::At({0.5f, 0.5f}, {124, 124}), "art/ui/circle.png",
                                           Color(1.0f, 0.8f, 0.3f, 0.55f));
  button.imgActive->Object().SetActive(false);
  Image& slot = AddImage(CreateUi(root, "Slot", UiBox::Fill()), LayoutSprite("art/ui/frame-slot.png"));
  // Created without a picture; preserveAspect keeps the proportions of one set later.
  button.Icon = &NoticeStyle::Picture(root, "Icon", UiBox::At({0.5f, 0.5f}, {78, 78}), nullptr);
  button.Icon->preserveAspect = true;
  button.FillCoolDown = &NoticeStyle::Picture(root, "CoolDown", UiBox::At({0.5f, 0.5f}, {80, 80}), "art/ui/circle.png",
                                              Color(0.02f, 0.03f, 0.06f, 0.68f));
  // A radial fill lets the dark disc cover a part of the icon as a sector; it starts hidden, as
  // does the seconds text.
  button.FillCoolDown->type = Image::Type::Filled;
  button.FillCoolDown->fillMethod = Image::FillMethod::Radial360;
  button.FillCoolDown->fillOrigin = 2;
  button.FillCoolDown->Object().SetActive(false);
  button.txtCoolDown = &NoticeStyle::OutlinedText(root, "Seconds", UiBox::At({0.5f, 0.5f}, {80, 60}), "", 40);
  button.txtCoolDown->Object().SetActive(false);
  GameObject& badge = CreateUi(root, "Charges", UiBox::At({1, 0}, {36, 36}, {-12, 12}));
  // The badge takes no raycasts, so it does not catch presses meant for the slot beneath it.
  AddImage(badge, LayoutSprite("art/ui/circle.png"), Color(0.12f, 0.3f, 0.75f)).raycastTarget = false;
  button.txtAmount = &NoticeStyle::OutlinedText(badge, "Amount", UiBox::Fill(), "", 22);
  if (drag) {
    // The aim mark: this one is dragged onto the field.
    NoticeStyle::Picture(root, "Aim", UiBox::At({0, 1}, {30, 30}, {14, -14}), "art/ui/circle.png",
                         Color(1.0f, 0.55f, 0.2f));
    NoticeStyle::OutlinedText(root, "AimMark", UiBox::At({0, 1}, {30, 30}, {14, -14}), "+", 24);
  }
  auto& press = root.AddComponent<Button>();
  press.targetGraphic = &slot;
  button.myButton = &press;
  return button;
}

GameObject& BuildSkillFx(GameObject& canvas, Color color) {
  GameObject& fx = CreateUi(canvas, "SkillFx", UiBox::Fill());
  // The overlay spans its whole parent, so without this it could keep touches from the interface
  // under it.
  fx.AddComponent<CanvasGroup>().blocksRaycasts = false;
  // Only the red, green and blue of the given colour are used; its alpha is replaced here.
  const Color edge(color.r, color.g, color.b, 0.28f);
  const Color inner(color.r, color.g, color.b, 0.12f);
  // Two bands along each edge, the outer stronger, so the glow fades inwards.
  const float outer = 10, wide = 26;
  // The rows are top, bottom, left and right. The anchors stretch a band along its edge, size
  // picks the axis of its thickness, and the pivot on the edge makes it grow inwards: {0, 1} * 26
  // is a band of full width and 26 high.
  for (const auto& [anchorMin, anchorMax, size, pivot] :
       {std::tuple{Vector2{0, 1}, Vector2{1, 1}, Vector2{0, 1}, Vector2{0.5f, 1}},
        std::tuple{Vector2{0, 0}, Vector2{1, 0}, Vector2{0, 1}, Vector2{0.5f, 0}},
        std::tuple{Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 0}, Vector2{0, 0.5f}},
        std::tuple{Vector2{1, 0}, Vector2{1, 1}, Vector2{1, 0}, Vector2{1, 0.5f}}}) {
    NoticeStyle::Picture(fx, "Band", {anchorMin, anchorMax, size * wide, {0, 0}, pivot}, nullptr, inner);
    NoticeStyle::Picture(fx, "Edge", {anchorMin, anchorMax, size * outer, {0, 0}, pivot}, nullptr, edge);
  }
  fx.SetActive(false);
  return fx;
}
