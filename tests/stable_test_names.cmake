# Run by CTest as a script: lists the tests of each executable of EXECUTABLES (comma-separated) twice
# and fails when the two lists differ or a parameter is listed as raw bytes. A parameterised test is
# named by its case (a name generator) and its parameter prints as that case (PrintTo): bytes that
# hold addresses change from run to run, and a name that changes cannot be found again by ctest -R,
# --gtest_filter or --rerun-failed.
string(REPLACE "," ";" EXECUTABLES "${EXECUTABLES}")
set(faults)
foreach(executable IN LISTS EXECUTABLES)
    get_filename_component(name ${executable} NAME)
    foreach(run first second)
        execute_process(COMMAND ${executable} --gtest_list_tests RESULT_VARIABLE status
                        OUTPUT_VARIABLE ${run} ERROR_VARIABLE errors)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "${name} --gtest_list_tests failed:\n${errors}")
        endif()
    endforeach()
    if(NOT first STREQUAL second)
        list(APPEND faults "${name}: two listings differ")
    endif()
    string(REGEX MATCHALL "[^\n]*-byte object <[^\n]*" raw "${first}")
    foreach(line IN LISTS raw)
        list(APPEND faults "${name}: a parameter listed as bytes: ${line}")
    endforeach()
endforeach()
if(faults)
    list(JOIN faults "\n" text)
    message(FATAL_ERROR "${text}")
endif()
