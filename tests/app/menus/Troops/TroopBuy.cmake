# Recruits a troop into an empty deck slot and takes it to its first star in the built game (the
# input file beside this script), then checks the popups it went through and the profile as
# savedump prints it.
# FORTLINE, SAVEDUMP: the programs; FIXTURE: the prepared save files; WORK: a scratch folder.
get_filename_component(here ${CMAKE_SCRIPT_MODE_FILE} DIRECTORY)
include(${here}/../../GameRuns.cmake)
start_from_fixture()
play_input(${here}/troop-buy.txt ${WORK}/events.jsonl)
popups_opened(${WORK}/events.jsonl course)
# The purchase and the star step are each celebrated; the second troop screen is the deployed slot's.
if(NOT course STREQUAL "MAINMENU, SHOP_TROOP, UPGRADE, CONFIRM, MAINMENU, SHOP_TROOP, UPGRADE, CONFIRM")
  message(FATAL_ERROR "the popups of the run: ${course}")
endif()
# 1,500 - 400 - (100 + 120 + 130 + 160 + 180) coins; the star step's 10 gems; the Hunter in slot 1.
execute_process(COMMAND ${SAVEDUMP} ${WORK}/data/fortline/NewCoreGame.dat OUTPUT_VARIABLE dump RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "savedump: exit ${status}")
endif()
expect_match("${dump}" "\n  Coin: Int32 410\n  Gem: Int32 0\n" "the coins and gems paid")
expect_match("${dump}" "\\[1\\] TroopStat[^\n]*\n      Level: Byte 5\n      Star: Byte 1\n      IsPurchase: Boolean true"
             "the Hunter bought, at level 6 and its first star")
expect_match("${dump}" "Deck: [^\n]*\n    \\[0\\] Int32 0\n    \\[1\\] Int32 1\n    \\[2\\] Int32 -1\n" "the Hunter in slot 1")
