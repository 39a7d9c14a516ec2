/*
 * Hands the layout editor the components it can work on, each with a string id, a readable name
 * and, for sidebar items, a kind. One method reads which tool each of the two sidebar panes has
 * selected, builds that tool's item list and passes it on under the pane's key. The other walks
 * whole popup panels, then names single controls one by one through small local lambdas that put
 * the shared id prefix in front. Both read live state, namely the selected tools, one box's
 * visibility and one panel's visibility, so the result describes the window at the moment of the
 * call. When that state changes, the targets match it again only after another pass.
 */
#include "main/MainComponent.h"

#include "layout/A6LayoutPaneTargets.h"

// The registration pass's sidebar panes and popups: what each tool and each
// popup offers the layout editor, under the ids the users' layout files keep.

void MainComponent::registerSidebarPaneLayoutTargets (A6LayoutTargetRegistrar& registrar)
{
    using Kind = A6SidebarItemKind;
    // Turns a tool id into the list of that tool's controls. It captures this because the entries
    // hold pointers to the window's own components. The list owns none of them, so it must not
    // outlive the window.
    const auto itemsOf = [this] (int toolId)
    {
        std::vector<A6SidebarPaneItem> items;
        // Appends one entry to items. The component comes in by reference and is stored by
        // address, so an argument must be a lasting component and not a local one. Suffix and name
        // may be temporaries, as the strings are stored in the entry.
        const auto add = [&items] (const juce::String& suffix, const juce::String& name, Kind kind,
                                   juce::Component& component) { items.push_back ({ suffix, name, kind, &component }); };
        // The case numbers have to match the item ids of the two sidebar tool boxes, since the
        // selected id is passed in unchanged. A new tool in those boxes needs its own case here,
        // or its pane registers with an empty list.
        switch (toolId)
        {
            case 1:
                add ("parameterDetails.display", "Parameter Details Display", Kind::display, parameterDetailsDisplay);
                break;
            case 2:
                // The LED and the button beside it are separate targets with ids of their own. The
                // same pairing returns for MIDI out, for the macro assign mode and for MIDI learn.
                add ("monitor.midiInLed", "Monitor MIDI In LED", Kind::led, midiInMonitorLed);
                add ("monitor.midiIn", "Monitor MIDI In Button", Kind::button, midiInMonitorButton);
                add ("monitor.midiOutLed", "Monitor MIDI Out LED", Kind::led, midiOutMonitorLed);
                add ("monitor.midiOut", "Monitor MIDI Out Button", Kind::button, midiOutMonitorButton);
                add ("monitor.copy", "Monitor Copy Button", Kind::button, copyLogButton);
                add ("monitor.clear", "Monitor Clear Button", Kind::button, clearLogButton);
                add ("monitor.log", "Monitor Log Display", Kind::display, logPane);
                break;
            case 3:
                // The numbers in the morph ids count from one while the arrays count from zero.
                // With four slots, the low end of slot 2 is n = 1 and becomes morph.value.2, and
                // its high end is n = 5 and becomes morph.value.6. Reordering an array would
                // therefore attach a saved id to another control.
                add ("morph.knob", "Morph Knob", Kind::knob, morphKnob);
                // The low ends of the four slots, then their high ends.
                for (size_t n = 0; n < morphLabels.size(); ++n)
                    add ("morph.value." + juce::String (n + 1), "Morph Value " + juce::String (n + 1), Kind::valueBox,
                         morphLabels[n]);
                // Each array has its own loop and its own size. The number alone ties a display to
                // its button, so morph.parameter.3 and morph.action.3 both come from index 2.
                for (size_t n = 0; n < morphSlotDisplays.size(); ++n)
                    add ("morph.parameter." + juce::String (n + 1), "Morph Parameter " + juce::String (n + 1),
                         Kind::display, morphSlotDisplays[n]);
                for (size_t n = 0; n < morphSlotButtons.size(); ++n)
                    add ("morph.action." + juce::String (n + 1), "Morph Action " + juce::String (n + 1), Kind::button,
                         morphSlotButtons[n]);
                break;
            case 4:
                add ("macros.assignModeLed", "Macro Assign LED", Kind::led, macroAssignLed);
                // The assign button's id is also the start of its LED's id. They remain two
                // distinct ids, because the LED adds "Led" at the end.
                add ("macros.assignMode", "Macro Assign Button", Kind::button, macroAssignModeButton);
                // The id says edit while the shown name says Clear. The id is the part that saved
                // layouts refer to, so the name can be reworded freely but the id has to stay as
                // it is.
                add ("macros.edit", "Macro Clear Button", Kind::button, macroClearButton);
                add ("macros.info", "Macro Info Display", Kind::display, macroInfoDisplay);
                // The knob count drives both arrays, so macroLabels needs at least as many
                // elements as macroKnobs. Index 0 gives macros.control.1 and macros.label.1.
                for (size_t n = 0; n < macroKnobs.size(); ++n)
                {
                    const juce::String number (n + 1);
                    add ("macros.control." + number, "Macro " + number + " Control", Kind::knob, macroKnobs[n]);
                    add ("macros.label." + number, "Macro " + number + " Label", Kind::label, macroLabels[n]);
                }
                break;
            case 5:
                add ("notes.header", "Notes Header", Kind::label, notesCaptionLabel);
                // Scope buttons are numbered by their place in the array, starting at
                // notes.scope.1, so their order is part of the id.
                for (size_t n = 0; n < notesScopeButtons.size(); ++n)
                    add ("notes.scope." + juce::String (n + 1), "Notes Scope " + juce::String (n + 1), Kind::button,
                         notesScopeButtons[n]);
                add ("notes.editor", "Notes Editor", Kind::textEditor, notesEditor);
                break;
            case 6:
                // This is the display inside the sidebar pane. The enlarged help in the popup is
                // another component and is registered separately under popup.parameterHelp.
                add ("parameterHelp.display", "Parameter Help Display", Kind::display, parameterHelpDisplay);
                add ("parameterHelp.expand", "Parameter Help Expand Button", Kind::button, parameterHelpExpandButton);
                break;
            case 7:
            {
                // The two-number input types show the second controller; the
                // shared caption and selector then take the dual ids.
                const auto dual = midiControlBoxes[3].isVisible();
                // The array positions carry the meaning here. Captions and boxes 0, 1, 2 and 3 are
                // input type, channel, controller and secondary controller, so both arrays must
                // keep that order.
                add ("midiControl.selected", "MIDI Control Selected Display", Kind::display, midiControlTargetDisplay);
                add ("midiControl.inputTypeLabel", "MIDI Control Input Type Label", Kind::label,
                     midiControlCaptionLabels[0]);
                add ("midiControl.inputType", "MIDI Control Input Type Box", Kind::dropdown, midiControlBoxes[0]);
                add ("midiControl.channelLabel", "MIDI Control Channel Label", Kind::label, midiControlCaptionLabels[1]);
                add ("midiControl.channel", "MIDI Control Channel Box", Kind::dropdown, midiControlBoxes[1]);
                // Caption 2 and box 2 are the same components in both branches, but only one of
                // their two ids is registered in a pass. A position saved for the dual arrangement
                // thus stays apart from the one for the single arrangement. With box 3 visible the
                // box is midiControl.controller.dual, and otherwise it is
                // midiControl.controller.single.
                if (dual)
                {
                    add ("midiControl.controllerLabel.dual", "MIDI Control Controller Label (Dual)", Kind::liveLabel,
                         midiControlCaptionLabels[2]);
                    add ("midiControl.controller.dual", "MIDI Control Controller Box (Dual)", Kind::dropdown,
                         midiControlBoxes[2]);
                    add ("midiControl.secondaryLabel.dual", "MIDI Control Secondary Controller Label",
                         Kind::liveLabel, midiControlCaptionLabels[3]);
                    add ("midiControl.secondary.dual", "MIDI Control Secondary Controller Box", Kind::dropdown,
                         midiControlBoxes[3]);
                }
                else
                {
                    // Caption 3 and box 3 are left out in this branch, so a hidden secondary
                    // controller is not offered as a target.
                    add ("midiControl.controllerLabel.single", "MIDI Control Controller Label (Single)",
                         Kind::liveLabel, midiControlCaptionLabels[2]);
                    add ("midiControl.controller.single", "MIDI Control Controller Box (Single)", Kind::dropdown,
                         midiControlBoxes[2]);
                }
                // From here on the ids do not depend on the input type, so these controls share
                // one saved entry between both arrangements.
                add ("midiControl.display", "MIDI Control Display", Kind::display, midiControlNrpnDisplay);
                add ("midiControl.learnLed", "MIDI Control Learn LED", Kind::led, midiControlLearnLed);
                add ("midiControl.learn", "MIDI Control Learn Button", Kind::button, midiControlLearnButton);
                add ("midiControl.clear", "MIDI Control Clear Button", Kind::button, midiControlClearButton);
                break;
            }
            // An id without a case, including the 0 that a combo box reports when nothing is
            // selected, yields an empty list. The pane is still registered with it.
            default:
                break;
        }
        return items;
    };

    A6SidebarPaneTargets panes (registrar, *this);
    // Only the tool currently selected in a pane is offered. The id picks the items, while the
    // box's text serves as the readable tool name, so rewording a menu entry does not change which
    // items are listed.
    const auto topTool = sidebarTopToolBox.getSelectedId();
    panes.registerSidebarPaneTargets (topTool, "top", "Top Sidebar", sidebarTopToolBox.getText(), itemsOf (topTool));
    // The same steps for the lower pane. The key "bottom" is what tells its registration apart
    // from the upper one, because the item suffixes depend on the tool and not on the pane.
    const auto bottomTool = sidebarBottomToolBox.getSelectedId();
    panes.registerSidebarPaneTargets (bottomTool, "bottom", "Bottom Sidebar", sidebarBottomToolBox.getText(),
                                      itemsOf (bottomTool));
}

// Registers whole panels first, then controls that need fixed ids, and the program grid last. The
// grid has to stay last because the method returns early when its card is closed. A target that
// does not depend on that card belongs above the return.
void MainComponent::registerPopupLayoutTargets (A6LayoutTargetRegistrar& registrar)
{
    A6PopupTargets popups (registrar, *this);
    // Puts popup.topBar. in front of the id, so callers pass only the rest: "a6.syncHeader"
    // becomes popup.topBar.a6.syncHeader. The name is passed through unchanged.
    const auto one = [&popups] (const juce::String& id, const juce::String& name, juce::Component& component)
    { popups.registerPopupTarget ("popup.topBar." + id, name, component, true); };
    // A caption and its box: "<id>Label" and "<id>".
    const auto block = [&one] (const juce::String& id, const juce::String& name, MenuBlock& menuBlock)
    {
        // For "midi.input" this registers popup.topBar.midi.inputLabel for the caption, and the
        // next line registers popup.topBar.midi.input for the menu. An id passed to block must
        // therefore not also be used with "Label" added elsewhere.
        one (id + "Label", name + " Label", menuBlock.captionLabel);
        one (id, name + " Box", menuBlock.menu);
    };

    // The popup panels with everything inside them.
    popups.registerPopupTargetTree (topBarExpansionPanel, "popup.topBar", "Top Bar Popup");
    // Registered whether or not the panel is showing. The visibility check further down covers
    // only the separately named grid controls.
    popups.registerPopupTargetTree (bottomBarExpansionPanel, "popup.bottomBar", "Bottom Bar Popup");
    popups.registerPopupTargetTree (modOverlay, "popup.mod", "Mod Popup");
    popups.registerPopupTargetTree (envelopeTriggerOverlay, "popup.envelopeTrigger", "Envelope Trigger Popup");
    popups.registerPopupTargetTree (envelopeRetriggerOverlay, "popup.envelopeRetrigger", "Envelope Retrigger Popup");
    popups.registerPopupTargetTree (mixSettingsOverlay, "popup.mixSettings", "Mix Settings Popup");
    popups.registerPopupTargetTree (sequencerOverlay, "popup.sequencer", "Sequencer Popup");
    popups.registerPopupTargetTree (trackingOverlay, "popup.tracking", "Tracking Popup");
    popups.registerPopupTargetTree (croutesOverlay, "popup.croutes", "Croutes Popup");
    popups.registerPopupTargetTree (creditsPanel, "popup.credits", "Credits Popup");

    // The top-bar menus: their controls lie over the top-bar popup as the
    // window's own children, shown only with their menu.
    one ("a6.syncHeader", "A6 Settings Sync Header", a6SyncHeader);
    // Being children of the window, these controls are not descendants of the top-bar panel, so
    // walking that panel's tree does not reach them. Each one needs a line of its own, and a
    // control added to a menu needs one too.
    one ("a6.engineHeader", "A6 Settings Engine Header", a6EngineHeader);
    one ("a6.globalHeader", "A6 Settings Global Header", a6GlobalHeader);
    one ("a6.globalPanelInfo", "A6 Settings Global Panel Info", a6GlobalPanelInfo);
    one ("a6.globalMidiInfo", "A6 Settings Global MIDI Info", a6GlobalMidiInfo);
    one ("a6.hoverInfo", "A6 Settings Hover Info", a6HoverInfo);
    one ("a6.programSync", "A6 Settings Program Sync Button", programSyncButton);
    one ("a6.bankSync", "A6 Settings Bank Sync Button", bankSyncButton);
    one ("a6.systemSync", "A6 Settings System Sync Button", systemSyncButton);
    // Menus with a caption go through block, which yields two targets per call. Plain banners,
    // buttons and toggles go through one.
    block ("a6.oscEngine", "A6 Settings OSC Engine", oscEngine);
    block ("a6.filterEngine", "A6 Settings Filter Engine", filterEngine);

    one ("midi.connectionBanner", "MIDI Settings Connection Banner", midiConnectionBanner);
    one ("midi.behaviorBanner", "MIDI Settings Behavior Banner", midiBehaviorBanner);
    one ("midi.hoverInfo", "MIDI Settings Hover Info", midiHoverInfo);
    block ("midi.input", "MIDI Settings Input", midiInput);
    block ("midi.inputChannel", "MIDI Settings Input Channel", midiInputChannel);
    block ("midi.output", "MIDI Settings Output", midiOutput);
    block ("midi.outputChannel", "MIDI Settings Output Channel", midiOutputChannel);
    block ("midi.controllerInput", "MIDI Settings Controller Input", midiControllerInput);
    block ("midi.controllerChannel", "MIDI Settings Controller Channel", midiControllerChannel);
    block ("midi.controllerMode", "MIDI Settings Controller Mode", midiControllerMode);
    one ("midi.scan", "MIDI Settings Scan Button", midiScanButton);
    one ("midi.openInput", "MIDI Settings Open Input Button", midiOpenInputButton);
    one ("midi.openOutput", "MIDI Settings Open Output Button", midiOpenOutputButton);
    one ("midi.openControllerInput", "MIDI Settings Open Controller Input Button", midiOpenControllerInputButton);
    one ("midi.followIncoming", "MIDI Settings Follow Incoming Toggle", followIncomingToggle);
    one ("midi.sendImmediately", "MIDI Settings Send Immediately Toggle", sendImmediatelyToggle);
    one ("midi.sendAll", "MIDI Settings Send All Button", sendAllButton);

    one ("program.defaultsBanner", "Program Settings Defaults Banner", programDefaultsBanner);
    one ("program.lookAndFeelBanner", "Program Settings Look And Feel Banner", programLookAndFeelBanner);
    one ("program.hoverInfo", "Program Settings Hover Info", programHoverInfo);
    // The id keeps the longer wording while the name uses the shorter SQR Width Fix. Only the id
    // has to remain stable.
    block ("program.oscSquareWidthFix", "Program Settings SQR Width Fix", oscSquareWidthFix);
    block ("program.envelopeTime", "Program Settings Envelope Time", envelopeTimeResponse);
    block ("program.defaultPage", "Program Settings Default Page", defaultPageChoice);
    block ("program.defaultSidebarTop", "Program Settings Default Sidebar Top", defaultSidebarTopChoice);
    block ("program.defaultSidebarBottom", "Program Settings Default Sidebar Bottom", defaultSidebarBottomChoice);
    block ("program.digitalFxVisibility", "Program Settings Digital FX Visibility", digitalFxVisibility);
    block ("program.layoutColor", "Program Settings Layout Color", layoutColorChoice);
    block ("program.defaultLedColor", "Program Settings Default LED Color", defaultLedColorChoice);
    block ("program.font", "Program Settings Font", programFontChoice);
    block ("program.lcdColor", "Program Settings LCD Color", lcdColorChoice);
    block ("program.lcdScreenType", "Program Settings LCD Screen Type", lcdScreenTypeChoice);
    block ("program.dropdownMenuColor", "Program Settings Dropdown Menu Color", dropdownMenuColorChoice);
    block ("program.valueBoxColor", "Program Settings Value Box Color", valueBoxColorChoice);
    // These settings pair a caption with a button instead of a menu, so block cannot take them.
    // The table stores pointers, which refer to the window's own controls without copying them.
    const std::tuple<const char*, const char*, LabelledButton*> switches[] = {
        { "program.diagnosticMode", "Program Settings Diagnostic Mode", &diagnosticModeSetting },
        { "program.unsavedWarnings", "Program Settings Unsaved Warnings", &unsavedWarningsSetting },
        { "program.autoSaveTools", "Program Settings Auto Save Tools", &autoSaveToolsSetting },
    };
    for (const auto& [id, name, setting] : switches)
    {
        // The conversion to juce::String is required, since two C strings cannot be joined with +.
        // The first row gives popup.topBar.program.diagnosticModeLabel for the caption and
        // popup.topBar.program.diagnosticMode for the button.
        one (juce::String (id) + "Label", juce::String (name) + " Label", setting->captionLabel);
        one (id, juce::String (name) + " Button", setting->button);
    }
    one ("program.resetWarnings", "Program Settings Reset Warnings Button", resetWarningsButton);

    one ("librarian.info", "Librarian Info Screen", librarianInfoDisplay);
    one ("librarian.header", "Librarian Header Banner", librarianHeaderDisplay);
    // The family calls bypass the one lambda, so the full prefix is written out, including its
    // final dot. The whole container is handed over, so no count is stated here.
    popups.registerPopupFamily ("popup.topBar.librarian.section.", "Librarian Section Banner ",
                                librarianSectionBanners);
    popups.registerPopupFamily ("popup.topBar.librarian.action.", "Librarian Action Button ",
                                librarianActionButtons);

    one ("generation.info", "Generation Info Screen", generationInfoDisplay);
    one ("generation.createTagHashFile", "Generation Create Tag Hash File Button", createTagHashFileButton);
    // The three option captions share one array and are told apart by index: 0 for options, 1 for
    // voice mode and 2 for the safe end of the range. Changing the array's order would swap the
    // ids between captions.
    one ("generation.optionsLabel", "Generation Options Label", generationOptionLabels[0]);
    one ("generation.analogDistortion", "Generation Analog Distortion Button", generationAnalogDistortionButton);
    one ("generation.digitalEffects", "Generation Digital Effects Button", generationDigitalEffectsButton);
    one ("generation.voiceModeLabel", "Generation Voice Mode Label", generationOptionLabels[1]);
    one ("generation.forceMono", "Generation Force Mono Button", generationForceMonoButton);
    one ("generation.forcePoly", "Generation Force Poly Button", generationForcePolyButton);
    one ("generation.rangeSafeLabel", "Generation Range Safe Label", generationOptionLabels[2]);
    one ("generation.range", "Generation Range Slider", generationRangeSlider);
    // The caption for the experimental end is a component of its own and not a fourth element of
    // generationOptionLabels.
    one ("generation.rangeExperimentalLabel", "Generation Range Experimental Label", generationRangeLabel);
    one ("generation.captureBassReference", "Generation Capture Bass Reference Button", captureBassReferenceButton);
    one ("generation.captureFilterMap", "Generation Capture Filter Map Button", captureFilterMapButton);
    one ("generation.captureProgramDumpVerification", "Generation Capture Program Dump Verification Button",
         captureProgramDumpVerificationButton);
    one ("generation.feedbackTitle", "Generation Feedback Title Label", feedbackTitleLabel);
    one ("generation.feedbackSafe", "Generation Feedback Safe Button", feedbackSafeButton);
    one ("generation.feedbackExperimental", "Generation Feedback Experimental Button", feedbackExperimentalButton);
    one ("generation.feedbackBad", "Generation Feedback Bad Button", feedbackBadButton);
    one ("generation.feedbackBadReason", "Generation Feedback Bad Reason Label", feedbackReasonLabel);
    one ("generation.feedbackNotBass", "Generation Feedback Not Bass Button", feedbackNotBassButton);
    one ("generation.feedbackDoesNotPlay", "Generation Feedback Does Not Play Button", feedbackDoesNotPlayButton);
    one ("generation.feedbackTooExperimental", "Generation Feedback Too Experimental Button",
         feedbackTooExperimentalButton);
    one ("generation.dumpStep", "Generation Dump Step Label", captureDumpStepLabel);
    one ("generation.expectedParameter", "Generation Expected Parameter Label", captureExpectedParameterLabel);
    one ("generation.currentParameter", "Generation Current Parameter Label", captureCurrentParameterLabel);
    one ("generation.progress", "Generation Progress Bar", generationProgressBar);
    one ("generation.status", "Generation Status Label", generationStatusLabel);
    popups.registerPopupFamily ("popup.topBar.generation.category.", "Generation Category Button ",
                                generationCategoryButtons);

    // The expanded help: its text is the live help, not a text to override.
    auto helpText = sidebarItemMetadata (A6SidebarItemKind::display);
    helpText.role = "Dynamic Text Display";
    // Registered directly because the one lambda would add the popup.topBar. prefix. Only the
    // display gets special metadata, while the header and the close button use the call's default.
    popups.registerPopupTarget ("popup.parameterHelp.header", "Parameter Help Popup Header", parameterHelpBanner, true);
    popups.registerPopupTarget ("popup.parameterHelp.display", "Parameter Help Popup Display",
                                parameterHelpDetailsDisplay, true, helpText);
    popups.registerPopupTarget ("popup.parameterHelp.close", "Parameter Help Popup Close Button",
                                parameterHelpCloseButton, true);

    // The program grid, only while its card is open.
    if (! bottomBarExpansionPanel.isVisible())
        return;
    // Program and tag names and the bank name are live texts too.
    auto gridButton = sidebarItemMetadata (A6SidebarItemKind::button);
    // Turns off text support for the program slot buttons and the tag buttons, the two families
    // that receive this metadata. The Edit Tags button is registered without it.
    gridButton.supportsText = false;
    // Used for the three name editors: tag, program and bank. The captions beside them are
    // registered without it.
    auto liveText = sidebarItemMetadata (A6SidebarItemKind::liveLabel);
    liveText.role = "Text";
    // Adds popup.programSelection. to the id and "Program Selection " to the name, so "tagName"
    // becomes popup.programSelection.tagName. Leaving out the last argument passes an empty
    // optional, meaning that no special metadata is supplied.
    const auto grid = [&popups] (const juce::String& id, const juce::String& name, juce::Component& component,
                                 std::optional<A6LayoutOverrideStore::TargetMetadata> metadata = std::nullopt)
    { popups.registerPopupTarget ("popup.programSelection." + id, "Program Selection " + name, component, true, metadata); };
    popups.registerPopupFamily ("popup.programSelection.button.", "Program Selection Button ", programSlotButtons,
                                gridButton);
    grid ("tagHeader", "Tags Header", tagsHeader);
    grid ("editTags", "Edit Tags Button", editTagsButton);
    grid ("editTagsLabel", "Edit Tags Label", editTagsLabel);
    grid ("editTagsLed", "Edit Tags LED", editTagsLed);
    grid ("tagName", "Tag Name Editor", tagNameEditor, liveText);
    grid ("tagNameLabel", "Tag Name Label", tagNameLabel);
    grid ("clearAllTags", "Clear All Tags", clearAllTagsBadge);
    grid ("programNameLabel", "Program Name Label", programNameLabel);
    grid ("programName", "Program Name Editor", programNameEditor, liveText);
    grid ("bankNameLabel", "Bank Name Label", bankNameLabel);
    grid ("bankName", "Bank Name Editor", bankNameEditor, liveText);
    // The family prefix popup.programSelection.tag. ends in a dot, which keeps its ids apart from
    // single ones such as popup.programSelection.tagName and popup.programSelection.tagHeader.
    popups.registerPopupFamily ("popup.programSelection.tag.", "Program Selection Tag Button ", tagButtons,
                                gridButton);
}
