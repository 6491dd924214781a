# Run by CTest as a script: preprocesses includes as a library compiles them, with its include folders
# (INCLUDES) and definitions (DEFINITIONS). Each header of ALLOWED (comma-separated) must be found, each
# of FORBIDDEN must be missing: an include that runs down the layers builds, one that runs up, or one
# of the toolkit's headers in a library that needs no window, fails.
set(probe ${WORK}/probe.cpp)
list(TRANSFORM INCLUDES PREPEND "-I")
list(TRANSFORM DEFINITIONS PREPEND "-D")
string(REPLACE "," ";" ALLOWED "${ALLOWED}")
string(REPLACE "," ";" FORBIDDEN "${FORBIDDEN}")

# Sets found to ON when header preprocesses, OFF when it is missing; any other error ends the probe.
function(probe_header header)
    file(WRITE ${probe} "#include \"${header}\"\n")
    execute_process(COMMAND ${COMPILER} -std=c++20 -E ${DEFINITIONS} ${INCLUDES} ${probe} -o ${WORK}/probe.i
                    RESULT_VARIABLE status ERROR_VARIABLE errors)
    string(FIND "${errors}" "${header}: No such file or directory" missing)
    if(status EQUAL 0)
        set(found ON PARENT_SCOPE)
    elseif(NOT missing EQUAL -1)
        set(found OFF PARENT_SCOPE)
    else()
        message(FATAL_ERROR "${LIBRARY}: the probe of ${header} failed:\n${errors}")
    endif()
endfunction()

foreach(header IN LISTS ALLOWED)
    probe_header(${header})
    if(NOT found)
        message(FATAL_ERROR "${LIBRARY} cannot include ${header}, which it may")
    endif()
endforeach()
foreach(header IN LISTS FORBIDDEN)
    probe_header(${header})
    if(found)
        message(FATAL_ERROR "${LIBRARY} can include ${header}, which lies in a layer it does not link")
    endif()
endforeach()
message(STATUS "${LIBRARY}: ${ALLOWED} found, ${FORBIDDEN} refused")
