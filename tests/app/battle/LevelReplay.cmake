# A campaign battle watched on screen with no input is the battle fortline-battle plays from the
# commands the screen recorded: the same end, tick for tick, and the same final checksum.
# FORTLINE: the game; BATTLE: fortline-battle; WORK: a scratch folder; LEVEL: the level.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(ENV{XDG_DATA_HOME} ${WORK}/data)

execute_process(COMMAND ${FORTLINE} --headless --level ${LEVEL} --frames 20000 --events ${WORK}/events.jsonl
                        --commands ${WORK}/commands.txt
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "fortline --level ${LEVEL}: exit ${status}\n${out}\n${err}")
endif()
file(STRINGS ${WORK}/events.jsonl events)
set(screen "")
foreach(event IN LISTS events)
  string(JSON type GET "${event}" type)
  if(type STREQUAL "battle_end")
    string(JSON screen GET "${event}" checksum)
    string(JSON result GET "${event}" result)
  endif()
endforeach()
if(screen STREQUAL "")
  message(FATAL_ERROR "level ${LEVEL} did not end on screen within 20000 frames:\n${err}")
endif()

execute_process(COMMAND ${BATTLE} --level ${LEVEL} --script ${WORK}/commands.txt --quiet
                RESULT_VARIABLE status OUTPUT_VARIABLE replay ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "fortline-battle --level ${LEVEL}: exit ${status}\n${replay}\n${err}")
endif()
string(REGEX MATCH "checksum ([0-9a-f]+)" found "${replay}")
if(NOT CMAKE_MATCH_1 STREQUAL screen OR NOT replay MATCHES "GAME_OVER ${result}")
  file(READ ${WORK}/commands.txt commands)
  message(FATAL_ERROR "on screen: ${result}, checksum ${screen}; replayed:\n${replay}\nfrom the commands:\n${commands}")
endif()
