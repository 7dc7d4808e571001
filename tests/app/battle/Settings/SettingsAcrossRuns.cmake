# The battle's settings popup as a player uses it, over two runs of the game: Esc pauses into
# it, a drag sets the music volume, and the next run shows the same volume; then Restart plays
# the level again and Leave goes back to the menu.
# FORTLINE: the game; WORK: a scratch folder.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(ENV{XDG_DATA_HOME} ${WORK}/data)

function(run_game name script)
  file(WRITE ${WORK}/${name}.txt "${script}")
  execute_process(COMMAND ${FORTLINE} --headless --level 1 --input ${WORK}/${name}.txt --events ${WORK}/${name}.jsonl
                          ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "fortline (${name}): exit ${status}\n${out}\n${err}")
  endif()
endfunction()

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

function(expect_event events pattern)
  file(READ ${events} text)
  string(REGEX MATCH "${pattern}" found "${text}")
  if(NOT found)
    message(FATAL_ERROR "no event matching ${pattern} in ${events}:\n${text}")
  endif()
endfunction()

# First run: the battle plays from frame 256; Esc opens the settings, the music handle is dragged left.
run_game(first "320 key Escape\n+30 drag 774 225 560 225 10\n+30 key Escape\n+30 key Escape\n+30 end\n"
         --ui-dump 430:${WORK}/first.json)
music_value(${WORK}/first.json first)
if(first STREQUAL "100%")
  message(FATAL_ERROR "the drag left the music at ${first}")
endif()
expect_event(${WORK}/first.jsonl "\"popup_closed\",\"path\":\"[^\"]*Setting\"")

# Second run: the same volume; Restart plays level 1 again, where Leave goes to the menu.
run_game(second "320 key Escape\n+30 tap-text Restart\n+300 key Escape\n+30 tap-text Leave\n+60 end\n"
         --ui-dump 345:${WORK}/second.json)
music_value(${WORK}/second.json second)
if(NOT second STREQUAL first)
  message(FATAL_ERROR "the music was ${first} and is ${second} after a restart")
endif()
expect_event(${WORK}/second.jsonl "\"battle_start\",\"battle\":2")
expect_event(${WORK}/second.jsonl "\"scene_loaded\",\"scene\":\"scenes/Menu\"")
