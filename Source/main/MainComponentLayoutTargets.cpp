#include "main/MainComponent.h"

#include "data/layout/LayoutTargetIds.h"
#include "layout/A6LayoutTargetRegistration.h"

// The registration pass: every element of the window under its stable id. The
// ids are keys of the users' layout files; tests/fixtures/layout-target-ids.txt
// lists them, and an id changes only with a retired row there and a rename.

namespace
{
using TargetMetadata = A6LayoutOverrideStore::TargetMetadata;

TargetMetadata makeMetadata (const char* role, const char* sizeLabel, bool font, bool visual, bool text, bool bold)
{
    TargetMetadata metadata;
    metadata.role = role;
    metadata.visualSizeLabel = sizeLabel;
    metadata.supportsFont = font;
    metadata.supportsVisualSize = visual;
    metadata.supportsText = text;
    metadata.supportsBold = bold;
    return metadata;
}

TargetMetadata buttonMetadata (const char* sizeLabel = "SIZE")
{
    return makeMetadata ("Button", sizeLabel, true, true, true, false);
}

TargetMetadata labelMetadata()
{
    return makeMetadata ("Label", "", true, false, true, true);
}
} // namespace

void MainComponent::registerLayoutEditTargets()
{
    // Targets, presets and diagnostics start afresh; overrides, layer order,
    // groups and undo stay.
    layoutStore.clearRegistrations();
    A6LayoutTargetRegistrar registrar (layoutStore,
                                       { panelButtonLookAndFeels[0].get(), panelButtonLookAndFeels[1].get(),
                                         panelButtonLookAndFeels[3].get(), panelButtonLookAndFeels[2].get(),
                                         panelButtonLookAndFeels[4].get(), &topBarButtonLookAndFeel,
                                         &macroButtonLookAndFeel, &filterBypassLed });
    const auto pageKey = LayoutTargetIds::pageKey (selectedPageTab);

    // Top bar and page tabs, shown or not.
    registrar.registerLayoutTarget ("top.logo", "Top Logo", topLogo, true, {});
    registrar.registerLayoutTarget ("top.lastNrpn", "Last NRPN Display", lastNrpnLabel, true,
                                    makeMetadata ("Label", "", true, false, false, true));
    for (size_t i = 0; i < topBarMenuButtons.size(); ++i)
        registrar.registerLayoutTarget ("top.menu." + juce::String (i + 1), "Top Menu " + juce::String (i + 1),
                                        topBarMenuButtons[i], true, buttonMetadata());
    for (size_t i = 0; i < pageTabButtons.size(); ++i)
        registrar.registerLayoutTarget ("page.tab." + juce::String (i + 1), "Page Tab " + juce::String (i + 1),
                                        pageTabButtons[i], true, buttonMetadata());

    // Section headers are numbered by their place in the whole list, so the
    // first one shown on a page need not be 1.
    for (size_t i = 0; i < sectionHeaders.size(); ++i)
        registrar.registerVisibleLayoutTarget ("editor." + pageKey + ".section." + juce::String (i + 1),
                                               "Section Header " + juce::String (i + 1), *sectionHeaders[i], true,
                                               makeMetadata ("Section Header", "", true, false, true, true));

    // Every shown parameter control as a row, then its shown parts.
    for (auto& control : parameterControls)
    {
        const auto prefix = "param." + juce::String (control->info.id);
        const juce::String name (control->info.name);
        auto row = makeMetadata ("Parameter Row", "", false, false, false, false);
        row.associationId = control->info.id;
        row.associationLabel = name;
        row.note = "Raw " + juce::String (control->info.rawMin) + "-" + juce::String (control->info.rawMax);
        row.pageText = a6ParameterPageText (control->info.page);
        row.nrpn = control->info.nrpn;
        registrar.registerVisibleLayoutTarget (prefix, name, *control, true, row);
        if (control->getParentComponent() != nullptr && control->isVisible())
            control->registerLayoutEditTargets (layoutStore, prefix, name);
    }

    if (currentPage == 6)
        registerDigitalFxGridLayoutTargets();

    registerBottomBarLayoutTargets (registrar);

    // Whatever no stage named on the current page, by the slugs of its names.
    registrar.registerAutoLayoutTargets (pageContent, "editor.auto." + pageKey, "editor." + pageKey, "Editor");
}

void MainComponent::registerDigitalFxGridLayoutTargets()
{
    // The grid of the digital effects: each effect keeps its own layout under
    // its own prefix, except while the layout editor works on the shared grid.
    const auto sharedGrid = isDigitalFxGridLayoutEditing();
    const auto prefix = sharedGrid ? juce::String() : getSelectedDigitalFxLayoutTargetPrefix();
    const auto addVisible = [&] (const juce::String& id, const juce::String& name, juce::Component& component,
                                 const char* role)
    {
        if (! component.isVisible())
            return;
        TargetMetadata metadata;
        metadata.role = role;
        layoutStore.registerTarget (prefix + id, name, component, true, metadata);
    };
    for (size_t row = 0; row < digitalFxRowLabels.size(); ++row)
    {
        const auto base = "editor.effects.digital.row." + juce::String (row + 1);
        const auto rowName = "Digital FX Row " + juce::String (row + 1);
        addVisible (base + ".label", rowName + " Row Label", digitalFxRowLabels[row], "Label");
        for (size_t column = 0; column < digitalFxNameLabels[row].size(); ++column)
        {
            const auto slot = base + ".slot." + juce::String (column + 1);
            const auto slotName = rowName + " Slot " + juce::String (column + 1);
            addVisible (slot + ".name", slotName + " Label", digitalFxNameLabels[row][column], "Label");
            addVisible (slot + ".knob", slotName + " Knob", digitalFxSliders[row][column], "Knob");
            addVisible (slot + ".value", slotName + " Value", digitalFxValueLabels[row][column], "Value Box");
        }
    }
}

// The 66 targets of the bottom bar, on every page and shown or not, and the
// four group presets over them.
void MainComponent::registerBottomBarLayoutTargets (A6LayoutTargetRegistrar& registrar)
{
    std::vector<juce::String> bank, group, number, browser;
    const auto display = [] (const char* role) { return makeMetadata (role, "", true, false, false, true); };
    auto shiftedLabel = labelMetadata();
    shiftedLabel.supportsTextShift = true;
    auto led = makeMetadata ("LED", "DIAM", false, true, false, false);
    const auto rowButton = makeMetadata ("Button", "SIZE", true, true, false, false);
    const auto add = [&registrar] (std::vector<juce::String>* list, const juce::String& id, const juce::String& name,
                                   juce::Component& component, const TargetMetadata& metadata)
    {
        const auto registered = registrar.registerReturningId (id, name, component, metadata);
        if (list != nullptr)
            list->push_back (registered);
    };

    add (&browser, "bottom.programSelection", "Program Browser Button", bottomExpandButton, buttonMetadata());
    add (&browser, "bottom.mixSettings", "Mix Settings Button", mixSettingsButton, buttonMetadata ("MIX SETTINGS"));
    add (&browser, "bottom.sequencer", "Sequencer Button", sequencerButton, buttonMetadata ("SEQUENCER"));
    add (&browser, "bottom.tracking", "Tracking Button", trackingButton, buttonMetadata ("TRACKING"));
    add (&browser, "bottom.clearKnobs", "Clear Knobs Button", clearKnobsButton, buttonMetadata ("CLEAR KNOBS"));
    add (&number, "bottom.programNumber", "Program Number Display", numberDisplay, display ("Label"));
    add (&browser, "bottom.patchName", "Patch Name Display", patchNameDisplay, display ("Text"));
    add (&bank, "bottom.bankName", "Bank Name Display", bankNameDisplay, display ("Label"));
    add (&bank, "bottom.bankLabel", "Bank Label", bankBadge, shiftedLabel);
    add (&bank, "bottom.bankLeft", "Bank Left Button", bankLeftButton, buttonMetadata());
    add (&bank, "bottom.bankRight", "Bank Right Button", bankRightButton, buttonMetadata());
    add (&browser, "bottom.programLed", "Program LED", programLed, led);
    add (&browser, "bottom.programLedLabel", "Program LED Label", programLedLabel, labelMetadata());
    add (nullptr, "bottom.mixLed", "Mix LED", mixLed, led);
    add (nullptr, "bottom.mixLedLabel", "Mix LED Label", mixLedLabel, labelMetadata());
    add (&browser, "bottom.programUp", "Program Up Button", programUpButton, buttonMetadata());
    add (&browser, "bottom.programDown", "Program Down Button", programDownButton, buttonMetadata());
    add (&group, "bottom.programGroup.label", "Program Group Label", programGroupBadge, labelMetadata());
    for (size_t i = 0; i < programGroupButtons.size(); ++i)
    {
        const juce::String n (i + 1);
        const auto caption = LayoutTargetIds::programGroupCaption ((int) i);
        add (&group, "bottom.programGroup.button." + n, "Program Group " + caption + " Button",
             programGroupButtons[i], rowButton);
        add (&group, "bottom.programGroup.value." + n, "Program Group " + caption + " Value", programGroupLabels[i],
             labelMetadata());
    }
    add (&number, "bottom.programNumber.label", "Program Number Label", programNumberBadge, shiftedLabel);
    add (&number, "bottom.programNumber.entryLabel", "Program Number Entry Label", numberEntryBadge,
         labelMetadata());
    for (size_t d = 0; d < programDigitButtons.size(); ++d)
    {
        const juce::String n ((int) d);
        add (&number, "bottom.programNumber.button." + n, "Program Number " + n + " Button", programDigitButtons[d],
             rowButton);
        add (&number, "bottom.programNumber.value." + n, "Program Number " + n + " Value", programDigitLabels[d],
             labelMetadata());
    }

    layoutStore.registerGroupPreset ("bottom.bank", "Bottom Bank Controls", bank);
    layoutStore.registerGroupPreset ("bottom.programGroup", "Bottom Program Group", group);
    layoutStore.registerGroupPreset ("bottom.programNumber", "Bottom Program Number", number);
    layoutStore.registerGroupPreset ("bottom.programBrowser", "Bottom Program Browser", browser);
}

// One spelling of the rule: layout mode is on while either sidebar pane shows
// LAYOUT EDIT.
bool MainComponent::isLayoutModeOn() const
{
    return eitherSidebarToolIs (8);
}
