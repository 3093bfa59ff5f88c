# Runs brawl as the README's play command does on a machine without a display: the computer
# plays the tactics game headless and the run ends with one summary line. With the seed fixed,
# level 1 is won within the demo's 90 seconds, so the summary shows level 2 and the award.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ${BRAWL} --seed 7 --data-dir ${WORK}/data
    RESULT_VARIABLE status
    OUTPUT_VARIABLE printed
    ERROR_VARIABLE complained)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "brawl exited with ${status}: ${complained}")
endif()
if(NOT complained STREQUAL "")
    message(FATAL_ERROR "brawl printed on stderr: ${complained}")
endif()
if(NOT printed MATCHES "1 level\\(s\\) finished, now on level 2 with 520 coins")
    message(FATAL_ERROR "unexpected demo summary: ${printed}")
endif()
