/*
 * Fills the shop's scrolled content from the shop table and keeps the tabs and the scroll position
 * in step. At each opening Build clears the old cells, lays the packs out from left to right and
 * derives every tab's scroll value and range from where its pack starts. Afterwards a tab tap goes
 * through MoveToPack and a scroll change through OnValueChange, and both end in Highlight. Tapping
 * a cell opens a confirmation through OpenConfirm, which receives a copy of the row.
 */
#include "app/menus/Shop/ShopManager.h"

#include <algorithm>

#include "app/framework/GameManager.h"
#include "app/framework/Popup/PopupManager.h"
#include "app/framework/Store/StoreFlows.h"
#include "app/menus/MenuAudio.h"
#include "app/menus/Shop/ShopCells.h"
#include "app/menus/Shop/ShopConfirmPopups.h"
#include "app/menus/Shop/ShopTable.h"
#include "platform/engine/World.h"

using namespace Engine;

namespace {

constexpr float kGap = 20;      // between cells
constexpr float kPackGap = 70;  // between packs
constexpr float kEdge = 30;     // before the first and after the last pack

// Opens a confirmation popup and hands it the row once it is open.
template <class P>
Tasks::Task<> OpenConfirm(PUType type, std::function<void(P&)> fill) {
  // The type and the fill function are taken by value, so they live in the coroutine and are still
  // valid after the wait. If no popup comes back, fill is not called.
  if (!PopupManager::InstanceExists()) co_return;
  P* popup = co_await PopupManager::Instance()->ShowPopup<P>(type, ParentType::PU);
  if (popup) fill(*popup);
}

// The cells of the packs, in the toggles' order; each answers its pack's width.
struct PackRun {
  // The x field is the left edge of the next cell, and starts gathers the first x of each pack.
  // Since starts is later matched to the toggles by position, even an empty pack must be passed to
  // Pack.
  GameObject& content;
  float x = kEdge;
  std::vector<float> starts;

  template <class Row>
  void Pack(const std::string& title, const std::vector<Row>& rows, const std::function<CellLook(const Row&)>& look) {
    starts.push_back(x);
    // There is one gap fewer than cells: three rows take three cell widths plus 40. No rows would
    // give -20, which is why the title is at least one cell wide.
    const float width = static_cast<float>(rows.size()) * (kCellWidth + kGap) - kGap;
    AddPackTitle(content, title, x, std::max(width, kCellWidth));
    for (const Row& row : rows) {
      AddPackCell(content, look(row), x);
      x += kCellWidth + kGap;
    }
    // The loop has already added a gap of 20 after the last cell, so only 50 more is needed to
    // make 70 between packs.
    x += kPackGap - kGap;
  }
};

// The price text comes from the store for this product, so no currency icon is passed. The row is
// captured by value and goes to CreateItemIap, the store-priced way into the coin popup.
CellLook GemCell(const ItemGem& row) {
  const std::string price = StorePriceText(ProductId(row.IAPType));
  return {row.NameItem, row.Icon, row.amountTxt, "art/ui/icon_gem.png", price, "", "art/ui/button-blue.png", [row] {
            OpenConfirm<ConfirmPuchaseCoinPopup>(PUType::CONFIRM_COIN,
                                                 [row](ConfirmPuchaseCoinPopup& p) { p.CreateItemIap(row); });
          }};
}

// Coins and energy share a row type and differ only in the resource and its icon. Binding both
// here lets one function serve the two packs, and the resource travels on to CreateItem.
std::function<CellLook(const ItemCoin&)> GemPricedCell(ShopResource resource, const char* amountIcon) {
  return [resource, amountIcon](const ItemCoin& row) {
    return CellLook{row.NameItem,
                    row.Icon,
                    row.amountTxt,
                    amountIcon,
                    row.priceTxt,
                    "art/ui/icon_gem.png",
                    "art/ui/button-green.png",
                    [row, resource] {
                      OpenConfirm<ConfirmPuchaseCoinPopup>(
                          PUType::CONFIRM_COIN,
                          [row, resource](ConfirmPuchaseCoinPopup& p) { p.CreateItem(row, resource); });
                    }};
  };
}

CellLook SkillCell(const ItemSkill& row) {
  // The cell's short line; the confirmation tells the whole of it.
  const std::string line = std::to_string(row.amountRandom) + " skills x" + std::to_string(row.amount);
  return {row.NameItem, row.Icon, line, "", row.priceTxt, "art/ui/icon_gem.png", "art/ui/button-green.png", [row] {
            OpenConfirm<ConfirmPuchaseSkillPopup>(PUType::CONFIRM_SKILL,
                                                  [row](ConfirmPuchaseSkillPopup& p) { p.CreateItem(row); });
          }};
}

CellLook BundleCell(const Bundle& bundle) {
  const std::string contents = std::to_string(bundle.ItemBundles.size()) + " rewards inside";
  // The last reward's icon stands for the bundle. The test for empty is required, because back()
  // on an empty vector is undefined.
  const std::string icon = bundle.ItemBundles.empty() ? std::string() : bundle.ItemBundles.back().Icon;
  return {bundle.NameBundle,
          icon,
          contents,
          "",
          StorePriceText(ProductId(bundle.IAPType)),
          "",
          "art/ui/button-gold.png",
          [bundle] {
            OpenConfirm<ConfirmPuchaseBundlePopup>(PUType::CONFIRM_BUNDLE,
                                                   [bundle](ConfirmPuchaseBundlePopup& p) { p.CreateItem(bundle); });
          }};
}

}  // namespace

void ShopManager::DoBeforeShowPopup(std::function<void()> Callback) {
  // The cells must exist before the base class goes on with the opening.
  Build();
  PopupBase::DoBeforeShowPopup(std::move(Callback));
}

void ShopManager::Build() {
  // Clearing comes before the checks, so a missing table leaves an empty shop and not the cells of
  // an earlier opening.
  ClearCells();
  const ShopConfig* table = ShopTable();
  if (!table || !Content || !ScrollBar) return;
  PackRun run{Content->Object(), kEdge, {}};
  run.Pack<ItemGem>("Gems", table->ItemGems, GemCell);
  run.Pack<ItemCoin>("Coins", table->ItemCoins, GemPricedCell(ShopResource::COIN, "art/ui/icon_coin.png"));
  run.Pack<ItemCoin>("Energy", table->ItemStaminas, GemPricedCell(ShopResource::STAMINA, "art/ui/icon_stamina.png"));
  run.Pack<ItemSkill>("Skills", table->ItemSkills, SkillCell);
  run.Pack<Bundle>("Bundles", table->Bundles, BundleCell);
  // After a pack with cells, x lies a full pack gap beyond the last one; that gap is swapped for
  // the edge margin.
  const float width = run.x - kPackGap + kEdge;
  Content->sizeDelta = {width, Content->sizeDelta.y};
  // Each pack's scroll value puts its first cell at the view's left edge.
  const float travel = std::max(width - ScrollBar->ViewBounds().width, 1.f);
  // With a view of 1160 and a width of 3160 the travel is 2000, so a pack starting at 1030 gets
  // (1030 - 30) / 2000 = 0.5. Packs too near the end to reach the left edge are clamped to 1 and
  // may share that value.
  for (std::size_t i = 0; i < ToggleContains.size() && i < run.starts.size(); ++i)
    ToggleContains[i].ValuePos = std::clamp((run.starts[i] - kEdge) / travel, 0.f, 1.f);
  for (std::size_t i = 0; i < ToggleContains.size(); ++i) {
    // A range is half the way to the nearer neighbour, widened by a fifth so that adjoining ranges
    // overlap. Gaps of 0.2 and 0.3 give 0.1 * 1.2 = 0.12. A missing neighbour counts as 1, and
    // packs sharing a value still get 0.024.
    const float before = i > 0 ? ToggleContains[i].ValuePos - ToggleContains[i - 1].ValuePos : 1;
    const float after = i + 1 < ToggleContains.size() ? ToggleContains[i + 1].ValuePos - ToggleContains[i].ValuePos : 1;
    ToggleContains[i].Distance = std::max(std::min(before, after) / 2, 0.02f) * 1.2f;
  }
  ScrollBar->SetNormalizedPosition({0, 0});
  ScrollBar->velocity = {};
  // The cells grow in on the run's first opening only.
  GameManager* game = GameManager::InstanceExists() ? GameManager::Instance() : nullptr;
  // The flag is kept on the game manager, so it outlasts this popup. Without a game manager the
  // cells simply appear at full size.
  if (game && !game->IsScaleShopPack) {
    game->IsScaleShopPack = true;
    float delay = 0;
    for (Transform* cell : Content->GetTransform().Children()) {
      Transform* t = cell;
      // Shrunk right away, or a cell waiting for its delay would show at full size first.
      t->localScale = Vector3::One() * StartScale;
      // The lambdas hold a raw transform pointer; the link to the cell's life token ends the tween
      // with the cell. Each child starts 0.02 s after the one before it, so the eleventh begins at
      // 0.2 s.
      Tween::To([t] { return t->localScale.x; }, [t](float s) { t->localScale = Vector3::One() * s; }, 1, TimeScale)
          .SetDelay(delay)
          .SetUnscaled()
          .SetEase(Tween::Ease::OutBack)
          .SetLink(cell->Object().LifeToken());
      delay += 0.02f;
    }
  }
  current_ = -1;
  Highlight(GEMS);
}

void ShopManager::ClearCells() {
  // A jump still under way would go on moving the scroll while its cells are taken away.
  TweenSwap.Kill();
  if (!Content) return;
  // A copy of the child list, so destroying cells cannot disturb the loop.
  const std::vector<Transform*> cells = Content->GetTransform().Children();
  for (Transform* cell : cells) World::Current().Destroy(cell->Object());
}

int ShopManager::CellCount() const {
  if (!Content) return 0;
  int count = 0;
  // Pack titles are children too, so cells are told apart by name. Those already marked destroyed
  // may still be in the list and are left out.
  for (Transform* child : Content->GetTransform().Children())
    count += child->Object().name == "Cell" && !child->Object().IsDestroyed();
  return count;
}

void ShopManager::ClosePopup() {
  // A second close stops here, so the cells are not cleared twice and the popup below is not shown
  // again.
  if (!IsOpen()) return;
  ScalePopup::ClosePopup();
  ClearCells();
  if (!PopupManager::InstanceExists()) return;
  // The top popup is looked up after the shop's own close. If it is the troop shop, it is shown
  // again.
  if (PopupBase* top = PopupManager::Instance()->Top(); top && top->type == PUType::SHOP_TROOP) top->ShowPopup();
}

void ShopManager::MoveToPack(int index) {
  if (index < 0 || index >= static_cast<int>(ToggleContains.size()) || !ScrollBar) return;
  // An earlier jump and leftover drag speed would both pull against the new tween, so they are
  // stopped first.
  TweenSwap.Kill();
  ScrollRect* bar = ScrollBar;
  bar->velocity = {};
  TweenSwap = Tween::To([bar] { return bar->NormalizedPosition().x; },
                        [bar](float v) {
                          bar->SetNormalizedPosition({v, 0});
                        },
                        ToggleContains[static_cast<std::size_t>(index)].ValuePos, Duration)
                  .SetUnscaled()
                  .SetLink(Object().LifeToken());
  // Lights the chosen tab at once, without waiting for the scroll to come within its range.
  Highlight(index);
}

void ShopManager::OnValueChange(float value) {
  // The later pack wins where two ranges overlap.
  for (int i = static_cast<int>(ToggleContains.size()) - 1; i >= 0; --i) {
    // Going from the last pack down settles ties: if Skills and Bundles both sit at 1, a value of
    // 1 lights Bundles.
    const ToggleContain& entry = ToggleContains[static_cast<std::size_t>(i)];
    if (entry.ValuePos - entry.Distance < value && value < entry.ValuePos + entry.Distance) return Highlight(i);
  }
}

// Setting the toggles without notifying is essential: their callback plays a sound and calls
// MoveToPack, which would come straight back here. An index that matches no toggle turns them all
// off.
void ShopManager::Highlight(int index) {
  current_ = index;
  for (std::size_t i = 0; i < ToggleContains.size(); ++i)
    if (ToggleContains[i].Toggle) ToggleContains[i].Toggle->SetIsOnWithoutNotify(static_cast<int>(i) == index);
}
