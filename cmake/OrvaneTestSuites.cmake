# One CTest entry per GoogleTest suite, or per group of suites, instead of one
# per test.
#
# Every test binary pays a second or more before its first test runs under the
# sanitizers (shadow memory, static initialisers, JUCE and the display), so one
# process per test spent more time starting than testing. A suite is still a
# small unit: a failure names it, and the suites run side by side.
#
# orvane_add_test_suites (<target> LABELS <label> [TIMEOUT <seconds>] [GROUP <tests>] [COST <n>] [OWN_DISPLAY]
#                         [LAUNCHER <program>] [SKIP_RETURN_CODE <code>])
#
# GROUP runs consecutive suites in one process until the entry holds that many
# tests: most suites hold a handful of tests, and the binaries with a hundred
# suites or more spent several minutes of a 2-core run starting processes
# (and a display each). The entry is named after every suite it runs.
#
# COST starts the entries of a binary before those of lower cost. A clean
# clone has no record of earlier runs, so CTest would start them in the order
# they are defined, and the host tests, the longest entries, came last: on two
# cores one of them ran alone for over a minute at the end.
#
# OWN_DISPLAY runs each suite on a virtual display of its own
# (tests/support/with-own-display): suites running side by side on one
# display cover each other's windows, which then paint again.
#
# LAUNCHER runs each entry through another program that prepares what the
# tests need and then runs them (tests/support/on-fuse-drives mounts drives);
# an entry whose launcher exits with SKIP_RETURN_CODE could not run here and
# is reported as skipped. Each entry's number of tests is written beside the
# CTest file ("<file>.entries"), so that scripts/test counts the tests of a
# skipped entry as skipped.

set(ORVANE_TEST_SUITES_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/OrvaneListTestSuites.cmake")
set(ORVANE_OWN_DISPLAY_LAUNCHER "${PROJECT_SOURCE_DIR}/tests/support/with-own-display")

function(orvane_add_test_suites target)
    cmake_parse_arguments(ARG "OWN_DISPLAY" "LABELS;TIMEOUT;GROUP;COST;LAUNCHER;SKIP_RETURN_CODE" "" ${ARGN})
    set(ctest_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
    set(launcher "${ARG_LAUNCHER}")
    if(ARG_OWN_DISPLAY)
        set(launcher "${ORVANE_OWN_DISPLAY_LAUNCHER}")
    endif()
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND "${CMAKE_COMMAND}"
                -D "TEST_EXECUTABLE=$<TARGET_FILE:${target}>"
                -D "TEST_TARGET=${target}"
                -D "TEST_LABELS=${ARG_LABELS}"
                -D "TEST_TIMEOUT=${ARG_TIMEOUT}"
                -D "TEST_GROUP=${ARG_GROUP}"
                -D "TEST_COST=${ARG_COST}"
                -D "TEST_LAUNCHER=${launcher}"
                -D "TEST_SKIP_RETURN_CODE=${ARG_SKIP_RETURN_CODE}"
                -D "TEST_WORKING_DIR=${CMAKE_CURRENT_BINARY_DIR}"
                -D "CTEST_FILE=${ctest_file}"
                -P "${ORVANE_TEST_SUITES_SCRIPT}"
        BYPRODUCTS "${ctest_file}"
        VERBATIM)
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${ctest_file}")
endfunction()
