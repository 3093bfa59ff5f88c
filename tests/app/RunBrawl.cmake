# run_brawl(args...): runs ${BRAWL} with no display, as on a machine without a desktop, and with
# XDG_DATA_HOME under ${WORK}; stops the test when brawl fails or complains on stderr. What it
# printed is left in `printed`.
function(run_brawl)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY XDG_DATA_HOME=${WORK}/xdg
                ${BRAWL} ${ARGN}
        RESULT_VARIABLE status
        OUTPUT_VARIABLE output
        ERROR_VARIABLE complained)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "brawl ${ARGN} exited with ${status}: ${complained}")
    endif()
    if(NOT complained STREQUAL "")
        message(FATAL_ERROR "brawl ${ARGN} printed on stderr: ${complained}")
    endif()
    set(printed "${output}" PARENT_SCOPE)
endfunction()
