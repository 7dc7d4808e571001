# The campaign loop by taps in the built game: from a profile past the tutorial, the main menu,
# the map, level 1 left once and then won, the victory's rewards, the forced ad and home again
# (the input file beside this script). The profile then holds level 1's coins and gems, the new
# frontier and the stamina the battles took, and fortline-battle replays the won battle from the
# commands the screen recorded.
# FORTLINE, SAVEDUMP, BATTLE: the programs; FIXTURE: the prepared save files; WORK: a scratch folder.
get_filename_component(here ${CMAKE_SCRIPT_MODE_FILE} DIRECTORY)
include(${here}/../GameRuns.cmake)
include(${here}/../battle/ReplayCheck.cmake)
start_from_fixture()
# The local ads load at once: a headless run is faster than the real seconds an ad takes.
file(WRITE ${WORK}/data/fortline/services.json "{\"ads\": {\"loadSeconds\": 0.01, \"breakSeconds\": 2}}")
play_input(${here}/campaign-loop.txt ${WORK}/events.jsonl --commands ${WORK}/commands.txt)
file(READ ${WORK}/events.jsonl events)
expect_match("${events}" "\"popup_opened\",\"path\":\"[^\"]*MapMode\"" "the campaign map")
expect_match("${events}" "\"battle_end\",\"battle\":2,[^\n]*\"result\":\"VICTORY\"" "level 1 won at the second try")
expect_match("${events}" "\"Action\":\"Impression\",\"AdsType\":\"Force\"[^\n]*\"Screen\":\"Victory\"" "the forced ad")
expect_match("${events}" "\"popup_opened\",\"path\":\"[^\"]*Victory\"[^\n]*\n(.*\n)*[^\n]*\"scene_loaded\",\"scene\":\"scenes/Menu\""
             "home after the victory")
execute_process(COMMAND ${SAVEDUMP} ${WORK}/data/fortline/NewCoreGame.dat OUTPUT_VARIABLE profile)
expect_match("${events}" "\"Amount\":\"100\",\"Source\":\"Win\",\"Type\":\"Add\"" "level 1's 100 coins")
# Home past level 1, the menu tutorial raises the coins to its Hunter's price.
expect_match("${profile}" "  Coin: Int32 400\n" "the coins for the menu tutorial's purchase")
expect_match("${profile}" "  Gem: Int32 5\n" "level 1's first-clear 5 gems")
expect_match("${profile}" "  Stamina: Int32 290\n" "level 1's 5 stamina, twice, taken from the full 300")
execute_process(COMMAND ${SAVEDUMP} ${WORK}/data/fortline/NewMapMode.dat OUTPUT_VARIABLE campaign)
expect_match("${campaign}" "  CurLevel: Int32 1\n" "the frontier past level 1")
battle_end(${WORK}/events.jsonl checksum result)
expect_replay(${BATTLE} 1 ${WORK}/commands-2.txt "${checksum}" "${result}")  # the second battle
