# Run by CTest as a script: compiles one pack row per case with the include folders of the texts
# library (INCLUDES, a list). A row whose text is whole UTF-8 and fits its buffer with its terminator
# builds; every other row is refused by the compiler.
set(probe ${WORK}/pack_row.cpp)
list(TRANSFORM INCLUDES PREPEND "-I")
# Each case: builds or refused, the buffer's capacity, the text as a C++ literal's contents.
set(cases
    "builds|4|abc"
    "refused|3|abc"
    "builds|4|\\xE2\\x82\\xAC"
    "refused|3|\\xE2\\x82\\xAC"
    "builds|8|\\xF0\\x9F\\x98\\x80"
    "refused|8|\\xC3"
    "refused|8|\\xE2\\x82("
    "refused|8|\\xC0\\xAF"
    "refused|8|\\xE0\\x80\\xAF"
    "refused|8|\\xED\\xA0\\x80"
    "refused|8|\\xF4\\x90\\x80\\x80"
    "refused|8|\\x80")
foreach(row IN LISTS cases)
    string(REPLACE "|" ";" fields "${row}")
    list(GET fields 0 expected)
    list(GET fields 1 capacity)
    list(GET fields 2 text)
    file(WRITE ${probe} "#include \"texts/packs/pack.h\"\nchar buffer[${capacity}];\n"
                        "const t_pack_text row{buffer, sizeof buffer, \"${text}\"};\n")
    execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only ${INCLUDES} ${probe}
                    RESULT_VARIABLE result ERROR_VARIABLE errors)
    if(expected STREQUAL "builds" AND NOT result EQUAL 0)
        message(FATAL_ERROR "the row \"${text}\" in ${capacity} bytes is refused, but it fits:\n${errors}")
    endif()
    if(expected STREQUAL "refused" AND result EQUAL 0)
        message(FATAL_ERROR "the row \"${text}\" in ${capacity} bytes builds, but it must be refused")
    endif()
endforeach()
message(STATUS "every pack row case builds or is refused as it should")
