#include "app/services/AdBreakScreen.h"

#include <cmath>
#include <utility>

#include "app/services/LocalServices.h"
#include "app/services/ModalPanel.h"
#include "platform/engine/Time.h"

using namespace Engine;

namespace {

// Counts the break down on real time (the game may be paused under it).
class AdBreakCountdown : public Component {
 public:
  ModalPanel modal;
  Text* countdown = nullptr;
  double left = 0;
  std::function<void(bool)> finish;

  void End(bool ranToEnd) {
    if (!finish) return;
    std::exchange(finish, nullptr)(ranToEnd);
    modal.Close();
  }

 protected:
  void OnUpdate() override {
    left -= Time::UnscaledDeltaTime();
    if (left <= 0) return End(true);
    countdown->text = "Back to the game in " + std::to_string(static_cast<int>(std::ceil(left))) + " s";
  }
};

}  // namespace

void ShowAdBreakScreen(Services::AdFormat format, std::function<void(bool ranToEnd)> finish) {
  const bool rewarded = format == Services::AdFormat::Rewarded;
  auto modal = ModalPanel::Create("AdBreak", rewarded ? "Reward break" : "Short break", {1100, 640});
  const Color ink(0.23f, 0.16f, 0.08f);
  modal.AddLine("This break is a local stand-in for an ad.", 120, 40, ink);
  modal.AddLine("No advertiser, nothing from outside: nothing leaves this machine.", 50, 34, ink);
  modal.AddLine(rewarded ? "Stay to the end to earn the reward." : "", -10, 34, Color(0.55f, 0.2f, 0.05f));
  auto& countdown = modal.root->AddComponent<AdBreakCountdown>();
  countdown.modal = modal;
  countdown.left = LocalServices::Settings() ? LocalServices::Settings()->ads.breakSeconds : 5;
  countdown.finish = std::move(finish);
  countdown.countdown = &modal.AddLine("", -90, 38, ink);
  modal.AddButton(rewarded ? "Skip (no reward)" : "Skip", {0, -210}, [&countdown] { countdown.End(false); });
}
