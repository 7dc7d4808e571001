/*
 * Shows the force-update popup through a real popup manager, clicks its button and reads from the
 * log which link would have been opened. The settings file supplies the link, and the popup kinds
 * and layers must be set up before the popup can be shown.
 */
#include "app/services/ForceUpdatePopup.h"

#include <cstring>

#include "app/framework/Popup/PopupManager.h"
#include "app/services/ServicePopups.h"
#include "platform/engine/ui/Button.h"
#include "tests/app/framework/PopupLayers.h"
#include "tests/app/services/ServicesFixture.h"

namespace {
constexpr const char* kStore = "https://example.org/fortline";
// The log text that comes before the link; whatever follows it is taken as the opened address.
constexpr const char* kHeadlessOpen = "url opener (headless, not opened): ";
}  // namespace

class ForceUpdatePopupTest : public ServicesTest {};

TEST_F(ForceUpdatePopupTest, ItsButtonOpensTheListedStoreLinkOnly) {
  // Two links are listed, so opening the wrong one, or both, would show up in the result.
  Write(Services::ServiceSettings::kFileName,
        std::string(R"({"links":{"store":")") + kStore + R"(","help":"https://example.org/help"}})");
  Start<>();
  RegisterServicePopups();
  auto& manager = game->GetWorld().CreateObject("Popups").AddComponent<PopupManager>();
  Attach(manager, BuildLayers(game->GetWorld()));
  manager.puConfigs.configs = ServicePopupRows();
  auto shown = manager.ShowPopup<ForceUpdatePopup>(PUType::FORCE_UPDATE, ParentType::PU);
  FramesUntil([&] { return shown.IsDone(); });
  ASSERT_TRUE(shown.Succeeded() && shown.Result());

  // Headless, the opener only logs what it would open.
  std::vector<std::string> opened;
  Engine::Log::SetListener([&](Engine::LogLevel, const std::string& line) {
    if (const auto at = line.find(kHeadlessOpen); at != std::string::npos) {
      opened.push_back(line.substr(at + std::strlen(kHeadlessOpen)));
    }
  });
  const auto buttons = shown.Result()->Object().GetComponentsInChildren<Engine::Button>();
  // With exactly one button, front() can't pick the wrong one.
  ASSERT_EQ(buttons.size(), 1u);
  buttons.front()->Click();
  // The listener refers to a local vector, so it is removed before that vector goes away.
  Engine::Log::SetListener({});
  EXPECT_EQ(opened, std::vector<std::string>{kStore});
}
