# The end of a battle as a player goes through it, on level 1 of a developer run (whose panel
# ends the battle at once). A second battle (the settings' restart) makes the forced ads due:
# the victory shows its rewards, the forced ad is skipped, the rewarded video doubles the coins
# and gems, and Continue goes to the menu. A defeat then follows its forced ad with the
# recommendation, whose troop button goes to the menu's troop screen.
# FORTLINE: the game; SAVEDUMP: the save printer; WORK: a scratch folder.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data/fortline)
set(ENV{XDG_DATA_HOME} ${WORK}/data)
include(${CMAKE_CURRENT_LIST_DIR}/../../GameRuns.cmake)
# The local ads load at once and their breaks are short.
file(WRITE ${WORK}/data/fortline/services.json "{\"ads\": {\"loadSeconds\": 0.01, \"breakSeconds\": 2}}")



# The panel's "Win the battle" and "Lose the battle" buttons sit at (121, 115) and (310, 115).
set(restart "320 key Escape\n+30 tap-text Restart\n+700 key F9\n")
# Home past level 1, the menu tutorial comes first: followed to its end, it leaves the menu's
# start-up jumps (the recommendation's below) to the next visits.
file(READ ${CMAKE_CURRENT_LIST_DIR}/../../menus/Tutorial/menu-tutorial-followed.txt tutorial)
string(REPLACE "\n1 wait-text" "\n+1 wait-text" tutorial "${tutorial}")
run_game(victory "${restart}+5 tap 121 115\n+2 key F9\n+1 wait-text Skip 900\n+10 tap-text Skip\n+1 wait-text \"No, thanks\" 600\n+20 tap-text \"x2 Reward\"\n+1 wait-text Continue 1200\n+20 tap-text Continue\n${tutorial}" --dev --level 1)
expect_match("${events}" "\"popup_opened\",\"path\":\"[^\"]*Victory\"" "the victory")
expect_match("${events}" "\"Action\":\"Impression\",\"AdsType\":\"Force\"[^\n]*\"Screen\":\"Victory\"" "the forced ad")
expect_match("${events}" "\"Action\":\"Claim\",\"AdsType\":\"Reward\"[^\n]*\"Screen\":\"Victory\"" "the rewarded video")
expect_match("${events}" "\"scene_loaded\",\"scene\":\"scenes/Menu\"" "back to the menu")
execute_process(COMMAND ${SAVEDUMP} ${WORK}/data/fortline/NewCoreGame.dat OUTPUT_VARIABLE profile)
string(REGEX MATCHALL "\"Amount\":\"100\",\"Source\":\"Win\"" wins "${events}")
list(LENGTH wins won)
if(NOT won EQUAL 2)
  message(FATAL_ERROR "level 1's 100 coins, doubled: ${won} grants of 100")
endif()
expect_match("${profile}" "Gem: Int32 10\n" "level 1's first-clear 5 gems, doubled")
execute_process(COMMAND ${SAVEDUMP} ${WORK}/data/fortline/NewMapMode.dat OUTPUT_VARIABLE campaign)
expect_match("${campaign}" "CurLevel: Int32 1\n" "the frontier past level 1")

run_game(defeat "${restart}+5 tap 310 115\n+2 key F9\n+1 wait-text Skip 900\n+10 tap-text Skip\n+1 wait-text Troops 600\n+10 tap-text Troops\n+1 wait-text \"PLAY 开始\" 600\n+120 end\n" --dev --level 1)
expect_match("${events}" "\"popup_opened\",\"path\":\"[^\"]*Defeat\"" "the defeat")
expect_match("${events}" "\"Action\":\"Impression\",\"AdsType\":\"Force\"[^\n]*\"Screen\":\"Defeat\"" "the forced ad")
expect_match("${events}" "\"popup_opened\",\"path\":\"[^\"]*Recommend\"" "the recommendation")
expect_match("${events}" "\"popup_opened\",[^\n]*\"popup\":\"SHOP_TROOP\"" "the recommended troop screen")
expect_match("${events}" "\"scene_loaded\",\"scene\":\"scenes/Menu\"" "back to the menu")
