# Run at build time by orvane_add_test_suites: lists the binary's tests and
# writes one add_test per group of suites (one suite per entry when
# TEST_GROUP is empty), with the number of tests beside it so that
# scripts/test can still say how many tests passed.

execute_process(COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
                WORKING_DIRECTORY "${TEST_WORKING_DIR}"
                RESULT_VARIABLE result
                OUTPUT_VARIABLE output
                ERROR_VARIABLE errors
                TIMEOUT 60)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "Could not list the tests of ${TEST_EXECUTABLE} (${result}):\n${output}\n${errors}")
endif()

string(REPLACE ";" "\\;" output "${output}")
string(REPLACE "\n" ";" lines "${output}")

set(suites "")
set(suite "")
set(total 0)
foreach(line IN LISTS lines)
    if(line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.")
        set(suite "${CMAKE_MATCH_1}")
        list(APPEND suites "${suite}")
        set(count_${suite} 0)
    elseif(line MATCHES "^  [A-Za-z_0-9/]+" AND NOT suite STREQUAL "")
        math(EXPR count_${suite} "${count_${suite}} + 1")
        math(EXPR total "${total} + 1")
    endif()
endforeach()

# A launcher (the own-display wrapper) goes before the executable.
set(command "[=[${TEST_EXECUTABLE}]=]")
if(NOT TEST_LAUNCHER STREQUAL "")
    set(command "[=[${TEST_LAUNCHER}]=] ${command}")
endif()

# Consecutive suites share an entry until it holds TEST_GROUP tests; the
# entry is named after all of them, so `ctest -R <suite>` still finds each.
if(TEST_GROUP STREQUAL "")
    set(TEST_GROUP 1)
endif()
set(entries "")
set(names "")
set(filters "")
set(tests 0)
foreach(suite IN LISTS suites)
    if(count_${suite} EQUAL 0)
        continue()
    endif()
    list(APPEND names "${suite}")
    list(APPEND filters "${suite}.*")
    math(EXPR tests "${tests} + ${count_${suite}}")
    if(tests GREATER_EQUAL TEST_GROUP)
        list(JOIN names "+" name)
        list(JOIN filters ":" filter)
        list(APPEND entries "${name}|${filter}|${tests}")
        set(names "")
        set(filters "")
        set(tests 0)
    endif()
endforeach()
if(NOT names STREQUAL "")
    list(JOIN names "+" name)
    list(JOIN filters ":" filter)
    list(APPEND entries "${name}|${filter}|${tests}")
endif()

set(content "# Generated from ${TEST_TARGET} --gtest_list_tests: ${total} tests\n")
set(entry_counts "")
foreach(entry IN LISTS entries)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 name)
    list(GET parts 1 filter)
    list(GET parts 2 count)
    string(APPEND entry_counts "${TEST_TARGET}.${name} ${count}\n")
    string(APPEND content
        "add_test([=[${TEST_TARGET}.${name}]=] ${command} [=[--gtest_filter=${filter}]=])\n"
        "set_tests_properties([=[${TEST_TARGET}.${name}]=] PROPERTIES WORKING_DIRECTORY [=[${TEST_WORKING_DIR}]=]"
        " LABELS [=[${TEST_LABELS}]=]")
    if(NOT TEST_TIMEOUT STREQUAL "")
        string(APPEND content " TIMEOUT ${TEST_TIMEOUT}")
    endif()
    if(NOT TEST_COST STREQUAL "")
        string(APPEND content " COST ${TEST_COST}")
    endif()
    if(NOT TEST_SKIP_RETURN_CODE STREQUAL "")
        string(APPEND content " SKIP_RETURN_CODE ${TEST_SKIP_RETURN_CODE}")
    endif()
    string(APPEND content ")\n")
endforeach()

file(WRITE "${CTEST_FILE}.new" "${content}")
file(WRITE "${CTEST_FILE}.count" "${total}\n")
file(WRITE "${CTEST_FILE}.entries" "${entry_counts}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${CTEST_FILE}.new" "${CTEST_FILE}")
file(REMOVE "${CTEST_FILE}.new")
