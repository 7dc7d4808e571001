#pragma once

#include <string>
#include <vector>

#include "app/tutorial/TutorialStep.h"
#include "platform/engine/ui/Graphic.h"

// The tutorial's mission lines at the top left: the newest on top, each with its counter.
class TutorialMissionContain : public Engine::Component {
 public:
  struct Line {
    TUTORIAL_MISSION_TYPE Type = TUTORIAL_MISSION_TYPE::NONE;
    std::string Text;
    int StepMaxProcess = 1;
    int curProcess = 0;
  };

  Engine::Text* Label = nullptr;  // the top line's text and counter
  std::vector<Line> Lines;

  void SetUpMission(int count, TUTORIAL_MISSION_TYPE type, const std::string& text);
  void DoneMission();
  void ProcessUpdate(TUTORIAL_MISSION_TYPE type, int progress);

 private:
  void Show();
};
