# Campaign level 1 played on screen by an input script of taps and one drag: it builds, upgrades
# the gold mine, moves a rally flag, buys troops, gives each army order and wins; the HUD shows the
# effects, and fortline-battle replays the commands it recorded to the same end and checksum.
# FORTLINE: the game; BATTLE: fortline-battle; SCRIPT: the input script; WORK: a scratch folder.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(ENV{XDG_DATA_HOME} ${WORK}/data)

execute_process(COMMAND ${FORTLINE} --headless --level 1 --frames 20000 --input ${SCRIPT} --events ${WORK}/events.jsonl
                        --commands ${WORK}/commands.txt --ui-dump 960:${WORK}/bought.json
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "fortline --level 1 --input ${SCRIPT}: exit ${status}\n${out}\n${err}")
endif()

file(STRINGS ${WORK}/events.jsonl events)
set(screen "")
set(commands "")
foreach(event IN LISTS events)
  string(JSON type GET "${event}" type)
  if(type STREQUAL "command")
    string(JSON text GET "${event}" text)
    string(APPEND commands "${text}\n")
  elseif(type STREQUAL "battle_end")
    string(JSON screen GET "${event}" checksum)
    string(JSON result GET "${event}" result)
  endif()
endforeach()
if(NOT result STREQUAL "VICTORY")
  message(FATAL_ERROR "level 1 by hand ended '${result}', not in a victory:\n${commands}\n${err}")
endif()
foreach(expected "build site=1" "order upgrade" "flag site=1" "pay 90" "buy site=1" "buy site=0" "buy site=2"
                 "order defend" "order back" "order attack")
  string(FIND "${commands}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no \"${expected}\" among the commands sent:\n${commands}")
  endif()
endforeach()

# Right after the first purchases: the mine at level 2, and troops queued on the buttons.
file(READ ${WORK}/bought.json dump)
foreach(expected "\"Lv 2\"" "\"x3\"")
  string(FIND "${dump}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the HUD does not show ${expected} after the first purchases:\n${dump}")
  endif()
endforeach()

execute_process(COMMAND ${BATTLE} --level 1 --script ${WORK}/commands.txt --quiet
                RESULT_VARIABLE status OUTPUT_VARIABLE replay ERROR_VARIABLE err)
string(REGEX MATCH "checksum ([0-9a-f]+)" found "${replay}")
if(NOT status EQUAL 0 OR NOT CMAKE_MATCH_1 STREQUAL screen OR NOT replay MATCHES "GAME_OVER VICTORY")
  message(FATAL_ERROR "on screen: VICTORY, checksum ${screen}; replayed:\n${replay}\n${err}")
endif()
