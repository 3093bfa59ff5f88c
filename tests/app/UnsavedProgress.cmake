# A run whose save store cannot be written (here a directory stands where the file should be)
# plays on, keeping its changes in memory, and at quit names what is lost and exits 1 rather
# than 0. The preferences store beside it still saves.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data/save.sqlite3)
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
            ${BRAWL} --headless --seed 7 --frames 4000 --data-dir ${WORK}/data
    RESULT_VARIABLE status
    OUTPUT_VARIABLE printed
    ERROR_VARIABLE complained)
if(NOT status EQUAL 1)
    message(FATAL_ERROR "a run that could not save exited with ${status}: ${complained}")
endif()
string(REGEX REPLACE "[^\n]" "" newlines "${complained}")
string(LENGTH "${newlines}" count)
if(NOT count EQUAL 2 OR NOT complained MATCHES "^brawl: cannot write the save store [^\n]*tried again at each save and at quit\n"
   OR NOT complained MATCHES "\nbrawl: the save store [^\n]* could not be saved [^\n]*: this run's changes to \"Coin\", \"SceneLevel\"[^\n]* are lost\n$")
    message(FATAL_ERROR "expected one line when the store could not be written and one at quit, got:\n${complained}")
endif()
if(NOT printed MATCHES "now on level 2 with 520 coins")
    message(FATAL_ERROR "the run did not play on: ${printed}")
endif()
