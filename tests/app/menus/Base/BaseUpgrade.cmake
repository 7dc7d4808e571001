# Upgrades the base through the menu in the built game, then runs into a coin shortage; checks the
# popups it passes and the profile as savedump prints it.
# FORTLINE, SAVEDUMP: the programs; FIXTURE: the prepared save files; WORK: a scratch folder.
get_filename_component(here ${CMAKE_SCRIPT_MODE_FILE} DIRECTORY)
include(${here}/../../GameRuns.cmake)
start_from_fixture()
play_input(${here}/base-upgrade.txt ${WORK}/events.jsonl)
popups_opened(${WORK}/events.jsonl course)
if(NOT course STREQUAL "MAINMENU, SHOP_TROOP, UPGRADE_BASE, OUT_OF_COIN")
  message(FATAL_ERROR "the popups of the run: ${course}")
endif()
# One step of 600 coins from 1,500; the shortage took nothing.
execute_process(COMMAND ${SAVEDUMP} ${WORK}/data/fortline/NewCoreGame.dat OUTPUT_VARIABLE dump RESULT_VARIABLE status)
foreach(line "  Coin: Int32 900\n" "  LevelBase: Int32 1\n")
  string(FIND "${dump}" "${line}" at)
  if(NOT status EQUAL 0 OR at EQUAL -1)
    message(FATAL_ERROR "the profile after the upgrade:\n${dump}")
  endif()
endforeach()
