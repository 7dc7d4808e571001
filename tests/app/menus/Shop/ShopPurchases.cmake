# Buys through the shop in the built game: a profile past the tutorial, the input file beside this
# script, then the profile as savedump prints it and the reopened shop's cells.
# FORTLINE, SAVEDUMP: the programs; FIXTURE: the prepared save files; WORK: a scratch folder.
get_filename_component(here ${CMAKE_SCRIPT_MODE_FILE} DIRECTORY)
include(${here}/../../GameRuns.cmake)
start_from_fixture()
play_input(${here}/shop-purchases.txt ${WORK}/events.jsonl --ui-dump 1040:${WORK}/reopened.json)
# 250 coins and no gems before: +80 gems from the store, then 50 of them for 1,400 coins; the
# cancelled store purchase changed nothing.
execute_process(COMMAND ${SAVEDUMP} ${WORK}/data/fortline/NewCoreGame.dat OUTPUT_VARIABLE dump RESULT_VARIABLE status)
string(FIND "${dump}" "  Coin: Int32 1650\n" coins)
string(FIND "${dump}" "  Gem: Int32 30\n" gems)
if(NOT status EQUAL 0 OR coins EQUAL -1 OR gems EQUAL -1)
  message(FATAL_ERROR "the profile after the purchases:\n${dump}")
endif()
# The reopened shop shows the first cells once each: no cells left over from the first opening.
file(READ ${WORK}/reopened.json view)
string(REGEX MATCHALL "\"path\":\"Canvas/PU/popups/Shop/Panel/Packs/Content/Cell/Buy\"" buys "${view}")
list(LENGTH buys shown)
if(NOT shown EQUAL 6)
  message(FATAL_ERROR "the reopened shop shows ${shown} buy buttons, not 6")
endif()
