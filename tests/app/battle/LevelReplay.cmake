# A campaign battle watched on screen with no input is the battle fortline-battle plays from the
# commands the screen recorded: the same end, tick for tick, and the same final checksum.
# FORTLINE: the game; BATTLE: fortline-battle; WORK: a scratch folder; LEVEL: the level.
# Optional: INPUT, an input file the player's hand plays; EXPECT and EVENTS, patterns (lists)
# the recorded commands and the events file must each match in turn; DUMPS, "FRAME=PATTERN"
# items: the ui dump of that frame must match the pattern; RESULT, the end the battle must come
# to on screen.
include(${CMAKE_CURRENT_LIST_DIR}/ReplayCheck.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(ENV{XDG_DATA_HOME} ${WORK}/data)

set(extra "")
if(DEFINED INPUT)
  list(APPEND extra --input ${INPUT})
endif()
foreach(dump IN LISTS DUMPS)
  string(REGEX REPLACE "=.*" "" frame "${dump}")
  list(APPEND extra --ui-dump ${frame}:${WORK}/ui-${frame}.json)
endforeach()
execute_process(COMMAND ${FORTLINE} --headless --level ${LEVEL} --frames 20000 --events ${WORK}/events.jsonl
                        --commands ${WORK}/commands.txt ${extra}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "fortline --level ${LEVEL}: exit ${status}\n${out}\n${err}")
endif()
battle_end(${WORK}/events.jsonl screen result)
foreach(dump IN LISTS DUMPS)
  string(REGEX REPLACE "=.*" "" frame "${dump}")
  string(REGEX REPLACE "^[0-9]+=" "" pattern "${dump}")
  file(READ ${WORK}/ui-${frame}.json shown)
  if(NOT shown MATCHES "${pattern}")
    message(FATAL_ERROR "the screen at frame ${frame} does not show ${pattern}:\n${shown}")
  endif()
endforeach()
# Each list of patterns is found in order in its file.
function(expect_in_order file patterns)
  file(READ ${file} recorded)
  set(rest "${recorded}")
  foreach(pattern IN LISTS patterns)
    if(NOT rest MATCHES "${pattern}[^\n]*(.*)")
      message(FATAL_ERROR "no ${pattern} (in this order) in ${file}:\n${recorded}")
    endif()
    set(rest "${CMAKE_MATCH_1}")
  endforeach()
endfunction()
expect_in_order(${WORK}/commands.txt "${EXPECT}")
expect_in_order(${WORK}/events.jsonl "${EVENTS}")
if(screen STREQUAL "")
  message(FATAL_ERROR "level ${LEVEL} did not end on screen within 20000 frames:\n${err}")
endif()
if(DEFINED RESULT AND NOT result STREQUAL RESULT)
  file(READ ${WORK}/commands.txt recorded)
  message(FATAL_ERROR "level ${LEVEL} ended on screen in ${result}, not ${RESULT}:\n${recorded}")
endif()

expect_replay(${BATTLE} ${LEVEL} ${WORK}/commands.txt "${screen}" "${result}")
