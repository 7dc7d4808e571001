/*
 * Keeps missions as a stack and shows the progress of the newest; finishing it brings back the one
 * before.
 */
#include "app/tutorial/TutorialMissionContain.h"

#include <algorithm>

void TutorialMissionContain::SetUpMission(int count, TUTORIAL_MISSION_TYPE type, const std::string& text) {
  // A count below 1 becomes 1, so the label starts at 0/1.
  Lines.push_back({type, text, std::max(count, 1), 0});
  Show();
}

void TutorialMissionContain::DoneMission() {
  if (!Lines.empty()) Lines.pop_back();
  Show();
}

void TutorialMissionContain::ProcessUpdate(TUTORIAL_MISSION_TYPE type, int progress) {
  for (Line& line : Lines)
    if (line.Type == type) line.curProcess = std::clamp(progress, 0, line.StepMaxProcess);
  Show();
}

void TutorialMissionContain::Show() {
  Object().SetActive(!Lines.empty());
  if (Lines.empty() || !Label) return;
  const Line& top = Lines.back();
  Label->text = top.Text + "   " + std::to_string(top.curProcess) + "/" + std::to_string(top.StepMaxProcess);
}
