#pragma once

#include <vector>

#include "app/framework/Popup/PopupBase.h"
#include "app/progression/ShopConfig.h"
#include "platform/engine/ui/Graphic.h"

// The confirmation of a coin, stamina or gem pack: a coin or stamina pack is paid in gems at the
// gem button; a gem pack goes to the store at the store button.
class ConfirmPuchaseCoinPopup : public ScalePopup {
 public:
  Engine::Text* PriceTxt = nullptr;
  Engine::Text* PriceIapTxt = nullptr;
  Engine::Text* NameItem = nullptr;
  Engine::Text* AmounTxt = nullptr;
  Engine::Image* Icon = nullptr;
  Engine::Image* AmountIcon = nullptr;
  Engine::GameObject* ButtonIap = nullptr;
  Engine::GameObject* ButtonGem = nullptr;
  Engine::Color ColorIap{0.55f, 0.9f, 1.0f};
  Engine::Color ColorGem{1.0f, 0.86f, 0.38f};

  void CreateItem(const ItemCoin& row, ShopResource resource);
  void CreateItemIap(const ItemGem& row);
  void BuyCoin();
  void BuyGem();

 private:
  void ShowRow(const ItemInfo& row, const std::string& amount, Engine::Color colour, const char* amountIcon);
  ItemCoin CurItemCoin;
  ItemGem CurItemGem;
  ShopResource Resource = ShopResource::COIN;
};

// The confirmation of a skill pack: its candidates in a row; buying draws, pays and grants the
// charges, then reveals what was drawn.
class ConfirmPuchaseSkillPopup : public ScalePopup {
 public:
  Engine::Text* PriceTxt = nullptr;
  Engine::Text* NameItem = nullptr;
  Engine::Text* InfoContains = nullptr;
  Engine::Image* Icon = nullptr;
  Engine::RectTransform* Candidates = nullptr;

  void CreateItem(const ItemSkill& row);
  void OnBuy();
  void ClosePopup() override;

 private:
  void ClearCandidates();
  ItemSkill CurItemSkill;
};

// The confirmation of a bundle: its items listed; the store button buys it.
class ConfirmPuchaseBundlePopup : public ScalePopup {
 public:
  Engine::Text* PriceTxt = nullptr;
  Engine::Text* NameBundle = nullptr;
  Engine::RectTransform* Items = nullptr;

  void CreateItem(const Bundle& bundle);
  void OnBuy();
  void ClosePopup() override;

 private:
  void ClearItems();
  Bundle CurBundle;
};

// The store's completions, for the pack that was bought whatever the popup shows by then.
void CompleteGemPurchase(const ItemGem& bought, bool success);
void CompleteBundlePurchase(const Bundle& bought, bool success);
