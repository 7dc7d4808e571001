/*
 * Shows the demolish button over a tapped construction and turns its press into a command. The tap
 * stores the entity and its point, which the placing and the press read later. OnDeSelect and
 * OnStartDestroy both close the panel, and isActive keeps a closed one from playing its sound or
 * sending the command again.
 */
#include "app/battle/Sites/DestroyConstructGUI.h"

#include "app/battle/Sites/ConstructionManager.h"
#include "app/battle/Sites/ScreenPlacement.h"
#include "app/battle/Sites/SiteSounds.h"
#include "app/battle/Views/ConstructionViews.h"
#include "app/battle/Views/EntityViewConstructor.h"
#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "platform/engine/ui/UiBuilder.h"

using namespace Engine;

DestroyConstructGUI& DestroyConstructGUI::Create(GameObject& canvas) {
  GameObject& root = CreateUi(canvas, "Demolish", UiBox::At({0, 0}, {96, 96}));
  auto& panel = root.AddComponent<DestroyConstructGUI>();
  panel.cacheTransform = root.GetComponent<RectTransform>();
  auto& image = AddImage(root, LayoutSprite("art/sites/demolish.png"));
  panel.myButton = &root.AddComponent<Button>();
  panel.myButton->targetGraphic = &image;
  panel.myButton->onClick.push_back([&panel] { panel.OnStartDestroy(); });
  root.SetActive(false);
  return panel;
}

void DestroyConstructGUI::OnClickOnConstruct(Vector3 ConstructPos, Sim::EntityHandle entity) {
  const ConstructionEntry* construction = ConstructionManager::FindAlly(entity);
  // A construction already marked by OnStartDestroy cannot be selected again, so its demolition is
  // not ordered twice. One with no entry passes.
  if (construction && construction->IsDestroying) return;
  if (EntityViewConstructor* view = ConstructionViews::Ally(entity)) view->OnSelectConstructor();
  ConstructorEntity = entity;
  Constructpos = ConstructPos;
  // Moves the button to the new point before it is shown; an open panel moves the same way when
  // another construction is tapped.
  DoLateUpdate();
  if (!isActive) {
    isActive = true;
    myButton->Object().SetActive(true);
  }
  SiteSounds::Play(UIAudioType::OpenContructorGUI);
}

void DestroyConstructGUI::OnDeSelect() {
  if (!isActive) return;
  isActive = false;
  myButton->Object().SetActive(false);
  SiteSounds::Play(UIAudioType::CloseContructorGUI);
}

void DestroyConstructGUI::OnStartDestroy() {
  if (!isActive) return;
  // Looked up again by handle, as the entry may have gone since the tap. The mark is set before
  // the command runs, so a tap during the demolition finds it.
  if (ConstructionEntry* construction = ConstructionManager::FindAlly(ConstructorEntity))
    construction->IsDestroying = true;
  isActive = false;
  myButton->Object().SetActive(false);
  SiteSounds::Play(UIAudioType::CloseContructorGUI);
  if (OnDestroyConstructCommand) OnDestroyConstructCommand(ConstructorEntity, Constructpos);
}

void DestroyConstructGUI::DoLateUpdate() {
  if (!camera) return;
  cacheTransform->SetAnchoredPosition(MenuPointOver(*camera, *cacheTransform, Constructpos, Lift));
}
