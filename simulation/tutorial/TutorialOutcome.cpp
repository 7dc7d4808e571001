/*
 * Answers from the tutorial state's StepToDo alone and changes nothing in the frame.
 */
#include "simulation/tutorial/TutorialOutcome.h"

#include "simulation/rules/common/Battle.h"

namespace Sim {

bool TutorialWon(Frame& f) {
  const auto* tutorial = f.Get<TutorialComp>(Game(f).Tutorial);
  return tutorial && tutorial->StepToDo == StepToDo::BOSS_DIE;
}

}  // namespace Sim
