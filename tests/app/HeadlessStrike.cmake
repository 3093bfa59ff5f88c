# Runs the strike scenes headless as a person would from the command line: played by the computer
# (by default) and by a script; each run ends with one summary line and the line that says where
# the saves went, and nothing on stderr.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

include(${CMAKE_CURRENT_LIST_DIR}/RunBrawl.cmake)

# Each run on a data directory of its own, so each starts with the 500 coins of a new player.
function(run_strike scene expected)
    string(MD5 run "${scene}${ARGN}")
    run_brawl(--scene ${scene} --seed 7 --data-dir ${WORK}/data-${run} ${ARGN})
    if(NOT printed MATCHES "^brawl strike: [^\n]*\n  saves: [^\n]*\n$" OR NOT printed MATCHES "${expected}")
        message(FATAL_ERROR "unexpected summary of brawl ${ARGN}: ${printed}")
    endif()
endfunction()

# With the seed fixed the computer wins its first fight and loses the second (the tests of the
# scenes play every variant this way; here it is the command line that is tried).
run_strike(Game4 "in Game4, 2 fight\\(s\\) played: 1 won, 1 lost" --frames 3000)
run_strike(Game3 "in Game3, now on the win screen, 0 of 3 enemies standing, 530 coins"
           --headless --frames 1200 --input-script ${SCRIPTS}/game3.script)
