/*
 * Builds a modal break and ends it through a countdown component on the modal's root.
 * ShowAdBreakScreen fills in the component's fields; from then on its updates and the skip button
 * both lead to End, which reports once and closes the modal.
 */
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
    // An empty finish marks a break already ended, so a skip and a timeout cannot both report.
    if (!finish) return;
    // Emptied before the call, so a callback that leads back here does nothing.
    std::exchange(finish, nullptr)(ranToEnd);
    modal.Close();
  }

 protected:
  void OnUpdate() override {
    left -= Time::UnscaledDeltaTime();
    if (left <= 0) return End(true);
    // Rounded up: 4.2 s left shows 5, and 0 is not shown because End has already run.
    countdown->text = "Back to the game in " + std::to_string(static_cast<int>(std::ceil(left))) + " s";
  }
};

}  // namespace

void ShowAdBreakScreen(Services::AdFormat format, std::function<void(bool ranToEnd)> finish) {
  const bool rewarded = format == Services::AdFormat::Rewarded;
  auto modal = ModalPanel::Create("AdBreak", rewarded ? "Reward break" : "Short break", {760, 440});
  const Color ink(0.95f, 0.92f, 0.85f);
  modal.AddLine("This break is a local stand-in for an ad.", 104, 28, ink).bold = true;
  modal.AddLine("No advertiser is involved and nothing leaves this machine.", 56, 23, ink);
  if (rewarded) modal.AddLine("Stay to the end to earn the reward.", 16, 23, Color(1.0f, 0.82f, 0.35f));
  auto& countdown = modal.root->AddComponent<AdBreakCountdown>();
  countdown.modal = modal;
  countdown.left = LocalServices::Settings() ? LocalServices::Settings()->ads.breakSeconds : 5;
  countdown.finish = std::move(finish);
  countdown.countdown = &modal.AddLine("", -36, 25, ink);
  modal.AddButton(rewarded ? "Skip (no reward)" : "Skip", "art/ui/button-grey.png", {0, -132},
                  [&countdown] { countdown.End(false); });
}
