# brawl simulate as a player runs it: the same seed gives the same tables on one worker process and
# on several, each level's table has its columns and a row for every card of the deck, and the
# CSV and the plot are written. Bad input gets one line on stderr and exit code 2.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/xdg)

include(${CMAKE_CURRENT_LIST_DIR}/RunBrawl.cmake)

# Everything but the closing line, which tells the time taken and the processes used.
function(tables_of output result)
    string(REGEX REPLACE "\n\n[0-9]+ runs in [0-9.]+ s on [0-9]+ process(es)?\n$" "" tables "${output}")
    set(${result} "${tables}" PARENT_SCOPE)
endfunction()

run_brawl(simulate --levels 1 --runs 2 --seed 5 --jobs 1)
tables_of("${printed}" alone)
run_brawl(simulate --levels 1 --runs 2 --seed 5 --jobs 2 --csv ${WORK}/runs.csv --plot ${WORK}/spread.png)
tables_of("${printed}" shared)
if(NOT alone STREQUAL shared)
    message(FATAL_ERROR "one process and two gave different tables:\n${alone}\n---\n${shared}")
endif()
if(alone STREQUAL printed)
    message(FATAL_ERROR "the run did not close with its time and processes: ${printed}")
endif()

foreach(row "level 1, 2 runs" "  result          runs   share" "  won  " "  lost  " "  unfinished  "
            "  finished        mean  median   min   max" "  turns  " "  HP left  " "  card              played  per run"
            "  Jump Kick  " "  Throwing Knife  " "  Dash  " "  Front Kick  " "  Slip  " "  Push  " "  Takedown  ")
    string(FIND "${alone}" "${row}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the table has no \"${row}\":\n${alone}")
    endif()
endforeach()

file(STRINGS ${WORK}/runs.csv lines)
list(LENGTH lines count)
list(GET lines 0 header)
if(NOT count EQUAL 3 OR NOT header STREQUAL "level,run,seed,outcome,turns,hp_left,jump_kick,throwing_knife,dash,front_kick,slip,push,takedown")
    message(FATAL_ERROR "unexpected CSV (${count} lines): ${lines}")
endif()
file(READ ${WORK}/spread.png signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "the plot is not a PNG: ${signature}")
endif()

foreach(bad "--levels;0-2" "--runs;0" "--csv;${WORK}/missing/runs.csv" "--plot;${WORK}/missing/spread.png")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY ${BRAWL} simulate ${bad}
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE complained)
    string(REGEX MATCHALL "\n" lines "${complained}")
    list(LENGTH lines count)
    if(NOT status EQUAL 2 OR NOT count EQUAL 1 OR NOT output STREQUAL "")
        message(FATAL_ERROR "brawl simulate ${bad} exited with ${status}, printed \"${output}\" and said: ${complained}")
    endif()
endforeach()
