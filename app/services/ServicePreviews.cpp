#include "app/services/ServicePreviews.h"

#include "app/services/AdBreakScreen.h"
#include "app/services/StoreConfirmation.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Log.h"

void RegisterServicePreviews() {
  Engine::Assets::RegisterScene("scenes/AdBreak", [](Engine::World&) {
    ShowAdBreakScreen(Services::AdFormat::Rewarded, [](bool ranToEnd) {
      Engine::Log::Info(ranToEnd ? "preview: the break ran to its end" : "preview: the break was skipped");
    });
  });
  Engine::Assets::RegisterScene("scenes/StoreConfirmation", [](Engine::World&) {
    ShowStoreConfirmation({"Bag of gems", 4.99, "USD", "$"}, [](bool confirmed) {
      Engine::Log::Info(confirmed ? "preview: bought" : "preview: cancelled");
    });
  });
}
