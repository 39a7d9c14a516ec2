#pragma once

#include "data/control/HostStartValues.h"
#include "layout/A6LayoutAttributesPanel.h"
#include "layout/A6LayoutEditOverlay.h"
#include "layout/A6LayoutEditPanel.h"
#include "layout/A6LayoutOverrideStore.h"
#include "layout/A6ParameterPropertiesPanel.h"
#include "overlays/A6AlertOverlay.h"
#include "overlays/ConstructionOverlayPanel.h"
#include "overlays/CreditsPanel.h"
#include "overlays/EffectsUserPresetOverlay.h"
#include "overlays/EnvelopeTriggerOverlayPanel.h"
#include "overlays/ModOverlayPanel.h"
#include "overlays/A6ProgramRenameOverlay.h"
#include "overlays/ParameterHelpExpandedHeaderBanner.h"
#include "overlays/SyncProgressOverlay.h"
#include "overlays/TopBarMenuDismissOverlay.h"
#include "panels/EnvelopePanel.h"
#include "panels/LfoSampleHoldPanel.h"
#include "panels/LfoSyncPanel.h"
#include "panels/LfoTriggerPanel.h"
#include "panels/LfoWavePanel.h"
#include "panels/MixSettingsOverlayPanel.h"
#include "panels/Osc1TuningPanel.h"
#include "panels/Osc1WavesPanel.h"
#include "panels/Osc2ToOsc1FmPanel.h"
#include "panels/OscEnvPitchPanel.h"
#include "panels/OscModulationPanel.h"
#include "style/A6ButtonLookAndFeels.h"
#include "style/A6KnobLookAndFeels.h"
#include "style/A6LookAndFeel.h"
#include "style/A6Palette.h"
#include "widgets/A6CustomRangeSlider.h"
#include "widgets/A6RawValueKnob.h"
#include "widgets/A6SettingsLcdTextDisplay.h"
#include "widgets/A6SquareWaveDisplay.h"
#include "widgets/A6Widgets.h"
#include "widgets/EnvelopeCurveDisplay.h"
#include "widgets/ParameterControl.h"
#include "widgets/RoutingLcdDisplay.h"
#include "widgets/SectionHeader.h"
#include "widgets/TopBarExpansionPanel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <atomic>
#include <memory>
#include <vector>

// The main window's surface: its looks, images and the components of every
// area, with the small state that belongs to them. MainComponent inherits it
// privately and reaches every member by name; the window's operations, its
// MIDI link, library and settings stay in MainComponent itself.
//
// As a base, the surface is built before every member of MainComponent and
// destroyed after them, so nothing the window owns can outlive the looks or
// components it points at. Within the surface, members are built in
// declaration order: the looks come first so that widgets always die before
// them. A member that a later change adds goes at the place its group gives
// it, never at the end.
struct MainComponentSurface
{
    //==== Member shapes =====================================================
    // A caption and a menu.
    struct MenuBlock
    {
        juce::Label captionLabel;
        juce::ComboBox menu;
    };

    // A caption and a menu whose every pick acts, the current item's too.
    struct ReselectableMenuBlock
    {
        juce::Label captionLabel;
        A6ReselectableComboBox menu;
    };

    // A key with its caption and LED.
    struct LedButtonBlock
    {
        juce::TextButton button;
        juce::Label captionLabel;
        juce::ImageComponent led;
    };

    // A caption and a button (the ON / OFF preferences).
    struct LabelledButton
    {
        juce::Label captionLabel;
        juce::TextButton button;
    };

    // A caption, a knob with its linear twin, and the value text.
    struct KnobBlock
    {
        juce::Label captionLabel;
        A6RawValueKnob knob;
        juce::Slider slider;
        juce::Label valueLabel;
    };

    // One continuous setting of the PERFORMANCE page, bound by parameter id.
    struct PerformanceAmountGroup
    {
        juce::String parameterId;
        juce::Label captionLabel;
        A6CustomRangeSlider knob;
        juce::Slider slider;
        A6LcdLabel valueLcd;
    };

    // A curve choice of a wheel or of portamento, sent as an interface NRPN.
    struct PerformanceCurveGroup
    {
        juce::String id;
        int nrpn = 0;
        juce::Label captionLabel;
        EnvelopeCurveDisplay curveDisplay;
    };

    // An embedded image by its resource name; invalid when it is missing.
    static juce::Image loadEmbeddedImage (const char* resourceName);
    // The help page's six diagrams, each plain then white.
    static std::array<juce::Image, 12> loadParameterHelpDiagrams();

    //==== Look-and-feels, palette, images, tooltip ==========================
    // Declared before every widget so that widgets always die first: a widget
    // outside the teardown's detach list (a combo box given the top-bar look,
    // a panel's own button) must never outlive the look it uses.
    A6Palette palette;
    A6PaletteLookAndFeel paletteLookAndFeel { palette };
    std::array<std::unique_ptr<A6PanelButtonLookAndFeel>, 5> panelButtonLookAndFeels {
        A6PanelButtonLookAndFeel::create (A6PanelButtonLookAndFeel::KeyStyle::largeBlack),
        A6PanelButtonLookAndFeel::create (A6PanelButtonLookAndFeel::KeyStyle::largeGrey),
        A6PanelButtonLookAndFeel::create (A6PanelButtonLookAndFeel::KeyStyle::smallDarkGrey),
        A6PanelButtonLookAndFeel::create (A6PanelButtonLookAndFeel::KeyStyle::smallBlack),
        A6PanelButtonLookAndFeel::create (A6PanelButtonLookAndFeel::KeyStyle::smallLightGrey),
    };
    A6TopBarButtonLookAndFeel topBarButtonLookAndFeel { palette };
    A6MacroButtonLookAndFeel macroButtonLookAndFeel;
    A6ValueBoxLabelLookAndFeel valueBoxLabelLookAndFeel { palette };
    A6ImageKnobLookAndFeel imageKnobLookAndFeel;     // the white knob, and the red one for custom ranges
    A6ImageSliderLookAndFeel imageSliderLookAndFeel; // the fader cap
    juce::LookAndFeel_V4 topBarComboLookAndFeel;
    juce::LookAndFeel_V4 panelComboLookAndFeel;

    // Loaded when the images and bottom bar are configured; empty until then.
    struct Images
    {
        // The panels' texture in the light layout colours (1672 x 941, opaque);
        // the relayout's painting needs it from the first frame on.
        juce::Image panelTexture = loadEmbeddedImage ("BottomBarGreyTexture_png");
        std::array<juce::Image, 3> logos;
    } images;
    // The LEDs of the window: the green lit image, the one unlit image, and
    // the coloured lit images (an invalid one counts as absent).
    juce::Image layoutLedOnImage = loadEmbeddedImage ("A6LEDOn_png");
    juce::Image layoutLedOffImage = loadEmbeddedImage ("A6LEDOff_png");
    juce::Image layoutRedLedImage = loadEmbeddedImage ("A6LEDRed_png");
    juce::Image layoutOrangeLedImage = loadEmbeddedImage ("A6LEDOrange_png");
    juce::Image layoutWhiteLedImage = loadEmbeddedImage ("A6LEDWhite_png");

    juce::TooltipWindow tooltipWindow { nullptr, 700 };

    //==== 1. MIDI settings popup ============================================
    juce::TextButton midiScanButton, midiOpenInputButton, midiOpenOutputButton, midiOpenControllerInputButton;
    juce::TextButton clearLogButton, copyLogButton;
    MenuBlock midiInput, midiInputChannel, midiOutput, midiOutputChannel, midiControllerInput, midiControllerChannel,
        midiControllerMode;
    juce::ToggleButton followIncomingToggle, sendImmediatelyToggle;
    juce::TextButton midiInMonitorButton;
    juce::ImageComponent midiInMonitorLed;
    juce::TextButton midiOutMonitorButton;
    juce::ImageComponent midiOutMonitorLed;
    juce::TextButton diagnosticsMonitorButton;
    juce::ImageComponent diagnosticsMonitorLed;
    juce::TextButton sendAllButton;
    A6SettingsLcdTextDisplay midiConnectionBanner, midiBehaviorBanner, midiHoverInfo;

    //==== 2. A6 settings popup ==============================================
    juce::TextButton programSyncButton, bankSyncButton, systemSyncButton;
    MenuBlock oscEngine, filterEngine;
    A6LcdLabel a6SyncHeader, a6EngineHeader, a6GlobalHeader;
    A6SettingsLcdTextDisplay a6GlobalPanelInfo, a6GlobalMidiInfo, a6HoverInfo;

    //==== 3. Program settings popup =========================================
    MenuBlock oscSquareWidthFix, envelopeTimeResponse, defaultPageChoice, digitalFxVisibility, layoutColorChoice,
        defaultLedColorChoice, programFontChoice, lcdColorChoice, lcdScreenTypeChoice, dropdownMenuColorChoice,
        valueBoxColorChoice, defaultSidebarTopChoice, defaultSidebarBottomChoice;
    LabelledButton diagnosticModeSetting, unsavedWarningsSetting, autoSaveToolsSetting;
    juce::TextButton resetWarningsButton;
    A6SettingsLcdTextDisplay programDefaultsBanner, programLookAndFeelBanner, programHoverInfo;

    //==== 4. Header =========================================================
    juce::Label pitchReadoutLabel, pitchReadoutValueLabel;
    // Relayout bookkeeping: the pump completes a relayout once resizing settles.
    bool relayoutPending = false;
    juce::Rectangle<int> lastResizeBounds;
    juce::uint32 lastResizeTimeMs = 0;
    juce::Rectangle<int> lastAppliedRelayoutBounds;
    // The window-size line the pump writes once a resize has settled: the
    // size and when it is due (the millisecond counter), armed by resized().
    juce::Label titleLabel;
    juce::ImageComponent topLogo;
    std::array<juce::TextButton, 6> pageTabButtons;
    juce::Label lastNrpnLabel;

    //==== 5. Page area ======================================================
    juce::Viewport pageViewport;
    juce::Component pageContent;

    //==== 6. Overlays of the pages ==========================================
    ModOverlayPanel modOverlay;
    EnvelopeTriggerOverlayPanel envelopeTriggerOverlay { "TRIGGER" };
    EnvelopeTriggerOverlayPanel envelopeRetriggerOverlay { "RE-TRIGGER" };
    TopBarMenuDismissOverlay mixSettingsDismissOverlay;
    MixSettingsOverlayPanel mixSettingsOverlay;
    ConstructionOverlayPanel sequencerOverlay { "SEQUENCER", "SEQUENCER FUNCTIONS UNDER CONSTRUCTION" };
    ConstructionOverlayPanel trackingOverlay { "TRACKING", "TRACKING IS UNDER CONSTRUCTION" };
    ConstructionOverlayPanel croutesOverlay { "CROUTES", "CROUTES WINDOW IS UNDER CONSTRUCTION" };

    //==== 7. Oscillator pages ===============================================
    std::array<juce::TextButton, 4> oscResendButtons;
    A6SquareWaveDisplay oscSquareWaveDisplay;
    // The A4 estimates of both oscillators; the layout keeps them hidden.
    juce::Label osc1PitchReadout, osc2PitchReadout;
    Osc1TuningPanel osc1TuningPanel;
    Osc1TuningPanel osc2TuningPanel;
    Osc1WavesPanel osc1WavesPanel;
    Osc1WavesPanel osc2WavesPanel;
    OscEnvPitchPanel osc1EnvPitchPanel;
    OscEnvPitchPanel osc2EnvPitchPanel;
    SectionHeader oscModulationHeader { "NZEXT OSCILLATOR MODULATION" };
    OscModulationPanel oscModulationPanel;
    SectionHeader osc2ToOsc1FmHeader { "OSC 2 TO OSC 1 FM" };
    Osc2ToOsc1FmPanel osc2ToOsc1FmPanel;
    SectionHeader oscSyncHeader { "SYNC" };
    ModsPanel oscSyncPanel;

    //==== 8. LFO, envelope and filter pages =================================
    std::array<juce::TextButton, 4> lfoTabButtons;
    std::array<juce::TextButton, 3> envelopeTabButtons;
    std::array<juce::TextButton, 3> envelopePresetButtons;
    std::array<juce::TextButton, 7> sectionPresetButtons;
    SectionHeader lfoWaveHeader { "LFO 1 WAVE" };
    SectionHeader lfoTriggerHeader { "TRIGGER" };
    SectionHeader lfoSyncHeader { "SYNC" };
    SectionHeader sampleHoldHeader { "SAMPLE & HOLD" };
    SectionHeader filtersHeader { "FILTERS" };
    SectionHeader filter1Header { "FILTER 1 (12dB)" };
    SectionHeader filter2Header { "FILTER 2 (24 dB)" };
    SectionHeader postFilterMixHeader { "POST FILTER MIX" };
    LfoWavePanel lfoWavePanel;
    LfoTriggerPanel lfoTriggerPanel;
    LfoSyncPanel lfoSyncPanel;
    LfoSampleHoldPanel lfoSampleHoldPanel;
    EnvelopePanel envelopePanel;

    //==== 9. Performance page ===============================================
    SectionHeader clockHeader { "CLOCK" };
    PerformanceAmountGroup tempoGroup;
    MenuBlock clockStart, clockModVox;
    LedButtonBlock clockMod;
    SectionHeader keyboardHeader { "KEYBOARD MODE" };
    PerformanceAmountGroup detuneGroup, unisonXGroup, monovoxGroup, transposeGroup;
    MenuBlock polyphony, keyAssign;
    SectionHeader portamentoHeader { "PORTAMENTO" };
    PerformanceAmountGroup portamentoTimeGroup, portamentoOffsetGroup, lowerPortamentoTimeGroup,
        lowerPortamentoOffsetGroup;
    LedButtonBlock portamentoEnable, portamentoMod;
    MenuBlock portamentoOscEnable, portamentoFilterEnable, portamentoMode, portamentoSpeed, portamentoKeyboard;
    PerformanceCurveGroup portamentoCurveGroup;
    SectionHeader wheelHeader { "PITCH WHEEL & MOD WHEEL ASSIGN" };
    PerformanceAmountGroup wheelTopRangeGroup, wheelBottomRangeGroup, wheelScaleGroup;
    PerformanceCurveGroup wheelTopCurveGroup, wheelBottomCurveGroup, modWheelCurveGroup;
    LedButtonBlock wheelOsc1, wheelOsc2;
    SectionHeader arpHeader { "ARPEGGIATOR SETTINGS" };
    PerformanceAmountGroup arpLocalBpmGroup, arpLengthGroup, arpOctaveGroup, arpProgressorGroup, arpProgMinGroup,
        arpProgMaxGroup;
    MenuBlock arpType, arpSyncSource, arpStepSize;
    LedButtonBlock arpChord, arpCenter, arpLatch, arpRun, arpMod, arpTrigger;
    SectionHeader arpTriggerHeader { "ARPEGGIATOR TRIGGER" };
    LfoTriggerPanel arpTriggerPanel;
    // The page's interface settings that have no parameter row; the three mod
    // flags follow their mod tabs, the rest the page's buttons and the synth.
    bool clockModActive = false, arpModActive = false, portamentoModActive = false;
    bool portamentoEnabled = false, pitchWheelOsc1On = false, pitchWheelOsc2On = false;
    bool arpChordOn = false, arpCenterOn = false, arpLatchOn = false, arpRunOn = false, arpTriggerEnabled = false;
    // Set while the page is rewritten from stored values: the amount groups'
    // callbacks then do nothing.
    bool updatingPerformanceControls = false;

    //==== 10. Effects page ==================================================
    SectionHeader voiceMixHeader { "VOICE MIX" };
    juce::Label voiceOutputLabel;
    juce::TextButton voiceOutputButton;
    juce::ImageComponent voiceOutputLed;
    KnobBlock voiceLevel, voicePan;
    juce::TextButton voiceProgramOutputButton;
    juce::Label voiceProgramOutputLabel;
    std::array<juce::ImageComponent, 3> voiceProgramOutputLeds;
    std::array<juce::Label, 3> voiceProgramOutputLedLabels;
    LedButtonBlock voiceMod;
    SectionHeader distortionHeader { "ANALOG DISTORTION" };
    KnobBlock distortionSend, distortionOutput;
    MenuBlock distortionType;
    juce::TextButton distortionRouteButton;
    juce::Label distortionRouteLabel;
    std::array<juce::ImageComponent, 3> distortionRouteLeds;
    std::array<juce::Label, 3> distortionRouteLedLabels;
    LedButtonBlock distortionMod;
    SectionHeader digitalFxHeader { "DIGITAL EFFECTS" };
    juce::TextButton effectsPresetButton;
    ReselectableMenuBlock wedgePreset;
    MenuBlock fxCategory, fxEffect;
    // One line on the page while the slot's Wedge preset has no captured settings.
    juce::Label wedgePresetNoticeLabel;
    MenuBlock fxConfigEffect;
    juce::TextButton saveFxLayoutButton;
    A6SettingsLcdTextDisplay fxParameterInfoDisplay;
    juce::Slider fxConfigSendSlider, fxConfigOutputSlider;
    std::array<juce::Label, 6> digitalFxRowLabels;
    std::array<std::array<A6RawValueKnob, 6>, 6> digitalFxSliders;
    std::array<std::array<juce::Label, 6>, 6> digitalFxValueLabels;
    std::array<std::array<juce::Label, 6>, 6> digitalFxNameLabels;
    // The bounds the effects page layout last gave the grid: [0] the six row
    // labels, [1 + row] the six cell name labels of that row; empty when hidden.
    std::array<std::array<juce::Rectangle<int>, 6>, 7> digitalFxCellBounds {};
    LedButtonBlock digitalFxMod;
    SectionHeader routingHeader { "ROUTING" };
    RoutingLcdDisplay analogRoutingDisplay, digitalRoutingDisplay;
    // The page's stepped settings: the voice output switch (NRPN 3077), the
    // program output (3078: 1 Main, 2 Aux, 3 Off) and the distortion routes
    // (bit 1 MAIN 3336, 2 DFX1 3334, 4 DFX2 3335), starting where the host
    // parameters of a new instance stand.
    bool effectVoiceOutputOn = HostStartValues::effectsPageAtStart().voiceOutputOn;
    int effectVoiceProgramOutputChoice = HostStartValues::effectsPageAtStart().voiceMixOutputRoute;
    int effectDistortionRouteMask = HostStartValues::effectsPageAtStart().analogDistortionRouteBits;
    // The digital-effect selection's dropdown state: the category filter
    // (1..7) and whether the user picked it, the guard set while code moves
    // the dropdowns, the newest queued selection and dropdown refresh, one
    // relayout pending, and the effect the grid's ranges were built for.
    int digitalEffectCategoryFilterId = 1;
    bool digitalEffectCategoryChosenByUser = false;
    bool updatingDigitalEffectControls = false;
    int digitalEffectSelectionRequestId = 0;
    int digitalFxBoxRefreshGeneration = 0;
    bool digitalEffectRelayoutPending = false;
    int gridRangeEffectIndex = 0;

    //==== 11. Filter page extras ============================================
    std::array<juce::TextButton, 6> filterModButtons;
    std::array<juce::Label, 6> filterModLabels;
    std::array<juce::ImageComponent, 6> filterModLeds;
    MenuBlock filter2Input;
    juce::TextButton filterBypassButton;
    juce::ImageComponent filterBypassLed;
    juce::Label filterBypassLabel;
    juce::Label filterFeedbackLabel;
    juce::TextButton filterFeedbackButton;
    juce::ImageComponent filterFeedbackLed;
    juce::Label bpInvertLabel;
    juce::TextButton bpInvertButton;
    juce::ImageComponent bpInvertLed;
    MenuBlock noiseExtSource;
    // The filter page's interface settings, as last edited or received.
    bool filterFeedbackOn = false;
    bool filterBypassOn = false;
    bool bandpassInvertOn = false;
    int filter2InputRaw = 0;
    int noiseExtSourceRaw = 0;
    // Set while the stored values are shown: the selectors' handlers ignore it.
    bool updatingFilterRoutingControls = false;

    //==== 12. Sidebar, log, details and help ================================
    juce::Label monitorCaptionLabel;
    juce::TextEditor logPane;
    // Characters appended since the text was last measured: an upper bound
    // of its length.
    int logCharacterCount = 0;
    juce::ComboBox sidebarTopToolBox, sidebarBottomToolBox;
    // What a pane shows instead of a tool: "already open in the other sidebar
    // window", or the tool's name when its dropdown has no valid choice.
    juce::Label topSidebarPlaceholderLabel, bottomSidebarPlaceholderLabel;
    std::array<juce::Label, 7> parameterInfoLabels;
    A6SettingsLcdTextDisplay parameterDetailsDisplay, parameterHelpDisplay;
    juce::TextButton parameterHelpExpandButton;
    // The expanded help view: shown while helpExpanded is set and EXPAND is
    // showing and enabled.
    TopBarMenuDismissOverlay parameterHelpDismissOverlay;
    ParameterHelpExpandedHeaderBanner parameterHelpBanner;
    A6SettingsLcdTextDisplay parameterHelpDetailsDisplay;
    juce::ImageComponent parameterHelpIllustration;
    juce::TextButton parameterHelpCloseButton;
    // Six diagrams, each plain then white (A6ParameterHelpPage's image order).
    const std::array<juce::Image, 12> parameterHelpDiagrams = loadParameterHelpDiagrams();
    TopBarMenuDismissOverlay creditsDismissOverlay;
    CreditsPanel creditsPanel;
    // The expanded help view is open (it shows while its EXPAND button shows
    // and is enabled), and the credits popup is open.
    bool helpExpanded = false;
    bool creditsVisible = false;
    A6SettingsLcdTextDisplay midiControlTargetDisplay;
    juce::TextButton midiControlLearnButton, midiControlClearButton;
    juce::ImageComponent midiControlLearnLed;
    A6SettingsLcdTextDisplay midiControlNrpnDisplay;
    std::array<juce::Label, 4> midiControlCaptionLabels;
    std::array<juce::ComboBox, 4> midiControlBoxes; // input type, channel, controller, controller LSB

    //==== 13. Sidebar tools =================================================
    A6CustomRangeSlider morphKnob;
    std::array<A6LcdLabel, 8> morphLabels;
    std::array<A6SettingsLcdTextDisplay, 4> morphSlotDisplays;
    std::array<juce::TextButton, 4> morphSlotButtons;
    juce::Label notesCaptionLabel;
    std::array<juce::TextButton, 4> notesScopeButtons; // PROGRAM, MIX, BANK, ENVIRONMENT
    juce::TextEditor notesEditor;
    std::array<A6CustomRangeSlider, 8> macroKnobs;
    std::array<juce::Label, 8> macroLabels;
    juce::TextButton macroAssignModeButton;
    juce::ImageComponent macroAssignLed;
    juce::TextButton macroClearButton;
    A6SettingsLcdTextDisplay macroInfoDisplay;

    //==== 14. Bottom bar ====================================================
    A6LcdLabel patchNameDisplay;
    A6PanelBadgeLabel bankBadge;
    A6LcdLabel bankNameDisplay;
    juce::TextButton bankLeftButton, bankRightButton, programDownButton, programUpButton;
    A6PanelBadgeLabel programGroupBadge;
    std::array<juce::TextButton, 13> programGroupButtons;
    std::array<juce::Label, 13> programGroupLabels;
    A6PanelBadgeLabel programNumberBadge;
    std::array<juce::TextButton, 10> programDigitButtons;
    std::array<juce::Label, 10> programDigitLabels;
    A6PanelBadgeLabel numberEntryBadge;
    A6LcdLabel numberDisplay;
    juce::Label mixCaptionLabel;
    juce::TextButton mixButton, bottomExpandButton, mixSettingsButton, croutesButton, sequencerButton, trackingButton,
        clearKnobsButton;
    juce::ImageComponent programLed;
    juce::Label programLedLabel;
    juce::ImageComponent mixLed;
    juce::Label mixLedLabel;

    //==== 15. Top-bar menus and their popups ================================
    std::array<juce::TextButton, 5> topBarMenuButtons;
    juce::TextButton layoutModeButton;
    A6SettingsLcdTextDisplay generationInfoDisplay, librarianInfoDisplay, librarianHeaderDisplay;
    std::array<A6SettingsLcdTextDisplay, 5> librarianSectionBanners;
    std::array<juce::TextButton, 11> librarianActionButtons;
    std::array<juce::TextButton, 12> generationCategoryButtons;
    juce::TextButton createTagHashFileButton, captureBassReferenceButton, captureFilterMapButton,
        captureProgramDumpVerificationButton;
    A6LcdLabel captureDumpStepLabel, captureExpectedParameterLabel, captureCurrentParameterLabel;
    juce::TextButton generationAnalogDistortionButton, generationDigitalEffectsButton, generationForceMonoButton,
        generationForcePolyButton;
    // RANDOMIZE, VOICE MODE and SAFE (the left end of GEN RANGE).
    std::array<juce::Label, 3> generationOptionLabels;
    juce::Slider generationRangeSlider;
    // Set while GEN RANGE snaps its own value.
    bool generationRangeSliderUpdating = false;
    // The generator's experimental amount, 0..1, from GEN RANGE.
    double generationExperimentalAmount = 0.0;
    // The other GENERATION options the generator reads: ANALOG DIST, DIGITAL FX
    // and the voice mode (0 the generator chooses, 1 MONO, 2 POLY).
    bool generationAnalogDistortionAllowed = true;
    bool generationDigitalEffectsAllowed = true;
    int generationVoiceModePreference = 0;
    juce::Label generationRangeLabel; // EXPERIMENTAL, the right end of GEN RANGE
    juce::Label feedbackTitleLabel;
    juce::TextButton feedbackSafeButton, feedbackExperimentalButton, feedbackBadButton;
    juce::Label feedbackReasonLabel;
    juce::TextButton feedbackNotBassButton, feedbackDoesNotPlayButton, feedbackTooExperimentalButton;
    A6LcdLabel generationStatusLabel;
    double generationProgress = 0.0; // declared before the bar that shows it
    juce::ProgressBar generationProgressBar { generationProgress };
    // Set while a generation transfer or a capture request runs; nothing
    // else of the GENERATION menu starts meanwhile.
    bool generationBusy = false;
    // The next step of the FX MAP and FILTER MAP checklists; only move on.
    int effectMappingCaptureStepIndex = 0;
    int filterMappingCaptureStepIndex = 0;
    // A reference capture armed on the message thread and taken by the MIDI
    // input thread: data under the lock, then the flag.
    std::atomic<bool> generationCaptureRequested { false };
    juce::CriticalSection generationCaptureLock;
    int generationCaptureCategory = -1;
    juce::String generationCaptureName, generationCaptureFolder;
    TopBarMenuDismissOverlay topBarDismissOverlay, bottomBarDismissOverlay;
    TopBarExpansionPanel topBarExpansionPanel, bottomBarExpansionPanel;
    // The open top-bar menu: -1 none, 0 A6 SETTINGS, 1 PROGRAM SETTINGS,
    // 2 MIDI SETTINGS, 3 LIBRARIAN, 4 GENERATION.
    int activeTopBarMenuIndex = -1;

    //==== 16. Progress and modal overlays ===================================
    SyncProgressOverlay syncProgressOverlay, bankTransferProgressOverlay, wedgeTransferProgressOverlay,
        effectReadbackProgressOverlay;
    // The USER Program rename prompt; empty until a double click opens it.
    std::unique_ptr<A6ProgramRenameOverlay> programRenameOverlay;
    // The user-preset overlays, each empty while closed.
    std::unique_ptr<EffectsUserPresetOverlay> effectsUserPresetOverlay, envelopeUserPresetOverlay,
        sectionUserPresetOverlay;

    //==== 17. Layout editing ================================================
    A6LayoutOverrideStore layoutStore;
    A6LayoutEditOverlay layoutEditOverlay;
    A6LayoutEditPanel layoutEditPanel;
    A6LayoutAttributesPanel layoutAttributesPanel;
    A6ParameterPropertiesPanel parameterPropertiesPanel;
    juce::String layoutFilePath;
    // Set once a drag has recorded its undo step, so its further moves record none.
    bool layoutGestureUndoCaptured = false;
    // The sidebar tools to restore when layout mode entered from the LAYOUT button ends.
    int layoutModeReturnTopTool = 1, layoutModeReturnBottomTool = 2;
    bool layoutModeReturnToolsValid = false;

    //==== 18. Program selection popup =======================================
    std::array<juce::TextButton, 128> programSlotButtons;
    A6NormalizedHeaderLabel tagsHeader;
    juce::TextButton editTagsButton;
    juce::Label editTagsLabel;
    juce::ImageComponent editTagsLed;
    juce::TextEditor tagNameEditor;
    juce::Label tagNameLabel;
    A6PanelBadgeLabel clearAllTagsBadge;
    juce::Label programNameLabel;
    juce::TextEditor programNameEditor;
    juce::Label bankNameLabel;
    juce::TextEditor bankNameEditor;
    std::array<juce::TextButton, 24> tagButtons;
};
