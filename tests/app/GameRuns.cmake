# Helpers of the checks that run the built game from input files.
# FORTLINE: the game; WORK: the scratch folder the inputs and events go to.

# Runs the game headless on an input script named NAME, with further options; fails unless it
# exits 0. Leaves the events file's text in `events` and the standard error in `run_err`.
function(run_game name script)
  file(WRITE ${WORK}/${name}.txt "${script}")
  execute_process(COMMAND ${FORTLINE} --headless ${ARGN} --input ${WORK}/${name}.txt --events ${WORK}/${name}.jsonl
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "fortline (${name}): exit ${status}\n${out}\n${err}")
  endif()
  file(READ ${WORK}/${name}.jsonl text)
  set(events "${text}" PARENT_SCOPE)
  set(run_err "${err}" PARENT_SCOPE)
endfunction()

# Fails, saying what was looked for, unless the text matches the regular expression.
function(expect_match text pattern what)
  string(REGEX MATCH "${pattern}" found "${text}")
  if(NOT found)
    message(FATAL_ERROR "${what}: no match for ${pattern} in:\n${text}")
  endif()
endfunction()
