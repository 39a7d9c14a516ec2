# Switches that hold for every compiled copy of JUCE in this project.
# Debian's JUCE would otherwise pull in system FLAC/Vorbis, curl and WebKit,
# none of which an editor for a MIDI synth needs.
add_compile_definitions(
    JUCE_USE_FLAC=0
    JUCE_USE_OGGVORBIS=0
    JUCE_WEB_BROWSER=0
    JUCE_USE_CURL=0
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_REPORT_APP_USAGE=0
    JUCE_STRICT_REFCOUNTEDPOINTER=1
    JUCE_MODAL_LOOPS_PERMITTED=0)

# Headers of juce_core without its sources: the data
# layer compiles against these, and whoever links it supplies the compiled
# modules (the plug-in's shared code, or orvane_juce_core below for the
# GUI-free tests). Marked SYSTEM so JUCE's headers never add warnings to ours.
add_library(orvane_juce_core_headers INTERFACE)
target_include_directories(orvane_juce_core_headers SYSTEM INTERFACE "${JUCE_MODULES_DIR}")
target_compile_definitions(orvane_juce_core_headers INTERFACE
    JUCE_GLOBAL_MODULE_SETTINGS_INCLUDED=1
    JUCE_MODULE_AVAILABLE_juce_core=1
    $<IF:$<CONFIG:Debug>,DEBUG=1;_DEBUG=1,NDEBUG=1;_NDEBUG=1>
    LINUX=1)
target_link_libraries(orvane_juce_core_headers INTERFACE juce::juce_atomic_wrapper z rt dl pthread)

# juce_core compiled once for everything that does not
# link the plug-in: data-layer tests, benchmarks of the data layer, fuzzers.
add_library(orvane_juce_core STATIC)
target_link_libraries(orvane_juce_core
    PRIVATE juce::juce_core
    PUBLIC orvane_juce_core_headers)
orvane_quiet_juce_sources(orvane_juce_core)

# juce_cryptography's SHA-256 for the data layer, compiled once in a library of
# its own that the data layer links: nothing in the plug-in's shared code calls
# it, so compiled there it would be left out of the link before the data layer
# asked for it.
add_library(orvane_juce_cryptography STATIC "${JUCE_MODULES_DIR}/juce_cryptography/juce_cryptography.cpp")
target_link_libraries(orvane_juce_cryptography PUBLIC orvane_juce_core_headers)
orvane_quiet_juce_sources(orvane_juce_cryptography)

# Applies one of the committed patches of JUCE's sources (cmake/patches/) to
# the copy in `folder`; a patch that does not fit stops the configure step,
# saying where it came from. The file that applies a patch says what it is
# for.
find_program(ORVANE_PATCH_PROGRAM patch)
function(orvane_apply_juce_patch folder patch what)
    if(NOT ORVANE_PATCH_PROGRAM)
        message(FATAL_ERROR "The 'patch' program is needed to build the patched JUCE sources (scripts/install-deps installs it).")
    endif()
    execute_process(
        COMMAND "${ORVANE_PATCH_PROGRAM}" --batch --forward --fuzz=0 --no-backup-if-mismatch -p1
                -d "${folder}" -i "${patch}"
        RESULT_VARIABLE result
        OUTPUT_VARIABLE output
        ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR
            "The patch ${patch} does not apply to ${what} (it is made for Debian's JUCE 7.0.5; this JUCE is "
            "${JUCE_VERSION}). Check whether this JUCE still does what the patch mends (the cmake file that "
            "applies it says what it is for), then update or drop the patch.\n${output}")
    endif()
endfunction()

# Puts the patched copy `replacement` in the place of `original` among the
# sources a JUCE module target hands to whoever links it, so JUCE is still
# compiled once; a target that no longer compiles `original` stops the
# configure step.
function(orvane_replace_juce_source target original replacement)
    get_target_property(sources ${target} INTERFACE_SOURCES)
    list(FIND sources "${original}" index)
    if(index LESS 0)
        message(FATAL_ERROR "JUCE's ${target} target no longer compiles ${original}; the patched copy cannot take its place.")
    endif()
    list(REMOVE_AT sources ${index})
    list(INSERT sources ${index} "${replacement}")
    set_property(TARGET ${target} PROPERTY INTERFACE_SOURCES "${sources}")
endfunction()

# A symbolic link at `link` to Debian's `target`, made again only when it
# points elsewhere, so that configuring again rebuilds nothing.
function(orvane_link_juce_path link target)
    set(current "")
    if(IS_SYMLINK "${link}")
        file(READ_SYMLINK "${link}" current)
    endif()
    if(NOT current STREQUAL target)
        file(REMOVE_RECURSE "${link}")
        file(CREATE_LINK "${target}" "${link}" SYMBOLIC)
    endif()
endfunction()
