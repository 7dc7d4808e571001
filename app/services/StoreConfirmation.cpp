/*
 * Opens a modal panel with the product and two buttons, and passes the player's choice to the
 * caller at most once.
 */
#include "app/services/StoreConfirmation.h"

#include <memory>
#include <utility>

#include "app/services/ModalPanel.h"

void ShowStoreConfirmation(const Services::Product& product, std::function<void(bool confirmed)> answer) {
  auto modal = ModalPanel::Create("StoreConfirmation", "Confirm purchase", {760, 440});
  const Engine::Color ink(0.95f, 0.92f, 0.85f);
  modal.AddLine(product.id, 100, 29, ink).bold = true;
  modal.AddLine(product.PriceText(), 52, 40, Engine::Color(1.0f, 0.82f, 0.35f)).bold = true;
  modal.AddLine("This store is a local stand-in: no money is charged.", -8, 24, ink);
  // One answer, whichever button comes first.
  auto once = std::make_shared<std::function<void(bool)>>(std::move(answer));
  // Both buttons hold copies of reply that share one function through the pointer. The first click
  // empties it before calling it, so a second click on either button, or one made during the call,
  // finds nothing to run.
  const auto reply = [once, modal](bool confirmed) {
    if (!*once) return;
    std::exchange(*once, nullptr)(confirmed);
    modal.Close();
  };
  modal.AddButton("Buy", "art/ui/button-green.png", {-144, -132}, [reply] { reply(true); });
  modal.AddButton("Cancel", "art/ui/button-grey.png", {144, -132}, [reply] { reply(false); });
}
