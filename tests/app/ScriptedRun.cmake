# Runs the built game as checks and later tests run it: an input file, a ui dump, a shot and
# the events of a fresh install; then a failing action, a malformed input file and a bad option.
# FORTLINE: the game; WORK: a scratch folder.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(ENV{XDG_DATA_HOME} ${WORK}/data)

function(run_game expected_status)
  execute_process(COMMAND ${FORTLINE} --headless ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT status EQUAL expected_status)
    message(FATAL_ERROR "fortline ${ARGN}: exit ${status}, expected ${expected_status}\n${out}\n${err}")
  endif()
  set(run_err "${err}" PARENT_SCOPE)
endfunction()

function(expect_in text pattern)
  string(FIND "${text}" "${pattern}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "missing \"${pattern}\" in:\n${text}")
  endif()
endfunction()

# A fresh install plays 300 frames under taps, a drag and the back key.
file(WRITE ${WORK}/walk.txt "# poke at the start-up\n10 tap 640 360\n+5 drag 100 100 300 100 10\n+1 key Escape\n")
run_game(0 --frames 300 --input ${WORK}/walk.txt --events ${WORK}/events.jsonl --ui-dump 300:${WORK}/dump.json
         --shot 150:${WORK}/early.png --shot 300:${WORK}/late.png)
foreach(shot early late)
  file(READ ${WORK}/${shot}.png signature LIMIT 4 HEX)
  if(NOT signature STREQUAL "89504e47")
    message(FATAL_ERROR "${shot}.png is not a PNG")
  endif()
endforeach()
file(STRINGS ${WORK}/events.jsonl events)
set(last_scene "")
set(saves 0)
foreach(event IN LISTS events)
  string(JSON type GET "${event}" type)
  if(type STREQUAL "scene_loaded")
    string(JSON last_scene GET "${event}" scene)
  elseif(type STREQUAL "save")
    math(EXPR saves "${saves} + 1")
  endif()
endforeach()
if(last_scene STREQUAL "" OR saves EQUAL 0)
  message(FATAL_ERROR "a fresh start loads a scene and writes its saves; the events:\n${events}")
endif()
file(READ ${WORK}/dump.json dump)
string(JSON dumped_scene GET "${dump}" scene)
string(JSON elements LENGTH "${dump}" elements)
if(NOT dumped_scene STREQUAL last_scene OR elements EQUAL 0)
  message(FATAL_ERROR "the dump shows ${dumped_scene} with ${elements} elements; the last scene loaded: ${last_scene}")
endif()

# A developer scene opens at once, by its name in any case.
run_game(0 --scene TUTORIAL --frames 3 --ui-dump 1:${WORK}/scene.json)
file(READ ${WORK}/scene.json dump)
string(JSON dumped_scene GET "${dump}" scene)
if(NOT dumped_scene STREQUAL "scenes/Tutorial")
  message(FATAL_ERROR "--scene TUTORIAL opened ${dumped_scene}")
endif()
run_game(2 --scene nowhere)
expect_in("${run_err}" "--scene nowhere: no scene 'nowhere' (scenes: ")

# A tap on a text nobody shows fails the run, which goes on to its end.
file(WRITE ${WORK}/missing.txt "5 tap-text \"no such text\"\n+5 end\n")
run_game(3 --input ${WORK}/missing.txt --events ${WORK}/missing.jsonl)
expect_in("${run_err}" "missing.txt:1: tap-text: no shown element has the text \"no such text\"")
file(READ ${WORK}/missing.jsonl failures)
expect_in("${failures}" "{\"frame\":5,\"type\":\"script_failure\",\"action\":\"tap-text\",\"line\":1,")

# A malformed line stops the run before it starts.
file(WRITE ${WORK}/malformed.txt "1 tap 1 1\n\n+2 tapp 1 2\n")
run_game(2 --input ${WORK}/malformed.txt --events ${WORK}/never.jsonl)
expect_in("${run_err}" "malformed.txt:3: unknown action 'tapp'")
if(EXISTS ${WORK}/never.jsonl)
  message(FATAL_ERROR "a malformed input file still started the run")
endif()

# So does a bad option.
run_game(2 --shot late.png)
expect_in("${run_err}" "--shot late.png: expected FRAME:FILE")
message(STATUS "scripted runs end as they should")
