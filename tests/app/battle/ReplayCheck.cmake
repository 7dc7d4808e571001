# What the screen's battle scripts share: the battle's end as the events file tells it, and the
# check that fortline-battle replays the recorded commands to that end.

# The last battle_end of an events file: its checksum and result (empty when none).
function(battle_end events_file out_checksum out_result)
  file(STRINGS ${events_file} events)
  set(checksum "")
  set(result "")
  foreach(event IN LISTS events)
    string(JSON type GET "${event}" type)
    if(type STREQUAL "battle_end")
      string(JSON checksum GET "${event}" checksum)
      string(JSON result GET "${event}" result)
    endif()
  endforeach()
  set(${out_checksum} "${checksum}" PARENT_SCOPE)
  set(${out_result} "${result}" PARENT_SCOPE)
endfunction()

# fortline-battle plays the commands on the level to the same result and final checksum.
function(expect_replay battle level commands checksum result)
  execute_process(COMMAND ${battle} --level ${level} --script ${commands} --quiet
                  RESULT_VARIABLE status OUTPUT_VARIABLE replay ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "fortline-battle --level ${level}: exit ${status}\n${replay}\n${err}")
  endif()
  string(REGEX MATCH "checksum ([0-9a-f]+)" found "${replay}")
  if(NOT CMAKE_MATCH_1 STREQUAL checksum OR NOT replay MATCHES "GAME_OVER ${result}")
    file(READ ${commands} recorded)
    message(FATAL_ERROR
            "level ${level} on screen: ${result}, checksum ${checksum}; replayed:\n${replay}\nfrom the commands:\n${recorded}")
  endif()
endfunction()
