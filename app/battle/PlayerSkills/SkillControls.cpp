/*
 * Builds the root for the skill buttons, the ground marker for aiming and one edge glow per
 * colour, and wires them into a single controller. The root starts without buttons; the controller
 * adds them on its first frame, so its fields must be filled in before that.
 */
#include "app/battle/PlayerSkills/SkillControls.h"

#include "app/battle/PlayerSkills/SkillButtonLook.h"
#include "app/battle/PlayerSkills/UltiGUIController.h"
#include "app/battle/PlayerSkills/UltiGUIDetect.h"
#include "app/framework/GuideMarks.h"
#include "platform/engine/ui/UiBuilder.h"

using namespace Engine;

void CreateSkillControls(GameObject& canvas, InputGestureManager& input) {
  GameObject& root = CreateUi(canvas, "PlayerSkills", UiBox::At({1, 0}, {340, 110}, {-170, 64}));
  auto& controller = root.AddComponent<UltiGUIController>();
  controller.Buttons = &root;
  GuideMarks::Place(root, HighLightMarkType::SKILL_GROUPE, {420, 180}, {360, 130});
  controller.UltiGUI = &CreateRangeMarker(World::Current());
  // The stored callback may outlive the gesture manager, so it holds a checked reference.
  Ref<InputGestureManager> routing(&input);
  controller.SetCameraDrag = [routing](bool on) {
    if (!routing) return;
    if (on)
      routing->DoActive();
    else
      routing->DoDeActive();
  };
  // By IndexUIFxSkill: the war drums, the forced march, the gold rush, the storm, the fire, the quake.
  for (const Color c : {Color(1.0f, 0.35f, 0.2f), Color(0.3f, 0.9f, 1.0f), Color(1.0f, 0.85f, 0.2f),
                        Color(0.55f, 0.7f, 1.0f), Color(1.0f, 0.45f, 0.1f), Color(0.75f, 0.55f, 0.3f)})
    controller.FxSkill.push_back(&BuildSkillFx(canvas, c));
}
