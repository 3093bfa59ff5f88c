# Runs brawl twice headless in SCENE for FRAMES frames with the same seed and input script,
# each run from an empty data directory, and requires the two traces to match byte for byte
# once the device id is masked: each new data directory draws a new one. With TRACED set, the
# trace must also hold that event.
set(runs first second)
foreach(run IN LISTS runs)
    set(dir ${WORK}/${run})
    file(REMOVE_RECURSE ${dir})
    file(MAKE_DIRECTORY ${dir})
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                ${BRAWL} --headless --scene ${SCENE} --frames ${FRAMES} --seed 11 --input-script ${SCRIPT}
                --data-dir ${dir}/data --trace ${dir}/trace.jsonl
        RESULT_VARIABLE status
        OUTPUT_QUIET
        ERROR_VARIABLE complained)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "brawl (${run} run of ${SCENE}) exited with ${status}: ${complained}")
    endif()
    file(READ ${dir}/trace.jsonl trace)
    string(REGEX REPLACE "[0-9a-f]+-[0-9a-f]+-4[0-9a-f]+-[0-9a-f]+-[0-9a-f]+" "<device id>" trace "${trace}")
    file(WRITE ${dir}/masked.jsonl "${trace}")
endforeach()

# A run that stopped early, or never started the scene, would prove nothing by matching.
file(READ ${WORK}/first/masked.jsonl first)
if(NOT first MATCHES "\"event\":\"scene_activated\",\"name\":\"${SCENE}\"")
    message(FATAL_ERROR "the trace of ${SCENE} never shows the scene starting")
endif()
if(NOT first MATCHES "\"frame\":${FRAMES},")
    message(FATAL_ERROR "the trace of ${SCENE} ends before frame ${FRAMES}")
endif()
if(DEFINED TRACED AND NOT first MATCHES "\"event\":\"${TRACED}\"")
    message(FATAL_ERROR "the trace of ${SCENE} holds no ${TRACED}: the run no longer shows what it must compare")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/first/masked.jsonl ${WORK}/second/masked.jsonl
                RESULT_VARIABLE differ)
if(differ)
    file(STRINGS ${WORK}/first/masked.jsonl first_lines)
    file(STRINGS ${WORK}/second/masked.jsonl second_lines)
    foreach(line IN ZIP_LISTS first_lines second_lines)
        if(NOT line_0 STREQUAL line_1)
            message(FATAL_ERROR "two runs of ${SCENE} went apart:\n  first:  ${line_0}\n  second: ${line_1}")
        endif()
    endforeach()
    message(FATAL_ERROR "two runs of ${SCENE} traced different runs (one trace is longer)")
endif()
