# Plays the troop screen in the built game on a profile past the tutorial (the input file beside
# this script), then checks the popups it went through and the profile as savedump prints it.
# FORTLINE, SAVEDUMP: the programs; FIXTURE: the prepared save files; WORK: a scratch folder.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data/fortline)
file(COPY ${FIXTURE}/NewCoreGame.dat ${FIXTURE}/NewMapMode.dat DESTINATION ${WORK}/data/fortline)
set(ENV{XDG_DATA_HOME} ${WORK}/data)
get_filename_component(here ${CMAKE_SCRIPT_MODE_FILE} DIRECTORY)
execute_process(COMMAND ${FORTLINE} --headless --input ${here}/troop-upgrade.txt --events ${WORK}/events.jsonl
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "fortline: exit ${status}\n${out}\n${err}")
endif()
file(STRINGS ${WORK}/events.jsonl events)
set(seen "")
foreach(event IN LISTS events)
  string(JSON type GET "${event}" type)
  if(type STREQUAL "popup_opened")
    string(JSON popup GET "${event}" popup)
    list(APPEND seen "${popup}")
  endif()
endforeach()
string(JOIN ", " course ${seen})
if(NOT course STREQUAL "MAINMENU, SHOP_TROOP, UPGRADE, OUT_OF_COIN")
  message(FATAL_ERROR "the popups of the run: ${course}")
endif()
# Three level steps of the Recruit: 250 - 60 - 70 - 80 coins, level 0 (shown 1) to 3.
execute_process(COMMAND ${SAVEDUMP} ${WORK}/data/fortline/NewCoreGame.dat OUTPUT_VARIABLE dump RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT dump MATCHES "\n  Coin: Int32 40\n"
   OR NOT dump MATCHES "\\[0\\] TroopStat[^\n]*\n      Level: Byte 3\n      Star: Byte 0\n      IsPurchase: Boolean true")
  message(FATAL_ERROR "the profile after the upgrade:\n${dump}")
endif()
