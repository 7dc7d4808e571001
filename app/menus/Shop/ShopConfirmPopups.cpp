/*
 * Fills the shop's confirmation popups and carries out their purchases. A CreateItem call keeps
 * its own copy of the row and shows it, and the buy methods work from that copy. Coin, stamina and
 * skill packs are paid in gems on the spot through PayAndGrant. Gem packs and bundles go to
 * StorePurchase instead, and a free function finishes the job when the result arrives. Grants are
 * made before the fly-in or the reveal starts, so showing a reward never decides whether it is
 * given.
 */
#include "app/menus/Shop/ShopConfirmPopups.h"

#include "app/framework/DataStore/CoreGameDataManager.h"
#include "app/framework/GameManager.h"
#include "app/framework/Popup/PopupManager.h"
#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "app/framework/Store/StoreFlows.h"
#include "app/framework/Toast/ToastManager.h"
#include "app/menus/MainTabManager.h"
#include "app/menus/MenuAudio.h"
#include "app/menus/Mystery/MysteryPopups.h"
#include "app/menus/Shop/ShopCells.h"
#include "app/menus/Shop/ShopGrant.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"

using namespace Engine;

namespace {

constexpr const char* kPurchaseFailed = "Item purchase failed!";

void Toast(const std::string& message) {
  // Without a toast manager the message is dropped and the caller carries on.
  if (ToastManager::InstanceExists()) ToastManager::Instance()->PushMesseage(message);
}

// The purchase landed: the sound, then the rewards fly into the top bar.
void Celebrate() {
  MenuAudio::Play(MenuSound::REWARD);
  if (MainTabManager::InstanceExists()) MainTabManager::Instance()->DoFxClaimMiddle();
}

// Too few gems: this popup gives way to the out-of-gem popup; nothing is paid.
void ShortOfGems(PopupBase& popup) {
  // Closed first, so that the new popup is not opened on top of this one.
  popup.ClosePopup();
  MenuAudio::Play(MenuSound::NotEnoughtGoldGUI);
  if (PopupManager::InstanceExists())
    PopupManager::Instance()->ShowPopup<PopupBase>(PUType::OUT_OF_GEM, ParentType::PU);
}

void ClosePopupOf(PUType type) {
  if (!PopupManager::InstanceExists()) return;
  // Closes the popup only if it is on top and of the expected type. A store result can arrive
  // after the player has moved on, and whatever is open by then must stay.
  if (PopupBase* top = PopupManager::Instance()->Top(); top && top->type == type) top->ClosePopup();
}

void ClearChildren(RectTransform* parent) {
  if (!parent) return;
  // Held in a list of its own, so the loop does not depend on what destroying a child does to the
  // parent's.
  const std::vector<Transform*> children = parent->GetTransform().Children();
  for (Transform* child : children) World::Current().Destroy(child->Object());
}

void SetPicture(Image* image, const std::string& address) {
  if (!image) return;
  image->sprite = LayoutSprite(address);
  // An address that yields no sprite hides the image instead of leaving the previous row's
  // picture; the next row that has one shows it again.
  image->Object().SetActive(image->sprite != nullptr);
}

}  // namespace

void ConfirmPuchaseCoinPopup::ShowRow(const ItemInfo& row, const std::string& amount, Color colour,
                                      const char* amountIcon) {
  // The labels are optional: a layout that leaves one unset simply does not show that text.
  if (NameItem) NameItem->text = row.NameItem;
  if (AmounTxt) {
    AmounTxt->text = amount;
    AmounTxt->color = colour;
  }
  SetPicture(Icon, row.Icon);
  SetPicture(AmountIcon, amountIcon);
}

void ConfirmPuchaseCoinPopup::CreateItem(const ItemCoin& row, ShopResource resource) {
  Resource = resource;
  CurItemCoin = row;
  // Both buttons are set each time, because the same popup serves gem-priced and store-priced
  // packs and may still show the other kind's button.
  if (ButtonGem) ButtonGem->SetActive(true);
  if (ButtonIap) ButtonIap->SetActive(false);
  if (PriceTxt) PriceTxt->text = row.priceTxt;
  // The resource picks the icon here and is kept for BuyCoin, which needs it to turn the same row
  // into the right grant.
  ShowRow(row, row.amountTxt, ColorGem,
          resource == ShopResource::STAMINA ? "art/ui/icon_stamina.png" : "art/ui/icon_coin.png");
}

void ConfirmPuchaseCoinPopup::CreateItemIap(const ItemGem& row) {
  CurItemGem = row;
  if (ButtonIap) ButtonIap->SetActive(true);
  if (ButtonGem) ButtonGem->SetActive(false);
  // The price text comes from the store by product, not from the row as it does for gem-priced
  // packs.
  if (PriceIapTxt) PriceIapTxt->text = StorePriceText(ProductId(row.IAPType));
  ShowRow(row, row.amountTxt, ColorIap, "art/ui/icon_gem.png");
}

void ConfirmPuchaseCoinPopup::BuyCoin() {
  // No gem check is needed beforehand: PayAndGrant compares the price itself and takes nothing
  // when it returns false.
  if (!PayAndGrant(CurItemCoin.price, Progression::GrantOfPack(CurItemCoin, Resource))) return ShortOfGems(*this);
  ClosePopup();
  Celebrate();
}

void ConfirmPuchaseCoinPopup::BuyGem() {
  // The completion keeps the row bought here, whatever this popup shows when it arrives.
  StorePurchase(ProductId(CurItemGem.IAPType),
                [bought = CurItemGem](bool success) { CompleteGemPurchase(bought, success); });
}

void CompleteGemPurchase(const ItemGem& bought, bool success) {
  // The gem price is 0 because this pack is paid for at the store. A failed purchase stops at the
  // first test, so PayAndGrant is not even called.
  if (!success || !PayAndGrant(0, Progression::GrantOfGemPack(bought))) return Toast(kPurchaseFailed);
  ClosePopupOf(PUType::CONFIRM_COIN);
  Celebrate();
}

void ConfirmPuchaseSkillPopup::CreateItem(const ItemSkill& row) {
  CurItemSkill = row;
  if (NameItem) NameItem->text = row.NameItem;
  if (PriceTxt) PriceTxt->text = row.priceTxt;
  if (InfoContains) {
    InfoContains->text = row.amountTxt;
    InfoContains->Object().SetActive(true);
  }
  SetPicture(Icon, row.Icon);
  // Cleared before the early return below, so the previous pack's candidates do not remain when
  // new ones cannot be built.
  ClearCandidates();
  if (!GameManager::InstanceExists() || !Candidates) return;
  const auto candidates = Progression::SkillPackCandidates(GameManager::Instance()->SkillConfig, row);
  for (std::size_t i = 0; i < candidates.size(); ++i)
    AddSkillCandidate(*Candidates, *candidates[i], static_cast<int>(i), static_cast<int>(candidates.size()));
}

void ConfirmPuchaseSkillPopup::OnBuy() {
  if (!GameManager::InstanceExists() || !CoreGameDataManager::InstanceExists()) return;
  // Checked before the draw, so a player who cannot pay gets no draw at all. PayAndGrant checks
  // once more when it takes the gems.
  if (CoreGameDataManager::Instance()->DataModel().Gem < CurItemSkill.price) return ShortOfGems(*this);
  const Progression::PlannedGrant plan = Progression::DrawSkillPack(
      GameManager::Instance()->SkillConfig, CurItemSkill, [](int min, int max) { return Random::Range(min, max); });
  // A plan with an error ends here, before any gems are taken.
  if (!plan.Error.empty()) {
    Log::Error("Skill pack not sold: " + plan.Error);
    return Toast(kPurchaseFailed);
  }
  // Granted before anything is shown: a reveal that fails to open takes nothing from the player.
  if (!PayAndGrant(CurItemSkill.price, plan.Grant)) return ShortOfGems(*this);
  ClosePopup();
  // The grant is passed by value, so the reveal has its own copy once this method has returned and
  // plan is gone.
  RevealGrantedSkills(plan.Grant);
}

void ConfirmPuchaseSkillPopup::ClearCandidates() { ClearChildren(Candidates); }

void ConfirmPuchaseSkillPopup::ClosePopup() {
  ScalePopup::ClosePopup();
  // CreateItem clears as well, which covers a popup that is refilled without being closed in
  // between.
  ClearCandidates();
}

void ConfirmPuchaseBundlePopup::CreateItem(const Bundle& bundle) {
  CurBundle = bundle;
  if (NameBundle) NameBundle->text = bundle.NameBundle;
  if (PriceTxt) PriceTxt->text = StorePriceText(ProductId(bundle.IAPType));
  // Old lines go first, since AddBundleLine places by index and the new ones would land on top of
  // them.
  ClearItems();
  if (!Items) return;
  for (std::size_t i = 0; i < bundle.ItemBundles.size(); ++i)
    AddBundleLine(*Items, bundle.ItemBundles[i], static_cast<int>(i));
}

void ConfirmPuchaseBundlePopup::OnBuy() {
  if (!GameManager::InstanceExists()) return;
  // What cannot be granted is not sold: the store is never asked.
  if (const std::string refusal = Progression::BundleRefusal(GameManager::Instance()->SkillConfig, CurBundle);
      !refusal.empty()) {
    Log::Error("Bundle not sold: " + refusal);
    return Toast(kPurchaseFailed);
  }
  StorePurchase(ProductId(CurBundle.IAPType),
                [bought = CurBundle](bool success) { CompleteBundlePurchase(bought, success); });
}

void CompleteBundlePurchase(const Bundle& bought, bool success) {
  if (!success || !GameManager::InstanceExists() || !CoreGameDataManager::InstanceExists())
    return Toast(kPurchaseFailed);
  const CoreGameData& profile = CoreGameDataManager::Instance()->DataModel();
  // The contents are drawn only now, after the store has confirmed, using the profile's values as
  // they stand at this moment and not as they were at the tap.
  const Progression::PlannedGrant plan = Progression::GrantOfBundle(
      GameManager::Instance()->SkillConfig, bought, {profile.TimeGetSkillType, profile.TimeGetSkillRarity},
      [](int min, int max) { return Random::Range(min, max); });
  // Unlike the skill pack, an error does not end the sale here: the store purchase has already
  // gone through, so whatever the plan holds is still granted.
  if (!plan.Error.empty()) Log::Error("Bundle not granted: " + plan.Error);
  PayAndGrant(0, plan.Grant);
  ClosePopupOf(PUType::CONFIRM_BUNDLE);
  // The reveal's closing flies the rewards in; a bundle without a skill has no reveal.
  if (plan.Grant.Skills.empty()) return Celebrate();
  RevealGrantedSkills(plan.Grant);
}

void ConfirmPuchaseBundlePopup::ClearItems() { ClearChildren(Items); }

void ConfirmPuchaseBundlePopup::ClosePopup() {
  ScalePopup::ClosePopup();
  ClearItems();
}
