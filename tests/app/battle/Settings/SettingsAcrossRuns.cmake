# The battle's settings popup as a player uses it, over two runs of the game: Esc pauses into
# it, a drag sets the music volume, and the next run shows the same volume; then Restart plays
# the level again and Leave goes back to the menu.
# FORTLINE: the game; WORK: a scratch folder.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(ENV{XDG_DATA_HOME} ${WORK}/data)
include(${CMAKE_CURRENT_LIST_DIR}/../../GameRuns.cmake)


# The text of the music row's value in a ui dump.
function(music_value dump out)
  file(READ ${dump} json)
  string(JSON count LENGTH "${json}" elements)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON path GET "${json}" elements ${i} path)
    if(path MATCHES "Music/Value$")
      string(JSON text GET "${json}" elements ${i} text)
      set(${out} "${text}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "no music value in ${dump}")
endfunction()


# First run: the battle plays from frame 256; Esc opens the settings, the music handle is dragged left.
run_game(first "320 key Escape\n+30 drag 774 225 560 225 10\n+30 key Escape\n+30 key Escape\n+30 end\n"
         --level 1 --ui-dump 430:${WORK}/first.json)
music_value(${WORK}/first.json first)
if(first STREQUAL "100%")
  message(FATAL_ERROR "the drag left the music at ${first}")
endif()
expect_match("${events}" "\"popup_closed\",\"path\":\"[^\"]*Setting\"" "the settings closed")

# Second run: the same volume; Restart plays level 1 again, where Leave goes to the menu.
run_game(second "320 key Escape\n+30 tap-text Restart\n+300 key Escape\n+30 tap-text Leave\n+60 end\n"
         --level 1 --ui-dump 345:${WORK}/second.json)
music_value(${WORK}/second.json second)
if(NOT second STREQUAL first)
  message(FATAL_ERROR "the music was ${first} and is ${second} after a restart")
endif()
expect_match("${events}" "\"battle_start\",\"battle\":2" "the restart")
expect_match("${events}" "\"scene_loaded\",\"scene\":\"scenes/Menu\"" "the way home")
