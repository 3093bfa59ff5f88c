# Runs one demo scene headless for a number of frames, as the README shows: with nothing else
# driving it the scene plays its own tour, and the run ends with the scene's one report line.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
            ${BRAWL} --headless --scene ${SCENE} --frames 600 --seed 3 --data-dir ${WORK}/data
    RESULT_VARIABLE status
    OUTPUT_VARIABLE printed
    ERROR_VARIABLE complained)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "brawl exited with ${status}: ${complained}")
endif()
if(NOT complained STREQUAL "")
    message(FATAL_ERROR "brawl printed on stderr: ${complained}")
endif()
if(NOT printed MATCHES "^${SCENE}: 600 frames; ${EXPECTED}")
    message(FATAL_ERROR "unexpected report: ${printed}")
endif()
