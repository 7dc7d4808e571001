# A campaign level played from a profile that has just reached it, by an input file that follows
# the onboarding's prompts: the battle replays from its commands (LevelReplay.cmake, with its
# options), and the profile's onboarding counter has moved past the level's list.
# Besides LevelReplay's: SAVEDUMP, the save printer; ONBOARDING, the counter the profile ends with.
include(${CMAKE_CURRENT_LIST_DIR}/../../battle/LevelReplay.cmake)
execute_process(COMMAND ${SAVEDUMP} ${WORK}/data/fortline/NewCoreGame.dat OUTPUT_VARIABLE dump RESULT_VARIABLE status)
string(FIND "${dump}" "  IndexOnBoarding: Int32 ${ONBOARDING}\n" at)
if(NOT status EQUAL 0 OR at EQUAL -1)
  message(FATAL_ERROR "the profile after level ${LEVEL} has not the onboarding counter ${ONBOARDING}:\n${dump}")
endif()
