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
function(orvane_quiet_juce_sources target)
    set_source_files_properties(${orvaneJuceModuleSources}
        TARGET_DIRECTORY ${target}
        PROPERTIES COMPILE_OPTIONS "-w")
endfunction()
