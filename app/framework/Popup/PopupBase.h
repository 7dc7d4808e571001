#pragma once

#include <functional>
#include <vector>

#include "app/framework/Popup/PUType.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/pool/ObjectPool.h"

// Base of every popup: a pooled copy of a template, stacked by its scene's
// popup manager. Closing hides it, shows the popup beneath again, runs the
// close callbacks once, takes it off its manager's stack and returns it to
// its pool - once: closing a popup that is not open does nothing.
class PopupBase : public Engine::Component {
 public:
  Engine::CanvasGroup* parentCanvasGroup = nullptr;
  Engine::Button* btnCloseBG = nullptr;
  Engine::RectTransform* contentParent = nullptr;
  bool isBackClose = true;
  int order = 0;
  bool IsHaveBlackPanel = false;
  bool IsDownAlphaPreviousPopup = false;
  std::vector<std::function<void()>> onCloseEvent;
  PUType type = PUType::MAINMENU;
  ::ParentType ParentType = ::ParentType::MIDDLE;
  Pool::ObjectPool* pool = nullptr;
  bool isNowActive = false;
  Engine::Ref<PopupBase> PreviousPopup;

  virtual void ShowPopup();
  // Prepares the content, then runs Callback (the managers pass ShowPopup).
  virtual void DoBeforeShowPopup(std::function<void()> Callback);
  virtual void ClosePopup();
  virtual void DoUpdate() {}
  void Active();
  void DeActive();

  // Pushed on a manager's stack and not closed since.
  bool IsOpen() const { return open_; }
  void MarkOpened() { open_ = true; }

 protected:
  void OnCreate() override;
  void SetOpacity(float alpha);
  void BringToFront();
  // The shared first steps of showing: the popup beneath goes, the sound, drawn on top, the black panel.
  void BeginShow();

 private:
  bool open_ = false;
};

// A popup that opens with a fade and a scale animation on real time (the
// game's time scale does not slow it). Closing stops the animation; an
// animation step that would end after the close does nothing.
class ScalePopup : public PopupBase {
 public:
  void ShowPopup() override;
  void ClosePopup() override;

 private:
  unsigned showing_ = 0;  // changes at every show and close
};
