# Runs brawl headless, with no display and no video driver named, asking for a screenshot of
# frame 3: it must exit cleanly, say nothing and leave a PNG.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER
            ${BRAWL} --headless --screenshot ${WORK}/shot.png --at-frame 3 --data-dir ${WORK}/data
    RESULT_VARIABLE status
    OUTPUT_VARIABLE printed
    ERROR_VARIABLE complained)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "brawl exited with ${status}: ${complained}")
endif()
if(NOT complained STREQUAL "")
    message(FATAL_ERROR "brawl printed on stderr: ${complained}")
endif()
file(READ ${WORK}/shot.png signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "no PNG was written (${signature})")
endif()
