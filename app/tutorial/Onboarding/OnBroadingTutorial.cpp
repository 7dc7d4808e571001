/*
 * Runs the onboarding over a battle. Create builds the guide's pieces and reads the authored
 * lists; the first frame picks the list for this level and the profile's counter, or removes the
 * object. OnUpdate then keeps the spotlight and bubble in place and, once the battle has started,
 * takes the steps one after another. It measures real time, so steps go on while the game's time
 * is stopped. The last step's end advances the counter, and OnDestroy releases whatever steps
 * still hold.
 */
#include "app/tutorial/Onboarding/OnBroadingTutorial.h"

#include <stdexcept>

#include "app/framework/DataStore/CoreGameDataManager.h"
#include "app/framework/GameManager.h"
#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "app/tutorial/GuideArt.h"
#include "app/tutorial/GuideCanvas.h"
#include "app/tutorial/HighLightArena.h"
#include "app/tutorial/ScreenAnchor.h"
#include "app/tutorial/TutorialTextHelpContain.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/StandardLoaders.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/UiBuilder.h"

namespace {

// The bubble's top, in canvas units from the top of the screen: under the wave display and the
// order and skill banner; over the troop row when the spotlight frames something up there.
constexpr float kBubbleHigh = -216;
constexpr float kBubbleLow = -404;

// The first content root that has the file wins; later roots are neither merged nor tried when its
// text fails to parse.
OnboardingFile ReadSteps() {
  for (const std::string& root : Engine::ContentRoots()) {
    const std::string path = root + "/" + OnBroadingTutorial::StepsFile;
    if (const auto text = Engine::ReadFile(path)) return ParseOnboardings(*text, path);
  }
  throw std::runtime_error(OnBroadingTutorial::StepsFile + ": not in the content");
}

// A clear full-screen image that catches touches while it is shown.
Engine::GameObject& TouchCatcher(Engine::GameObject& canvas, const char* name) {
  Engine::GameObject& catcher = Engine::CreateUi(canvas, name, Engine::UiBox::Fill());
  Engine::AddImage(catcher, LayoutSprite("art/ui/white.png"), Engine::Color(0, 0, 0, 0));
  catcher.SetActive(false);
  return catcher;
}

}  // namespace

// Keeps a pointer to the battle, so the battle has to outlive this object.
OnBroadingTutorial& OnBroadingTutorial::Create(Engine::World& world, TutorialBattle& battle) {
  Engine::GameObject& canvas = CreateGuideCanvas(world, "OnBroadingTutorial");
  auto& tutorial = canvas.AddComponent<OnBroadingTutorial>();
  tutorial.Battle = &battle;
  // Drawn in this order: the blocker, the spotlight, a lifted button, the tap catcher, the
  // bubble, the hand.
  tutorial.BlockRaycastIMG = &TouchCatcher(canvas, "BlockRaycast");
  tutorial.HighLight = &HighLightArena::Create(canvas);
  Engine::GameObject& tap = TouchCatcher(canvas, "TapToNext");
  tutorial.Button = &tap.AddComponent<Engine::Button>();
  tutorial.Button->targetGraphic = tap.GetComponent<Engine::Image>();
  tutorial.Button->onClick.push_back([&tutorial] { tutorial.OnButtonTap(); });
  tutorial.Bubble = &TutorialTextHelpContain::Create(canvas, "Bubble",
                                                     {{0.5f, 1}, {0.5f, 1}, {720, 120}, {0, kBubbleHigh}, {0.5f, 1}});
  tutorial.HandTap = &ScreenAnchor::Create(canvas, "Hand", GuideArt::Hand, {80, 100}, {0.36f, 0}, {0, 14});
  try {
    // The whole file is parsed before anything is stored. On an error both lists stay empty, and
    // the first frame then finds no entry and removes the guide.
    OnboardingFile file = ReadSteps();
    tutorial.ArrTutorialOnbroading = std::move(file.Onboardings);
    tutorial.Analytic = std::move(file.Analytic);
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("onboarding: ") + e.what());
  }
  return tutorial;
}

void OnBroadingTutorial::OnButtonTap() { Bubble->OnDeAtive(); }

void OnBroadingTutorial::Report(AnalyticType type, const std::string& key) const {
  if (type == AnalyticType::ONBOARD && LogOnBoard) LogOnBoard(key);
  if (type == AnalyticType::TUTORIAL && LogTutorial) LogTutorial(key);
}

int OnBroadingTutorial::LiftIndex() const { return HighLight->Object().GetTransform().SiblingIndex() + 1; }

void OnBroadingTutorial::OnFirstFrame() {
  // Starts the clock here, so the first update's delta doesn't include all the time since the
  // application started.
  CurTime = Engine::Time::UnscaledElapsed();
  // Without a game manager the level is IndexTest and the counter stays 0, whatever the profile
  // holds.
  level = IndexTest;
  CoreGameDataManager* profile = CoreGameDataManager::Instance();
  if (GameManager::InstanceExists()) {
    level = GameManager::Instance()->CurLevel;
    if (profile) indexOnboarding = profile->DataModel().IndexOnBoarding;
  }
  const auto entry = ChooseOnboarding(ArrTutorialOnbroading, level, indexOnboarding);
  if (!entry) {
    // Leaves by Destroy and not by Finish, so the profile's counter doesn't move for a level that
    // has no steps due.
    Engine::World::Current().Destroy(Object());
    return;
  }
  // Quitting half way leaves the counter here, so the same steps run next time.
  if (profile) {
    // The counter may jump ahead: with 1 stored and an entry of Index 3, 3 is saved, and the entry
    // still passes the Index >= counter test next time.
    profile->DataModel().IndexOnBoarding = entry->Index;
    profile->Save();
  }
  // All steps are added before the first SetUp, since a growing vector would move a step that is
  // already set up.
  for (const OnboardingStepData& step : entry->Tutorial) listTutorial.emplace_back(step);
  if (!listTutorial.empty()) listTutorial[0].SetUp(*this);
  // Heard also after the steps have finished and this has gone: it holds copies only.
  if (const auto key = EndOfBattleKey(Analytic, level))
    Battle->ListenGameOver([key = *key] {
      if (LogOnBoard) LogOnBoard(key);
    });
  // An empty list finishes at once, but only after the game-over listener is in place, so the
  // battle's end is still reported.
  if (listTutorial.empty()) Finish();
}

void OnBroadingTutorial::OnUpdate() {
  const double now = Engine::Time::UnscaledElapsed();
  const float realDelta = static_cast<float>(now - CurTime);
  CurTime = now;
  // Done before PlaceBubble, which reads the spotlight's rectangle. When Follow gives no point,
  // the spotlight stays where it was.
  if (Follow)
    if (const auto point = Follow()) HighLight->MoveTo(*point);
  PlaceBubble();
  // Asked until it is true once and then kept, so a later pause or the end of the battle doesn't
  // hold the steps back.
  if (!isPlaying) isPlaying = Battle->IsPlaying();
  if (!isPlaying || listTutorial.empty()) return;
  OnbroadingTutorialStep& step = listTutorial[curIndex];
  if (!step.IsDone()) {
    step.OnUpdate(realDelta);
    return;
  }
  // The finished step lets go before the next is set up, so two steps never hold the guide's
  // pieces together.
  step.Finish();
  if (++curIndex < static_cast<int>(listTutorial.size())) {
    listTutorial[curIndex].SetUp(*this);
    return;
  }
  Finish();
}

// Tests the overlap at the high place even while the bubble stands low. Testing its current place
// would make it flicker: once low it would no longer overlap, go back up, and overlap again.
void OnBroadingTutorial::PlaceBubble() {
  Engine::RectTransform* bubble = Bubble ? Bubble->rect : nullptr;
  if (!bubble || !HighLight || !HighLight->myRect) return;
  const Engine::Vector2 at = bubble->AnchoredPosition();
  // Standing low, this is -216 + 404 = 188, the way back up; standing high, it is 0.
  const float high = kBubbleHigh - at.y;  // from where it stands now to its high place
  const Engine::Rect now = bubble->CanvasRect(), lit = HighLight->myRect->CanvasRect();
  const Engine::Rect highRect(now.x, now.y + high, now.width, now.height);
  // A hidden or zero-width spotlight covers nothing, and edges that merely touch don't count as
  // overlap.
  const bool covers = HighLight->Object().ActiveInHierarchy() && lit.width > 0 && highRect.x < lit.xMax() &&
                      lit.x < highRect.xMax() && highRect.y < lit.yMax() && lit.y < highRect.yMax();
  bubble->SetAnchoredPosition({at.x, covers ? kBubbleLow : kBubbleHigh});
}

// Runs after a normal Finish too. The base call is needed because this override replaces the
// Singleton's own cleanup.
void OnBroadingTutorial::OnDestroy() {
  for (OnbroadingTutorialStep& step : listTutorial) step.Finish();
  Singleton::OnDestroy();
}

void OnBroadingTutorial::Finish() {
  if (CoreGameDataManager* profile = CoreGameDataManager::Instance()) profile->SetOnboarding();
  Engine::World::Current().Destroy(Object());
}
