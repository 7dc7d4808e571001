#include "app/services/StoreConfirmation.h"

#include <memory>
#include <utility>

#include "app/services/ModalPanel.h"

void ShowStoreConfirmation(const Services::Product& product, std::function<void(bool confirmed)> answer) {
  auto modal = ModalPanel::Create("StoreConfirmation", "Confirm purchase", {1100, 640});
  const Engine::Color ink(0.23f, 0.16f, 0.08f);
  modal.AddLine(product.id, 120, 44, ink).bold = true;
  modal.AddLine(product.PriceText(), 50, 56, Engine::Color(0.55f, 0.2f, 0.05f)).bold = true;
  modal.AddLine("Local store stand-in: no money is charged.", -30, 36, ink);
  // One answer, whichever button comes first.
  auto once = std::make_shared<std::function<void(bool)>>(std::move(answer));
  const auto reply = [once, modal](bool confirmed) {
    if (!*once) return;
    std::exchange(*once, nullptr)(confirmed);
    modal.Close();
  };
  modal.AddButton("Buy", {-200, -200}, [reply] { reply(true); });
  modal.AddButton("Cancel", {200, -200}, [reply] { reply(false); });
}
