# A fresh profile's first start plays the scripted first battle by the hand of FirstBattle.input
# (it follows the prompts) to its victory popup and home to the menu; fortline-battle replays the
# recorded commands to the same final checksum; the profile has left the tutorial, and the next
# start opens the menu.
# FORTLINE, BATTLE, SAVEDUMP: the programs; WORK: a scratch folder.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
set(ENV{XDG_DATA_HOME} ${WORK}/data)
get_filename_component(here ${CMAKE_SCRIPT_MODE_FILE} DIRECTORY)

include(${here}/../GameRuns.cmake)

# The events of a run, one "type detail" item each, for the types asked for.
function(course_of file out)
  file(STRINGS ${file} events)
  set(seen "")
  foreach(event IN LISTS events)
    string(JSON type GET "${event}" type)
    if(type STREQUAL "scene_loaded")
      string(JSON scene GET "${event}" scene)
      list(APPEND seen "scene ${scene}")
    elseif(type STREQUAL "popup_opened")
      string(JSON popup GET "${event}" popup)
      list(APPEND seen "popup ${popup}")
    elseif(type STREQUAL "battle_end")
      string(JSON result GET "${event}" result)
      string(JSON checksum GET "${event}" checksum)
      list(APPEND seen "end ${result}")
      set(screen_checksum ${checksum} PARENT_SCOPE)
    endif()
  endforeach()
  string(JOIN ", " course ${seen})
  set(${out} "${course}" PARENT_SCOPE)
endfunction()

play_input(${here}/FirstBattle.input ${WORK}/first.jsonl --frames 13000 --commands ${WORK}/commands.txt)
course_of(${WORK}/first.jsonl course)
if(NOT course STREQUAL "scene scenes/Tutorial, end VICTORY, popup VICTORY, scene scenes/Menu, popup MAINMENU")
  message(FATAL_ERROR "the course of the first start: ${course}")
endif()

execute_process(COMMAND ${BATTLE} battle/tutorial/Match --script ${WORK}/commands.txt
                RESULT_VARIABLE status OUTPUT_VARIABLE replayed ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT replayed MATCHES "tutorial won" OR NOT replayed MATCHES "checksum ${screen_checksum}")
  message(FATAL_ERROR "the screen ended at checksum ${screen_checksum}; fortline-battle (exit ${status}):\n${replayed}\n${err}")
endif()

execute_process(COMMAND ${SAVEDUMP} ${WORK}/data/fortline/NewCoreGame.dat OUTPUT_VARIABLE dump RESULT_VARIABLE status)
string(FIND "${dump}" "  IsFirstOpen: Boolean false\n" at)
if(NOT status EQUAL 0 OR at EQUAL -1)
  message(FATAL_ERROR "the profile after the first battle:\n${dump}")
endif()

run_game(second "" --frames 400)
course_of(${WORK}/second.jsonl course)
if(NOT course MATCHES "^scene scenes/Menu")
  message(FATAL_ERROR "the course of the next start: ${course}")
endif()
