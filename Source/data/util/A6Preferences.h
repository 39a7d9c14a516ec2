#pragma once

#include <juce_core/juce_core.h>

// The vocabulary of the settings file: every key any part of the window reads
// or writes, the defaults, and the rules that turn stored values (which may
// be out of range, or written by an older or newer build) into the values the
// menus show. GUI-free, so the rules are tested on a plain PropertySet.
namespace A6Preferences
{
namespace Keys
{
// The twenty menu preferences, in the order the writer stores them.
inline constexpr const char* oscSquareWidthCenter52 = "a6.oscSquareWidthCenter52";
inline constexpr const char* envelopeTimeResponsiveness = "envelopeTimeResponsiveness";
inline constexpr const char* defaultPage = "defaultPage";
inline constexpr const char* defaultSidebarTop = "defaultSidebarTop";
inline constexpr const char* defaultSidebarBottom = "defaultSidebarBottom";
inline constexpr const char* digitalEffectParameterVisibility = "digitalEffectParameterVisibility";
inline constexpr const char* layoutColor = "layoutColor";
inline constexpr const char* defaultLedColor = "defaultLedColor";
inline constexpr const char* lcdColor = "lcdColor";
inline constexpr const char* lcdScreenType = "lcdScreenType";
inline constexpr const char* dropdownMenuColor = "dropdownMenuColor";
inline constexpr const char* valueBoxColor = "valueBoxColor";
inline constexpr const char* programFont = "programFont";
inline constexpr const char* diagnosticMode = "diagnosticMode";
inline constexpr const char* unsavedProgramWarnings = "warnings.unsavedPrograms.enabled";
inline constexpr const char* autoSaveTools = "tools.autoSave";
inline constexpr const char* inputListenChannel = "a6Midi.inputListenChannel";
inline constexpr const char* outputSendChannel = "a6Midi.outputSendChannel";
inline constexpr const char* controllerListenChannel = "midiControl.controllerListenChannel";
inline constexpr const char* controllerDecodeMode = "midiControl.controllerDecodeMode";

// One-time marker: the sidebar defaults were reset to PARAMETER DETAILS above
// and MONITOR below once, and stored.
inline constexpr const char* sidebarDefaultsApplied = "parameterDetailsModeDefaultsApplied";

// Keys of other writers.
inline constexpr const char* libraryRootDirectory = "libraryRootDirectory";
inline constexpr const char* factoryPresetSeedVersion = "userPresets.factorySeedVersion";
inline constexpr const char* a6InputIdentifier = "a6Midi.inputIdentifier";
inline constexpr const char* a6InputName = "a6Midi.inputName";
inline constexpr const char* a6OutputIdentifier = "a6Midi.outputIdentifier";
inline constexpr const char* a6OutputName = "a6Midi.outputName";
inline constexpr const char* controllerInputIdentifier = "midiControl.controllerInputIdentifier";
inline constexpr const char* controllerInputName = "midiControl.controllerInputName";
inline constexpr const char* midiControlCcAssignments = "midiControl.ccAssignments";
inline constexpr const char* bankSyncWarningDismissed = "warnings.bankSync.dismissed";
inline constexpr const char* legacyEffectsUserPresets = "effects.userPresets";

// Every key the window writes a value to (it only removes the last two
// above).
inline constexpr const char* writtenByTheWindow[] {
    oscSquareWidthCenter52, envelopeTimeResponsiveness, defaultPage, defaultSidebarTop, defaultSidebarBottom,
    digitalEffectParameterVisibility, layoutColor, defaultLedColor, lcdColor, lcdScreenType, dropdownMenuColor,
    valueBoxColor, programFont, diagnosticMode, unsavedProgramWarnings, autoSaveTools, inputListenChannel,
    outputSendChannel, controllerListenChannel, controllerDecodeMode, sidebarDefaultsApplied, libraryRootDirectory,
    factoryPresetSeedVersion, a6InputIdentifier, a6InputName, a6OutputIdentifier, a6OutputName,
    controllerInputIdentifier, controllerInputName, midiControlCcAssignments,
};
} // namespace Keys

// The sidebar tools, by the item id the DEFAULT SIDEBAR lists use. The last
// three exist only in diagnostic mode; DIGITAL FX CONFIG is never a start-up
// default.
enum SidebarTool
{
    parameterDetailsTool = 1,
    monitorTool = 2,
    morphKnobTool = 3,
    macrosTool = 4,
    notesTool = 5,
    parameterHelpTool = 6,
    midiControlTool = 7,
    layoutEditTool = 8,
    parameterAttributesTool = 9,
    parameterPropertiesTool = 10,
    digitalFxConfigTool = 11,
};

bool isValidDefaultSidebarTool (int id, bool diagnosticMode);

// The two sidebar defaults made valid (fallbacks PARAMETER DETAILS above and
// MONITOR below) and different. When both name one tool, the side that did
// not change moves: with `topWins` the bottom becomes MONITOR (PARAMETER
// DETAILS when the top is MONITOR), otherwise the top becomes MONITOR when
// the bottom is PARAMETER DETAILS and PARAMETER DETAILS otherwise.
struct SidebarPair
{
    int top = parameterDetailsTool;
    int bottom = monitorTool;
};
SidebarPair resolveSidebarDefaults (int top, int bottom, bool diagnosticMode, bool topWins);

// What the menus start from. Every field is already in its list's range.
struct MenuPreferences
{
    bool oscSquareWidthCenter52 = false;
    int envelopeTimeResponsiveness = 3; // 1 LINEAR, 2 LOGARITHMIC, 3 LOGARITHMIC+
    int defaultPage = 5;                // 1 LFOs .. 6 PERFORMANCE
    int defaultSidebarTop = parameterDetailsTool;
    int defaultSidebarBottom = monitorTool;
    int digitalEffectParameterVisibility = 1; // 1 REMOVAL, 2 GREYED OUT
    int layoutColor = 1;                      // 1 CLASSIC BLUE, 2 LIMITED RED, 3 VARN BLACK
    int defaultLedColor = 1;                  // 1 GREEN, 2 ORANGE, 3 RED, 4 WHITE
    int lcdColor = 1;                         // 1 YELLOW, 2 BLUE, 3 BLACK
    int lcdScreenType = 2;                    // 1 FLAT, 2 REALISTIC
    int dropdownMenuColor = 1;
    int valueBoxColor = 1;
    int programFont = 1; // 1 A6 (ORIGINAL), 2 A6 (NORMALIZED), 3 COMPUTER FONT
    bool diagnosticMode = false;
    bool unsavedProgramWarnings = true;
    bool autoSaveTools = false;
    int inputListenChannel = 0; // 0 OMNI, 1..16
    int outputSendChannel = 0;
    int controllerListenChannel = 0;
    int controllerDecodeMode = 1; // 1 AUTO, 2 7-BIT CC, 3 14-BIT CC, 4 NRPN, 5 RPN

    // The one-time sidebar reset has not been stored yet: the sidebars start
    // on PARAMETER DETAILS and MONITOR whatever is stored, and the caller
    // writes the marker and every preference once the menus are built.
    bool sidebarDefaultsPending = true;
};

// Reads every menu preference with its defaults, clamps and fallbacks. A
// null store gives the defaults (and a pending sidebar marker).
MenuPreferences read (const juce::PropertySet* store);

// Writes the twenty menu keys, each an integer clamped to its list, in the
// order of Keys. Writes nothing else.
void writeMenuPreferences (juce::PropertySet& store, const MenuPreferences& values);

// A MIDI channel preference: 0 (OMNI) or 1..16; anything below 1 is OMNI.
int clampChannel (int channel);
} // namespace A6Preferences
