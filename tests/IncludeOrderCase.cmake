# Runs the include order check on one fixture tree (CASE_DIR/src) and compares the places it
# names with CASE_DIR/expected.txt, one a line; an empty list means the tree passes.
# Run as: cmake -DCHECK=<CheckIncludeOrder.cmake> -DCASE_DIR=<fixture> -P IncludeOrderCase.cmake
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CASE_DIR}/src -P ${CHECK}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(STRINGS ${CASE_DIR}/expected.txt expected)
string(REGEX MATCHALL "\n +src/[^\n]*" found "${output}")
list(TRANSFORM found STRIP)
list(SORT expected)
list(SORT found)
if(NOT found STREQUAL expected)
    list(JOIN expected "\n  " expected_lines)
    list(JOIN found "\n  " found_lines)
    message(FATAL_ERROR "The check named\n  ${found_lines}\nexpected\n  ${expected_lines}\n\n${output}")
endif()
if(expected AND result EQUAL 0)
    message(FATAL_ERROR "The check found the faults but let the build pass")
endif()
if(NOT expected AND NOT result EQUAL 0)
    message(FATAL_ERROR "The check failed a clean tree:\n${output}")
endif()
