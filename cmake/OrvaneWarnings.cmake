# Warnings for our own sources. JUCE's headers come in as system headers (see
# OrvaneJuce.cmake) and JUCE's module sources are compiled with -w, so a
# warning in the build log is always ours.
add_library(orvane_warnings INTERFACE)
target_compile_options(orvane_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
    -Wcast-align -Wunused -Wnull-dereference -Wdouble-promotion -Wimplicit-fallthrough)

# JUCE's module sources reach our targets as interface sources; silence them
# in the directory that defines `target`.
file(GLOB_RECURSE orvaneJuceModuleSources
    "${JUCE_MODULES_DIR}/*.cpp" "${JUCE_MODULES_DIR}/*.c")
# In the sanitized Debug tree the window, page and host tests spend most of
# their time in JUCE's own code (components, strings, JSON, drawing), and at
# -O0 under AddressSanitizer that code ran twice as slowly as at -O1: the
# modules they run in are compiled at -O1 there (about 140 s more of compiling,
# about 750 s less of testing). The sanitizers, JUCE's assertions and the line
# tables stay; our own code keeps -O0.
set(orvaneJuceRunTimeSources ${orvaneJuceModuleSources})
list(FILTER orvaneJuceRunTimeSources INCLUDE REGEX
    "/(juce_core|juce_events|juce_data_structures|juce_graphics|juce_gui_basics)/[^/]+\\.cpp$")
# UNSANITIZED is for a binary whose JUCE copy stands in for someone else's code
# (the VST3 host tests' DAW side): the sanitizers triple the compile time of a
# JUCE module, and what they would watch there is not ours. The binary still
# links the sanitizer runtimes, which the instrumented plug-in it loads needs.
function(orvane_quiet_juce_sources target)
    cmake_parse_arguments(ARG "UNSANITIZED" "" "" ${ARGN})
    set(options "-w")
    if(ARG_UNSANITIZED AND ORVANE_SANITIZERS)
        list(APPEND options "-fno-sanitize=all")
    endif()
    set_source_files_properties(${orvaneJuceModuleSources}
        TARGET_DIRECTORY ${target}
        PROPERTIES COMPILE_OPTIONS "${options}")
    if(ORVANE_SANITIZERS AND NOT ARG_UNSANITIZED AND CMAKE_BUILD_TYPE STREQUAL "Debug")
        set_source_files_properties(${orvaneJuceRunTimeSources}
            TARGET_DIRECTORY ${target}
            PROPERTIES COMPILE_OPTIONS "${options};-O1")
    endif()
endfunction()

# Each of our sources spends nearly all its compile time parsing JUCE's
# headers, so the big targets compile theirs in batches of eight (one parse per
# batch): a clean build of the plug-in's own code drops from about 23 to 4
# minutes of CPU. Files of one batch share a translation unit, so a name in an
# anonymous namespace must be unique within its target. JUCE's module sources
# are already one file per module and stay out of the batches, and so do the
# files named after ALONE: sources that must not share a translation unit
# (X11's macros, a JUCE header without an include guard).
#
# The test targets are batched too (TESTS): there GoogleTest's TEST_F puts the
# test class in the global namespace and the fixture it derives from usually
# sits in the file's anonymous namespace. In a file of its own g++ says
# nothing; once the file is included into a batch it warns that the test class
# has a base "whose type uses the anonymous namespace". Both are internal to
# the one binary, so that warning is switched off for test targets only.
#
# PRECOMPILE names the JUCE (and GoogleTest) headers every batch of the target
# starts with: even in batches, parsing them was about half of each batch's
# compile. JUCE's module sources and the ALONE files do without it.
option(ORVANE_UNITY_BUILD "Compile the GUI targets' own sources in batches" ON)
option(ORVANE_PRECOMPILED_HEADERS "Parse the big targets' JUCE headers once per target" ON)
function(orvane_batch_sources target)
    cmake_parse_arguments(ARG "TESTS" "" "ALONE;PRECOMPILE" ${ARGN})
    if(ARG_PRECOMPILE AND ORVANE_PRECOMPILED_HEADERS)
        target_precompile_headers(${target} PRIVATE ${ARG_PRECOMPILE})
        set_source_files_properties(${orvaneJuceModuleSources} ${ARG_ALONE}
            TARGET_DIRECTORY ${target}
            PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
    if(NOT ORVANE_UNITY_BUILD)
        return()
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE BATCH UNITY_BUILD_BATCH_SIZE 8)
    set_source_files_properties(${orvaneJuceModuleSources} ${ARG_ALONE}
        TARGET_DIRECTORY ${target}
        PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    if(ARG_TESTS AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
endfunction()
