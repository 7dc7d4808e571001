# Fails when a simulation module includes one it must not stand on: rules may call combat, combat
# never calls rules, and the flow field stands on the schema alone, so both may use it.
# One target builds them all, so only this stops a header include. Run: cmake -DROOT=<source dir> -P CheckSimulationModules.cmake
set(broken "")
function(check_module module forbidden_pattern)
  file(GLOB_RECURSE sources ${ROOT}/simulation/${module}/*.cpp ${ROOT}/simulation/${module}/*.h)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} includes REGEX "^#include \"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
      if(header MATCHES "${forbidden_pattern}")
        file(RELATIVE_PATH where ${ROOT} ${source})
        list(APPEND broken "${where} includes ${header}")
      endif()
    endforeach()
  endforeach()
  set(broken "${broken}" PARENT_SCOPE)
endfunction()

check_module(combat "^simulation/rules/")
check_module(flowfield "^simulation/(rules|combat)/")

if(broken)
  list(JOIN broken "\n  " text)
  message(FATAL_ERROR "includes against the simulation's module order:\n  ${text}")
endif()
message(STATUS "simulation modules: combat includes nothing of rules")
