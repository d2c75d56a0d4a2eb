# Fails when the command line alone needs a library of the window (Qt Widgets, Gui, D-Bus or X),
# or no longer prints its version. Run with -DPROGRAM=<the command_line_only executable>.
execute_process(COMMAND readelf --dynamic ${PROGRAM} OUTPUT_VARIABLE dynamic
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "readelf could not read ${PROGRAM}")
endif()
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*" needed "${dynamic}")
foreach(line ${needed})
    if(line MATCHES "libQt6(Widgets|Gui|DBus)|libxcb|libX11")
        message(FATAL_ERROR "the command line needs a library of the window: ${line}")
    endif()
endforeach()

execute_process(COMMAND ${PROGRAM} --version OUTPUT_VARIABLE version RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT version MATCHES "^Fenra ")
    message(FATAL_ERROR "--version gave status ${status} and '${version}'")
endif()
