# Campaign levels watched on screen with no input, headless: each ends (its battle_end event),
# logs no error (the scene logs one for every view it leaves behind when it goes), and ends on
# the checksum fortline-battle reaches from the commands the screen recorded. The watcher only
# dismisses the new-enemy popups that early levels pause on: the waits for more of them than a
# level shows are the only input failures allowed. The profile is a new player's with the
# onboardings behind it, since their prompts pause the battle until the player taps on.
# FORTLINE, BATTLE: the programs; WORK: a scratch folder; LEVELS: the levels, "1;2;3".
include(${CMAKE_CURRENT_LIST_DIR}/ReplayCheck.cmake)
foreach(level IN LISTS LEVELS)
  set(work ${WORK}/level-${level})
  file(REMOVE_RECURSE ${work})
  file(MAKE_DIRECTORY ${work}/data/fortline)
  file(WRITE ${work}/data/fortline/remote_config.json "{}")
  file(COPY ${CMAKE_CURRENT_LIST_DIR}/past-onboardings/NewCoreGame.dat DESTINATION ${work}/data/fortline)
  set(ENV{XDG_DATA_HOME} ${work}/data)
  set(watcher "")
  set(at "1")  # frames count from 1; each later wait starts as the tap before it
  foreach(popup RANGE 1 6)
    string(APPEND watcher "${at} wait-text \"Got it\" 100000\n+30 tap-text \"Got it\"\n")
    set(at "+0")
  endforeach()
  file(WRITE ${work}/watch.txt "${watcher}")
  # The screen's battle starts after its intro: give it the headless battle's length and a margin.
  execute_process(COMMAND ${BATTLE} --level ${level} --quiet OUTPUT_VARIABLE headless)
  string(REGEX MATCH "after ([0-9]+) ticks" found "${headless}")
  math(EXPR frames "${CMAKE_MATCH_1} + 1500")
  execute_process(COMMAND ${FORTLINE} --headless --level ${level} --frames ${frames} --input ${work}/watch.txt
                          --events ${work}/events.jsonl
                          --commands ${work}/commands.txt
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0 AND NOT status EQUAL 3)
    message(FATAL_ERROR "level ${level}: exit ${status}\n${out}\n${err}")
  endif()
  string(REGEX REPLACE "[^\n]*Got it[^\n]*" "" err "${err}")
  string(REGEX MATCH "\\[error\\][^\n]*|watch.txt:[^\n]*" error "${err}")
  if(error)
    message(FATAL_ERROR "level ${level} logged an error: ${error}")
  endif()
  battle_end(${work}/events.jsonl checksum result)
  if(checksum STREQUAL "")
    message(FATAL_ERROR "level ${level} did not end within ${frames} frames")
  endif()
  expect_replay(${BATTLE} ${level} ${work}/commands.txt "${checksum}" "${result}")
endforeach()
