# Runs brawl as the README's play command does on a machine without a display: the computer
# plays the tactics game headless and the run ends with a short summary. With the seed fixed,
# level 1 is won within the demo's 90 seconds, so the summary shows the win, level 2 and the
# award. Without --data-dir the run keeps its saves in a throwaway directory and says so.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/xdg)

include(${CMAKE_CURRENT_LIST_DIR}/RunBrawl.cmake)

run_brawl(--seed 7 --data-dir ${WORK}/data)
if(NOT printed MATCHES "level 1: won in [0-9]+ turns? with [0-9]+ HP left\n"
   OR NOT printed MATCHES "now on level 2 with 520 coins\n  saves: ${WORK}/data\n$")
    message(FATAL_ERROR "unexpected demo summary: ${printed}")
endif()
if(NOT EXISTS ${WORK}/data/save.sqlite3)
    message(FATAL_ERROR "the demo kept no saves in the directory it was given")
endif()

run_brawl(--seed 7 --frames 300)
if(NOT printed MATCHES "saves: a throwaway directory")
    message(FATAL_ERROR "the summary does not say where the saves went: ${printed}")
endif()
file(GLOB_RECURSE touched ${WORK}/xdg/*)
if(touched)
    message(FATAL_ERROR "a headless demo wrote to the player's own data directory: ${touched}")
endif()

# Started in a level scene, where the loading scene never switched the log off, the run prints
# its summary and nothing else.
run_brawl(--scene Level_1 --seed 7 --frames 900)
string(REGEX MATCHALL "\n" lines "${printed}")
list(LENGTH lines count)
if(NOT printed MATCHES "^brawl demo: " OR count GREATER 5)
    message(FATAL_ERROR "a headless run from a level scene printed more than its summary: ${printed}")
endif()
