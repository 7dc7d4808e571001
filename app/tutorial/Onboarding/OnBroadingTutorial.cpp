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

std::vector<OnbroadingTutorialLevel> ReadSteps() {
  for (const std::string& root : Engine::ContentRoots()) {
    const std::string path = root + "/" + OnBroadingTutorial::StepsFile;
    if (const auto text = Engine::ReadFile(path)) return ParseOnboardings(*text, path);
  }
  throw std::runtime_error(OnBroadingTutorial::StepsFile + ": not in the content");
}

}  // namespace

OnBroadingTutorial& OnBroadingTutorial::Create(Engine::World& world, TutorialBattle& battle) {
  Engine::GameObject& canvas = CreateGuideCanvas(world, "OnBroadingTutorial");
  auto& tutorial = canvas.AddComponent<OnBroadingTutorial>();
  tutorial.Battle = &battle;
  tutorial.HighLight = &HighLightArena::Create(canvas);
  Engine::GameObject& tap = Engine::CreateUi(canvas, "TapToNext", Engine::UiBox::Fill());
  auto& catcher = Engine::AddImage(tap, LayoutSprite("art/ui/white.png"), Engine::Color(0, 0, 0, 0));
  tutorial.Button = &tap.AddComponent<Engine::Button>();
  tutorial.Button->targetGraphic = &catcher;
  tutorial.Button->onClick.push_back([&tutorial] { tutorial.OnButtonTap(); });
  tap.SetActive(false);
  // Under the wave display, clear of the HUD's corners.
  tutorial.Bubble =
      &TutorialTextHelpContain::Create(canvas, "Bubble", {{0.5f, 1}, {0.5f, 1}, {720, 120}, {0, -196}, {0.5f, 1}});
  tutorial.HandTap = &ScreenAnchor::Create(canvas, "Hand", GuideArt::Hand, {80, 100}, {0.36f, 0}, {0, 14});
  try {
    tutorial.ArrTutorialOnbroading = ReadSteps();
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("onboarding: ") + e.what());
  }
  return tutorial;
}

void OnBroadingTutorial::OnButtonTap() { Bubble->OnDeAtive(); }

void OnBroadingTutorial::OnFirstFrame() {
  CurTime = Engine::Time::UnscaledElapsed();
  level = IndexTest;
  CoreGameDataManager* profile = CoreGameDataManager::Instance();
  if (GameManager::InstanceExists()) {
    level = GameManager::Instance()->CurLevel;
    if (profile) indexOnboarding = profile->DataModel().IndexOnBoarding;
  }
  const auto entry = ChooseOnboarding(ArrTutorialOnbroading, level, indexOnboarding);
  if (!entry) {
    Engine::World::Current().Destroy(Object());
    return;
  }
  entryIndex_ = entry->Index;
  // Quitting half way leaves the counter here, so the same steps run next time.
  if (profile) {
    profile->DataModel().IndexOnBoarding = entry->Index;
    profile->Save();
  }
  for (const OnboardingStepData& step : entry->Tutorial) listTutorial.emplace_back(step);
  if (listTutorial.empty()) return Finish();
  listTutorial[0].SetUp(*this);
}

void OnBroadingTutorial::OnUpdate() {
  const double now = Engine::Time::UnscaledElapsed();
  const float realDelta = static_cast<float>(now - CurTime);
  CurTime = now;
  if (FollowSite)
    if (const auto site = Battle->FreeSite()) HighLight->MoveTo(*site);
  if (!isPlaying) isPlaying = Battle->IsPlaying();
  if (!isPlaying || listTutorial.empty()) return;
  OnbroadingTutorialStep& step = listTutorial[curIndex];
  if (!step.IsDone()) {
    step.OnUpdate(realDelta);
    return;
  }
  step.Finish();
  if (++curIndex < static_cast<int>(listTutorial.size())) {
    listTutorial[curIndex].SetUp(*this);
    return;
  }
  Finish();
}

void OnBroadingTutorial::OnDestroy() {
  for (OnbroadingTutorialStep& step : listTutorial) step.Finish();
  Singleton::OnDestroy();
}

void OnBroadingTutorial::Finish() {
  if (CoreGameDataManager* profile = CoreGameDataManager::Instance()) profile->SetOnboarding();
  Engine::World::Current().Destroy(Object());
}
