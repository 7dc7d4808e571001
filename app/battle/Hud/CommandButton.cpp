/*
 * A release hands the order to the player control, and only an accepted one goes through the
 * shared list, lighting the matching button and resetting the rest. The HUD's DoUpdate then counts
 * the highlight down.
 */
#include "app/battle/Hud/CommandButton.h"

#include "app/battle/Control/MyPlayerControl.h"
#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "platform/engine/Time.h"

void CommandButton::OnFirstFrame() {
  if (myButton) myButton->onPressRelease.push_back([this] { OnButtonRelease(); });
}

void CommandButton::OnButtonRelease() {
  if (!MyPlayerControl::InstanceExists() || !MyPlayerControl::Instance()->OnSuperCommand(CommandType)) return;
  if (!Commands) return;
  for (CommandButton* button : *Commands) button->ActiveButton(button->CommandType == CommandType);
}

void CommandButton::ActiveButton(bool isActive) {
  // Zero also stops the countdown, so DoUpdate leaves normal buttons alone.
  tempTime = isActive ? timeToReset : 0;
  if (ImageIcon) ImageIcon->sprite = LayoutSprite(isActive ? Look.active : Look.normal);
}

void CommandButton::DoUpdate() {
  if (tempTime <= 0) return;
  tempTime -= Engine::Time::DeltaTime();
  if (tempTime <= 0) ActiveButton(false);
}
