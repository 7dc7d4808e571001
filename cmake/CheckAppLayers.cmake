# Fails when a source includes a header of a layer it must not stand on: a folder of app/ reaches
# only the framework and the profile rules of app/, the framework only the profile rules, and
# the profile rules, battle_setup and everything below the front end nothing of app/ or the engine.
# Target links alone do not stop a header include. Run: cmake -DROOT=<source dir> -P CheckAppLayers.cmake
set(broken "")
include(${CMAKE_CURRENT_LIST_DIR}/IncludeRules.cmake)
function(check_folder folder allowed_pattern)
  check_includes(${folder} "^(app/|tools/|platform/engine/)" "${allowed_pattern}")
  set(broken "${broken}" PARENT_SCOPE)
endfunction()

check_folder(app/progression "^app/progression/")
check_folder(battle_setup "^$")
check_folder(battle_bot "^app/progression/")
foreach(lower IN ITEMS simulation content platform/sim platform/hfsm platform/nrbf platform/tasks platform/tween)
  check_folder(${lower} "^$")
endforeach()
file(GLOB app_folders LIST_DIRECTORIES true ${ROOT}/app/*)
foreach(entry IN LISTS app_folders)
  get_filename_component(folder ${entry} NAME)
  if(IS_DIRECTORY ${entry} AND NOT folder STREQUAL "progression")
    check_folder(app/${folder} "^(app/(${folder}|framework|progression)/|platform/engine/)")
  endif()
endforeach()

if(broken)
  list(JOIN broken "\n  " text)
  message(FATAL_ERROR "includes across the layers:\n  ${text}")
endif()
message(STATUS "app layers: no include crosses them")
