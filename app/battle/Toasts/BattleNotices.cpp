/*
 * Registers, builds and runs the battle's notices by passing each step on to the parts that do the
 * work. Registration has to come before creation, because creating the toasts loads the gold text
 * template by its address. The per-frame functions look up each singleton again and skip it when
 * it does not exist.
 */
#include "app/battle/Toasts/BattleNotices.h"

#include "app/battle/PlayerSkills/SkillControls.h"
#include "app/battle/Quests/QuestPanel.h"
#include "app/battle/Toasts/BattleToasts.h"
#include "app/battle/Toasts/FloatingTexts.h"
#include "app/battle/Toasts/ToastWarning.h"
#include "app/battle/Waves/NextWaveGUI.h"
#include "app/battle/Waves/WaveDisplay.h"
#include "platform/engine/ui/UiBuilder.h"
#include "simulation/schema/GameSchema.h"

namespace {
constexpr int kSortingOrder = 20;  // above the HUD's canvas, below the popups'
}  // namespace

void RegisterBattleNotices() {
  RegisterBattleToastTemplates();
  RegisterWaveTemplates();
  RegisterQuestTemplates();
}

void CreateBattleNotices(Engine::World& world, InputGestureManager& input) {
  Engine::GameObject& canvas =
      Engine::CreateCanvas(world.CreateObject("BattleNotices"), {1280, 720}, 0.5f, kSortingOrder);
  // The order of creation is the order of the children on the canvas: the toasts come last, after
  // the panels and skill buttons.
  CreateQuestPanel(canvas);
  CreateWaveDisplay(canvas);
  CreateSkillControls(canvas, input);
  CreateBattleToasts(canvas);
}

void UpdateBattleNotices(Sim::Frame& latest) {
  const Sim::GameController& game = Sim::GlobalGameController(latest);
  if (ToastWarning::InstanceExists()) ToastWarning::Instance()->DoUpdate(game);
  if (NextWaveGUI::InstanceExists()) NextWaveGUI::Instance()->DoUpdate(game, latest);
}

void LateUpdateBattleNotices() {
  if (FloatingTexts::InstanceExists()) FloatingTexts::Instance()->DoLateUpdate();
}

void ShowLevelBanner() {
  if (ToastWarning::InstanceExists()) ToastWarning::Instance()->MessageMapMode();
}
