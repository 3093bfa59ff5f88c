# Starts two instances of brawl at once on one data directory, the same seed making them save the
# same keys at the same moments, twice over. Each must exit 0 with nothing on stderr (no
# lock error, no lost save, no device id it could not keep), each must have every one of its
# saves reach the disk, and both must end with the same device id.
file(REMOVE_RECURSE ${WORK})
foreach(round RANGE 1 2)
    set(dir ${WORK}/round${round})
    file(MAKE_DIRECTORY ${dir})
    # The two commands of one call run at the same time, as a pipeline; the first one's summary
    # goes nowhere, so the pipe never fills.
    execute_process(
        COMMAND sh -c "exec \"$0\" \"$@\" >/dev/null" ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                ${BRAWL} --headless --seed 7 --frames 4000 --data-dir ${dir}/data --trace ${dir}/first.jsonl
        COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                ${BRAWL} --headless --seed 7 --frames 4000 --data-dir ${dir}/data --trace ${dir}/second.jsonl
        RESULTS_VARIABLE statuses
        OUTPUT_QUIET
        ERROR_VARIABLE complained)
    if(NOT statuses STREQUAL "0;0" OR NOT complained STREQUAL "")
        message(FATAL_ERROR "two instances on one data directory exited with ${statuses}: ${complained}")
    endif()
    foreach(run first second)
        file(STRINGS ${dir}/${run}.jsonl writes REGEX "\"event\":\"store_write\"")
        file(STRINGS ${dir}/${run}.jsonl saves REGEX "\"event\":\"store_saved\"")
        list(LENGTH writes written)
        list(LENGTH saves saved)
        if(written EQUAL 0 OR NOT written EQUAL saved)
            message(FATAL_ERROR "the ${run} instance of round ${round} saved ${saved} of its ${written} changes")
        endif()
        file(STRINGS ${dir}/${run}.jsonl ids REGEX "phone_id=[0-9a-f-]+" LIMIT_COUNT 1)
        string(REGEX MATCH "phone_id=[0-9a-f-]+" id_${run} "${ids}")
    endforeach()
    if(NOT id_first STREQUAL id_second)
        message(FATAL_ERROR "the two instances of round ${round} used two device ids: ${id_first}, ${id_second}")
    endif()
endforeach()
