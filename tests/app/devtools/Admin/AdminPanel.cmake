# The developer panel as a developer uses it: only a --dev run opens it (F9); in the menu it
# adds coins and sets a troop's level, refuses a time scale of 0 with a message and applies
# nothing of it, then jumps to a level, whose battle starts.
# FORTLINE: the game; SAVEDUMP: the save printer; WORK: a scratch folder.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(ENV{XDG_DATA_HOME} ${WORK}/data)
include(${CMAKE_CURRENT_LIST_DIR}/../../GameRuns.cmake)



# Without --dev the key does nothing: the panel's surface never shows.
run_game(player "100 key F9\n+10 end\n" --ui-dump 110:${WORK}/player.json)
file(READ ${WORK}/player.json dump)
string(FIND "${dump}" "Admin/ImGui" shown)
if(NOT shown EQUAL -1)
  message(FATAL_ERROR "a player's run shows the developer panel")
endif()

# A fresh profile starts in the tutorial: the panel skips it; in the menu the panel's fields are
# (from the top) coins at y 113, the second troop at 292 and the time scale at 541.
file(REMOVE_RECURSE ${WORK}/data)
run_game(developer
  "200 key F9\n+5 tap 266 229\n+150 key F9\n+5 tap 105 113\n+2 key 5\n+1 key 0\n+1 key 0\n+2 tap 105 292\n+2 key 3\n+2 tap 105 541\n+2 key 0\n+2 tap 106 587\n+10 end\n"
  --dev)
expect_match("${run_err}" "Time scale: '0' refused" "the refusal")
execute_process(COMMAND ${SAVEDUMP} ${WORK}/data/fortline/NewCoreGame.dat OUTPUT_VARIABLE profile)
expect_match("${profile}" "Coin: Int32 0\n" "nothing applied with the refused time scale")

# Again with a good time scale: the coins, the troop, then a jump to level 3.
run_game(applied
  "200 key F9\n+5 tap 105 113\n+2 key 5\n+1 key 0\n+1 key 0\n+2 tap 105 292\n+2 key 3\n+2 tap 105 541\n+2 key 2\n+2 tap 106 587\n+5 key F9\n+5 tap 105 471\n+2 key 3\n+2 tap 106 587\n+60 end\n"
  --dev)
execute_process(COMMAND ${SAVEDUMP} ${WORK}/data/fortline/NewCoreGame.dat OUTPUT_VARIABLE profile)
expect_match("${profile}" "Coin: Int32 500\n" "the coins added")
expect_match("${profile}" "\\[1\\] TroopStat[^\n]*\n *Level: Byte 3" "the second troop's level")
expect_match("${events}" "\"battle_start\",\"battle\":1,\"level\":3" "the jump to level 3")
