/*
 * Fills the skill row on the controller's first frame. It matches each skill taken along with its
 * record in the player's profile, builds a button where charges remain and hands it the
 * controller, through which the button later reaches the effects and the aim marker. The whole row
 * is hidden at game over.
 */
#include "app/battle/PlayerSkills/UltiGUIController.h"

#include "app/battle/GameFrontController.h"
#include "app/battle/PlayerSkills/SkillButtonLook.h"
#include "app/battle/PlayerSkills/UtilButton.h"
#include "app/framework/DataStore/CoreGameDataManager.h"
#include "app/framework/GameManager.h"
#include "app/progression/SkillDraw.h"

void UltiGUIController::OnFirstFrame() {
  // The battle is over: no skill is left to cast, so the buttons leave the result alone.
  if (GameFrontController::InstanceExists() && Buttons) {
    Engine::Ref<Engine::GameObject> buttons(Buttons);
    GameFrontController::Instance()->OnGameOver.push_back([buttons] {
      if (buttons.Exists()) buttons->SetActive(false);
    });
  }
  if (!GameManager::InstanceExists() || !CoreGameDataManager::InstanceExists() || !Buttons) return;
  const GameManager& game = *GameManager::Instance();
  const auto& records = CoreGameDataManager::Instance()->DataModel().UltiStat;
  // Starting with nulls keeps UltiButtons aligned with game.Skills when a slot is skipped.
  UltiButtons.assign(game.Skills.size(), nullptr);
  // The buttons stand in a row, the first slot on the left.
  const float left = -kButtonSpacing * static_cast<float>(game.Skills.size() - 1) / 2;
  // Three skills give left = -106, so the slots stand at -106, 0 and 106; a skipped one leaves its
  // gap.
  for (std::size_t i = 0; i < game.Skills.size(); ++i) {
    const SkillContain& skill = game.Skills[i];
    const int indexSkill = Progression::GetIndexBySkill(game.SkillConfig, skill);
    if (indexSkill < 0 || static_cast<std::size_t>(indexSkill) >= records.size() ||
        records[static_cast<std::size_t>(indexSkill)].Amount <= 0)
      continue;
    UtilButton& button = BuildSkillButton(*Buttons, skill.TypeUsing == TypeUsingSkill::DRAG,
                                          {left + kButtonSpacing * static_cast<float>(i), 0});
    button.Init(*this, skill, indexSkill);
    UltiButtons[i] = &button;
  }
}
