#pragma once

#include <functional>

#include "app/framework/TutorialBattle.h"
#include "platform/engine/ui/Canvas.h"

// The animated drag hand: rests on the start, slides to the end, hides for a second, again,
// until DeActive. World mode projects both points through the battle camera every frame (so it
// follows the camera); screen mode hides once the camera has moved away. Its clock is real time.
class TutorialHandDragByTranform : public Engine::Component {
 public:
  enum class StateHandMove : unsigned char { None, WaitForMove, Move };

  TutorialBattle* Battle = nullptr;
  Engine::RectTransform* rectTran = nullptr;        // the moving hand image
  std::function<Engine::Vector3()> startTransfrom;  // when set, the start follows it
  Engine::Vector3 start, end;
  bool IsActive = false;
  bool isONGUI = false;
  float TimeMove = 1.0f;
  float DelayStatMove = 0.5f;
  float interval = 1;
  float temp = 0;
  float DistanceToHide = 4;
  StateHandMove state = StateHandMove::None;
  Engine::Vector3 WordCamStartPos;

  void SetUp(Engine::Vector3 from, Engine::Vector3 to);
  void SetUp(std::function<Engine::Vector3()> from, Engine::Vector3 to);
  void SetUpONGUI(Engine::Vector2 from, Engine::Vector2 to);
  void DeActive();
  // One frame of `deltaTime` real seconds.
  void Advance(float deltaTime);

 private:
  Engine::Vector2 ScreenOf(Engine::Vector3 point) const;
  void PlaceAt(Engine::Vector2 screen);
  void ShowHand(bool shown);
  void Begin();
};
