/*
 * Puts a guide canvas over the menu and runs at most one authored tutorial on it. Create builds
 * the canvas, loads the lists and destroys the object again when Choose finds none due. After that
 * OnUpdate drives the current step: it polls the step until its IsDone is true, then releases it
 * and sets up the next. The end of the list is what moves the profile's counter.
 */
#include "app/tutorial/Menu/TutorialMenuController.h"

#include "app/framework/DataStore/CoreGameDataManager.h"
#include "app/framework/DataStore/MapModeDataManager.h"
#include "app/framework/MenuGuide.h"
#include "app/framework/Popup/PopupManager.h"
#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "app/tutorial/GuideArt.h"
#include "app/tutorial/GuideCanvas.h"
#include "app/tutorial/HighLightArena.h"
#include "app/tutorial/Menu/MenuTutorials.h"
#include "app/tutorial/ScreenAnchor.h"
#include "app/tutorial/TutorialTextHelpContain.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/UiBuilder.h"

namespace {
constexpr int kSortingOrder = 600;  // over the menu's popups and their dimming
}

// Children created later draw over earlier ones, so the order here is part of the layout:
// spotlight, full-screen button, bubble, hand.
TutorialMenuController& TutorialMenuController::Build(Engine::World& world) {
  Engine::GameObject& canvas = CreateGuideCanvas(world, "TutorialMenuController", kSortingOrder);
  auto& tutorial = canvas.AddComponent<TutorialMenuController>();
  tutorial.HighLight = &HighLightArena::Create(canvas);
  Engine::GameObject& tap = Engine::CreateUi(canvas, "TapToNext", Engine::UiBox::Fill());
  auto& catcher = Engine::AddImage(tap, LayoutSprite("art/ui/white.png"), Engine::Color(0, 0, 0, 0));
  tutorial.myButton = &tap.AddComponent<Engine::Button>();
  tutorial.myButton->targetGraphic = &catcher;
  tutorial.myButton->onClick.push_back([&tutorial] { tutorial.OnPlayerClickOnScreen(); });
  tutorial.TapHint = &Engine::CreateUi(tap, "Hint", Engine::UiBox::At({0.5f, 0}, {600, 40}, {0, 150}));
  Engine::AddText(*tutorial.TapHint, "点击继续  Tap to continue", 22, Engine::Color(1, 0.95f, 0.8f))
      .SetOutline(Engine::Color(0.1f, 0.07f, 0.04f), 2);
  tutorial.TapHint->SetActive(false);
  // Starts hidden, so the menu stays usable until an INTERACTIVE_SET step shows it. The hint is
  // its child and cannot be seen before that either.
  tap.SetActive(false);
  tutorial.Bubble = &TutorialTextHelpContain::Create(canvas, "Bubble", Engine::UiBox::At({0.5f, 0.5f}, {720, 120}));
  tutorial.Hand = &ScreenAnchor::Create(canvas, "Hand", GuideArt::TapHand, {92, 110}, {0.2f, 0.9f}, {8.4f, -14});
  return tutorial;
}

// When no tutorial is due, the object has already been passed to Destroy on return, so the
// reference is no sign that one is running.
TutorialMenuController& TutorialMenuController::Create(Engine::World& world) {
  TutorialMenuController& tutorial = Build(world);
  try {
    MenuTutorials authored = MenuTutorials::Load(Engine::Assets::ResolveFile(StepsFile));
    tutorial.TutorialLevel = std::move(authored.Tutorials);
    tutorial.Coins = authored.Coins;
  } catch (const std::exception& e) {
    // A failed load leaves TutorialLevel empty, so Choose returns false below and the canvas goes
    // away; the menu opens without a guide.
    Engine::Log::Error(std::string("the menu tutorials cannot start: ") + e.what());
  }
  if (!tutorial.Choose()) world.Destroy(tutorial.Object());
  return tutorial;
}

bool TutorialMenuController::ConditionToStartTutorail(int index) const {
  return CoreGameDataManager::InstanceExists() &&
         MenuTutorialNeeded(index, CoreGameDataManager::Instance()->DataModel());
}

// Uses Coins, which is why Create stores them before it calls Choose.
void TutorialMenuController::SetupStartTutorial(int index) {
  if (!CoreGameDataManager::InstanceExists() || !MapModeDataManager::InstanceExists()) return;
  ApplyMenuTutorialStart(index, CoreGameDataManager::Instance()->DataModel(),
                         MapModeDataManager::Instance()->DataModel().CurLevel, Coins);
}

bool TutorialMenuController::Choose() {
  if (!CoreGameDataManager::InstanceExists() || !MapModeDataManager::InstanceExists()) return false;
  const int index = CoreGameDataManager::Instance()->DataModel().IndexTutorialMenu;
  const int frontier = MapModeDataManager::Instance()->DataModel().CurLevel;
  for (TutorialMenuControllerByLevel& entry : TutorialLevel) {
    // The counter and the map have to agree: with the counter at 2, the entry must have Level 2
    // and the frontier must be 3.
    if (entry.Level != index || frontier != index + 1 || !ConditionToStartTutorail(index)) continue;
    SetupStartTutorial(index);
    // Moves the steps out of TutorialLevel, so a second call would find this entry empty. A
    // waiting step registers a callback holding its own address, so this vector must not grow or
    // be reordered afterwards.
    Tutorials = std::move(entry.Tutorial);
    break;
  }
  if (Tutorials.empty()) return false;
  Tutorials[0].SetUp(*this);
  isReady = true;
  return true;
}

void TutorialMenuController::OnPlayerClickOnScreen() { Bubble->OnDeAtive(); }

PopupBase* TutorialMenuController::TopPopup() const {
  return PopupManager::InstanceExists() ? PopupManager::Instance()->Top() : nullptr;
}

// One transition a frame: a step done in frame n is finished in n+1, when the next is set up, and
// that one first acts in n+2.
void TutorialMenuController::OnUpdate() {
  if (!isReady) return;
  TutorialMenuStep& step = Tutorials[static_cast<std::size_t>(curStepIndex)];
  if (!step.IsDone) {
    step.DoUpdate();
    return;
  }
  step.Finish();
  if (++curStepIndex < static_cast<int>(Tutorials.size())) {
    Tutorials[static_cast<std::size_t>(curStepIndex)].SetUp(*this);
    return;
  }
  Finish();
}

// Steps that never ran or were already finished hold no mark, so calling Finish on all of them
// resets only the button still lifted.
void TutorialMenuController::OnDisable() {
  for (TutorialMenuStep& step : Tutorials) step.Finish();
}

void TutorialMenuController::Finish() {
  // Cleared first, so a further OnUpdate cannot index past the last step.
  isReady = false;
  if (CoreGameDataManager::InstanceExists()) CoreGameDataManager::Instance()->ChangeTutorialDefault();
  Engine::World::Current().Destroy(Object());
}

void RegisterMenuTutorial() {
  MenuGuide::AttachTutorial = [](Engine::World& world) { TutorialMenuController::Create(world); };
  MenuGuide::TutorialRunning = [] { return TutorialMenuController::InstanceExists(); };
}
