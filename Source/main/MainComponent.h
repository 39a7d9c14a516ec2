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
#include "data/effects/DigitalEffectProgramValues.h"
#include "data/effects/WedgePresetEchoGuard.h"
#include "data/generator/A6BassProgramApplication.h"
#include "data/help/A6ParameterHelpPage.h"
#include "data/layout/A6EffectsPageLayout.h"
#include "data/layout/A6PageTabs.h"
#include "data/layout/A6ParameterColumns.h"
#include "data/library/A6DocumentWriter.h"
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
#include "main/MainComponentDocumentState.h"
#include "main/MainComponentEffectsEnvironment.h"
#include "main/MainComponentEnvironments.h"
#include "main/MainComponentRules.h"
#include "main/MainComponentSessionState.h"
#include "main/MainComponentSurface.h"
#include "main/OrvaneSettingsFile.h"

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
//      later change adds goes at the place its group gives it, never at the
//      end of the class.
// Every member takes its construction arguments as a default member
// initialiser, so adding one never edits the constructor; the constructor
// body is a fixed sequence of set-up phases (see MainComponent.cpp).
class MainComponent : public juce::Component,
                      private MainComponentSurface,
                      private MainComponentRules,
                      private MainComponentSessionState,
                      private MainComponentDocumentState,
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
    // The raw value a host automation target holds in the window now; nothing
    // when the window has no such target (a grid cell of another effect).
    std::optional<int> getHostTargetCurrentRawValue (const juce::String& targetId) const;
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
    // Set by the pump while it applies the values the synth sent: what the
    // host hears meanwhile comes from the synth, not from the window.
    bool applyingValuesFromTheSynth = false;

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
    friend class MainComponentMidiOutputEnvironment;
    friend class MainComponentProgramTransferEnvironment;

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

    // The editor-state document's values of the targets without a parameter
    // control (MainComponentHost.cpp).
    juce::var createEditorTargetValues() const;
    void applyEditorTargetValues (juce::DynamicObject& targetValues);
    // And of the program's values no host row has ("programValues").
    juce::var createEditorProgramValues() const;
    void applyEditorProgramValues (juce::DynamicObject& programValues);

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
    bool isDigitalFxConfigPaneOpen() const;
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
    // Off only where the relayout is measured without the pass.
    bool layoutRegistrationPassEnabled = true;
    void registerBottomBarLayoutTargets (class A6LayoutTargetRegistrar& registrar);
    // The sidebar panes' and the popups' stages (MainComponentLayoutTargetsPanes.cpp).
    void registerSidebarPaneLayoutTargets (A6LayoutTargetRegistrar& registrar);
    void registerPopupLayoutTargets (A6LayoutTargetRegistrar& registrar);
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
    // A file that could not be saved (its line built with
    // SafeFile::failureLine) or that start-up could not read: a failing disk
    // or a damaged file is worth seeing even with the log hidden, so the line
    // goes to the log pane whatever the logging setting says, and to
    // standard error.
    void logFileProblem (const juce::String& line);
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
    // The digital-effect values of a decoded program for the page's effect
    // (stored bytes and NRPNs 3604..3638), as values from elsewhere; the
    // number shown.
    int applyDigitalEffectValuesOfProgram (int effectIndex,
                                           const A6ProgramDumpMappings::AppliedProgramControls& program);
    // What the selected slot's program holds for the page's effect, when the
    // synth gave it no values: every cell at its default, then the program's
    // own values when its effect is this one. Nothing is sent.
    void showProgramValuesOfDigitalEffect (int effectIndex);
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
    void showSectionTabOfModTab (int tabIndex, int tabSet);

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

    // What the output rules need of the window (MainComponentEnvironments.h).
    using MidiOutputEnvironment = MainComponentMidiOutputEnvironment;

    //==== Style and overlays ===============================================

    //==== Parameter controls and page wiring ===============================
    using ParameterDetailsControlSource = A6ParameterDetails::ParameterDetailsControlSource;

    // The controls and the road of an edit (MainComponentParameters.cpp).
    void installParameterControlCallbacks (ParameterControl& control);
    void handleParameterValueChanged (const A6ParameterInfo& info, int raw);
    // Marks the live Program edited, for the guard before another Program is
    // chosen: called by every edit of a value the Program holds made in the
    // window or by what the user drives (a controller, a macro, the morph
    // knob, a preset). A host's automation marks nothing.
    void markProgramEdited();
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
    // Its four parts: the wave panel, the trigger panel, the sync panel and
    // the sample-and-hold panel.
    void updateLfoWavePanelFromControls();
    void updateLfoTriggerPanelFromControls();
    void updateLfoSyncPanelFromControls();
    void updateSampleHoldPanelFromControls();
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
    void setPerformanceArpAmountDisplayValue (PerformanceAmountGroup& group, double displayValue,
                                              const juce::Slider& moved);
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
    // What the timed writes need of the window (MainComponentEnvironments.h).
    using ProgramTransferEnvironment = MainComponentProgramTransferEnvironment;

    //==== Librarian ========================================================
    // The library itself is GUI-free (Source/data/library); the window keeps
    // the operations under their own names and hands them what only it has:
    // the settings, the controls' values, the control pages and the log.
    // Their declarations: MainComponentLibrarianOperations.inc.
#include "main/MainComponentLibrarianOperations.inc"

    //==== Effects page =====================================================
    // Construction and gestures (MainComponentEffects.cpp): only gestures send.
    void configureEffectsPageControls();
    void configureEffectAmountControl (juce::Label& caption, A6RawValueKnob& knob, juce::Slider& slider,
                                       juce::Label& valueBox, const juce::String& captionText, double minimum,
                                       int initialRaw, double maximum, bool isPan, int nrpn,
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

    // The page's values that no parameter control holds, by the target ids
    // the host knows them by: the interface settings (the digital effect
    // among them), then every cell of the selected effect. What a Program,
    // the environment and a host project keep of the page.
    struct EffectsPageValue
    {
        juce::String targetId, name;
        int nrpn = -1, raw = 0;
        size_t row = 0, column = 0; // a grid cell's place
        bool isGridCell = false;
    };
    std::vector<EffectsPageValue> getEffectsPageValues() const;
    // Shows values of those ids as values from elsewhere (no send): the
    // settings first, then the cells, which only when the effect they were
    // kept under is the one on the page. A cell's value reaches the host with
    // reportCellsToHost.
    void applyEffectsPageValues (const std::vector<std::pair<juce::String, int>>& values, bool reportCellsToHost);

    // The grid and the selection (MainComponentEffectsGrid.cpp).
    int getDigitalEffectCellNrpn (size_t row, size_t column) const;
    juce::String getDigitalEffectGridDisplayName (size_t row, size_t column) const;
    void normaliseActiveDigitalEffectGridLabels();
    // The custom range popup of a grid cell in the cell's own values and units.
    void showCellUnitsInRangePopup (A6RawValueKnob& knob, int effectIndex, std::size_t row, std::size_t column,
                                    const juce::String& label);
    juce::String getSelectedDigitalFxLayoutTargetPrefix() const;
    void applySelectedDigitalFxLayoutOverridesToRegisteredTargets();
    void seedSelectedDigitalFxLayoutTargetsFromBaseOverrides();
    int findDigitalEffectConfigColumn (const std::function<bool (const juce::String&)>& predicate) const;
    int findDigitalEffectConfigOutputColumn (int n) const;
    // The CONFIG column a mirror slider stands for, -1 for none.
    int getDigitalConfigSliderColumn (bool sendSlider) const;
    void queueDigitalEffectSelectionFromDropdown (int index, bool sendToA6, bool updateCategory);
    void selectDigitalEffectByOrderIndex (int index, bool sendToA6, bool updateCategory);
    // Every cell of the selected effect, as the host reads it.
    void reportDigitalEffectCellsToHost();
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
    // measuredText: a text the value brought to show instead of the one its raw value reads as.
    void updateEffectGridParameterFromIncoming (std::size_t row, std::size_t column, int raw,
                                                const juce::String& measuredText = {});
    // A value of a cell that is not the user's own, shown as updateEffectGridParameterFromIncoming
    // shows it, then told to the host and the morph slots.
    void showIncomingEffectCellValue (std::size_t row, std::size_t column, int raw,
                                      const juce::String& measuredText = {});
    // The cell's value text: the one the raw value it holds reads as, or the measured text a
    // loaded value brought with it.
    juce::String getDigitalEffectCellValueText (std::size_t row, std::size_t column) const;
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
    void updateEffectAmountParameterInfo (const juce::String& name, int nrpn, const A6RawValueKnob& knob);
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
    juce::String getModSetTextForTargets (const std::vector<A6ParameterDetails::ParameterModTarget>& targets) const;

    // The help page (MainComponentHelp.cpp).
    void updateParameterHelpText();
    juce::Image getParameterHelpIllustrationImage (const juce::String& helpId) const;
    juce::Image getParameterHelpDiagramImage (A6ParameterHelpPage::Diagram diagram) const;
    // EXPAND, and the dismiss overlay's and CLOSE's collapse.
    void expandParameterHelp();
    void collapseParameterHelp();
    A6ParameterHelpPage::HelpState getParameterHelpState() const;
    void setParameterHelpState (const A6ParameterHelpPage::HelpState& state);
    // The value texts and details helpers are GUI-free (A6ValueText,
    // A6ParameterDetails); the window keeps their names (MainComponentRules.h).

    //==== Control pages: macros, morph, MIDI control =======================
    // Their declarations: MainComponentControlPagesOperations.inc.
#include "main/MainComponentControlPagesOperations.inc"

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
    std::unique_ptr<OrvaneSettingsFile> settingsStore;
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
    // The program's send and pan, whichever effect's cells show them now.
    DigitalEffectProgramValues digitalEffectProgramValues;
    // The current Mix, the pages and tabs shown, the edit flags and the
    // pump's own state are the MainComponentSessionState base
    // (MainComponentSessionState.h).
    // The coalesced panel refreshes; queued ones die with the window.
    A6DeferredRefreshGroups deferredPanelRefreshes { timeSource, [this] (A6DeferredRefreshGroups::Group group)
                                                     { runDeferredPanelRefresh (group); } };
    // Start-up times are measured from here, before the library state.
    double constructionStartMs = juce::Time::getMillisecondCounterHiRes();
    juce::String startupLog;

    //==== 22. Library state =================================================
    // The library in memory: the selection and live slot, every slot's name,
    // tags, notes, Wedge assignment, stored values, control pages and source
    // file, the banks, the environment, the factory and tag names, and the
    // raw SysEx cache and bank-read buffer with their lock. One copy of each.
    A6Library library;
    // Writes the environment's saves off the message thread. Declared after
    // the library, whose file versions it writes through, so that it is gone
    // (every save written) before the library.
    A6DocumentWriter environmentWriter {
        [this] (const A6Librarian::ExchangeSave& save)
        {
            return A6Librarian::writeExchangeSave (save, library.documentFileVersions,
                                                   library.exchangeSaveFailureReported);
        }
    };
    // Everything the synth, the host and the controller send enters here. It
    // files into the library, so it is declared after it.
    A6MidiInputRouter midiInputRouter { midiLink, library, timeSource, wedgePresetEchoGuard,
                                        makeMidiInputContinuations() };

    //==== 23. Documents, presets, tags and names ============================
    // bank source files, notes and display names; details and help texts; the
    // copied value; tag-hash export state; generator feedback; morph slots;
    // user presets; macro names; pending auto-saves
    // The details and help selection, the tools' state, presets, notes, tags,
    // names and the tag-hash export are the MainComponentDocumentState base
    // (MainComponentDocumentState.h); the members below run on the window's
    // clock or call back into it.
    // The morph knob's pace on the wire.
    MorphSendPacer morphSendPacer { timeSource };
    // The timed writes of Programs into the synth.
    ProgramTransferEnvironment programTransferEnvironment { *this };
    A6ProgramTransfer::Sequencer programTransfer { midiLink, library, timeSource, programTransferEnvironment };
    // The bass generator's paced transfer of the last generated Program.
    A6GenerationTransfer generationTransfer { makeGenerationTransferServices() };


    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainComponent)
};
