#pragma once

#include <string>

#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/sim/EntityHandle.h"

namespace Sim {
class Frame;
}
class FeedbackTexts;
class GlobalInfoGUI;

// One troop button of the HUD, serving one own construction: its troop, price, troop count and
// cap, a fill bar and a stack counter. A release buys one batch: the batch's price is held back
// from the gold left and the batch joins the queue; each batch is paid and delivered (a payment,
// then a SpawnTroopCommand) when its fill has run for the troop's spawn time. A batch still
// queued when its construction is lost is never paid: its gold is given back.
class JoyTroopButtonManager : public Engine::Component {
 public:
  // The batches bought and not yet delivered, and how far the first one has filled (0..1).
  struct Queue {
    int Batches = 0;
    float Filled = 0;
  };

  Engine::Button* myButton = nullptr;
  Engine::Image *clanIcon = nullptr, *clanBG = nullptr, *Fill = nullptr, *Lock = nullptr;
  Engine::Text *priceText = nullptr, *curTroop = nullptr, *totalTroop = nullptr, *StackTxt = nullptr;
  Engine::GameObject* StackContain = nullptr;
  GlobalInfoGUI* globalInfo = nullptr;
  FeedbackTexts* feedback = nullptr;

  bool IsUnlocked = false;
  int priceValue = 0;
  int Amount = 1;
  std::string NameTroop;
  Sim::EntityHandle ConstructorEntity;
  int CurTroopCount = 0, ITotalTroop = 0;
  int ConstructId = 0;
  int Level = 0, Star = 0;
  float Duration = 1;  // seconds of one fill

  // Assigns the button to a construction of the frame (a troop kind's button).
  void Unlock(const Sim::Frame& frame, Sim::EntityHandle entity);
  // Back to locked and hidden; answers the queue it held (the caller hands it on or gives its gold back).
  Queue IsDestroy();
  // Carries on a queue the construction had on another button.
  void TakeQueue(Queue queue);
  int Stack() const { return queue_.Batches * Amount; }
  void OnUpdate(int gold, const Sim::Frame& frame);
  void OnButtonPress();
  void OnButtonRelease();

 protected:
  using Engine::Component::OnUpdate;  // the per-frame hook; the HUD drives this one with the gold
  void OnFirstFrame() override;

 private:
  bool HasRoom() const { return CurTroopCount + Stack() < ITotalTroop; }
  void ShowStack();
  // The first batch's fill has run: it is paid and sent to the construction.
  void Deliver();

  Queue queue_;
};
