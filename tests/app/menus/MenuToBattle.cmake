#Plays the menu to the battle and home in the built game : a profile past the tutorial, the input file
#beside this script, then the events and the profile as savedump prints it.
#FORTLINE, SAVEDUMP : the programs; FIXTURE : the prepared save files; WORK : a scratch folder.
file(REMOVE_RECURSE ${WORK}) file(MAKE_DIRECTORY ${WORK} / data / fortline) file(
    COPY ${FIXTURE} / NewCoreGame.dat ${FIXTURE} / NewMapMode.dat DESTINATION ${WORK} / data /
    fortline) set(ENV{XDG_DATA_HOME} ${WORK} / data) get_filename_component(here ${CMAKE_SCRIPT_MODE_FILE} DIRECTORY)
    execute_process(COMMAND $ { FORTLINE } --headless-- input ${here} / menu - to -
                    battle.txt-- events ${WORK} /
                        events.jsonl RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE
                            err) if (NOT status EQUAL 0) message(FATAL_ERROR "fortline: exit ${status}\n${out}\n${err}")
        endif() file(STRINGS ${WORK} / events.jsonl events) set(seen "") foreach (event IN LISTS events)
            string(JSON type GET "${event}" type) if (type STREQUAL "popup_opened")
                string(JSON popup GET "${event}" popup) list(APPEND seen "popup ${popup}")
                    elseif(type STREQUAL "scene_loaded") string(JSON scene GET "${event}" scene)
                        list(APPEND seen "scene ${scene}") elseif(type STREQUAL "battle_start") string(JSON level GET
                                                                                                       "${event}" level)
                            list(APPEND seen "battle ${level}") endif() endforeach() string(JOIN ", " course ${
                                seen}) if (NOT course STREQUAL
                                           "scene scenes/Menu, popup MAINMENU, popup MAPMODE, scene scenes/Game, "
                                           "battle 1, popup SETTING, scene scenes/Menu, popup MAINMENU")
                                message(FATAL_ERROR "the course of the run: ${course}") endif()
#The battle charged level 1's 5 stamina from the full 300.
                                    execute_process(COMMAND ${SAVEDUMP} ${WORK} / data / fortline /
                                                    NewCoreGame.dat OUTPUT_VARIABLE dump RESULT_VARIABLE status)
                                        string(FIND
                                               "${dump}"
                                               "  Stamina: Int32 295\n" at) if (NOT status EQUAL 0 OR at EQUAL - 1)
                                            message(FATAL_ERROR "the profile after the start of level 1:\n${dump}")
                                                endif()
