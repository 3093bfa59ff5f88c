# SIGTERM (and Ctrl+C's SIGINT) end a headless run after the frame in progress, with its summary
# and exit code 0, as the close button ends a windowed one.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
foreach(signal TERM INT)
    execute_process(
        COMMAND sh -c "(sleep 1; kill -${signal} $$) & exec env -u DISPLAY -u WAYLAND_DISPLAY \"$0\" --headless \
                       --frames 100000000 --data-dir \"$1\"" ${BRAWL} ${WORK}/data
        RESULT_VARIABLE status
        OUTPUT_VARIABLE printed
        ERROR_VARIABLE complained)
    if(NOT status EQUAL 0 OR NOT complained STREQUAL "")
        message(FATAL_ERROR "a run stopped by SIG${signal} exited with ${status}: ${complained}")
    endif()
    if(NOT printed MATCHES "^brawl demo: [0-9]+ frames" OR printed MATCHES "100000000 frames")
        message(FATAL_ERROR "a run stopped by SIG${signal} did not end early with its summary: ${printed}")
    endif()
endforeach()
