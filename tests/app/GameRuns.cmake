# Helpers of the checks that run the built game from input files.
# FORTLINE: the game; WORK: the scratch folder the inputs and events go to.

# A fresh WORK folder whose data folder holds a copy of the prepared save files in FIXTURE; the
# game's data folder is that one.
function(start_from_fixture)
  file(REMOVE_RECURSE ${WORK})
  file(MAKE_DIRECTORY ${WORK}/data/fortline)
  file(COPY ${FIXTURE}/NewCoreGame.dat ${FIXTURE}/NewMapMode.dat DESTINATION ${WORK}/data/fortline)
  set(ENV{XDG_DATA_HOME} ${WORK}/data)
endfunction()

# Plays an input file headless, its events written to EVENTS, with further options; fails unless
# the game exits 0. Leaves the standard error in `run_err`.
function(play_input input events)
  execute_process(COMMAND ${FORTLINE} --headless ${ARGN} --input ${input} --events ${events}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "fortline (${input}): exit ${status}\n${out}\n${err}")
  endif()
  set(run_err "${err}" PARENT_SCOPE)
endfunction()

# Runs the game headless on an input script named NAME, with further options; fails unless it
# exits 0. Leaves the events file's text in `events` and the standard error in `run_err`.
function(run_game name script)
  file(WRITE ${WORK}/${name}.txt "${script}")
  play_input(${WORK}/${name}.txt ${WORK}/${name}.jsonl ${ARGN})
  file(READ ${WORK}/${name}.jsonl text)
  set(events "${text}" PARENT_SCOPE)
  set(run_err "${run_err}" PARENT_SCOPE)
endfunction()

# The kinds of the popups an events file tells opened, in order, joined by ", ".
function(popups_opened events_file out)
  file(STRINGS ${events_file} events)
  set(seen "")
  foreach(event IN LISTS events)
    string(JSON type GET "${event}" type)
    if(type STREQUAL "popup_opened")
      string(JSON popup GET "${event}" popup)
      list(APPEND seen "${popup}")
    endif()
  endforeach()
  string(JOIN ", " course ${seen})
  set(${out} "${course}" PARENT_SCOPE)
endfunction()

# Fails, saying what was looked for, unless the text matches the regular expression.
function(expect_match text pattern what)
  string(REGEX MATCH "${pattern}" found "${text}")
  if(NOT found)
    message(FATAL_ERROR "${what}: no match for ${pattern} in:\n${text}")
  endif()
endfunction()
