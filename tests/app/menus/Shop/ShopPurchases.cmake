# Buys through the shop in the built game: a profile past the tutorial, the input file beside this
# script, then the profile as savedump prints it and the reopened shop's cells.
# FORTLINE, SAVEDUMP: the programs; FIXTURE: the prepared save files; WORK: a scratch folder.
get_filename_component(here ${CMAKE_SCRIPT_MODE_FILE} DIRECTORY)
include(${here}/../../GameRuns.cmake)
start_from_fixture()
play_input(${here}/shop-purchases.txt ${WORK}/events.jsonl --ui-dump 1700:${WORK}/reopened.json)
popups_opened(${WORK}/events.jsonl course)
if(NOT course MATCHES ", CONFIRM_SKILL, REWARD_SKILL, SHOP$")
  message(FATAL_ERROR "the skill pack's reveal did not follow its purchase: ${course}")
endif()
# 250 coins, 300 stamina and no gems before: +80 gems from the store, then 20 of them for 500
# coins, 10 for 20 stamina (past the refill limit) and 40 for the scrolls; the cancelled store
# purchase changed nothing.
execute_process(COMMAND ${SAVEDUMP} ${WORK}/data/fortline/NewCoreGame.dat OUTPUT_VARIABLE dump RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "savedump: exit ${status}")
endif()
expect_match("${dump}" "\n  Coin: Int32 750\n  Gem: Int32 10\n  Stamina: Int32 320\n" "the resources after the purchases")
# The scrolls: two charges for each of two distinct skills among War Drums, Forced March and Gold
# Rush (the buff and support skills, the first three of the catalogue), nothing for the others.
string(REGEX MATCH "UltiStat: [^\n]*\n(    [^\n]*\n      [^\n]*\n      [^\n]*\n      [^\n]*\n)+" skills "${dump}")
string(REGEX MATCHALL "Amount: Int32 [0-9]+" amounts "${skills}")
string(REPLACE "Amount: Int32 " "" amounts "${amounts}")
list(SUBLIST amounts 0 3 drawn)
list(SUBLIST amounts 3 -1 others)
list(SORT drawn)
if(NOT drawn STREQUAL "0;2;2" OR NOT others MATCHES "^0(;0)*$")
  message(FATAL_ERROR "the scrolls' charges: ${amounts}\n${dump}")
endif()
# The reopened shop shows the first cells once each: no cells left over from the first opening.
file(READ ${WORK}/reopened.json view)
string(REGEX MATCHALL "\"path\":\"Canvas/PU/popups/Shop/Panel/Packs/Content/Cell/Buy\"" buys "${view}")
list(LENGTH buys shown)
if(NOT shown EQUAL 6)
  message(FATAL_ERROR "the reopened shop shows ${shown} buy buttons, not 6")
endif()
