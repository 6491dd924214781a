# Run by CTest as a script: preprocesses one include of ALLOWED and one of FORBIDDEN with the include
# folders a library compiles with (INCLUDES, a list). The first must be found, the second must not:
# an include that runs down the layers builds, one that runs up fails.
set(probe ${WORK}/probe.cpp)
list(TRANSFORM INCLUDES PREPEND "-I")
foreach(kind allowed forbidden)
    if(kind STREQUAL "allowed")
        set(header ${ALLOWED})
    else()
        set(header ${FORBIDDEN})
    endif()
    file(WRITE ${probe} "#include \"${header}\"\n")
    execute_process(COMMAND ${COMPILER} -std=c++20 -E ${INCLUDES} ${probe} -o ${WORK}/probe.i
                    RESULT_VARIABLE result ERROR_VARIABLE errors)
    if(kind STREQUAL "allowed" AND NOT result EQUAL 0)
        message(FATAL_ERROR "${LIBRARY} cannot include ${header}, which it may:\n${errors}")
    endif()
    if(kind STREQUAL "forbidden" AND result EQUAL 0)
        message(FATAL_ERROR "${LIBRARY} can include ${header}, which lies in a layer it does not link")
    endif()
endforeach()
message(STATUS "${LIBRARY}: ${ALLOWED} found, ${FORBIDDEN} refused")
