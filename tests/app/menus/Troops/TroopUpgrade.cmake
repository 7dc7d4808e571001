# Plays the troop screen in the built game on a profile past the tutorial (the input file beside
# this script), then checks the popups it went through and the profile as savedump prints it.
# FORTLINE, SAVEDUMP: the programs; FIXTURE: the prepared save files; WORK: a scratch folder.
get_filename_component(here ${CMAKE_SCRIPT_MODE_FILE} DIRECTORY)
include(${here}/../../GameRuns.cmake)
start_from_fixture()
play_input(${here}/troop-upgrade.txt ${WORK}/events.jsonl)
popups_opened(${WORK}/events.jsonl course)
if(NOT course STREQUAL "MAINMENU, SHOP_TROOP, UPGRADE, OUT_OF_COIN, SHOP")
  message(FATAL_ERROR "the popups of the run: ${course}")
endif()
# Three level steps of the Recruit: 250 - 60 - 70 - 80 coins, level 0 (shown 1) to 3.
execute_process(COMMAND ${SAVEDUMP} ${WORK}/data/fortline/NewCoreGame.dat OUTPUT_VARIABLE dump RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT dump MATCHES "\n  Coin: Int32 40\n"
   OR NOT dump MATCHES "\\[0\\] TroopStat[^\n]*\n      Level: Byte 3\n      Star: Byte 0\n      IsPurchase: Boolean true")
  message(FATAL_ERROR "the profile after the upgrade:\n${dump}")
endif()
