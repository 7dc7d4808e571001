/*
 * Holds the single shared FlowFieldWork and hands it out by reference.
 */
#include "simulation/rules/flowfield/FlowFieldWork.h"

namespace Sim {

FlowFieldWork& SharedFlowFieldWork() {
  static FlowFieldWork work;
  return work;
}

}  // namespace Sim
