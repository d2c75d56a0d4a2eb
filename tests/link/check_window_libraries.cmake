# Fails when the window program loads Qt Network, which brings the Kerberos and proxy libraries
# into every start. Run with -DPROGRAM=<the window program>.
set(forbidden "libQt6Network|libkrb5|libgssapi|libproxy")

execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_TRACE_LOADED_OBJECTS=1 ${PROGRAM}
    OUTPUT_VARIABLE loaded RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR loaded MATCHES "${forbidden}")
    message(FATAL_ERROR "the window loads a network library:\n${loaded}")
endif()
