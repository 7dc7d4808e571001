/*
 * Runs the build menu from its making to its closing. Create makes the hidden plate with all its
 * entries, Init fills the first Length of them from the deck, and DoUpdate passes the gold on to
 * just those. The tapped site is kept in BuildArena, which Place reads to hold the plate over it;
 * with no site or no camera the plate stays where it is.
 */
#include "app/battle/Sites/ConstructorBuildGUI.h"

#include "app/battle/Camera/CameraController.h"
#include "app/battle/Sites/ScreenPlacement.h"
#include "app/battle/Sites/SiteSounds.h"
#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "platform/engine/ui/UiBuilder.h"

using namespace Engine;

namespace {

constexpr float kGap = 10, kPadding = 16;

}  // namespace

ConstructorBuildGUI& ConstructorBuildGUI::Create(GameObject& canvas) {
  GameObject& panel =
      CreateUi(canvas, "BuildMenu", UiBox::At({0, 0}, {100, ConstructorGUIItem::Size.y + 2 * kPadding}));
  auto& plate = AddImage(panel, LayoutSprite("art/ui/panel.png"));
  plate.type = Image::Type::Sliced;
  auto& menu = panel.AddComponent<ConstructorBuildGUI>();
  menu.cacheTransform = panel.GetComponent<RectTransform>();
  for (int i = 0; i < MaxEntries; ++i) menu.ListConstructorItem.push_back(&ConstructorGUIItem::Create(panel, i));
  panel.SetActive(false);
  return menu;
}

void ConstructorBuildGUI::Init(const std::vector<Sim::ConstructStat>& stats, const std::vector<DeckTroop>& troops,
                               const std::function<const Sim::TroopStatsDataConfig*(Sim::AssetId)>& configOf) {
  Length = 0;
  for (const DeckTroop& troop : troops) {
    if (Length >= static_cast<int>(ListConstructorItem.size())) break;
    const Sim::TroopStatsDataConfig* config = configOf(troop.Config);
    // Length moves on only when the entry accepts its kind, so a refused entry is used again and
    // the row has no holes: when the second of three kinds is refused, the third takes entry 1.
    ConstructorGUIItem& item = *ListConstructorItem[static_cast<std::size_t>(Length)];
    if (config && item.Init(stats, troop, *config)) ++Length;
  }
  // The plate fits the entries in use, laid out left to right.
  const float step = ConstructorGUIItem::Size.x + kGap;
  // Three entries give 2 * 16 + 3 * 142 - 10 = 448 units, the gap after the last one taken off;
  // their centres stand at 82, 224 and 366.
  cacheTransform->sizeDelta.x = 2 * kPadding + static_cast<float>(Length) * step - kGap;
  for (int i = 0; i < Length; ++i)
    ListConstructorItem[static_cast<std::size_t>(i)]->GetComponent<RectTransform>()->SetAnchoredPosition(
        {kPadding + ConstructorGUIItem::Size.x / 2 + static_cast<float>(i) * step, 0});
}

void ConstructorBuildGUI::DoUpdate(int CurGold) {
  for (int i = 0; i < Length; ++i) ListConstructorItem[static_cast<std::size_t>(i)]->DoUpdate(CurGold);
}

void ConstructorBuildGUI::DoLateUpdate() { Place(); }

void ConstructorBuildGUI::Place() {
  if (!cam || !BuildArena) return;
  pos = MenuPointOver(*cam, *cacheTransform, BuildArena->CacheTransform->Position(), Lift);
  cacheTransform->SetAnchoredPosition(pos);
}

void ConstructorBuildGUI::OnClickOnBuildArena(::BuildArena& arena) {
  SiteSounds::Play(UIAudioType::OpenContructorGUI);
  // The old highlight goes before the new one comes, so a second tap on the same site leaves it
  // highlighted.
  if (BuildArena) BuildArena->OnRemoveHighlight();
  arena.OnHighlight();
  BuildArena = &arena;
  if (!isActive) {
    if (OnOpening) OnOpening();
    isActive = true;
    // Placed before it is shown, so it does not appear over the last site first. A menu already
    // open skips this block and moves at the next DoLateUpdate.
    Place();
    Object().SetActive(true);
  }
  if (MoveCamera && Camera && Camera->cacheTransform->Position() != arena.CacheTransform->Position())
    Camera->MoveCamera(arena.CacheTransform->Position(), 1, 0, nullptr);
}

void ConstructorBuildGUI::OnDoneBuildConstructor() {
  if (BuildArena) BuildArena->OnRemoveHighlight();
  if (!isActive) return;
  BuildArena = {};
  isActive = false;
  Object().SetActive(false);
  SiteSounds::Play(UIAudioType::CloseContructorGUI);
}
