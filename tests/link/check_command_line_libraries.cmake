# Fails when the fenra command needs a library beyond the command line's own (any Qt library,
# X, D-Bus or the calendar library), directly or through another library, or no longer prints
# its version. Run with -DPROGRAM=<the fenra command>.
set(forbidden "libQt6|libxcb|libX[a-z0-9]*\\.|libdbus|libical")

execute_process(COMMAND readelf --dynamic ${PROGRAM} OUTPUT_VARIABLE dynamic
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "readelf could not read ${PROGRAM}")
endif()
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*" needed "${dynamic}")
foreach(line ${needed})
    if(line MATCHES "${forbidden}")
        message(FATAL_ERROR "the command needs a library of the window: ${line}")
    endif()
endforeach()

# What the dynamic loader would map, the libraries' own needs included.
execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_TRACE_LOADED_OBJECTS=1 ${PROGRAM}
    OUTPUT_VARIABLE loaded RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR loaded MATCHES "${forbidden}")
    message(FATAL_ERROR "the command loads a library of the window:\n${loaded}")
endif()

execute_process(COMMAND ${PROGRAM} --version OUTPUT_VARIABLE version RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT version MATCHES "^Fenra ")
    message(FATAL_ERROR "--version gave status ${status} and '${version}'")
endif()
