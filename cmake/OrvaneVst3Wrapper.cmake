# JUCE's VST3 wrapper is compiled into our bundle, so what it does with a
# host's saved state, its values, its run loop and its X display is ours to
# answer for. Four small committed patches, applied in order at configure time
# to a copy of Debian's JUCE source:
# - juce-7.0.5-vst3-private-state.patch: JUCE 7.0.5 reads the private
#   trailer it appends to a state (its bypass value, marked
#   "JUCEPrivateData") at whatever size the trailer claims, and parses
#   whatever tree its bytes describe: a damaged project reads outside the
#   state or overflows the stack and crashes the host. The patch ignores a
#   trailer that does not fit inside the state and reads only private data as
#   the wrapper writes it.
# - juce-7.0.5-vst3-controller-values.patch: a value the plug-in sets during a
#   restore, or away from JUCE's message thread (an output parameter change),
#   never reaches the edit controller's own value in a host that restores
#   without setComponentState or passes no output list to process(); such a
#   host reads, saves and re-applies an older value. The controller takes the
#   plug-in's value when the host next reads it, unless the host has set one
#   since. A host hands the plug-in's output changes back to the controller,
#   in order but perhaps late, once the plug-in has sent a newer value, and
#   JUCE passes what the controller is handed to the plug-in as the host's
#   change: the older value would win. The controller keeps each parameter's
#   output values until the host hands them back and does not pass those on;
#   the host's own changes still reach the plug-in through the process
#   call's input. The values on their way back are kept in
#   Source/data/params/OutputsOnTheirWayBack.h, which the patched wrapper
#   includes (and the data tests test); the audio thread hands each one its
#   parameter's index, so nothing there searches. A host that sets a stepped
#   parameter between two steps reads back the step the plug-in took, not
#   its own value: the controller holds what the plug-in holds.
# - juce-7.0.5-vst3-shared-run-loop.patch: JUCE 7.0.5 keeps the run loop of
#   every attached view in a multiset, hands its descriptors to the first
#   loop of the set, and finds the loop of a view that goes through the
#   view's frame. A host that hands every view the same run loop (Ardour
#   does) lost JUCE's descriptors from its loop as soon as one view went, as
#   every entry of that loop was erased. A host that takes the frame away
#   before removed() (the SDK's own editor host does), or frees a view and
#   the loop it made for it without removed() (a host that shows each view in
#   a window of its own may), left the loop in the set: every other window of
#   the plug-in stopped (no paint, no timer, no edits) while the descriptors
#   stayed on a freed loop, and the next view attached crashed the host on
#   it. The patched editor keeps the loop it registered with and takes back
#   exactly that one entry at removed(), when its frame goes and when the view
#   is destroyed, whichever comes first.
#   JUCE also made whichever thread called the loop's handlers its message
#   thread, and waited for that thread in every message manager lock: a host
#   that calls them on its engine's runner and attaches, removes and releases
#   views on its UI thread hung for ever in the release once it had stopped
#   the runner (Remove All, Quit), and tore a window down on one thread while
#   the runner painted it on the other. Every host call that runs window code
#   (the handlers, the view's calls, each release that takes a window or the
#   processor with it) now takes a turn, one thread at a time, and makes its
#   thread the message thread for as long as it lasts; the wrapper's locks
#   are taken in that turn, so they hold at once.
# - juce-7.0.5-vst3-x11-display.patch: JUCE's message thread opens JUCE's X
#   display as the first object of the plug-in is made. Before it does, the
#   window manager's atoms JUCE only looks up are made, and from then on the
#   errors of that connection stay in the plug-in
#   (Source/plugin/HostX11Display.h says why), taken over while the host's
#   thread holds JUCE's message thread, which reads what that changes.
# The copy replaces the original in the VST3 target, so JUCE is still compiled
# once; a JUCE whose wrapper a patch does not fit stops the configure step.
set(orvaneWrapperSource "${JUCE_MODULES_DIR}/juce_audio_plugin_client")
set(orvaneWrapperPatches "${CMAKE_CURRENT_LIST_DIR}/patches/juce-7.0.5-vst3-private-state.patch"
                         "${CMAKE_CURRENT_LIST_DIR}/patches/juce-7.0.5-vst3-controller-values.patch"
                         "${CMAKE_CURRENT_LIST_DIR}/patches/juce-7.0.5-vst3-shared-run-loop.patch"
                         "${CMAKE_CURRENT_LIST_DIR}/patches/juce-7.0.5-vst3-x11-display.patch")
set(orvaneWrapperWork "${CMAKE_BINARY_DIR}/juce-wrapper-patch")
set(orvanePatchedWrapper "${CMAKE_BINARY_DIR}/juce-patched/juce_audio_plugin_client")

# A changed patch or JUCE source configures again.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${orvaneWrapperPatches} "${orvaneWrapperSource}/VST3/juce_VST3_Wrapper.cpp")

file(REMOVE_RECURSE "${orvaneWrapperWork}")
file(COPY "${orvaneWrapperSource}/VST3" "${orvaneWrapperSource}/juce_audio_plugin_client_VST3.cpp"
     DESTINATION "${orvaneWrapperWork}")
foreach(orvaneWrapperPatch IN LISTS orvaneWrapperPatches)
    orvane_apply_juce_patch("${orvaneWrapperWork}" "${orvaneWrapperPatch}"
                            "JUCE's VST3 wrapper in ${orvaneWrapperSource}/VST3")
endforeach()

# Copied over only when different, so that configuring again does not
# rebuild the wrapper.
file(GLOB_RECURSE orvaneWrapperFiles RELATIVE "${orvaneWrapperWork}" "${orvaneWrapperWork}/*")
foreach(file IN LISTS orvaneWrapperFiles)
    get_filename_component(folder "${orvanePatchedWrapper}/${file}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    file(COPY_FILE "${orvaneWrapperWork}/${file}" "${orvanePatchedWrapper}/${file}" ONLY_IF_DIFFERENT)
endforeach()

# The wrapper includes its neighbours as "../utility/..."; they must be the
# very files the module header includes too, or they are compiled twice.
orvane_link_juce_path("${orvanePatchedWrapper}/utility" "${orvaneWrapperSource}/utility")

orvane_replace_juce_source(juce_audio_plugin_client_VST3 "${orvaneWrapperSource}/juce_audio_plugin_client_VST3.cpp"
                           "${orvanePatchedWrapper}/juce_audio_plugin_client_VST3.cpp")

# Compiled as quietly as JUCE's own module sources (orvane_quiet_juce_sources).
list(APPEND orvaneJuceModuleSources "${orvanePatchedWrapper}/juce_audio_plugin_client_VST3.cpp")
