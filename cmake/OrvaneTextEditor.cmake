# JUCE's TextEditor is compiled into the plug-in and the app, so the time it
# takes to show a note from someone else's file is ours to answer for. One
# small committed patch, applied at configure time to a copy of Debian's
# juce_TextEditor.cpp:
# - juce-7.0.5-text-editor-long-words.patch: JUCE 7.0.5 wraps a word too long
#   for a line a line at a time, and lays out all of the rest of the word for
#   each line: a note of one word of 8,000 characters took the window seconds
#   to show, one of 250,000 minutes (every paint and every caret move walks
#   the text again). It also keeps each word's length in 16 bits: in a word
#   of more than 65,535 characters the caret stopped short of the end and
#   typed text went into the middle of the word. The patch finds a long
#   word's pieces laying out only a little more of the rest than fills the
#   line, keeps them with the word until its text, the wrap width or the
#   font changes (each walk then only steps through them), and keeps the
#   lengths whole. The lines break where they did: the same positions,
#   glyph for glyph.
# The module's one source file is compiled from a folder of links to
# Debian's module, where only the patched file and the module's source are
# copies (a source includes its neighbours by their paths beside it), so
# JUCE is still compiled once; a JUCE whose editor the patch does not fit
# stops the configure step.
set(orvaneGuiBasicsSource "${JUCE_MODULES_DIR}/juce_gui_basics")
set(orvaneTextEditorPatch "${CMAKE_CURRENT_LIST_DIR}/patches/juce-7.0.5-text-editor-long-words.patch")
set(orvaneTextEditorWork "${CMAKE_BINARY_DIR}/juce-text-editor-patch")
set(orvanePatchedGuiBasics "${CMAKE_BINARY_DIR}/juce-patched/juce_gui_basics")

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    "${orvaneTextEditorPatch}" "${orvaneGuiBasicsSource}/widgets/juce_TextEditor.cpp")

file(REMOVE_RECURSE "${orvaneTextEditorWork}")
file(COPY "${orvaneGuiBasicsSource}/widgets/juce_TextEditor.cpp" DESTINATION "${orvaneTextEditorWork}/widgets")
orvane_apply_juce_patch("${orvaneTextEditorWork}" "${orvaneTextEditorPatch}" "JUCE's TextEditor in ${orvaneGuiBasicsSource}/widgets")

# A link to each of Debian's other files and folders; the copies are copied
# over only when different, so that configuring again rebuilds nothing.
file(MAKE_DIRECTORY "${orvanePatchedGuiBasics}/widgets")
file(GLOB orvaneGuiBasicsEntries RELATIVE "${orvaneGuiBasicsSource}" "${orvaneGuiBasicsSource}/*"
     "${orvaneGuiBasicsSource}/widgets/*")
foreach(entry IN LISTS orvaneGuiBasicsEntries)
    if(NOT entry MATCHES "^(widgets|juce_gui_basics\\.cpp|widgets/juce_TextEditor\\.cpp)$")
        orvane_link_juce_path("${orvanePatchedGuiBasics}/${entry}" "${orvaneGuiBasicsSource}/${entry}")
    endif()
endforeach()
file(COPY_FILE "${orvaneGuiBasicsSource}/juce_gui_basics.cpp" "${orvanePatchedGuiBasics}/juce_gui_basics.cpp"
     ONLY_IF_DIFFERENT)
file(COPY_FILE "${orvaneTextEditorWork}/widgets/juce_TextEditor.cpp" "${orvanePatchedGuiBasics}/widgets/juce_TextEditor.cpp"
     ONLY_IF_DIFFERENT)

orvane_replace_juce_source(juce_gui_basics "${orvaneGuiBasicsSource}/juce_gui_basics.cpp"
                           "${orvanePatchedGuiBasics}/juce_gui_basics.cpp")

# Compiled as quietly as JUCE's own module sources, and at -O1 in the
# sanitized tree as the module was (orvane_quiet_juce_sources).
list(APPEND orvaneJuceModuleSources "${orvanePatchedGuiBasics}/juce_gui_basics.cpp")
list(APPEND orvaneJuceRunTimeSources "${orvanePatchedGuiBasics}/juce_gui_basics.cpp")
