# The menu tutorial after level 1 on the built game: followed by its prompts it buys the Hunter,
# deploys it and moves the profile's menu-tutorial counter on; left half way, it leaves the
# counter and the profile as they were, and the next start offers it again.
# FORTLINE, SAVEDUMP: the programs; FIXTURE: the prepared save files; WORK: a scratch folder.
get_filename_component(here ${CMAKE_SCRIPT_MODE_FILE} DIRECTORY)
include(${here}/../../GameRuns.cmake)

function(profile out)
  execute_process(COMMAND ${SAVEDUMP} ${WORK}/data/fortline/NewCoreGame.dat OUTPUT_VARIABLE dump RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "savedump: exit ${status}")
  endif()
  set(${out} "${dump}" PARENT_SCOPE)
endfunction()

set(hunter "\\[1\\] TroopStat[^\n]*\n      Level: Byte 0\n      Star: Byte 0\n      IsPurchase: Boolean ")
set(welcome "新的兵种可以招募了！我们去招一名猎手。 A new troop is ready: let's recruit a Hunter!")

start_from_fixture()
# A prompt that does not come or a lit button out of reach fails the run.
play_input(${here}/menu-tutorial-followed.txt ${WORK}/followed.jsonl)
popups_opened(${WORK}/followed.jsonl course)
if(NOT course STREQUAL "MAINMENU, SHOP_TROOP, UPGRADE, CONFIRM, MAINMENU")
  message(FATAL_ERROR "the popups of the followed tutorial: ${course}")
endif()
profile(dump)
expect_match("${dump}" "\n  IndexTutorialMenu: Int32 1\n" "the counter after the tutorial")
expect_match("${dump}" "${hunter}true" "the Hunter bought")
expect_match("${dump}" "Deck: [^\n]*\n    \\[0\\] Int32 0\n    \\[1\\] Int32 1\n" "the Hunter in the second deck slot")
file(READ ${WORK}/followed.jsonl events)
expect_match("${events}" "\"event\":\"Tutorial_Menu0_Start\"" "the tutorial's first step reported")
expect_match("${events}" "\"event\":\"Tutorial_Menu0_Done\"" "the tutorial's last step reported")

start_from_fixture()
play_input(${here}/menu-tutorial-left.txt ${WORK}/left.jsonl)
profile(dump)
expect_match("${dump}" "\n  IndexTutorialMenu: Int32 0\n" "the counter after leaving half way")
expect_match("${dump}" "${hunter}false" "no Hunter bought")
# The next start: the welcome comes again (a wait that runs out fails the run).
run_game(again "1 wait-text \"${welcome}\" 900\n+30 end\n")
