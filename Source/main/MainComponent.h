#pragma once

#include "data/capture/A6CaptureChecklists.h"
#include "data/capture/A6EnvelopeLoopTrace.h"
#include "data/capture/A6ReadbackCheck.h"
#include "data/control/A6ControlPagesDocument.h"
#include "data/control/A6ControllerMidiControlDecoder.h"
#include "data/control/A6Macros.h"
#include "data/control/A6MidiControlAssignments.h"
#include "data/control/A6MidiControlModValues.h"
#include "data/control/A6MidiControlQueues.h"
#include "data/control/A6MidiControlTargets.h"
#include "data/control/A6MorphSendPacer.h"
#include "data/control/A6MorphSlots.h"
#include "data/effects/A6DigitalEffects.h"
#include "data/effects/WedgePresetEchoGuard.h"
#include "data/generator/A6BassProgramApplication.h"
#include "data/help/A6ParameterHelpPage.h"
#include "data/layout/A6EffectsPageLayout.h"
#include "data/layout/A6PageTabs.h"
#include "data/layout/A6ParameterColumns.h"
#include "data/library/A6Library.h"
#include "data/menus/A6EditClipboard.h"
#include "data/menus/A6MenuTexts.h"
#include "data/library/A6LibrarianDocuments.h"
#include "data/library/A6BankDocument.h"
#include "data/library/A6BankTransfer.h"
#include "data/library/A6LibrarianLoad.h"
#include "data/library/A6SysExImport.h"
#include "data/library/A6TagHashExportRun.h"
#include "data/library/A6LibraryFolders.h"
#include "data/library/A6SlotObject.h"
#include "data/library/A6ToolsAutoSave.h"
#include "data/midi/A6MidiInputRouter.h"
#include "data/midi/A6MidiLinkState.h"
#include "data/midi/A6MidiOutputPath.h"
#include "data/midi/A6MidiPortMatching.h"
#include "data/midi/A6PumpRules.h"
#include "data/midi/A6MixEdits.h"
#include "data/midi/A6ProgramTransfer.h"
#include "data/params/A6ParameterDetails.h"
#include "data/params/A6Parameters.h"
#include "data/params/A6StepSizes.h"
#include "data/params/A6ValueText.h"
#include "data/presets/A6UserPresetCollection.h"
#include "data/presets/A6UserPresetStore.h"
#include "data/util/A6DeferredRefreshGroups.h"
#include "data/util/A6TimeSource.h"
#include "data/util/JsonNumbers.h"
#include "data/util/OrvanePaths.h"
#include "plugin/A6MidiDevices.h"
#include "plugin/A6SystemTextClipboard.h"
#include "plugin/A6SystemTimeSource.h"
#include "plugin/HostSinks.h"
#include "main/MainComponentEffectsEnvironment.h"
#include "main/MainComponentSurface.h"

#include <juce_audio_devices/juce_audio_devices.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <vector>

// The MIDI ports and the clocks a main window's MIDI link runs on; left
// empty, the system's own. Tests hand in fake ports and a simulated clock.
// Both must outlive the window.
struct A6MidiLinkServices
{
    A6MidiDeviceBackend* devices = nullptr;
    A6TimeSource* time = nullptr;
};

// The whole editor surface: one component designed for a fixed 1280 x 1024
// area. The plug-in shows it scaled inside the host's window; the standalone
// app shows it directly.
//
// The window owns every control, panel, overlay, look-and-feel and queue for
// its whole life and wires them together; the logic of each subsystem lives
// in classes of its own folder. This header reads as a table of contents:
//   1. the public interface;
//   2. private operations, one block per subsystem, in subsystem order;
//   3. the data members, one block per group, in declaration order. Members
//      are built in that order and destroyed in reverse, so a member that a
//      later change adds goes at the place its group gives it (the comment
//      lines naming members still to come mark those places), never at the
//      end of the class.
// Every member takes its construction arguments as a default member
// initialiser, so adding one never edits the constructor; the constructor
// body is a fixed sequence of set-up phases (see MainComponent.cpp).
class MainComponent : public juce::Component,
                      private MainComponentSurface,
                      public a6::HostMidiInputSink,
                      public A6MidiInputReceiver,
                      public juce::Timer
{
public:
    static constexpr int designWidth = 1280;
    static constexpr int designHeight = 1024;

    using HostMidiSend = std::function<void (const juce::MidiMessage&)>;
    using HostReport = std::function<void (const juce::String& targetId, int raw)>;

    using MidiLinkServices = A6MidiLinkServices;

    MainComponent (bool allowDirectHardwareMidi, HostMidiSend sendToHostFunction, bool scanSavedPortsOnStartup,
                   HostReport reportToHostFunction, MidiLinkServices midiLinkServices = {});
    ~MainComponent() override;

    //==== Component =========================================================
    void paint (juce::Graphics&) override;
    void resized() override;

    //==== Mouse and keyboard (MainComponentMouse.cpp, MainComponentKeyboard.cpp)
    // The window listens to many of its children: these see their events too.
    void mouseMove (const juce::MouseEvent&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    bool keyPressed (const juce::KeyPress&) override;

    //==== Host bridge (MainComponentHost.cpp) ===============================
    // Host MIDI takes the path of the synth's hardware input, with no source.
    void handleHostMidiMessage (const juce::MidiMessage&) override;
    bool applyHostParameterChangeToMidiControlTarget (const juce::String& targetId, int raw);
    void setPanelParameterRawValueAndSend (const juce::String& targetId, int raw);
    juce::var createEditorStateDocument() const;
    bool applyEditorStateDocument (const juce::var&);
    // Moves whenever what the document holds changed since the last call.
    juce::uint64 getEditorStateChangeCount() const;

    //==== MIDI input (MainComponentMidiInput.cpp) ===========================
    // Runs on a hardware input's thread, or on the message thread for host
    // MIDI (with no source); touches only the hand-off state. The source is
    // the port that delivered the message: the synth's input or the
    // controller's, as its role says.
    void handleIncomingMidiMessage (A6MidiInputPort* source, const juce::MidiMessage&) override;

    //==== Runtime (MainComponentPump.cpp) ===================================
    // The 33 ms message-thread pump.
    void timerCallback() override;
    // In the plug-in, the processor's host-input step: run first in each tick,
    // so host MIDI handed over is applied in the same tick.
    std::function<void()> beforeEachPumpTick;

    //==== Style and overlays (MainComponentAlerts.cpp) ======================
    void showA6Alert (juce::String title, juce::String message, std::vector<A6AlertButtonSpec> buttons,
                      std::function<void (int)> onResult, bool compact = false);
    void showA6InfoAlert (juce::String title, juce::String message);

    //==== Shared step-size tables ===========================================
    static const std::array<std::string_view, A6StepSizes::count>& getA6StepSizeLabels();
    static const std::array<int, A6StepSizes::count>& getA6StepSizeRawValues();

    // Set by the editor surface while it applies one host automation change:
    // nothing is reported back to the host meanwhile.
    bool applyingHostParameterChange = false;

    //==== Member shapes (MainComponentSurface.h) ===========================
    using MenuBlock = MainComponentSurface::MenuBlock;
    using ReselectableMenuBlock = MainComponentSurface::ReselectableMenuBlock;
    using LedButtonBlock = MainComponentSurface::LedButtonBlock;
    using LabelledButton = MainComponentSurface::LabelledButton;
    using KnobBlock = MainComponentSurface::KnobBlock;
    using PerformanceAmountGroup = MainComponentSurface::PerformanceAmountGroup;
    using PerformanceCurveGroup = MainComponentSurface::PerformanceCurveGroup;
    using EffectsUserPreset = ::EffectsUserPreset;
    using EnvelopeUserPreset = ::EnvelopeUserPreset;
    using SectionUserPreset = ::SectionUserPreset;

private:
    friend struct MainComponentTestAccess;
    friend class MainComponentEffectsEnvironment;

    //==== Construction and teardown (MainComponent.cpp, MainComponentSettings.cpp,
    //     MainComponentStartup.cpp, MainComponentSetup*.cpp) =================
    // The set-up phases, in the order the constructor runs them.
    void openSettingsStore();
    void loadUserPresetsAtStartup();
    void startLayoutStorageAndAddChildren();
    void configureOverlayCallbacks();
    void addSidebarChildren();
    void configureDigitalFxConfigPane();
    void configureToolPanes();
    void addBottomBarChildren();
    void configureTopBarMenus();
    void configureProgramSelectionPopup();
    void configureMidiSettingsMenu();
    void configureA6SettingsMenu();
    void configureLibrarianAndGenerationMenus();
    void configureProgramSettingsAndNavigation();
    void configureImagesAndBottomBar();
    void configureHoverTargetsAndLayoutTool();
    void buildParameterControls();
    void completeStartup();
    // The stretches of the completion (MainComponentStartup.cpp).
    void selectDefaultParameterForCurrentPage();
    void applyImmediateSendModeToControls();
    void resetMidiHandOffToIdle();
    void startHardwareMidiAfterConstruction();
    void configureLayoutEditTool();
    void configureOscillatorResendButtons();

    // LED images (MainComponentLedImages.cpp).
    juce::String getDefaultLayoutLedColourId() const;
    void refreshLayoutLedImages (bool forceStyledLedRefresh);
    std::vector<SectionPanelLeds*> getLayoutLedPanels();
    void updateMonitorLeds();

    // The stretches of the overlay and menu phases (MainComponentSetupPopups.cpp).
    void configureMixSettingsGroup();
    void configureCreditsPopup();
    // GENERATION: the info screen, captions, options, GEN RANGE and status.
    void configureGenerationMenu();

    // A button's text, set (and repainted) only when it differs; white texts.
    static void setFrameButtonText (juce::Button& button, const juce::String& text);
    static void setWhiteButtonTexts (juce::Button& button);

    // The stretches of the program-settings and bottom-bar phases
    // (MainComponentSetupPages.cpp).
    void configureProgramSettingsRows();
    void configureHeaderAndPageTabs();
    void configureSidebarInfoAndToolBoxes();
    void configureBottomBarProgramDisplay();
    void handOutLedImages();
    void configureBottomBarButtons();
    void configureMidiMonitor();
    void configureProgressOverlays();
    // The sync progress overlay's CANCEL: the running transfer ends here.
    void cancelRunningSyncByUser();
    // MIX SETTINGS, CROUTES, SEQUENCER and TRACKING show one popup at a time.
    void hideBottomBarPopups();
    void showBottomBarConstructionOverlay (ConstructionOverlayPanel& notice);

    // "STARTUP: <message> at <t> ms." to the start-up log, the log pane and standard error.
    void logStartupLine (const juce::String& message);

    // Teardown helpers.
    void clearValueBoxLabelLookAndFeels (juce::Component& root);
    void resetA6ButtonLookAndFeel();
    std::vector<juce::Component*> getLookAndFeelDetachOrder();
    // Every LCD text screen of the window (they start lit, in the active LCD colours).
    std::vector<A6SettingsLcdTextDisplay*> getSettingsScreens();

    // The frame's set-up (MainComponentSetupFrame.cpp): the colours of the
    // pane dropdowns, the logo, and the styling the later phases share.
    void configurePanelComboLookAndFeel();
    void configureTopLogo();
    void addLayoutTextCaption (juce::Label& label, const juce::String& text);
    void populateMidiChannelComboBox (juce::ComboBox& box);
    void styleEngineCaptionLabel (juce::Label& label, const char* text);
    void styleTopBarMenuButton (juce::TextButton& button, const juce::String& text);
    void styleMenuCaptionLabel (juce::Label& label, const juce::String& text);
    // The look and LAYOUT COLOR accent of a menu button (button colour and
    // on-colour, white texts); its text and visibility stay.
    void applyTopBarMenuButtonStyle (juce::TextButton& button);
    // The LAYOUT button: in diagnostic mode it enters or leaves layout mode.
    void handleLayoutModeButtonClicked();

    //==== Runtime: pump, geometry, input, log, top-bar settings ============
    // The frames of the window in window coordinates, and the design scale
    // (MainComponentLayout.cpp). Recomputed from the window's size on every
    // call; nothing is cached.
    struct LayoutFrames
    {
        juce::Rectangle<int> fullBounds, designBox, innerArea, topBar, bottomBar, sidebar, page, topBarInner,
            bottomBarInner, sidebarInner, pageInner;
        double scale = 1.0;
    };
    LayoutFrames getLayoutFrames() const;

    // The relayout, one function per area, in the order resized() runs them
    // (MainComponentLayout.cpp, MainComponentLayoutBars.cpp).
    void followMonitorToolForLogging();
    void layoutTopBar (const LayoutFrames& frames);
    void layoutTopBarMenuPanel (const LayoutFrames& frames);
    void layoutProgressAndModalOverlays();
    // Places the tabs, the viewport and the content; returns the viewport's
    // bounds in the window.
    juce::Rectangle<int> layoutPageArea (const LayoutFrames& frames);
    void resizePageContentTo (int contentHeight);
    void applyPageScrollBarRule();
    void layoutPageOverlays (const LayoutFrames& frames, juce::Rectangle<int> viewport);
    void layoutSidebar (const LayoutFrames& frames);
    void layoutBottomBar (const LayoutFrames& frames);
    void layoutProgramSelectionExpansion (const LayoutFrames& frames);
    void layoutParameterHelpPopup (const LayoutFrames& frames, juce::Rectangle<int> viewport);
    void stackBottomBar();
    void layoutCredits();
    void correctLayoutAfterOverrides();
    void restoreShrunkenEffectGridLabels();
    void placeUserPresetButtonsOnTheirAnchors();
    void refreshEffectSelectionAfterLayout();
    void fitPageContentToPlacedTargets (int viewportHeight);
    void refreshAppearanceAfterLayout();
    void stackModalOverlaysLast();
    void drawStaticPanelTexture (juce::Graphics& g, juce::Rectangle<int> area, juce::Colour fill) const;
    // LAYOUT COLOR 3 (VARN BLACK) is the one dark theme: its panels are flat black.
    bool isBlackLayoutTheme() const;

    // The five top-bar menus inside the drop-down panel, and the open one
    // stacked above it (MainComponentLayoutMenus.cpp). They place the
    // controls whether or not their menu is open.
    void layoutA6SettingsControls();
    void layoutProgramSettingsControls();
    void layoutMidiSettingsControls();
    void layoutLibrarianControls();
    void layoutGenerationCategoryButtons();
    void bringActiveTopBarExpansionLayerToFront();

    // The sidebar panes (MainComponentLayoutBars.cpp). Every component a tool
    // shows, by tool id; the relayout hides them all before placing the panes.
    std::vector<juce::Component*> getSidebarToolComponents (int toolId);
    void updateSidebarToolAvailability();
    void rebuildSidebarToolBoxItems (juce::ComboBox& box, int toolId);
    void layoutSidebarPane (juce::Rectangle<int> pane, juce::ComboBox& toolBox, juce::Label& placeholderLabel,
                            bool& detailsShown, bool& monitorShown);
    void layoutSidebarPlaceholder (juce::Rectangle<int> area, juce::Label& label, const juce::String& title,
                                   const juce::String& body);
    bool eitherSidebarToolIs (int toolId) const;
    // The control tools in a pane's content area.
    void layoutMorphPane (juce::Rectangle<int> content);
    void layoutMacrosPane (juce::Rectangle<int> content);
    void layoutMidiControlPane (juce::Rectangle<int> content);

    // The page layouts (MainComponentLayoutPages.cpp, MainComponentLayoutPerformance.cpp,
    // MainComponentLayoutEffects.cpp); all in the page content's coordinates.
    using ParameterColumnRows = std::vector<A6ParameterColumns::Row>;
    const ParameterColumnRows& getParameterColumnRows();
    void applyParameterColumnPlan (const A6ParameterColumns::Plan& plan);
    void layoutParameterArea (juce::Rectangle<int>& area);
    void hideEveryPageComponent();
    bool isPerformanceArpeggiatorBridgeParameter (size_t index);
    bool isEnvelopeParameterInSelectedTab (size_t index);
    void layoutParameterColumn (juce::Rectangle<int> area, int page, int& headerCounter);
    void layoutOscillatorsPage (juce::Rectangle<int>& area, int& headerCounter);
    void layoutFiltersPage (juce::Rectangle<int>& area);
    void layoutLfoPage (juce::Rectangle<int>& area);
    void refreshLfoSyncPanelForSelectedTab();
    void layoutEnvelopePage (juce::Rectangle<int>& area, int& headerCounter);
    void layoutThreeControlRow (juce::Rectangle<int> row, const std::array<const char*, 3>& ids);
    void placeSectionPresetsButton (juce::TextButton& button, juce::Rectangle<int> anchor);
    int getCurrentPageContentHeight (int minimumHeight);
    int getPagePreferredHeight (int page);
    int getOscTopColumnPreferredHeight (int page);
    int getOscEnvPitchColumnPreferredHeight (int page);
    int getOscWavesSectionPreferredHeight (int page);
    std::optional<int> getPageHeightOverride() const;
    void setPerformancePageControlsVisible (bool visible);
    void layoutPerformancePage (juce::Rectangle<int>& area);

    // The effects page (MainComponentLayoutEffects.cpp; the grid's rules in
    // MainComponentEffectsGrid.cpp).
    void layoutEffectsPage (juce::Rectangle<int>& area);
    void setEffectsPageControlsVisible (bool visible);
    void updateEffectParameterRows();
    bool shouldRemoveUnusedDigitalEffectParameters() const;
    bool selectedDigitalEffectRowHasActiveParameters (size_t row) const;
    juce::String getCanonicalDigitalEffectParameterLabel (size_t row, size_t column) const;
    A6EffectsPageLayout::GridLabels getSelectedDigitalEffectGridLabels() const;
    bool isDigitalFxGridLayoutEditing() const;
    // The bounds the last effects layout gave the grid's row labels and cell
    // names, for the rescue after the overrides; empty for a hidden label.
    juce::Rectangle<int>& effectGridRowLabelBounds (size_t row) { return digitalFxCellBounds[0][row]; }
    juce::Rectangle<int>& effectGridCellNameBounds (size_t row, size_t column)
    {
        return digitalFxCellBounds[row + 1][column];
    }

    // The layout targets this window's relayout reads and corrects
    // (MainComponentLayoutTargets.cpp).
    void registerLayoutEditTargets();
    struct LayoutTargetStages; // the page stages of the pass, file-local to its source
    void registerBottomBarLayoutTargets (class A6LayoutTargetRegistrar& registrar);
    bool isLayoutModeOn() const;
    void applyLayoutButtonAppearanceOverrides();
    void updateLayoutModeButtonState();
    void updateLayoutEditModeState();

    // The log pane (MainComponentLog.cpp). Every writer builds its whole
    // sentence first and appends it only while logging is on; only the
    // message thread writes.
    void appendLogUnchecked (const juce::String& text);
    void trimLogIfNeeded();
    // appendLogUnchecked for a text that is not empty, while logging is on.
    void appendLog (const juce::String& text);
    // Logging follows the MONITOR tool; turning it off drops the monitor
    // lines still queued.
    void setLogEnabled (bool enabled);
    // Moves the queued monitor lines into the log in one append (the pump
    // does this once per tick); while logging is off they are dropped.
    void appendQueuedMonitorLinesToLog();

    // The top-bar menus (MainComponentMenus.cpp): one open at most.
    void handleTopBarMenuButtonClicked (int menuIndex);
    void closeTopBarMenu();
    void setA6SettingsControlsVisible (bool visible);
    void setProgramSettingsControlsVisible (bool visible);
    void setMidiSettingsControlsVisible (bool visible);
    void setLibrarianControlsVisible (bool visible);
    void setGenerationCategoryButtonsVisible (bool visible);
    void updateTopBarMenuButtonStates();
    void updateLibrarianInfoScreenText();
    // The controls of each menu, by the rows of its hover texts (one row may
    // hold a label and its box).
    using HoverRow = std::vector<juce::Component*>;
    std::vector<HoverRow> getA6SettingsHoverRows();
    std::vector<HoverRow> getProgramSettingsHoverRows();
    std::vector<HoverRow> getMidiSettingsHoverRows();
    std::vector<HoverRow> getLibrarianHoverRows();
    std::vector<HoverRow> getGenerationHoverRows();
    std::vector<juce::Component*> getTopBarMenuControls (int menuIndex);
    std::vector<juce::Component*> getGenerationResearchControls();
    juce::String getA6SettingsHoverTextForComponent (const juce::Component* component);
    juce::String getProgramSettingsHoverTextForComponent (const juce::Component* component);
    juce::String getMidiSettingsHoverTextForComponent (const juce::Component* component);
    juce::String getLibrarianHoverTextForComponent (const juce::Component* component);
    juce::String getGenerationHoverTextForComponent (const juce::Component* component);
    juce::String getHoverTextForMenu (int menuIndex, const juce::Component* component);
    A6SettingsLcdTextDisplay* getTopBarMenuInfoDisplay (int menuIndex);
    void showTopBarMenuRestingText (int menuIndex);
    void listenToHoverRows (const std::vector<HoverRow>& rows);
    void configureA6SettingsHoverTargets();
    void configureProgramSettingsHoverTargets();
    void configureMidiSettingsHoverTargets();
    void configureTopBarComboBoxLookAndFeel();
    void handleGenerationRangeChanged();
    // ANALOG DIST, DIGITAL FX, MONO and POLY lit as the options stand.
    void updateGenerationOptionButtonStates();
    // A6 SETTINGS: the engine optimizers, sent as interface NRPNs.
    void handleEngineOptimizerChanged (juce::ComboBox& box, int nrpn, const juce::String& engineName);
    // The bottom-bar expansion closes whenever a menu or a notice opens.
    void collapseBottomBarExpansion();
    // Opens the bottom-bar card on Program Selection.
    void showProgramSelectionPanel();

    // PROGRAM SETTINGS (MainComponentPreferences.cpp). Each choice applies at
    // once and is written with all others.
    void saveDefaultProgramSettings();
    void populateSidebarDefaultBox (juce::ComboBox& box);
    void applySidebarDefaultUniqueness (bool topWins);
    void handleSquareWidthFixChanged();
    void handleEnvelopeTimeResponseChanged();
    void handleDefaultPageChanged();
    void handleDefaultSidebarTopChanged();
    void handleDefaultSidebarBottomChanged();
    void handleDigitalFxVisibilityChanged();
    void handleLayoutColorChanged();
    void handleDefaultLedColorChanged();
    void handleLcdColorChanged();
    void handleLcdScreenTypeChanged();
    void handleValueBoxColorChanged();
    void handleDropdownColorChanged();
    void handleProgramFontChanged();
    void handleDiagnosticModeChanged();
    void handleUnsavedWarningsChanged();
    void handleAutoSaveToolsChanged();
    void handleResetWarningsClicked();
    void updateOnOffButton (juce::TextButton& button, bool on);
    // A switch's look: lit in the active colour at full strength, or dimmed.
    void showSwitchButtonState (juce::TextButton& button, bool on);
    void updateDiagnosticModeButtonState();
    void updateUnsavedWarningsButtonState();
    void updateAutoSaveToolsButtonState();
    void handleDiagnosticModeTransition (bool wasOn);
    void updateOscSquareWidthCenterPreference();
    void updateBottomBarProgramFont();
    void updateTopBarLogoForLayoutColor();

    // MIDI SETTINGS and the monitor switches (MainComponentMidiSetup.cpp).
    void handleMidiChannelBoxChanged (juce::ComboBox& box, std::atomic<int>& channel);
    void handleControllerDecodeModeChanged();
    // A port result, shown only while MIDI SETTINGS is open.
    void showMidiSettingsResult (const juce::String& text);
    void handleScanMidiDevicesClicked();
    void handleOpenInputClicked();
    void handleOpenOutputClicked();
    void handleOpenControllerInputClicked();
    void handleSendImmediatelyClicked();
    void handleClearLogClicked();
    void handleCopyLogClicked();
    void handleMidiMonitorSwitchClicked (bool input);

    // Mouse and keyboard (MainComponentMouse.cpp, MainComponentKeyboard.cpp).
    void showCurrentProgramRenamePrompt();
    // "USER 005": the bank's name and the slot from 000.
    juce::String getProgramSlotLabel (int bank, int slot) const;
    void recordPressedSidebarTool (const juce::Component* component);
    bool runDiagnosticNrpnNudge (int direction);
    bool nudgeSelectedParameter (int direction);

    // Copy and paste (MainComponentClipboard.cpp).
    void copyFromKeyboard();
    void pasteFromKeyboard();
    void copySelectedParameterValue();
    void pasteCopiedParameterValue();
    int getSidebarToolId (const juce::ComboBox& box) const;
    void refuseWithAlertSound (const juce::String& logLine);

    //==== The pump (MainComponentPump.cpp) ===============================
    // Step 14: the values the synth sent for table parameters.
    void applyReceivedParameterValues (bool follow, bool held, bool highlight);
    void updateEnvelopeStageCurvesForReceivedValue (const ParameterControl& control);
    // Step 15: interface values the synth sent, applied or dropped.
    void applyOrDiscardQueuedInterfaceNrpns (int settle, bool follow);
    // What the input side's bounds discarded since the last tick.
    void reportInputOverflows();
    // The displays that depend on parameter values, once after a batch.
    void refreshDisplaysAfterReceivedValues();

    // The sync steps of the pump (MainComponentSyncSteps.cpp).
    void maybeSaveCompletedBankReadCapture();
    void maybeContinueA6SystemProgramSync();
    void maybeContinueTagHashExport();
    void maybeShowPendingA6BankMismatchPrompt();
    void syncCurrentEnvironmentNamesFromA6Bank (bool saveBackupFirst);
    void updateSyncProgressOverlay();
    void hideSyncProgressOverlayLater();

    // A received Program edit buffer (MainComponentDumpApply.cpp).
    void handleA6ProgramEditBufferDump (ProgramEditBufferDumpHandOff&& record);
    void handleA6ProgramEditBufferDumpFailure (ProgramEditBufferDumpHandOff&& record);
    // The record's request was made for the slot selected now.
    bool editBufferRequestMatchesSelectedSlot (const ProgramEditBufferDumpHandOff& record) const;
    void completePendingProgramRename (juce::MemoryBlock& workingDump);
    void syncSelectedProgramNameFromDump (const juce::MemoryBlock& workingDump);
    void raiseInterfaceHoldOffAndDropQueue();
    // The selected slot's stored values, taken from the controls.
    void storeSelectedSlotParameterValues();
    // A digital-effect readback answered: only its effect's values apply.
    void applyDigitalEffectReadback (const ProgramEditBufferDumpHandOff& record);
    // The capture flags of a received edit buffer, each saved and shown on
    // the GENERATION status line; raw-only when the dump did not decode.
    void saveRequestedEditBufferCaptures (const ProgramEditBufferDumpHandOff& record, bool decoded);
    void saveLibrarianSysexExportFile (const juce::File& file, const juce::MemoryBlock& data,
                                       const juce::String& description);
    // Makes the whole window show a decoded program; sends nothing.
    void applyProgramControlsToMappedControls (const A6ProgramDumpMappings::AppliedProgramControls& controls);

    // The effects page's readback progress: shows the result of the request
    // with that serial and hides the overlay; a stale serial does nothing.
    void finishDigitalEffectParameterReadbackOverlay (int requestId, bool ok, const juce::String& message);

    //==== Capture and verification tools (MainComponentCaptures.cpp) =====
    using EffectMappingCaptureStep = A6CaptureChecklists::CaptureStep;
    using FilterMappingCaptureStep = A6CaptureChecklists::CaptureStep;
    static const std::vector<EffectMappingCaptureStep>& getEffectMappingCaptureSteps();
    static const std::vector<FilterMappingCaptureStep>& getFilterMappingCaptureSteps();
    // Each returns the text for the log and whether the capture is on disk.
    A6Capture::CaptureResult saveBassReferenceCapture (const juce::MemoryBlock& dump,
                                                       const A6ProgramDumpMappings::AppliedProgramControls& controls);
    A6Capture::CaptureResult
    saveEffectMappingVerificationCapture (const juce::MemoryBlock& dump,
                                          const A6ProgramDumpMappings::AppliedProgramControls& controls);
    A6Capture::CaptureResult
    saveFilterMappingVerificationCapture (const juce::MemoryBlock& dump,
                                          const A6ProgramDumpMappings::AppliedProgramControls& controls);
    juce::String saveDigitalEffectReadbackCheck (const A6ProgramDumpMappings::AppliedProgramControls& controls,
                                                 const juce::MemoryBlock& dump);
    juce::String makeEnvelopeLoopMonitorReport (const juce::MemoryBlock& dump, const juce::String& source) const;
    juce::String saveEnvelopeLoopTraceCapture (const juce::MemoryBlock& dump,
                                               const A6ProgramDumpMappings::AppliedProgramControls& controls,
                                               const juce::String& source);
    juce::String describeEnvelopeLoopControlState (const juce::String& parameterId, bool loopType) const;
    A6Capture::CaptureContext getCaptureContext() const;
    // The parameter controls' current raws and display values by id.
    A6Capture::ControlStateLookup makeControlStateLookup() const;
    void updateEffectMappingCaptureStepLabel();
    void updateFilterMappingCaptureStepLabel();
    // The FX MAP line after an interface NRPN went out, while the checklist
    // shows.
    void updateEffectMappingCurrentNrpnLabel (const juce::String& name, int nrpn, int value);
    // TAG REF, CAPTURE FX MAP and CAPTURE FILTER MAP: ask the synth for its
    // edit buffer, which the dump handler saves as the capture, or give up
    // after captureRequestTimeoutMs.
    void captureCurrentA6ProgramAsBassReference();
    void captureCurrentA6ProgramAsEffectMappingVerification();
    void captureCurrentA6ProgramAsFilterMappingVerification();
    // GENERATION's research buttons and checklist lines, at construction.
    void configureGenerationResearchTools();
    static constexpr int captureRequestTimeoutMs = 8000;
    struct CaptureRequest;
    void startCaptureRequest (const CaptureRequest& request);
    // The one way a GENERATION status is shown.
    void showGenerationStatus (const juce::String& text, bool busy, double progress, juce::Colour background);
    void updateGenerationCategoryButtonInteractivity();
    void updateBassGenerationFeedbackButtonInteractivity();

    // Interface values: settings without a parameter control
    // (MainComponentInterfaceValues.cpp). Each returns whether it took the NRPN.
    bool applyIncomingEngineOptimizerNrpn (int nrpn, int value);
    bool applyIncomingPerformanceInterfaceNrpn (int nrpn, int value);
    bool applyIncomingFilterInterfaceNrpn (int nrpn, int value);
    bool applyIncomingModNrpn (int nrpn, int value);
    bool applyIncomingEffectNrpn (int nrpn, int value, bool readbackOnEffectChange);
    bool applyProgramDumpDigitalEffectStoredByte (int effectIndex, int storedIndex, int storedByte);
    // A received interface NRPN, as the pump applies it.
    void applyGeneratedInterfaceEditToUi (int nrpn, int value, bool readbackOnEffectChange);
    void setSwitchLed (juce::ImageComponent& led, bool on);
    void applyIncomingArpTriggerSetting (int nrpn, int value);
    void applyModTabSettings (int tabIndex, const ModOverlayPanel::TabSettings& settings, bool enabled);

    //==== MIDI link ========================================================
    using PendingInterfaceNrpn = A6MidiLinkState::PendingInterfaceNrpn;
    using NrpnState = A6MidiLinkState::NrpnState;
    using DecodedNrpn = A6DecodedNrpn;

    // The one output path and the sends (MainComponentMidiOutput.cpp).
    // Message thread only, so no other sender can come between the four
    // messages of an NRPN.
    void sendMidiMessageNow (const juce::MidiMessage& message);
    // A hardware output is open or the host takes MIDI.
    bool isMidiOutputAvailable() const;
    void sendNrpn (int channel, int nrpn, int value);
    void sendParameterValue (const A6ParameterInfo& info, int raw);
    void sendInterfaceNrpn (const juce::String& name, int nrpn, int value, bool updateDetails,
                            juce::String valueText = {}, juce::String targetId = {});
    void scheduleDigitalEffectFinalResend (int nrpn, int value);
    void requestA6ProgramEditBufferRefresh (const juce::String& reason, int requestId, int readbackId = 0);

    // Ports, reconnection and the initial sync (MainComponentMidiPorts.cpp).
    void scanMidiDevices();
    bool openSelectedInput();
    bool openSelectedOutput();
    bool openSelectedControllerInput();
    int findStoredA6MidiDeviceId (const juce::Array<juce::MidiDeviceInfo>& devices, const char* identifierKey,
                                  const char* nameKey) const;
    int findStoredControllerInputDeviceId (const juce::Array<juce::MidiDeviceInfo>& devices) const;
    bool hasStoredA6MidiEndpoint (const char* identifierKey, const char* nameKey) const;
    juce::String getStoredA6MidiEndpointName (const char* identifierKey, const char* nameKey) const;
    bool a6MidiDeviceMatchesStoredEndpoint (const juce::MidiDeviceInfo& device, const char* identifierKey,
                                            const char* nameKey) const;
    bool currentA6MidiConnectionMatchesStored() const;
    juce::String buildA6MidiConnectionChangeMessage() const;
    // The device an open button acts on; none, and the log says why, without
    // direct hardware access or without a valid selection.
    std::optional<juce::MidiDeviceInfo> getSelectedDeviceToOpen (const juce::ComboBox& box,
                                                                 const juce::Array<juce::MidiDeviceInfo>& devices,
                                                                 const juce::String& portKind);
    void maybeShowStartupSyncPrompt();
    void answerStartupSyncPrompt (int result);
    void requestA6Sync (bool);
    // The endpoint stored under two keys; none without a settings store.
    std::optional<A6MidiPortMatching::StoredEndpoint> readStoredMidiEndpoint (const char* identifierKey,
                                                                              const char* nameKey) const;

    // Monitor lines (MainComponentMidiMonitor.cpp). queueMonitorLine is safe
    // on any thread; the formatters are pure.
    void queueMonitorLine (const juce::String& line);
    juce::String makeMidiLogLine (const char* prefix, const juce::MidiMessage& message) const;
    juce::String makeSyncSysExLogLine (const juce::MidiMessage& message, bool syncWaiting) const;
    juce::String makeDecodedNrpnLogLine (const DecodedNrpn& decoded) const;
    juce::String getDiagnosticNameForNrpn (int nrpn, int value) const;

    // The input side (MainComponentMidiInput.cpp). The routing itself is
    // A6MidiInputRouter's; these keep the names the rest of the window uses.
    // The lookups and request takers are safe on any thread.
    static std::vector<int> findControlIndicesByNrpn (int nrpn);
    static int mapIncomingRawValueForControl (const A6ParameterInfo& parameter, int raw);
    bool queueIncomingOsc2ToOsc1FmSoftAmount (int value, bool highlight);
    static juce::String readA6PatchName (const std::vector<uint8_t>& payload);
    ProgramEditBufferExportRequest consumePendingProgramEditBufferSysexExport();
    juce::String describeProgramSelection (int bank, int program) const;
    bool shouldIgnoreConflictingIncomingProgramSelection (int bank, int program, const juce::String& source);
    void queueIncomingBankSelection (int channel, int value);
    // The continuations the input side posts, each holding a safe pointer.
    A6MidiInputContinuations makeMidiInputContinuations();

    // A selection the synth reported (the pump's step 4), and the guard it
    // passes before the window follows it.
    void applyPendingA6GlobalProgramSelection();
    void confirmUnsavedProgramChangeIfNeeded (int bank, int program, std::function<void()> continuation);
    void followReportedA6ProgramSelection (int bank, int program, bool startsBankSync, bool refreshesEditBuffer);
    void releaseBankButtons();

    // The synth's current Mix (MainComponentMix.cpp): the read that fills the
    // mix settings overlay, its time-out and continuations, the channel edits
    // and the read-back after a switch edit. Message thread only.
    static constexpr int mixRequestTimeoutMs = 5000;
    static constexpr int mixUseKeysDelayMs = 120;
    static constexpr int mixSettingsVerificationDelayMs = 350;
    void toggleMixSettingsOverlay();
    void closeMixSettingsGroup();
    // The same without the relayout.
    void hideMixSettingsAndNotices();
    void requestA6MixEditBufferRefresh (bool updateOverlay);
    void handleA6MixEditBufferTimeout (int generation, bool updateOverlay);
    void handleA6MixEditBufferDump (A6MixEditBufferDumpHandOff&& record);
    void handleA6MixEditBufferDumpFailure();
    bool cacheA6MixPayloadForSlot (const std::vector<uint8_t>& payload, int bank, int slot,
                                   const juce::String& status);
    juce::String getMixChannelProgramDisplay (int bank, int program) const;
    // Ends a Save Mix that waited for the read; nothing when none waits.
    void continuePendingA6MixFileSaveAfterRefresh (bool readSucceeded);
    bool sendA6MixChannelEdit (const juce::String& name, int channel, int parameter, int value);
    void sendA6MixUseKeysEdit (int channel, bool useKeys);
    void scheduleA6MixSettingsVerification();
    // The overlay's six edit callbacks, installed with the window's popups.
    void handleMixLowKeyChanged (int channel, int key);
    void handleMixHighKeyChanged (int channel, int key);
    void handleMixMidiChannelChanged (int channel, int midiChannel);
    void handleMixOutputChanged (int channel, int output);
    void handleMixUseKeysChanged (int channel, bool useKeys);
    void handleMixEnableChanged (int channel, bool enable);
    void sendMixChannelValueEdit (const A6MixEdits::ChannelParameter& parameter, int channel, int value);

    // What the output rules need of the window.
    class MidiOutputEnvironment final : public A6MidiOutputPath::Environment
    {
    public:
        explicit MidiOutputEnvironment (MainComponent& owner)
            : window (owner)
        {
        }

        bool isMidiOutputAvailable() const override;
        void sendMidiMessageNow (const uint8_t* bytes, int size) override;
        bool isDiagnosticMode() const override;
        void appendLogUnchecked (const juce::String& text) override;
        bool isEmbeddedWedgePresetTransmissionRunning() const override;
        void clearCurrentWedgePresetAssignment (const juce::String& reason) override;
        void updateInterfaceParameterInfo (const juce::String& name, int nrpn, int raw, int minimum, int maximum,
                                           const juce::String& valueText, const juce::String& targetId,
                                           bool arm) override;
        void updateMacroMirrorForInterfaceParameter (int nrpn, int raw) override;
        void reportToHost (const juce::String& targetId, int raw) override;
        void updateEffectMappingCurrentNrpnLabel (const juce::String& name, int nrpn, int value) override;

    private:
        MainComponent& window;
    };

    //==== Style and overlays ===============================================

    //==== Parameter controls and page wiring ===============================
    using ParameterDetailsControlSource = A6ParameterDetails::ParameterDetailsControlSource;

    // The controls and the road of an edit (MainComponentParameters.cpp).
    void installParameterControlCallbacks (ParameterControl& control);
    void handleParameterValueChanged (const A6ParameterInfo& info, int raw);
    void handleParameterSendRequested (const A6ParameterInfo& info, int raw);
    void handleParameterModButtonClicked (const A6ParameterInfo& info);
    // MORPH while the morph knob writes values, MACRO while a macro does,
    // else the window itself.
    ParameterDetailsControlSource getParameterChangeSource() const;
    void mirrorAliasedParameterControls (const A6ParameterInfo& info, int raw);
    void scheduleOscillatorTuningFinalResend (const A6ParameterInfo& info, int raw);
    void toggleModOverlay (const juce::String& tabName, ModOverlayPanel::TabSet tabSet);
    // Hides the mod overlay, when it shows, and lays the window out again.
    void hideModOverlay();
    // The panel refreshes every edit runs, in their order; the envelope
    // panel is left out while it applies an edit of its own.
    void refreshPanelsAfterParameterEdit (bool includeEnvelopePanel);

    // The control of a table row, by id; nullptr for an unknown id.
    ParameterControl* findControlById (const char* id) const;
    ParameterControl* findControlById (const juce::String& id) const;

    // The routes by which a section-panel gesture reaches a parameter; the
    // raw-and-send route (also host automation's) is public.
    void setPanelParameterRawValue (const char* id, int raw);
    void setPanelToggleParameterValue (const juce::String& id, bool on);
    // "env<n>.<name>" for envelope 0..2 (a negative one: the envelope shown).
    juce::String envelopeParameterId (const juce::String& name, int envelope) const;
    // "lfo<n>.<name>" for LFO 0..2, empty for any other.
    static juce::String lfoParameterId (int lfo, const juce::String& name);

    // LAYOUT COLOR as its box shows it (0 before the box is filled), and the
    // accent it gives: 2 limited red, 3 and above black, else blue, each with
    // the brighter colour of a pressed button or highlighted row.
    int getLayoutColourId() const;
    std::pair<juce::Colour, juce::Colour> getLayoutAccentColours() const;
    juce::Colour getLayoutColourButtonColour() const { return getLayoutAccentColours().first; }
    // The lit image of a window LED: its own layout colour, else orange for
    // FILTER BYPASS, else DEFAULT LED COLOR.
    const juce::Image& getLayoutLedOnImageForComponent (const juce::Component& led) const;

    // Pages, tabs and the deferred refreshes (MainComponentNavigation.cpp).
    void selectPageTab (int tab);
    void refreshCustomPanelsForCurrentPage();
    void scheduleDeferredCustomPanelRefreshForCurrentPage();
    void updatePageTabButtons();
    void updateEnvelopeTabButtons();
    void updateLfoTabButtons();
    void updateTabButtonRow (std::span<juce::TextButton> buttons, int selectedIndex, A6PageTabs::TabRow row);
    void scheduleDeferredOscTuningPanelRefresh();
    void scheduleDeferredOscWavePanelRefresh();
    void scheduleDeferredOscModulationPanelRefresh();
    void scheduleDeferredLfoPanelRefresh();
    void scheduleDeferredEnvelopePanelRefresh();
    void scheduleDeferredFilterPanelRefresh();
    void scheduleDeferredPerformancePanelRefresh();
    // One delivery of a deferred group's refresh.
    void runDeferredPanelRefresh (A6DeferredRefreshGroups::Group group);
    void repaintOsc2ToOsc1FmSection();

    // The synth-page panels shown from the stored values
    // (MainComponentPanelRefresh.cpp). None sends, none changes a stored
    // value and no panel callback fires while they run.
    void updatePitchReadoutsAndEffectiveRanges();
    void updateOscTuningPanel (int page, Osc1TuningPanel& panel);
    void updateOscWavePanel (int page, Osc1WavesPanel& panel);
    void updateOscEnvPitchPanel (int page, OscEnvPitchPanel& panel);
    void updateOsc2ToOsc1FmPanel();
    void updateOscModulationPanel();
    void updateEnvelopePanel();
    void updateLfoPanels();
    // Every oscillator panel, in their order.
    void updateOscillatorPanels();
    // The MOD LEDs of one tab, of all tabs, and of the filter page alone.
    void updateModSourceLed (const juce::String& tabName, bool enabled);
    void refreshAllModLedsFromStoredSettings();
    void refreshFilterModLedsFromStoredSettings();
    void updateFilterRoutingControlsFromStoredValues();
    static int getEnvelopeIndexForModTabName (const juce::String& name);
    static int getEnvelopeModIndexForTabName (const juce::String& name);
    static juce::String getEnvelopeModTabName (int envelope, int mod);

    // Set-up and wiring of the synth-page panels (MainComponentPanelWiring.cpp).
    void configureRecoveredPanelComponents();
    void configureOscillatorPanels();
    void configureLfoPanels();
    void configureFilterRoutingControls();
    void configureEnvelopePanel();
    void styleSectionPanelsForLayoutColour();
    // The envelope panel and both trigger pop-ups show envelope 0..2.
    void showEnvelopeTab (int envelope);
    void selectEnvelopeTab (int envelope);
    void selectLfoTab (int lfo);
    // The wave, trigger and sync panels switch to `selectedLfoIndex` silently.
    void showLfoTabOnPanels();

    // The mod overlay and the envelope trigger pop-ups (MainComponentModHandlers.cpp).
    void handleModTabEnabledChanged (const juce::String& tab, bool enabled);
    void handleModSettingsChanged (const juce::String& tab, const juce::String& field, int category, int type,
                                   int destination, double level, double offset);
    void configureEnvelopeTriggerOverlay();
    // A pop-up the synth's own key opened stores its trigger select silently:
    // a received value is shown, never sent back or reported to the host.
    void showEnvelopeTriggerOverlay (bool retrigger, bool openedBySynth = false);
    void hideEnvelopeTriggerOverlays();
    // A pop-up edit: its trigger select first, then the field.
    void applyEnvelopeTriggerEdit (bool retrigger, const juce::String& field, std::function<void (const juce::String&)> write);
    void selectEnvelopePageAndTabForIncomingButton (int envelope);

    // The PERFORMANCE page (MainComponentPerformance.cpp): its groups are
    // configured once; table values go through their parameter controls,
    // every other setting leaves as an interface NRPN.
    void configurePerformancePageControls();
    void configurePerformanceTextLabel (juce::Label& label, const juce::String& text);
    void configurePerformanceAmountGroup (PerformanceAmountGroup& group, const juce::String& parameterId,
                                          const juce::String& caption);
    void configurePerformanceComboGroup (juce::Label& label, juce::ComboBox& combo, const juce::String& caption);
    void configurePerformanceButtonLedGroup (juce::TextButton& button, juce::Label& label, juce::ImageComponent& led,
                                             const juce::String& caption);
    void addPerformanceTargetComboItems (juce::ComboBox& combo, const juce::String& first,
                                         const juce::String& second);
    void configurePerformanceCurveGroup (PerformanceCurveGroup& group, const juce::String& caption,
                                         const juce::String& id, int nrpn, bool rising);
    void setPerformanceArpAmountDisplayValue (PerformanceAmountGroup& group, double displayValue);
    // The readout: the control's value text as the details show it.
    void showPerformanceReadout (PerformanceAmountGroup& group, const ParameterControl& control);
    void fillPerformanceStepSizeMenu();
    void configurePerformanceMenuCallbacks();
    void configurePerformanceButtonCallbacks();
    void configurePerformanceArpTriggerPanel();
    // The page's refreshes: they never send and never change a stored value.
    void updatePerformanceArpAmountGroup (PerformanceAmountGroup& group);
    void updatePerformancePagePanels();
    void updatePerformanceArpPanel();
    void updatePerformancePortamentoEnabledState();
    void updatePerformanceArpLeds();
    void updatePerformanceClockModLed();
    void updatePerformanceLowerPortamentoLed();
    // The 18 amount groups in their refresh order, and the six of the arpeggiator.
    std::array<PerformanceAmountGroup*, 18> getPerformanceAmountGroups();
    // A button of the page shows a state: its toggle, then its LED by the LED rule.
    void showPerformanceSwitch (LedButtonBlock& block, bool on);
    void showPerformanceSwitchStates();

    // CLEAR KNOBS (MainComponentCustomRanges.cpp): the morph knob is never
    // counted, cleared or wired.
    void configureClearKnobsButton();
    bool hasAnyCustomKnobRangesExceptMorph();
    void configureCustomRangeChangeCallbacks();
    void showClearCustomKnobRangesPrompt();
    void clearAllCustomKnobRangesExceptMorph();
    // The button refresh every custom-range change runs; it holds the window weakly.
    std::function<void()> makeClearKnobsButtonRefresh();
    void refreshClearKnobsButton();

    // The colour themes (MainComponentThemes.cpp). They read the PROGRAM
    // SETTINGS boxes' ids, clamped into each box's items.
    void updateLcdAppearanceForLcdColor();
    void updateValueBoxFontSettings();
    void updateLayoutAppearanceForLayoutColor();
    void updateLayoutButtonColoursForLayoutColor();
    void updateSectionBannerColoursForLayoutColor();
    void refreshValueBoxPaletteComponents (juce::Component& root);
    void refreshDropdownPaletteComboBoxes (juce::Component& root);
    void refreshLcdPaletteComponents (juce::Component& root);
    void refreshLayoutTextLabels (juce::Component& root);
    // What the VALUE BOX COLOR and DROPDOWN COLOR rows apply.
    void applyValueBoxColourPreference();
    void applyDropdownColourPreference();
    int getAppearanceId (const MenuBlock& block, int fallback, int maximum) const;
    // Every section banner of the window: the pages' own and the parameter columns'.
    std::vector<SectionHeader*> getWindowSectionHeaders();
    // The steps of the layout applier, one function each; each returns the
    // widgets it coloured, so a test can list what the step reached.
    void updateHelpArtworkForAppearance();
    std::vector<juce::Component*> updateBlackPanelKeyRims();
    std::vector<juce::Component*> updateBottomBarCardForLayoutColor();
    std::vector<juce::Component*> updateMidiControlCaptionColours();
    std::vector<juce::Component*> updateOverlayAccentColours (juce::Colour accent);
    std::vector<juce::Component*> updateTopBarComboBoxes();
    std::vector<juce::Component*> updateMenuAndPaneButtonColours (juce::Colour accent, juce::Colour active);
    void forEachBottomBarKey (const std::function<void (juce::TextButton&, A6PanelButtonLookAndFeel&)>& visit);
    void applyBottomBarKeyLooks();
    std::vector<juce::Component*> updateBottomBarKeyColours (juce::Colour accent, juce::Colour active);
    std::vector<juce::Component*> updateParameterSendButtonColours (juce::Colour accent);

    //==== Program selection, sync and transfer =============================
    // The A6 HARDWARE SETUP buttons (MainComponentSyncButtons.cpp). Send
    // Shown Values: every table parameter of the shown page goes to the synth.
    void sendShownPageValues();
    // BANK SYNC and SYSTEM SYNC: each asks first, and BANK SYNC checks the
    // output and the selected bank again when START is chosen.
    bool canSyncSelectedA6ProgramBank (const juce::String& actionName);
    void requestA6BankSyncWithWarning();
    void requestA6SystemSyncWithWarning();

    // Bank reads (MainComponentBankReads.cpp). A request starts a read of
    // `bank` for `mode` (A6MidiLinkState::BankReadMode); nothing without a
    // MIDI output or for a bank above 15.
    using A6ProgramBankSyncMode = A6MidiLinkState::BankReadMode;
    void requestA6ProgramBankForEnvironmentCheck (int bank, int mode);
    void startA6SystemSync();
    // Pump step 5, and the commit of a read whose names match or were adopted.
    void saveCompletedBankReadCapture();
    void commitCompletedBankRead();
    void applySelectedProgramDumpToMappedControls();
    juce::String describeAppliedCachedProgramDump (const A6ProgramDumpMappings::AppliedProgramControls& decoded);

    // The selector, the grid and the requests they make
    // (MainComponentProgramSelection.cpp); the rules are A6ProgramSelection's.
    juce::String formatProgramButtonText (int program) const;
    void updateProgramSelectionButtonStyle (int program);
    // Every grid button's text (set only when it differs) and style.
    void refreshProgramSelectionButtons();
    void layoutProgramSelectionButtons (juce::Rectangle<int> area);
    void setProgramSelectionGridVisible (bool visible);
    void updateProgramSelectionButtonState();
    void updateProgramNumberEntry();
    void updateProgramMixLeds();
    void setCurrentProgramNameEditorsText (const juce::String& name, bool force);
    void refreshProgramSelectionMetadataEditors (bool force);
    void stepProgram (int delta);
    void moveSelectedProgramInGrid (int rowDelta, int columnDelta);
    void cycleBank (int delta);
    void requestProgramSelectionFromApp (int program, const juce::String& source);
    void commitPendingEditsBeforeSelection();
    void sendCurrentA6ProgramSelection (const juce::String& source);
    void sendA6BankSelect (int channel, int bank);
    void restoreAppOwnedProgramSelectionIfNeeded (const juce::String& context);
    void scheduleProgramEditBufferRefreshIfNeeded (int bank, int program, const juce::String& reason);
    void updateSelectedProgramDisplay (bool logSelection);

    // Program and bank names and the rename prompt (MainComponentProgramNames.cpp).
    void configureProgramNameEditors();
    void updateProgramNameEditingAvailability();
    void recordProgramNameEditTarget();
    void commitEditedProgramNameForSlot (const juce::String& name, int bank, int slot);
    void commitEditedCurrentProgramNameFromPopup();
    void commitEditedCurrentBankDisplayName();
    void sendRenamedUserProgramDumpToA6 (int slot, const juce::MemoryBlock& dump, juce::String name);
    void closeProgramRenameOverlayLater();

    // Tags (MainComponentTags.cpp).
    void configureProgramTagControls();
    static juce::String sanitizeTagName (juce::String text);
    void updateTagButtonLabels();
    void updateTagButtonsForCurrentMode();
    void updateProgramTagButtonAppearance();
    void updateEditTagsControls();
    void resetCurrentProgramTagsToDefaults();
    void handleTagButtonClicked (int index);
    void handleClearAllTagsBadgeClicked();
    void showClearCurrentBankTagPrompt();

    // Transfers to the synth (MainComponentProgramTransfer.cpp).
    void promptToTransferLoadedDataToA6 (const juce::String& kind, const juce::String& fileName,
                                         const juce::String& filePath);
    void transferCurrentMidiToA6();
    void transferLoadedProgramSysExToA6();
    static juce::MemoryBlock buildStoredProgramDumpForA6Slot (const juce::MemoryBlock& dump, int bank, int program,
                                                              juce::String& error);
    void scheduleLoadedProgramActivationRefresh (int channel, int bank, int program, bool requireUnchangedSelection,
                                                 juce::String source);
    struct ProgramTransferEnvironment final : A6ProgramTransfer::Sequencer::Environment
    {
        explicit ProgramTransferEnvironment (MainComponent& owner) : window (owner) {}
        bool isMidiOutputAvailable() const override { return window.isMidiOutputAvailable(); }
        void sendMidiMessageNow (const uint8_t* bytes, int size) override;
        void appendLog (const juce::String& text) override { window.appendLog (text); }
        MainComponent& window;
    };

    //==== Librarian ========================================================
    // The library itself is GUI-free (Source/data/library); the window keeps
    // the operations under their own names and hands them what only it has:
    // the settings, the controls' values, the control pages and the log.

    // The data folder and its tree (MainComponentLibrarian.cpp). Nothing is
    // cached: a new storage folder counts from the next call.
    juce::File getOrvaneDataDirectory() const;
    A6Librarian::LibraryFolders getLibraryFolders() const;
    // The source tree the running program was built in, searched upwards from
    // the executable's folder, or from $ORVANE_DEVELOPMENT_TREE_START when it
    // names one; an empty path when there is none.
    juce::File getDevelopmentRepositoryDirectory() const;
    juce::File getDefaultExchangeFile() const;
    juce::File getSyncCapturesRootDirectory() const;
    juce::File getLatestProgramBankCaptureDirectory (int bank) const;
    juce::File getGeneratorIntakeDirectory() const;
    juce::File getGenerationCategoryIntakeDirectory (int category) const;
    juce::File getGenerationFeedbackDirectory (int kind) const;
    void ensureOrvaneLibraryDirectories();
    static juce::String makeLibraryFileStem (const juce::String& name, const juce::String& fallback);
    static juce::String sanitizeA6AsciiName (juce::String name, int maxLength);
    static juce::String normalizeLibraryNameKey (juce::String name);
    static juce::var stringArrayToVar (const juce::StringArray& values);
    juce::String getBankDisplayNameForIndex (int bank) const;
    bool setProgramSlotRawSysEx (int bank, int slot, const juce::MemoryBlock& dump);

    // CREATE TAG HASH FILE (MainComponentTagHashExport.cpp).
    void startTagHashFileExport();
    void finishTagHashFileExport (bool cancelled);
    void keepTagHashExportBankReadDumps();
    bool getTagHashExportDump (int bank, int slot, juce::MemoryBlock& out) const;
    bool getCachedProgramDumpForSlot (int bank, int slot, juce::MemoryBlock& out) const;

    // The slot object's writers and readers.
    std::vector<A6Librarian::ParameterValue> getEditorParameterValues() const;
    juce::var createCurrentLibrarianParameterValueArray() const;
    // Shows the array's values in the controls without a callback: nothing
    // is sent and nothing reported to the host.
    int applyLibrarianParameterValueArray (const juce::Array<juce::var>* values, bool skipOscillatorShapeValues);
    void addWedgePresetAssignmentToObjectIfAvailable (juce::DynamicObject* slotObject, int bank, int slot) const;
    void addProgramSlotRawSysExToObject (juce::DynamicObject* slotObject, int bank, int slot,
                                         const A6ProgramTagAssociations::Library* knownTags) const;
    static void addProgramFingerprintProperties (juce::DynamicObject* object, const juce::MemoryBlock& dump);
    void addControlPagesStateToSlotObjectIfAvailable (juce::DynamicObject* slotObject, int bank, int slot) const;
    bool storeProgramSlotParameterValuesFromObject (int bank, int slot, const juce::DynamicObject* object);
    bool storeWedgePresetAssignmentFromObject (int bank, int slot, const juce::DynamicObject* object);
    bool decodeProgramSlotRawSysEx (const juce::DynamicObject* object, int preferredProgram, juce::MemoryBlock& out,
                                    bool report);
    static std::vector<A6Librarian::A6SysExMessageSlice> scanA6SysExMessages (const juce::MemoryBlock& data);
    // The control pages on screen: the live document and whether it binds
    // anything (MainComponentControlPages.cpp).
    A6Librarian::LiveControlPages getLiveControlPages() const;
    // The live slot takes the editor's values and, unless a document is being
    // applied, its control pages.
    void captureLiveSlotState();

    // The environment (MainComponentLibrarian.cpp).
    juce::var createCurrentExchangeDocument() const;
    bool loadExchangeDocument (const juce::var& document);
    void saveCurrentExchangeEnvironment();
    // The start-up step: the tree, then "Default.a6x" or the generated
    // environment; an unreadable file is kept, reported, and never written.
    void loadDefaultExchangeEnvironmentAtStartup();
    juce::File saveCurrentEnvironmentBackup();

    // Program and mix documents, the file dialogs and SET STORAGE
    // (MainComponentLibrarianFiles.cpp).
    juce::var createCurrentLibrarianSlotDocument (bool mix) const;
    juce::String getCurrentLibrarianSlotFileStem (bool mix) const;
    void chooseLibrarianSlotFileToSave (bool mix);
    void openLibrarianSlotFileSaveChooser (bool mix);
    bool saveLibrarianDocumentToFile (const juce::File& file, const juce::var& document, const juce::String& kind);
    bool getProgramDumpForSlot (int bank, int slot, juce::MemoryBlock& out) const;
    static juce::String getProgramDumpName (const juce::MemoryBlock& dump);
    juce::String saveSyncedProgramBankLibraryFiles (int bank);
    A6ProgramTagAssociations::Library loadKnownProgramTagAssociations() const;
    static juce::StringArray tagsFromLibrarianDocumentWithKnownProgramTags (
        const juce::DynamicObject* document, int slot, const A6ProgramTagAssociations::Library& knownTags);

    // Bank documents, SAVE BANK and LOAD BANK (MainComponentBankFiles.cpp).
    // A load asks first, is refused while a bank read runs, and offers a
    // Program bank's transfer when an output is open.
    using LoadedLibrarianBankInfo = A6Librarian::LoadedLibrarianBankInfo;
    juce::var createCurrentLibrarianBankDocument() const;
    void chooseLibrarianBankFileToSave();
    void chooseLibrarianBankFileToLoad();
    void loadLibrarianBankFile (const juce::File& file);
    bool refuseBankFileLoadDuringBankRead (const juce::File& file);
    void promptToLoadBankLocallyForEditing (const juce::File& file, juce::var document);
    LoadedLibrarianBankInfo applyLibrarianBankDocument (const juce::File& file, const juce::var& document);

    // Sending a loaded Program bank to the synth (MainComponentBankTransfer.cpp).
    void promptToTransferLoadedBankToA6 (const LoadedLibrarianBankInfo& info);
    void startLoadedProgramBankTransferToA6 (int editorBank, int a6Bank, const juce::String& targetLabel);
    void sendProgramBankTransferMessage (A6BankTransfer::DumpList dumps, int index, int generation, int a6Bank,
                                         int returnSlot, int channel, juce::String targetLabel);
    void finishLoadedProgramBankTransferProgress (int generation, bool succeeded, const juce::String& text);
    void cancelLoadedProgramBankTransfer();
    void hideBankTransferOverlayLater (int generation, int delayMs);
    // Moved on by every start and cancel: the pending steps of an older
    // transfer see it and stop.
    std::atomic<int> bankTransferGeneration { 0 };

    using LibrarianFileCallback = std::function<void (const juce::File&)>;
    void chooseLibrarianFileToSave (const juce::String& title, const juce::File& initialFile,
                                    const juce::String& patterns, const juce::String& extension,
                                    LibrarianFileCallback onChosen);
    void chooseLibrarianFileToLoad (const juce::String& title, const juce::File& initialFileOrFolder,
                                    const juce::String& patterns, LibrarianFileCallback onChosen);
    // What the save dialog does with the chosen file: the extension forced,
    // and a different file that already exists replaced only after asking.
    void completeLibrarianFileSaveChoice (const juce::File& chosen, const juce::String& extension,
                                          LibrarianFileCallback onChosen);
    void chooseLibrarianStorageLocation();
    // SET STORAGE's work once a folder was chosen.
    void applyLibrarianStorageLocation (const juce::File& folder);

    // LOAD PROGRAM, LOAD MIX and the matcher (MainComponentLibrarianLoad.cpp).
    void chooseLibrarianSlotFileToLoad (bool mix);
    void loadLibrarianSlotFile (const juce::File& file, bool mix, const juce::String& kind);
    void loadMatchingLibrarianProgramForSlot (int bank, int slot, bool unused = false);
    void refreshEditorControlsAfterLibrarianLoad();
    void refreshLibrarianSelectionDisplay();

    // In place of the native dialogs, when set: tests answer the dialogs
    // with it. Arguments: save (true) or open, title, start, patterns, and
    // the callback that takes the chosen file.
    std::function<void (bool save, const juce::String& title, const juce::File& initial,
                        const juce::String& patterns, LibrarianFileCallback onChosen)>
        librarianFileDialogOverride;

    // One librarian dialog at a time, of files or of folders.
    void launchLibrarianOpenDialog (const juce::String& title, const juce::File& initial, const juce::String& patterns,
                                    bool folders, LibrarianFileCallback onChosen);
    void chooseLibrarianDirectory (const juce::String& title, const juce::File& initialDirectory,
                                   LibrarianFileCallback onChosen);

    // IMPORT SYSEX and EXPORT SYSEX (MainComponentSysex.cpp) over the GUI-free
    // A6SysExImport and A6SysExExport.
    using A6ImportedProgramDump = A6Librarian::A6ImportedProgramDump;
    using A6ProgramSysExImport = A6Librarian::ImportedProgram;
    using A6SysExImportAnalysis = A6Librarian::A6SysExImportAnalysis;
    void chooseLibrarianSysexFileToImport();
    void importLibrarianSysexFile (const juce::File& file);
    void continueLibrarianSysexImport (const A6SysExImportAnalysis& analysis, const juce::File& sourceFile, int result);
    juce::var createImportedA6ProgramDocument (const A6ProgramSysExImport& dump, const juce::File& sourceFile,
                                               const A6ProgramTagAssociations::Library& knownTags) const;
    juce::var createImportedA6ProgramDocument (const A6ImportedProgramDump& dump, const juce::File& sourceFile,
                                               const A6ProgramTagAssociations::Library& knownTags) const;
    juce::var createImportedA6ProgramBankDocument (const A6SysExImportAnalysis& analysis,
                                                   const juce::File& sourceFile) const;
    void promptToExportLibrarianSysex();
    void chooseLibrarianSysexFileToExport (bool bank);
    void chooseCurrentA6ProgramEditBufferSysexFileToExport();
    void chooseLibrarianEditorEnvelopeSysexFileToExport();
    void offerLibrarianSysexExport (const juce::String& description, const juce::File& proposed,
                                    const juce::MemoryBlock& bytes, const juce::String& reason);
    void handleA6ProgramEditBufferExportTimeout (int exportGeneration, int requestGeneration);

    // The LIBRARIAN menu (MainComponentLibrarianMenu.cpp).
    void configureLibrarianMenu();
    void runLibrarianAction (int index);

    //==== Effects page =====================================================
    // Construction and gestures (MainComponentEffects.cpp): only gestures send.
    void configureEffectsPageControls();
    void configureEffectAmountControl (juce::Label& caption, A6CustomRangeSlider& knob, juce::Slider& slider,
                                       juce::Label& valueBox, const juce::String& captionText, double minimum,
                                       double initialValue, double maximum, bool isPan, int nrpn,
                                       const juce::String& sendName);
    void configureEffectModButton (juce::TextButton& button, juce::Label& caption, juce::ImageComponent& led,
                                   const juce::String& tabName);
    void configureEffectOutputControls();
    void configureEffectDistortionControls();
    void configureDigitalEffectsControls();
    // A stepping key with its caption and three LEDs with their labels.
    void configureEffectsOutputBlock (juce::TextButton& button, juce::Label& caption,
                                      std::array<juce::ImageComponent, 3>& leds, std::array<juce::Label, 3>& labels,
                                      const std::array<const char*, 3>& texts, std::function<void()> onClick);
    void configureRoutingLcdLabel (RoutingLcdDisplay& view, const juce::String& name);
    void handleEffectVoiceOutputClicked();
    void handleEffectProgramOutputClicked();
    void handleDistortionTypeChanged();
    void handleDistortionRouteClicked();
    void handleDigitalEffectKnobChanged (size_t row, size_t column);
    void handleDigitalConfigSliderChanged (bool sendSlider);
    void handleDigitalEffectCategoryChanged();
    void handleDigitalEffectBoxChanged();
    void handleDigitalFxConfigEffectBoxChanged();
    // The page's dropdowns send unless DIGITAL FX CONFIG is open beside it.
    bool shouldSendDigitalEffectSelectionFromDropdown() const;
    // The MIDI CONTROL details and display, when NRPN n's target is selected.
    void refreshMidiControlDetailsForInterfaceNrpn (int nrpn);
    static int effectVoiceProgramOutputRawValue (int choice);
    static int analogDistortionTypeRawValue (int type);
    void updateSignalFlowDisplayValues();

    // The grid and the selection (MainComponentEffectsGrid.cpp).
    int getDigitalEffectCellNrpn (size_t row, size_t column) const;
    juce::String getDigitalEffectGridDisplayName (size_t row, size_t column) const;
    void normaliseActiveDigitalEffectGridLabels();
    juce::String getSelectedDigitalFxLayoutTargetPrefix() const;
    void applySelectedDigitalFxLayoutOverridesToRegisteredTargets();
    void seedSelectedDigitalFxLayoutTargetsFromBaseOverrides();
    int findDigitalEffectConfigColumn (const std::function<bool (const juce::String&)>& predicate) const;
    int findDigitalEffectConfigOutputColumn (int n) const;
    // The CONFIG column a mirror slider stands for, -1 for none.
    int getDigitalConfigSliderColumn (bool sendSlider) const;
    void queueDigitalEffectSelectionFromDropdown (int index, bool sendToA6, bool updateCategory);
    void selectDigitalEffectByOrderIndex (int index, bool sendToA6, bool updateCategory);
    void setEffectCategoryForOrderIndex (int index);
    void populateEffectNameBox (bool selectFirstWhenMissing);
    void syncMainDigitalFxEffectBoxToSelectedEffect();
    void syncDigitalFxConfigEffectBoxToSelectedEffect();
    void setSelectedDigitalEffectCategoryFilterId (int id);
    void scheduleDigitalFxEffectComboBoxDisplayRefresh();
    void scheduleDigitalEffectSelectionRelayout();

    // Values that come from the synth, programs, presets, the readback or the
    // morph knob (MainComponentEffectsIncoming.cpp). None sends.
    bool updateVisibleEffectInterfaceForNrpn (int nrpn, int raw, bool readbackOnEffectChange);
    void updateEffectGridParameterFromIncoming (std::size_t row, std::size_t column, int raw);
    void syncDigitalEffectConfigSliderFromGridValue (std::size_t row, std::size_t column, double displayValue);
    void updateEffectVoiceProgramOutputLeds();
    void updateEffectDistortionRouteLeds();
    // Every morph slot driving this interface NRPN takes the raw value.
    void mirrorInterfaceValueToMorphSlots (int nrpn, int raw);

    // The Wedge preset of the selected slot and the readback
    // (MainComponentEffectsWedge.cpp).
    void handleWedgePresetSelected();
    void clearCurrentWedgePresetAssignment (const juce::String& reason);
    void refreshWedgePresetAssignmentForCurrentSelection();
    void updateWedgePresetNotice();
    void scheduleDigitalEffectParameterReadback (int effectIndex);

    // What the sidebar says about the page (MainComponentEffectsInfo.cpp).
    void handleEffectParameterMouseSelection (juce::Component* clicked);
    void updateEffectAmountParameterInfo (const juce::String& name, int nrpn, const juce::Slider& slider, bool isPan);
    bool updateDigitalEffectParameterInfo (std::size_t row, std::size_t column);
    juce::String buildDigitalFxConfigStatusText() const;
    // An effects-page interface value as the details show it, by NRPN.
    struct EffectsInterfaceValue { juce::String name, valueText; int nrpn = -1, raw = 0, minRaw = 0, maxRaw = 4095; };
    std::optional<EffectsInterfaceValue> getEffectsInterfaceValue (int nrpn) const;

    //==== Parameter details and help =======================================
    // The sidebar's selection (MainComponentDetails.cpp): what was touched
    // last, its details, and everything that follows it (help page, MIDI-
    // control target, macro and morph mirrors and assignments).
    void updateSelectedParameterInfo (const A6ParameterInfo& info, int raw, ParameterDetailsControlSource source,
                                      bool allowAssignment);
    void updateInterfaceParameterInfo (const juce::String& name, int nrpn, int raw, int minRaw, int maxRaw,
                                       juce::String valueText, juce::String targetId, bool allowAssignment);
    // Rebuilds the details of the current selection (mode, source, routing or
    // value changed around it); the help page stays.
    void refreshParameterDetailsDisplayForCurrentMode();
    void setParameterDetailsText (const juce::String& text);

    // The details texts with the window's mode, control source and mod routing.
    A6ParameterDetails::DetailsContext getParameterDetailsContext() const;
    juce::String buildParameterDetailsText (const A6ParameterInfo& info, int raw) const;
    juce::String buildInterfaceParameterDetailsText (const juce::String& name, int nrpn, int raw, int minRaw,
                                                     int maxRaw, const juce::String& valueText) const;
    juce::String buildDigitalEffectParameterDetailsText (const juce::String& label, const juce::String& rowLabel,
                                                         int nrpn, int raw, const juce::String& valueText,
                                                         int selectedEffectIndex) const;
    juce::String formatParameterDisplayValueText (const A6ParameterInfo& info, int raw) const;
    static std::vector<A6ParameterDetails::ParameterModTarget> getParameterModTargets (const juce::String& parameterId)
    {
        return A6ParameterDetails::getParameterModTargets (parameterId);
    }
    static juce::String getFilterPageModTabForParameter (const juce::String& parameterId)
    {
        return A6ParameterDetails::getFilterPageModTabForParameter (parameterId);
    }
    juce::String getModSetTextForTargets (const std::vector<A6ParameterDetails::ParameterModTarget>& targets) const;

    // The help page (MainComponentHelp.cpp).
    void updateParameterHelpText();
    juce::Image getParameterHelpIllustrationImage (const juce::String& helpId) const;
    juce::Image getParameterHelpDiagramImage (A6ParameterHelpPage::Diagram diagram) const;
    static bool isChorusFlangeParameterHelpId (const juce::String& helpId)
    {
        return A6ParameterHelpPage::isChorusFlangeParameterHelpId (helpId);
    }
    static juce::String formatParameterHelpHeading (juce::String title, const juce::String& helpId)
    {
        return A6ParameterHelpPage::formatParameterHelpHeading (std::move (title), helpId);
    }
    static juce::String getParameterHelpIdForModTabName (const juce::String& tabName)
    {
        return A6ParameterHelpPage::getParameterHelpIdForModTabName (tabName);
    }
    // EXPAND, and the dismiss overlay's and CLOSE's collapse.
    void expandParameterHelp();
    void collapseParameterHelp();
    A6ParameterHelpPage::HelpState getParameterHelpState() const;
    void setParameterHelpState (const A6ParameterHelpPage::HelpState& state);
    // The value texts and details helpers are GUI-free (A6ValueText,
    // A6ParameterDetails); the window keeps their names.
    static juce::String formatPanelDropdownValueText (const A6ParameterInfo& info, int raw)
    {
        return A6ValueText::formatPanelDropdownValueText (info, raw);
    }
    static double rawToParameterDisplayValue (const A6ParameterInfo& info, int raw)
    {
        return A6ValueText::rawToParameterDisplayValue (info, raw);
    }
    template <std::size_t N>
    static juce::String getClosestMappedText (int raw, const std::array<int, N>& rawValues,
                                              const std::array<const char*, N>& labels)
    {
        return A6ValueText::getClosestMappedText (raw, rawValues, labels);
    }
    static juce::String getTriggerSourceTextForRawValue (int raw)
    {
        return A6ValueText::getTriggerSourceTextForRawValue (raw);
    }
    static juce::String getLfoStepSizeText (int raw) { return A6ValueText::getLfoStepSizeText (raw); }
    static juce::String formatEnvelopeLoopCountText (const A6ParameterInfo& info, int raw)
    {
        return A6ValueText::formatEnvelopeLoopCountText (info, raw);
    }
    static juce::String formatKeyBaseText (int raw) { return A6ValueText::formatKeyBaseText (raw); }
    static juce::String formatLfoDelayTextBoxValue (double displayValue)
    {
        return A6ValueText::formatLfoDelayTextBoxValue (displayValue);
    }
    static juce::String formatParameterNrpnText (const A6ParameterInfo& info)
    {
        return A6ValueText::formatParameterNrpnText (info);
    }
    static juce::String formatParameterRangeDisplayValue (const A6ParameterInfo& info, double displayValue)
    {
        return A6ValueText::formatParameterRangeDisplayValue (info, displayValue);
    }
    static int getEnvelopeIndexFromParameterId (const juce::String& id)
    {
        return A6ValueText::getEnvelopeIndexFromParameterId (id);
    }
    static int getLfoIndexFromParameterId (const juce::String& id)
    {
        return A6ValueText::getLfoIndexFromParameterId (id);
    }
    static juce::String getParameterDetailsDisplayName (const A6ParameterInfo& info)
    {
        return A6ParameterDetails::getParameterDetailsDisplayName (info);
    }
    static juce::String removeParameterGroupPrefixFromDisplayName (juce::String name)
    {
        return A6ParameterDetails::removeParameterGroupPrefixFromDisplayName (std::move (name));
    }
    static juce::String getParameterDetailsSectionName (const A6ParameterInfo& info)
    {
        return A6ParameterDetails::getParameterDetailsSectionName (info);
    }
    static juce::String formatParameterRawValueLine (int raw, int minRaw, int maxRaw)
    {
        return A6ParameterDetails::formatParameterRawValueLine (raw, minRaw, maxRaw);
    }
    static juce::String formatParameterRawValueLineForDisplay (int raw, int minRaw, int maxRaw,
                                                               const juce::String& valueText)
    {
        return A6ParameterDetails::formatParameterRawValueLineForDisplay (raw, minRaw, maxRaw, valueText);
    }

    //==== Control pages: macros, morph, MIDI control =======================
    // The control pages' targets (MainComponentControlTargets.cpp): target
    // ids, the selected target's details, and raw values applied to and read
    // from the targets that are no table parameter.
    static juce::String getMidiControlInterfaceTargetId (int nrpn)
    {
        return A6MidiControlTargets::getMidiControlInterfaceTargetId (nrpn);
    }
    bool isMidiControlAssignableTargetId (const juce::String& targetId) const;
    bool refreshSelectedMidiControlTargetParameterDetails();
    // The targets that are no table parameter, resolved from their ids
    // (A6MidiControlTargets has the rules), and the window's side of the
    // id rules: its parameter controls and the selected effect's grid.
    using MidiControlModTarget = A6MidiControlTargets::ModTarget;
    using MidiControlInterfaceTarget = A6MidiControlTargets::InterfaceTarget;
    using MidiControlEffectTarget = A6DigitalEffects::MidiControlEffectTarget;
    static std::optional<MidiControlModTarget> getMidiControlModTarget (const juce::String& targetId)
    {
        return A6MidiControlTargets::getMidiControlModTarget (targetId);
    }
    static std::optional<int> getNrpnForMidiControlInterfaceTargetId (const juce::String& targetId)
    {
        return A6MidiControlTargets::getNrpnForMidiControlInterfaceTargetId (targetId);
    }
    A6MidiControlTargets::TargetLookup getMidiControlTargetLookup() const;
    // An effects-interface setting with its value on the page now; a raw
    // value shows it on the page and sends it (the effect selection selects).
    A6MidiControlTargets::InterfaceSnapshot getMidiControlInterfaceSnapshot() const;
    std::optional<MidiControlInterfaceTarget> getMidiControlInterfaceTarget (int nrpn) const;
    std::optional<MidiControlInterfaceTarget> getMidiControlInterfaceTarget (const juce::String& targetId) const;
    bool applyRawValueToInterfaceTarget (const MidiControlInterfaceTarget& target, int raw);
    // A cell of the selected digital effect at its slider's value; by id,
    // only while the cell has the id's NRPN. A raw value moves the slider,
    // whose handler stores, sends and shows it.
    std::optional<MidiControlEffectTarget> getMidiControlEffectTarget (size_t row, size_t column) const;
    std::optional<MidiControlEffectTarget> getMidiControlEffectTarget (const juce::String& targetId) const;
    void applyRawValueToEffectTarget (const MidiControlEffectTarget& target, int raw);
    // The position of a parameter's control in parameterControls.
    std::optional<size_t> getParameterIndexById (const char* id) const;
    // Mod targets: a raw value into the tab's stored routing, sent and shown,
    // and the routing read back as the raw value and text of one control.
    bool applyRawValueToModTarget (const MidiControlModTarget& target, int raw);
    std::optional<int> getModControlCurrentRawValue (const MidiControlModTarget& target) const;
    juce::String getModControlCurrentValueText (const MidiControlModTarget& target) const;
    // The routing of one of the 47 tabs (exact name), or nothing.
    std::optional<A6MidiControlTargets::ModRouting> getModTabRouting (const juce::String& tabName) const;
    // Tells the host the control's present raw value (fallbackRaw where the
    // routing has none), held to the target's range.
    void notifyHostAutomationModTargetChanged (const juce::String& tabName, ModOverlayPanel::ControlField field,
                                               int fallbackRaw);

    // The MACROS tool (MainComponentMacros.cpp). The rules are A6Macros'; the
    // window moves the knobs and drives the targets.
    void handleMacroControlValueChanged (int macroIndex);
    void selectMacroControl (int macroIndex);
    void handleMacroAssignModeClicked();
    void handleMacroClearClicked();
    void maybeAssignMacroFromParameter (const A6ParameterInfo& info, int raw);
    void maybeAssignMacroFromMidiControlTarget (const juce::String& targetId, int raw, int minimum, int maximum);
    // Moves one knob to a table parameter's value, without running the macro.
    void setMacroControlValueFromRaw (int macroIndex, const A6ParameterInfo& info, int raw);
    // Moves one knob to a position 0..100, without running the macro.
    void setMacroKnobPosition (int macroIndex, double position);
    void updateMacroMirrorForParameter (const A6ParameterInfo& info, int raw);
    void updateMacroMirrorForMidiControlTarget (const juce::String& targetId, int raw, int minimum, int maximum);
    // The macros bound to an effects-interface setting follow its value.
    void updateMacroMirrorForInterfaceParameter (int nrpn, int raw);
    // Every macro knob from its target's value, without running the macro.
    void refreshAllMacroMirrors();
    void updateMacroControlVisuals();
    void refreshMacroInfoDisplay();
    static juce::String formatMacroSidebarLabelText (const juce::String& name)
    {
        return A6Macros::formatMacroSidebarLabelText (name);
    }
    // The macro's target as the info line and its label name it.
    A6Macros::TargetDescription describeMacroTarget (int macroIndex) const;

    // The MORPH KNOB tool (MainComponentMorph.cpp). The rules are
    // A6MorphSlots'; the window writes, sends and draws.
    // A knob change from the user goes through the send pacer; every other
    // caller (a controller event, a document) applies at once.
    void handleMorphKnobValueChanged (bool pacedByUser = false);
    void applyMorphToAssignedParameters();
    // The pump's tick: a knob change the pacer held back is applied now.
    void applyPacedMorphKnobChange();
    void updateMorphMirrorForParameter (const A6ParameterInfo& info, int raw);
    void updateMorphSlotVisuals();
    A6MorphSlots::TargetLookup makeMorphTargetLookup() const;
    // The parameter of a slot's control, or nullptr.
    const A6ParameterInfo* getMorphSlotParameter (int slot) const;
    juce::String getMorphSlotEndpointText (int slot, bool high) const;
    juce::String getMorphSlotParameterText (int slot) const;
    int getMorphValueDisplayIndexForComponent (const juce::Component* component) const;
    int getMorphSlotIndexForComponent (const juce::Component* component) const;
    double getMorphEndpointDisplayValue (int endpoint) const;
    int getMorphEndpointRawForDisplayValue (int endpoint, double value) const;
    void setMorphEndpointRawValue (int endpoint, int raw);
    void flipMorphSlotEndpoints (int slot);
    void handleMorphEndpointTextChanged (int endpoint);
    void handleMorphFlipClicked();
    void handleMorphAssignClicked();
    void handleMorphShuffleClicked();
    void randomAssignMorphSlots();
    void shuffleMorphSlotEndpoints();
    // A press on a morph component (the mouse dispatch's steps 6 to 9); true
    // when it ended the dispatch.
    bool handleMorphMouseDown (const juce::MouseEvent& event);
    // Where RANDOM and SHUFFLE draw from; tests seed it.
    A6MorphSlots::RandomSource morphRandomSource = [] (int count)
    { return juce::Random::getSystemRandom().nextInt (count); };

    // The control-pages document and its owner slot (MainComponentControlPages.cpp).
    A6ControlPages::State getLiveControlPagesState() const;
    juce::var createCurrentControlPagesStateDocument() const;
    juce::var createCurrentMorphControlStateDocument() const;
    juce::var createCurrentMacroControlStateDocument() const;
    juce::var createCurrentMidiControlStateDocument() const;
    bool applyControlPagesStateDocument (const juce::var& document);
    void applyMorphControlStateDocument (const juce::var& member);
    void applyMacroControlStateDocument (const juce::var& member);
    void applyMidiControlStateDocument (const juce::var& member);
    static juce::String getJsonString (const juce::DynamicObject* object, const char* key,
                                       const juce::String& fallback)
    {
        return JsonNumbers::getJsonString (object, key, fallback);
    }
    static double getJsonNumber (const juce::DynamicObject* object, const char* key, double fallback)
    {
        return JsonNumbers::getJsonNumber (object, key, fallback);
    }
    // The tools as a fresh slot finds them: knob 50, nothing bound, no mode.
    void resetLiveControlPagesToDefaults();
    // A selection change's control-pages steps: pending auto-saves written,
    // the live state captured into its slot, the selected slot made the owner
    // and its stored state applied, or the tools reset when it has none.
    void moveControlPagesToSelectedSlot();
    // The selected slot becomes the owner of the live state; its stored state,
    // when it has one, is applied.
    void adoptSelectedSlotControlPages (bool applyStored);
    static bool sidebarSettingsClipboardMatchesTool (const juce::var& clipboardDocument, int toolId)
    {
        return A6EditClipboard::documentMatchesTool (clipboardDocument, toolId);
    }

    // NOTES scopes (MainComponentControlPages.cpp).
    void handleNotesScopeClicked (int scope);
    void updateNotesScopeButtons();
    void syncNotesEditorTextFromSelectedScope();

    // The sidebar tool dropdowns (MainComponentLayoutBars.cpp).
    void configureSidebarToolBox (juce::ComboBox& box, int toolId);
    void handleSidebarToolBoxChanged();

    // MIDI control (MainComponentMidiControl.cpp): which controller message
    // drives which target, MIDI learn, and the controller events, as the
    // pump's steps 11 and 12 apply them.
    using MidiControlAssignment = A6MidiControl::Assignment;
    using PendingMidiControlEvent = A6MidiControl::PendingEvent;
    using PendingMidiControlLearnCandidate = A6MidiControl::PendingLearnCandidate;
    // Step 11: the best learn candidate becomes an assignment. True when
    // step 12 may run in this tick: learn is off, nothing was learned and no
    // candidate is held back.
    bool runMidiLearnStep();
    // Step 12: each controller's newest event drives its target.
    void applyPendingMidiControlEvents();
    // An event's position 0..1 on a target; false when nothing was applied.
    bool applyMidiControlFractionToTarget (const juce::String& targetId, double fraction);
    bool assignMidiControlAssignmentToTarget (const juce::String& targetId, const juce::String& targetName,
                                              MidiControlAssignment assignment, bool logIt);
    std::optional<MidiControlAssignment> getMidiControlAssignmentForTargetId (const juce::String& targetId) const;
    MidiControlAssignment getMidiControlAssignmentFromEvent (const PendingMidiControlEvent& event) const;
    void saveMidiControlCcAssignments();
    void clearRecentSevenBitLearn();
    static int getMacroIndexForMidiControlTargetId (const juce::String& targetId)
    {
        return A6MidiControlTargets::getMacroIndexForMidiControlTargetId (targetId);
    }
    juce::String getMidiControlTargetDisplayName (const juce::String& targetId) const;
    void selectMidiControlTarget (juce::String targetId);
    // The MIDI CONTROL tool's target and value texts.
    void updateMidiControlSelectedParameterDisplay();
    // LEARN arms or disarms MIDI learn; CLEAR removes the selection's
    // assignment; the four choosers edit it.
    void handleMidiControlLearnClicked();
    void handleMidiControlClearClicked();
    void handleMidiControlAssignmentControlChanged();
    // The choosers' items and actions, beside LEARN's.
    void configureMidiControlChoosers();
    // "midiControl.ccAssignments" as the start of the assignments.
    void loadMidiControlCcAssignments();

    // Notes, tools auto-save and the last-NRPN line (MainComponentToolsAutoSave.cpp).
    void handleNotesEditorTextChanged();
    // The store of a notes scope (0 PROGRAM, 1 MIX, 2 BANK, 3 ENVIRONMENT)
    // for the selection; nullptr for any other scope.
    juce::String* getNotesForScope (int scope);
    void savePendingNotesNow();
    void queueCurrentProgramToolsAutoSave (const juce::String& reason);
    void addPendingAutoSaveProgramSlot (int bank, int slot);
    void flushPendingAutoSaveTools();
    // The pump's step 16, and what closing the window writes at once.
    void savePendingToolStateAfterQuietPeriod();
    void savePendingToolStateBeforeClosing();
    void updateLastReceivedNrpnLabel();

    //==== User presets (MainComponentUserPresets*.cpp) ====================
    void seedFactoryUserPresetsIfNeeded();
    void saveSettingsAfterUserPresetChange();
    void configureSectionUserPresetButtons();
    juce::Colour getUserPresetOverlayAccentColour() const;
    // Shows `overlay` in `slot` (replacing the open one) over the whole window.
    void openUserPresetOverlay (std::unique_ptr<EffectsUserPresetOverlay>& slot,
                                std::unique_ptr<EffectsUserPresetOverlay> overlay, const juce::StringArray& names,
                                int selectedIndex);
    // Effects, envelope, section: the order they stack in.
    std::vector<EffectsUserPresetOverlay*> getOpenUserPresetOverlays() const;
    using OverlaySlot = std::unique_ptr<EffectsUserPresetOverlay> MainComponentSurface::*;
    void closeUserPresetOverlayLater (OverlaySlot slot);
    bool reportUserPresetWrite (bool written);
    void confirmUserPresetDeletion (const juce::String& title, const juce::String& name,
                                    std::function<void (MainComponent&)> deletePreset);
    A6UserPresetCollection::ParameterSnapshot snapshotParameterValues() const;
    // Returns how many pairs `mayHold` left out.
    int applyUserPresetParameterValues (const std::vector<std::pair<juce::String, int>>& pairs,
                                        const std::function<bool (const juce::String&)>& mayHold);
    void logLeftOutUserPresetValues (const juce::String& presetKind, int leftOut);
    void showSectionUserPresetOverlay (const juce::String& sectionId);
    static juce::String getSectionUserPresetTitle (const juce::String& sectionId);
    juce::StringArray getSectionUserPresetNames (const juce::String& sectionId) const;
    A6UserPresetCollection::SectionInterfaceState snapshotSectionInterfaceState() const;
    void saveCurrentSectionUserPreset (const juce::String& sectionId, juce::String name);
    void applySectionUserPreset (const juce::String& sectionId, int index);
    void requestDeleteSectionUserPreset (const juce::String& sectionId, int index);
    void closeSectionUserPresetOverlay();
    void refreshGeneratedProgramPanels();
    void showEffectsUserPresetOverlay();
    A6UserPresetCollection::EffectsPageState snapshotEffectsPageState() const;
    void saveCurrentEffectsUserPreset (juce::String name);
    void applyEffectsUserPreset (int index);
    void requestDeleteEffectsUserPreset (int index);
    void closeEffectsUserPresetOverlay();
    // Envelope 0..2; any other index does nothing.
    void showEnvelopeUserPresetOverlay (int envelopeIndex);
    void saveCurrentEnvelopeUserPreset (int envelopeIndex, juce::String name);
    void applyEnvelopeUserPreset (int envelopeIndex, int index);
    void requestDeleteEnvelopeUserPreset (int envelopeIndex, int index);
    void closeEnvelopeUserPresetOverlay();

    //==== Layout editing ===================================================
    // The layout files (MainComponentLayoutStorage.cpp). The store starts from
    // the newest layout file that loads; the embedded default is written
    // first when the default file is missing.
    void initialiseLayoutStorage();
    juce::File getDefaultLayoutOverrideFile() const;
    juce::Array<juce::File> getAvailableLayoutFilesNewestFirst() const;
    // The counts are of the file's entries; a load runs both migrations.
    bool loadLayoutFileFromDisk (const juce::File& file, juce::String& error, bool makeCurrent,
                                 int* targetCount = nullptr, int* styleCount = nullptr,
                                 int* pageHeightCount = nullptr);
    void migrateMacroSidebarLayoutOverrides();
    void migrateMacroSidebarPaneLayoutOverrides (const juce::String& pane);
    void migrateRelease011LayoutOverrides();
    // LOAD (a backup is loaded without becoming the file SAVE writes) and REVERT.
    void chooseLayoutFileToLoad();
    void loadChosenLayoutFile (const juce::File& file);
    void refreshWindowAfterLayoutLoad();
    void revertLayoutOverrides();
    // `layoutFilePath`, or the default layout file while it is unset.
    juce::File getCurrentLayoutFile() const;

    // Saving (MainComponentLayoutSave.cpp): capture in layout mode, backup,
    // one-line write, read-back; a failed check puts the backup back.
    static juce::String getLayoutFileBaseName (const juce::File& file);
    juce::File createLayoutSaveBackup (const juce::File& file) const;
    bool verifySavedLayoutTargets (const juce::File& file, const std::vector<std::pair<juce::String, LayoutRect>>& expected,
                                   juce::String& failure, int& verifiedCount) const;
    bool shouldCaptureLayoutTargetForSave (const A6LayoutOverrideStore::Target& target) const;
    bool saveLayoutOverrides (const juce::String& successPrefix);
    bool saveLayoutOverridesAs (const juce::File& chosen);
    void showLayoutSaveFailure (const juce::String& message);
    void chooseLayoutFileToSaveAs();
    void saveDigitalFxLayout();
    // How far the other sidebar pane's content sits from this pane's.
    int getSidebarPaneContentOffset (bool fromTop) const;
    // Tests stand in for another program changing the file between a save's
    // write and its read-back.
    std::function<void (const juce::File&)> layoutSaveBeforeVerify;

    // Layout mode (MainComponentLayoutMode.cpp). LAYOUT and its shortcut: the
    // upper sidebar pane shows LAYOUT EDIT, and the panes' tools come back
    // when layout mode ends.
    void enterLayoutModeFromDiagnosticButton();
    void exitLayoutModeFromDiagnosticButton();
    void applySidebarToolSelectionFromLayoutModeButton (int topTool, int bottomTool);
    std::vector<juce::Component*> getLayoutModePopups();
    std::array<juce::Component*, 3> getLayoutToolPanels();
    void refreshLayoutAttributesPanel();
    void refreshParameterPropertiesPanel();

    // The layout tool's commands (MainComponentLayoutCommands.cpp).
    void setLayoutOverrideBoundsBatch (const std::vector<std::pair<juce::String, juce::Rectangle<int>>>& edits,
                                       const juce::String& primaryId);
    void setLayoutStyleOverride (const juce::String& id, A6LayoutOverrideStore::StyleOverride style);
    void setLayoutGroupLocked (const juce::String& id, bool locked);
    void refreshLayoutPanelsAfterCommand();
    void applyLayoutStylesWhereTheyAre();
    void followLayoutSelection (const juce::String& primaryId);
    void selectLayoutGroupPreset (const std::vector<juce::String>& memberIds);
    void restackLayoutTarget (const juce::String& id, bool toFront);
    void fitLayoutPageToVisibleItems();
    void undoLayoutEdit();
    void groupLayoutTargets (const juce::String& primaryId);

    //==== Layout targets ===================================================

    //==== Capture tools ====================================================
    // The SYNC CAPTURE of the last bank read into `directory`; false when its
    // manifest could not be written.
    bool saveProgramBankCaptureToDirectory (int bank, const juce::File& directory) const;
    void updateProgramDumpVerificationCurrentParameterLabel (const A6ParameterInfo& info, int raw);

    //==== Bass generator ===================================================
    // (MainComponentGeneration.cpp; the generator itself is Source/data/generator.)
    using GeneratedParameterEdit = A6BassGenerator::GeneratedParameterEdit;
    using GeneratedInterfaceEdit = A6BassGenerator::GeneratedInterfaceEdit;
    using PendingGenerationNrpnSend = ::PendingGenerationNrpnSend;
    using BassGenerationFeedbackSnapshot = ::BassGenerationFeedbackSnapshot;
    // GENERATION steps 2 and 7: the twelve category and six feedback buttons.
    void configureGenerationCategoryAndFeedbackButtons();
    std::array<juce::TextButton*, 6> getBassGenerationFeedbackButtons();
    void handleGenerationCategoryClicked (int index);
    // The GENERATION options as the generator reads them, once per generation.
    A6BassGenerator::BassGenerationOptions getBassGenerationOptions() const;
    void generateAndSendBassProgram();
    A6GenerationTransfer::Services makeGenerationTransferServices();
    void startGenerationNrpnTransfer (juce::String label, std::vector<PendingGenerationNrpnSend> sends, int channel);
    void processNextGenerationNrpnTransferChunk();
    void saveBassGenerationFeedback (const juce::String& rating, const juce::String& badReason,
                                     const juce::String& badReasonLabel);

    //========================================================================
    // Data members, in declaration order.
    //========================================================================

    //==== The surface ======================================================
    // The looks, images and components of every area, with their UI state,
    // are the MainComponentSurface base (MainComponentSurface.h): built
    // before every member below and destroyed after them.

    //==== 16. Progress and modal overlays (the alert slot) ==================
    // The alert slot: at most one alert, covering the window.
    A6AlertHost alertOverlay { *this };

    //==== 20. Settings, files, controls, devices, host functions ===========
    std::unique_ptr<juce::PropertiesFile> settingsStore;
    // The diagnostic-mode preference (PROGRAM SETTINGS).
    bool diagnosticMode = false;
    // SQR WIDTH FIX is 52% (Fixed); AUTO SAVE TOOLS is on.
    bool oscSquareWidthCenter52 = false;
    bool autoSaveToolsEnabled = false;
    std::unique_ptr<juce::FileChooser> librarianFileChooser, librarianStorageChooser;
    // Moves on with every librarian open or save dialog: only the newest
    // dialog's answer is taken.
    int librarianFileDialogGeneration = 0;
    std::vector<std::unique_ptr<SectionHeader>> sectionHeaders;
    // One control per parameter-table row, index = row; the only store of
    // the table's values. Never changes after construction, so the MIDI
    // input thread may look a control up by index.
    std::vector<std::unique_ptr<ParameterControl>> parameterControls;
    // The ports and clocks of the MIDI link: the system's own unless the
    // constructor was handed others.
    MidiLinkServices midiLinkServices;
    std::unique_ptr<A6MidiDeviceBackend> systemMidiDevices { midiLinkServices.devices == nullptr
                                                                 ? createSystemMidiDeviceBackend()
                                                                 : nullptr };
    std::unique_ptr<A6TimeSource> systemTimeSource { midiLinkServices.time == nullptr ? createSystemTimeSource()
                                                                                      : nullptr };
    A6MidiDeviceBackend& midiDevices { midiLinkServices.devices != nullptr ? *midiLinkServices.devices
                                                                           : *systemMidiDevices };
    A6TimeSource& timeSource { midiLinkServices.time != nullptr ? *midiLinkServices.time : *systemTimeSource };
    // The devices the last scan found; box item id n stands for entry n - 1.
    juce::Array<juce::MidiDeviceInfo> availableMidiInputs, availableMidiOutputs;
    // The synth's input and output and the external controller's input. The
    // destructor stops both inputs first and releases all three itself.
    std::unique_ptr<A6MidiInputPort> a6MidiInput, controllerMidiInput;
    std::unique_ptr<A6MidiOutputPort> a6MidiOutput;
    juce::MidiDeviceInfo a6InputDeviceInfo, a6OutputDeviceInfo;
    const bool directHardwareMidiAllowed;
    HostMidiSend sendToHost;
    const bool scanSavedPortsOnStart;
    HostReport reportToHost;
    bool a6InputOpen = false;
    bool a6OutputOpen = false;
    // The first scan's one attempt to reopen the stored ports was made.
    bool a6PortsAutoConnectTried = false;
    bool controllerAutoConnectTried = false;
    // The "Initial A6 Sync" alert was shown for the current pair of ports.
    bool startupSyncPromptShown = false;
    // What the editor-state document held at the last count, and the count.
    mutable juce::uint64 editorStateFingerprint = 0, editorStateChangeCount = 0;

    //==== 21. MIDI input state, queues and locks ============================
    // NRPN and controller assembly state, pending raw values and flags,
    // highlight counters, bank-select memory, the hand-off queues and locks
    // Logging to the log pane is on while the MONITOR tool is shown.
    std::atomic<bool> logEnabled { false };
    // The external controller's channel (0 all, 1..16) and decode mode
    // (1 AUTO .. 5 RPN), as MIDI SETTINGS chose them.
    std::atomic<int> controllerListenChannel { 0 };
    std::atomic<int> controllerDecodeMode { 1 };
    // What the sends record and the input side reads: echo records, request
    // state, monitor lines, the sync's flags.
    A6MidiLinkState midiLink { logEnabled };
    // Controller events and MIDI-learn candidates on their way to the pump,
    // and what turns the controller's messages into them.
    A6MidiControlQueues midiControlQueues;
    A6ControllerMidiControlDecoder controllerMidiControlDecoder { midiControlQueues, timeSource,
                                                                  controllerListenChannel, controllerDecodeMode,
                                                                  midiLink };
    MidiOutputEnvironment midiOutputEnvironment { *this };
    A6MidiOutputPath midiOutputPath { midiLink, timeSource, midiOutputEnvironment };
    // Expected echoes of a Wedge preset transfer, read by the MIDI input thread.
    WedgePresetEchoGuard wedgePresetEchoGuard;
    // The effects page's timed work: the Wedge preset transfer and the
    // digital-effect readback.
    MainComponentEffectsEnvironment effectsEnvironment { *this };
    WedgePresetTransfer wedgePresetTransfer { wedgePresetEchoGuard, timeSource, effectsEnvironment };
    DigitalEffectReadback digitalEffectReadback { midiLink, timeSource, effectsEnvironment };
    // The synth's current Mix as last read, and the slot it was read for;
    // empty and -1 while none is held. Patched by each channel edit, so a
    // Save Mix stores what the synth now holds.
    std::vector<uint8_t> currentMixPayload;
    int currentMixBank = -1;
    int currentMixSlot = -1;
    // Only the newest scheduled read-back after a switch edit runs.
    std::atomic<int> mixSettingsVerificationGeneration { 0 };
    // A Save Mix waiting for the current Mix to be read; run once at the end
    // of the read, successful or not.
    std::function<void (bool readSucceeded)> pendingA6MixFileSave;
    int currentPage = 1;           // an A6PageId; replaced by the DEFAULT PAGE preference
    int selectedPageTab = 0;       // the lit page tab 0..5
    int selectedEnvelopeIndex = 0; // the envelope tab shown, 0..2
    int selectedLfoIndex = 0;      // the LFO tab shown, 0..3 (3 sample-and-hold)
    // The digital effect of the effects page, 0..28: written on the message
    // thread, read by the MIDI input side for the monitor's parameter names.
    std::atomic<int> selectedDigitalEffectIndex { 0 };
    // The parameter rows as the page layouts read them, made once the
    // controls exist (they never change afterwards).
    ParameterColumnRows parameterColumnRows;
    // Set while the envelope panel applies an edit of its own.
    bool envelopePanelEditActive = false;
    // Set while the morph knob, respectively a macro, writes values.
    bool applyingMorph = false;
    bool applyingMacro = false;
    // Set while the pump shows a received value in the details: it has fed
    // the macro mirrors, a waiting macro and the capture line itself.
    bool receivedValueAlreadyMirrored = false;
    // Every tuning edit moves it on; a pending final re-send that finds it
    // moved was superseded.
    std::atomic<int> oscTuningResendGeneration { 0 };
    // The coalesced panel refreshes; queued ones die with the window.
    A6DeferredRefreshGroups deferredPanelRefreshes { timeSource, [this] (A6DeferredRefreshGroups::Group group)
                                                     { runDeferredPanelRefresh (group); } };
    // The pump's own state: each control's highlight, the window-size line,
    // the interface values taken in one tick (kept to reuse its capacity).
    std::array<A6PumpRules::HighlightCounter, a6ParameterCount> incomingHighlights {};
    A6PumpRules::WindowSizeLog windowSizeLog;
    std::vector<PendingInterfaceNrpn> takenInterfaceNrpns = std::vector<PendingInterfaceNrpn> (
        A6MidiLinkState::pendingInterfaceNrpnCapacity);
    // The curve of each stage of ENV 1..3 (0..8), and whether it is known.
    A6PumpRules::EnvelopeStageCurves envelopeStageCurves {};
    bool envelopeStageCurvesKnown = false;
    // A USER-slot rename waiting for the edit buffer it asked for.
    struct PendingProgramRename
    {
        bool pending = false;
        int slot = -1;
        juce::String name;
        juce::uint32 requestedAtMs = 0;
    } pendingProgramRename;
    // Start-up times are measured from here, before the library state.
    double constructionStartMs = juce::Time::getMillisecondCounterHiRes();
    juce::String startupLog;

    //==== 22. Library state =================================================
    // The library in memory: the selection and live slot, every slot's name,
    // tags, notes, Wedge assignment, stored values, control pages and source
    // file, the banks, the environment, the factory and tag names, and the
    // raw SysEx cache and bank-read buffer with their lock. One copy of each.
    A6Library library;
    // Everything the synth, the host and the controller send enters here. It
    // files into the library, so it is declared after it.
    A6MidiInputRouter midiInputRouter { midiLink, library, timeSource, wedgePresetEchoGuard,
                                        makeMidiInputContinuations() };

    //==== 23. Documents, presets, tags and names ============================
    // bank source files, notes and display names; details and help texts; the
    // copied value; tag-hash export state; generator feedback; morph slots;
    // user presets; macro names; pending auto-saves
    // The selection of the details sidebar.
    juce::String selectedParameterId, selectedHelpId, selectedMidiControlTargetId, selectedParameterDisplayName;
    ParameterDetailsControlSource selectedParameterControlSource = ParameterDetailsControlSource::app;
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
    // The morph knob's slots and the MORPH KNOB tool's modes, and its pace on
    // the wire.
    A6MorphSlots::MorphState morphState;
    MorphSendPacer morphSendPacer { timeSource };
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
    // The changes AUTO SAVE TOOLS writes once they have been quiet, and the
    // files whose skip or failure was already shown in an alert this run.
    A6Librarian::ToolsAutoSavePending toolsAutoSave;
    std::set<juce::String> toolsAutoSaveAlertedFiles;
    // The unsaved-change guard before a reported selection is followed: the
    // live Program has local edits (set by every committed edit of a table
    // parameter; a program selection clears it), the guard's alert is open,
    // and the preference that asks at all.
    bool programHasUnsavedEdits = false;
    bool unsavedChangePromptOpen = false;
    bool unsavedProgramWarningsEnabled = true;
    // A "libraryRootDirectory" that is no absolute path was reported.
    bool storageSettingRefusalLogged = false;
    // The value clipboard of Ctrl+C and Ctrl+V, and the sidebar tool whose
    // components took the last press (0 none).
    A6EditClipboard::CopiedParameterValue copiedParameterValue;
    int lastClickedSidebarTool = 0;
    // The desktop's clipboard unless a test hands in another.
    A6SystemTextClipboard systemTextClipboard;
    A6TextClipboard* textClipboard = &systemTextClipboard;
    // A failed write of the settings file is reported once.
    bool settingsWriteFailureLogged = false;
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
    // the Program documents on disk; the timed writes into the synth.
    juce::StringArray activeTagFilter;
    int programNameEditBank = -1, programNameEditSlot = -1, bankNameEditBank = -1;
    bool settingPatchNameDisplayText = false, settingProgramNameEditorText = false, settingBankNameEditorText = false;
    juce::MemoryBlock loadedProgramSysEx;
    A6LibrarianLoad::ProgramDocumentIndex programDocumentIndex;
    ProgramTransferEnvironment programTransferEnvironment { *this };
    A6ProgramTransfer::Sequencer programTransfer { midiLink, library, timeSource, programTransferEnvironment };
    // Shows a written export in the file browser; tests replace it.
    std::function<void (const juce::File&)> revealFile = [] (const juce::File& file) { file.revealToUser(); };
    // The bass generator: the category the GENERATION menu generates for
    // (only 0, BASS, does), the paced transfer of the last generated Program,
    // the record of that Program for its rating, and the file its ratings
    // rewrite (empty until the first rating chooses it).
    int selectedGenerationCategory = 0;
    A6GenerationTransfer generationTransfer { makeGenerationTransferServices() };
    BassGenerationFeedbackSnapshot bassFeedbackSnapshot;
    juce::File bassFeedbackFile;


    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainComponent)
};
