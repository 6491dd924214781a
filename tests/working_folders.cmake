# Run by CTest as a script, before and after the other tests (the fixture working_folders): MODE
# record writes the names of every file below the FOLDERS (comma-separated) to LIST; MODE compare
# lists them again and fails, naming them, when files came or went. Tests write into temporary
# folders of their own, never into the working folder CTest starts them in. SKIP (comma-separated,
# relative to a folder) names what is left out: CMake's own files and the folders the compiler
# probes were given to work in.
string(REPLACE "," ";" FOLDERS "${FOLDERS}")
string(REPLACE "," ";" SKIP "${SKIP}")
set(names)
foreach(folder IN LISTS FOLDERS)
    file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE ${folder} ${folder}/*)
    foreach(skipped IN LISTS SKIP)
        list(FILTER found EXCLUDE REGEX "^${skipped}(/|$)")
    endforeach()
    list(TRANSFORM found PREPEND "${folder}/")
    list(APPEND names ${found})
endforeach()
list(SORT names)

if(MODE STREQUAL "record")
    file(WRITE ${LIST} "${names}")
    return()
endif()
file(READ ${LIST} recorded)
set(added ${names})
list(REMOVE_ITEM added ${recorded})
set(removed ${recorded})
list(REMOVE_ITEM removed ${names})
set(text)
foreach(kind IN ITEMS added removed)
    if(${kind})
        list(JOIN ${kind} "\n  " files)
        string(APPEND text "\nFiles ${kind}:\n  ${files}")
    endif()
endforeach()
if(text)
    message(FATAL_ERROR "The tests changed their working folders.${text}")
endif()
