# Fails when a simulation module includes one it must not stand on: rules may call combat, combat
# never calls rules or the tutorial, and the flow field stands on the schema alone, so all may use it.
# One target builds them all, so only this stops a header include. Run: cmake -DROOT=<source dir> -P CheckSimulationModules.cmake
set(broken "")
include(${CMAKE_CURRENT_LIST_DIR}/IncludeRules.cmake)
check_includes(simulation/combat "^simulation/(rules|tutorial)/" "^$")
check_includes(simulation/flowfield "^simulation/(rules|combat|tutorial)/" "^$")

if(broken)
  list(JOIN broken "\n  " text)
  message(FATAL_ERROR "includes against the simulation's module order:\n  ${text}")
endif()
message(STATUS "simulation modules: combat includes nothing of rules")
