# A headless run loads neither SDL nor libcurl (most of start-up, if it did): it draws nothing
# and, without an analytics URL, sends nothing. A screenshot loads the window module, and a
# request to a server loads libcurl. The dynamic loader's own log says what was loaded.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(loaded_libraries out)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY LD_DEBUG=files
                ${BRAWL} --headless --data-dir ${WORK}/data ${ARGN}
        RESULT_VARIABLE status
        OUTPUT_QUIET
        ERROR_VARIABLE log)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "brawl ${ARGN} exited with ${status}")
    endif()
    set(${out} "${log}" PARENT_SCOPE)
endfunction()

loaded_libraries(plain --frames 120)
foreach(library libSDL2 libcurl brawl_sdl)
    if(plain MATCHES "file=[^ ]*${library}")
        message(FATAL_ERROR "a plain headless run loaded ${library}")
    endif()
endforeach()

loaded_libraries(drawn --frames 3 --screenshot ${WORK}/shot.png --at-frame 3)
if(NOT drawn MATCHES "file=[^ ]*brawl_sdl.so" OR NOT drawn MATCHES "file=[^ ]*libSDL2")
    message(FATAL_ERROR "a headless screenshot did not load the window module and SDL")
endif()
if(drawn MATCHES "file=[^ ]*libcurl")
    message(FATAL_ERROR "a headless screenshot loaded libcurl")
endif()

# Port 9 of the loopback address (discard): nothing answers, but the request leaves.
loaded_libraries(sending --frames 120 --analytics-url http://127.0.0.1:9)
if(NOT sending MATCHES "file=[^ ]*libcurl")
    message(FATAL_ERROR "a run with an analytics URL did not load libcurl")
endif()
