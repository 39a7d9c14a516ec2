#pragma once

#include "data/control/A6Macros.h"
#include "data/control/A6MidiControlAssignments.h"
#include "data/control/A6MorphSlots.h"
#include "data/generator/A6BassFeedbackSnapshot.h"
#include "data/help/A6ParameterHelpPage.h"
#include "data/library/A6LibrarianLoad.h"
#include "data/library/A6TagHashExportRun.h"
#include "data/library/A6ToolsAutoSave.h"
#include "data/menus/A6EditClipboard.h"
#include "data/params/A6ParameterDetails.h"
#include "data/util/SafeFile.h"
#include "data/presets/A6UserPresetStore.h"
#include "data/util/OrvanePaths.h"
#include "plugin/A6SystemTextClipboard.h"

#include <juce_graphics/juce_graphics.h>

#include <array>
#include <functional>
#include <map>
#include <set>
#include <vector>

// The main window's documents, presets, tags and names: the details and help
// selection, the control tools' state, the user presets' selection, notes,
// the tools' auto-save, the unsaved-change guard, the value clipboard, the
// tag-hash export, the program and bank name editors and the bass
// generator's feedback. Plain state, message thread only.
//
// MainComponent inherits it privately and reaches every member by name. As a
// base it is built before the window's own members and destroyed after them,
// so nothing the window runs can outlive it. A member that a later change
// adds goes at the place its group gives it, never at the end.
struct MainComponentDocumentState
{
    // The selection of the details sidebar.
    juce::String selectedParameterId, selectedHelpId, selectedMidiControlTargetId, selectedParameterDisplayName;
    A6ParameterDetails::ParameterDetailsControlSource selectedParameterControlSource =
        A6ParameterDetails::ParameterDetailsControlSource::app;
    // The help page: the expanded view's subject and the last page built.
    juce::String expandedHelpId, expandedParameterId;
    juce::String lastHelpId, lastHelpParameterId;
    juce::Image currentHelpIllustration;
    // Where the help page finds its records; empty: the static help tables.
    A6ParameterHelpPage::HelpLookup parameterHelpLookup;
    // The user presets (not moved by SET STORAGE) and what the overlays
    // select: the last loaded or saved preset (-1 none), the last opened.
    UserPresetStore userPresets { OrvanePaths::dataFolder().getChildFile ("User Presets") };
    int selectedEffectsUserPresetIndex = -1;
    int envelopeUserPresetOverlayIndex = 0;
    std::array<int, 3> selectedEnvelopeUserPresetIndices { -1, -1, -1 };
    juce::String sectionUserPresetOverlaySectionId;
    std::map<juce::String, int> selectedSectionUserPresetIndices;
    // The Wedge preset of the selected slot, 0..227, -1 none; kept by the
    // Wedge preset assignment of the effects page.
    int currentWedgePresetIndex = -1;
    // The mod overlay's routing of its tabs (which keeps it) in the shape the
    // details texts read, copied each time a details text is built.
    mutable std::array<A6ParameterDetails::ModTabRouting, A6ModRouting::tabCount> modTabRoutings {};
    // MACROS: the target of each of the eight macros, the selection and the
    // assign and clear modes; raised while code moves a knob, so its
    // value-changed callback does nothing.
    A6Macros::MacroState macroState;
    bool updatingMacroFromCode = false;
    // The morph knob's slots and the MORPH KNOB tool's modes.
    A6MorphSlots::MorphState morphState;
    // Raised while the endpoint boxes are filled by code.
    bool updatingMorphEndpointTexts = false;
    // MIDI control: the assignment of each target, and the last 7-bit learn,
    // open for an upgrade to a richer message of the same control for a second.
    A6MidiControl::AssignmentStore midiControlAssignmentStore;
    juce::String recentSevenBitLearnTargetId;
    A6MidiControl::Assignment recentSevenBitLearnAssignment { A6MidiControl::Assignment::sevenBitCc, 0, -1, 32 };
    juce::uint32 recentSevenBitLearnTimeMs = 0;
    // Raised while the MIDI CONTROL choosers are set from code: their change
    // action then does nothing.
    bool updatingMidiControlWidgets = false;
    // Raised while a control-pages state is applied: nothing is captured or
    // queued for auto-save meanwhile.
    bool applyingControlPagesState = false;
    // NOTES: the scope shown (0 PROGRAM, 1 MIX, 2 BANK, 3 ENVIRONMENT), text
    // put into the editor by the window (not typed), typed text not stored
    // yet and when it was typed last (millisecond counter).
    int notesScope = 0;
    bool loadingNotesEditorText = false;
    bool notesPending = false;
    juce::uint32 lastNotesEditMs = 0;
    // The notice last logged for a note longer than the box shows, so that
    // showing the same note again says nothing new.
    juce::String lastCutNoteNotice;
    // The changes AUTO SAVE TOOLS writes once they have been quiet, and the
    // files whose skip or failure was already shown in an alert this run.
    A6Librarian::ToolsAutoSavePending toolsAutoSave;
    std::set<juce::String> toolsAutoSaveAlertedFiles;
    // The unsaved-change guard before a reported selection is followed: the
    // live Program has local edits (set by markProgramEdited; a program
    // selection clears it), the guard's alert is open, and the preference
    // that asks at all.
    bool programHasUnsavedEdits = false;
    bool unsavedChangePromptOpen = false;
    bool unsavedProgramWarningsEnabled = true;
    // A "libraryRootDirectory" that is no absolute path was reported.
    bool storageSettingRefusalLogged = false;
    // The library folder the settings name, missing at the start: nothing is
    // made or written there while this is held (until CREATE FOLDER, or SET
    // STORAGE choosing it again).
    std::unique_ptr<SafeFile::WithheldFolder> withheldLibraryFolder;
    // The value clipboard of Ctrl+C and Ctrl+V, and the sidebar tool whose
    // components took the last press (0 none).
    A6EditClipboard::CopiedParameterValue copiedParameterValue;
    int lastClickedSidebarTool = 0;
    // The desktop's clipboard unless a test hands in another.
    A6SystemTextClipboard systemTextClipboard;
    A6TextClipboard* textClipboard = &systemTextClipboard;
    // The CREATE TAG HASH FILE export: its candidates, the banks it reads
    // first, the current one's index and request time (high-resolution ms,
    // 0: none), and what its reads received (bank x 128 + slot), which only
    // the export uses. Message thread only.
    bool tagHashExportActive = false;
    std::vector<TagHashExportCandidate> tagHashExportCandidates;
    std::vector<int> tagHashExportBanks;
    size_t tagHashExportBankIndex = 0;
    double tagHashExportBankRequestMs = 0.0;
    std::map<int, juce::MemoryBlock> tagHashExportReceivedDumps;
    static constexpr double tagHashBankTimeoutMs = 180000.0;
    // The pause before a System Sync or tag-hash export asks for its next bank.
    static constexpr int systemSyncBankPauseMs = 350;
    // A Bank Sync read captured but not yet committed: its "latest" capture
    // is written when its names match or are adopted (-1: none).
    int bankCaptureLatestPendingBank = -1;
    // Program selection: the grid's tag filter; the slot and bank the name
    // editors edit (-1 none) and the guards set while the window writes the
    // name texts itself; the raw dump of the Program document loaded last;
    // the Program documents on disk.
    juce::StringArray activeTagFilter;
    int programNameEditBank = -1, programNameEditSlot = -1, bankNameEditBank = -1;
    bool settingPatchNameDisplayText = false, settingProgramNameEditorText = false, settingBankNameEditorText = false;
    juce::MemoryBlock loadedProgramSysEx;
    A6LibrarianLoad::ProgramDocumentIndex programDocumentIndex;
    // Shows a written export in the file browser; tests replace it.
    std::function<void (const juce::File&)> revealFile = [] (const juce::File& file) { file.revealToUser(); };
    // The bass generator's feedback: the category the GENERATION menu
    // generates for (only 0, BASS, does), the record of the last generated
    // Program for its rating, and the file its ratings rewrite (empty until
    // the first rating chooses it).
    int selectedGenerationCategory = 0;
    BassGenerationFeedbackSnapshot bassFeedbackSnapshot;
    juce::File bassFeedbackFile;
};
