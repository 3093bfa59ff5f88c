# Runs "Game5" headless as a person would from the command line: played by the computer (asked
# for, and by default) and by a script; each run ends with one summary line and the line that
# says where the saves went, and nothing on stderr.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

include(${CMAKE_CURRENT_LIST_DIR}/RunBrawl.cmake)

function(run_game5 expected)
    run_brawl(--scene Game5 --seed 7 --data-dir ${WORK}/data ${ARGN})
    if(NOT printed MATCHES "^brawl throw: [^\n]*\n  saves: [^\n]*\n$" OR NOT printed MATCHES "${expected}")
        message(FATAL_ERROR "unexpected summary of brawl ${ARGN}: ${printed}")
    endif()
endfunction()

# With the seed fixed the computer wins its first round and throws the second away.
run_game5("1500 frames \\(25 s of play\\), 2 round\\(s\\) played: 1 won, 1 lost" --headless --autoplay --frames 1500)
run_game5("600 frames \\(10 s of play\\), 1 round\\(s\\) played: 1 won" --frames 600)
run_game5("now on the victory screen, 0 of 4 targets standing, 1 throw\\(s\\) left"
          --headless --frames 720 --input-script ${SCRIPTS}/game5-victory.input)
