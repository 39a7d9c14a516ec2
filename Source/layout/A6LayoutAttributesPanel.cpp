/*
 * Shows a read-only text report on the selected layout targets. A new selection is cleaned, stored
 * and turned into text by refresh, which rebuilds the whole report from the override store. For
 * each target the report prefers the value in its style override and falls back to the target's
 * own default, and it prints the optional lines only where the target's metadata supports them.
 * The text is a snapshot: later changes in the store show only after another refresh.
 */
#include "layout/A6LayoutAttributesPanel.h"

#include "data/layout/A6StyleProperties.h"
#include "data/layout/LayoutFieldText.h"
#include "layout/A6LayoutEditPanel.h"
#include "layout/LayoutPanelRows.h"

A6LayoutAttributesPanel::A6LayoutAttributesPanel()
{
    headingLabel.setText ("PARAMETER ATTRIBUTES", juce::dontSendNotification);
    headingLabel.setFont (juce::Font (13.0f, juce::Font::bold));
    headingLabel.setColour (juce::Label::textColourId, juce::Colours::white);
    headingLabel.setJustificationType (juce::Justification::centredLeft);
    addAndMakeVisible (headingLabel);

    reportBox.setMultiLine (true);
    reportBox.setReadOnly (true);
    reportBox.setCaretVisible (false);
    reportBox.setScrollbarsShown (true);
    reportBox.setFont (juce::Font (13.0f));
    reportBox.setColour (juce::TextEditor::backgroundColourId, juce::Colours::black.withAlpha ((juce::uint8) 0x59));
    reportBox.setColour (juce::TextEditor::textColourId, juce::Colours::lightgrey);
    reportBox.setColour (juce::TextEditor::outlineColourId, juce::Colours::white.withAlpha ((juce::uint8) 0x33));
    addAndMakeVisible (reportBox);
}

A6LayoutAttributesPanel::~A6LayoutAttributesPanel() = default;

void A6LayoutAttributesPanel::resized()
{
    // Rows are taken from the top down, so the order of these calls is the layout: 24 for the
    // heading, a gap of 6, and what remains for the report.
    LayoutPanelRows rows (*this);
    headingLabel.setBounds (rows.takeRow (24));
    rows.skip (6);
    reportBox.setBounds (rows.takeRest());
}

void A6LayoutAttributesPanel::setSelectedTargetIds (std::vector<juce::String> ids)
{
    // The selection is kept as ids, not pointers, so each refresh looks the targets up again and
    // copes with one that has gone.
    selectedTargetIds = cleanLayoutSelection (ids);
    refresh();
}

void A6LayoutAttributesPanel::refresh()
{
    // The false keeps the text box from sending a change message for text the user did not type.
    reportBox.setText (buildLayoutAttributesReport (layoutStore, selectedTargetIds), false);
}

// Resolves the colour in three steps: the style's override, then the target's default, then green.
// A target with no override and an empty default therefore reads "GREEN".
juce::String effectiveLayoutLedColourName (const A6LayoutOverrideStore::Target& target,
                                           const A6LayoutOverrideStore::StyleOverride& style)
{
    using Ids = LayoutEditorStyleProperties;
    auto base = Ids::normaliseLedColorId (target.metadata.defaultLedColor);
    if (base.isEmpty())
        base = Ids::ledColorGreen;
    // Normalised again because an override comes straight from the style, while base has already
    // been through it.
    const auto effective = Ids::normaliseLedColorId (style.ledColor.value_or (base));
    if (effective == Ids::ledColorRed)
        return "RED";
    if (effective == Ids::ledColorOrange)
        return "ORANGE";
    if (effective == Ids::ledColorWhite)
        return "WHITE";
    // Also the answer for any id that matches none of the tests above.
    return "GREEN";
}

namespace
{
juce::String buttonStyleDisplayName (const juce::String& styleId)
{
    using Ids = LayoutEditorStyleProperties;
    const auto id = Ids::normaliseButtonStyleId (styleId);
    // The table holds pointers to the id strings, so building it on each call copies no
    // juce::String.
    const std::pair<const juce::String*, const char*> names[] = {
        { &Ids::buttonStyleLightGrey, "LIGHT GREY" },
        { &Ids::buttonStyleBlack, "BLACK" },
        { &Ids::buttonStyleDarkGrey, "DARK GREY" },
        { &Ids::buttonStyleBlackRectangle, "BLACK RECTANGLE" },
        { &Ids::buttonStyleGreyRectangle, "GREY RECTANGLE" },
        { &Ids::buttonStyleTopBar, "TOP BAR" },
        { &Ids::buttonStylePanel, "PANEL COLOR" },
        { &Ids::buttonStyleFlat, "FLAT" },
    };
    for (const auto& [known, name] : names)
        if (id == *known)
            return name;
    // Reached when the normalised id is not in the table.
    return "DEFAULT";
}

// Names the page a target belongs to: its own page text if it has one, else a guess from the id's
// prefix, so "param.x" gives "Parameter page".
juce::String pageTextOf (const A6LayoutOverrideStore::Target& target)
{
    if (target.metadata.pageText.isNotEmpty())
        return target.metadata.pageText;
    const std::pair<const char*, const char*> prefixes[] = {
        { "param.", "Parameter page" }, { "editor.", "Editor page" }, { "top.", "Top bar" }, { "bottom.", "Bottom bar" }
    };
    // No prefix is the start of another, so the order of the table does not matter.
    for (const auto& [prefix, page] : prefixes)
        if (target.id.startsWith (prefix))
            return page;
    return "Unknown";
}
} // namespace

// Builds one block of lines per target, in the order of the ids, with a blank line between blocks.
// Without a store the text is the same as for an empty selection.
juce::String buildLayoutAttributesReport (const A6LayoutOverrideStore* store, const std::vector<juce::String>& ids)
{
    if (store == nullptr || ids.empty())
        return "No layout item selected.";

    juce::String report;
    // Counts the ids asked for, including those the loop skips because the store has no such
    // target; the number can exceed the blocks that follow.
    report << "Selected items: " << (int) ids.size() << "\n\n";
    for (const auto& id : ids)
    {
        const auto* target = store->findTarget (id);
        if (target == nullptr)
            continue;
        const auto& meta = target->metadata;
        // A target without an override gets an empty one, so each value_or below falls through to
        // the default.
        const auto style = store->getStyleOverride (id).value_or (A6LayoutOverrideStore::StyleOverride {});
        // A target may have no component at the moment; its location and size then read as zeros.
        // Otherwise the bounds are relative to the component's parent.
        const auto bounds = target->component != nullptr ? target->component->getBounds() : juce::Rectangle<int>();

        juce::String block;
        const auto line = [&block] (const juce::String& text) { block << text << "\n"; };
        line (target->displayName);
        line ("ID: " + target->id);
        line ("Role: " + (meta.role.isNotEmpty() ? meta.role : juce::String ("Layout Target")));
        line ("Location: X " + juce::String (bounds.getX()) + " / Y " + juce::String (bounds.getY()));
        line ("Size: W " + juce::String (bounds.getWidth()) + " / H " + juce::String (bounds.getHeight()));
        // One decimal place, so a size of 13 reads "13.0".
        if (meta.supportsFont)
            line ("Font: " + juce::String (style.fontSize.value_or (target->defaultFontSize), 1));
        if (meta.supportsVisualSize)
            line ((meta.visualSizeLabel.isNotEmpty() ? meta.visualSizeLabel : juce::String ("Visual")) + ": "
                  + juce::String (style.visualSize.value_or (target->defaultVisualSize)));
        if (meta.supportsText)
            line ("Text: " + LayoutFieldText::fromText (layoutTargetShownText (*target, style)));
        if (meta.supportsBold)
            line (juce::String ("Bold: ") + (style.bold.value_or (target->defaultBold) ? "yes" : "no"));
        if (meta.supportsButtonStyle)
            line ("Button style: " + buttonStyleDisplayName (style.buttonStyle.value_or (meta.defaultButtonStyle)));
        if (meta.supportsLedColor)
            line ("LED color: " + effectiveLayoutLedColourName (*target, style));
        if (meta.supportsLcdStyle)
        {
            line ("LCD scale: " + juce::String (style.lcdTextScale.value_or (target->defaultLcdTextScale), 2));
            line ("LCD inset X: " + juce::String (style.lcdHorizontalInset.value_or (target->defaultLcdHorizontalInset)));
            line ("LCD inset Y: " + juce::String (style.lcdVerticalInset.value_or (target->defaultLcdVerticalInset)));
            line ("LCD shift Y: " + juce::String (style.lcdVerticalShift.value_or (target->defaultLcdVerticalShift)));
        }
        if (meta.supportsTextShift)
            line ("Text shift Y: " + juce::String (style.textVerticalShift.value_or (target->defaultTextVerticalShift)));
        line ("Tab/Page: " + pageTextOf (*target));
        if (meta.associationId.isNotEmpty())
            line ("Association: " + (meta.associationLabel.isNotEmpty() ? meta.associationLabel + " / " : juce::String())
                  + meta.associationId);
        // Zero counts as a number and is printed; a negative value means there is none.
        if (meta.nrpn >= 0)
            line ("NRPN: " + juce::String (meta.nrpn));
        if (meta.note.isNotEmpty())
            line (meta.note);
        // Takes the first group that lists the id; if several did, the others would not be
        // reported.
        const auto group = std::find_if (store->groups.begin(), store->groups.end(), [&id] (const auto& g) {
            return std::find (g.members.begin(), g.members.end(), id) != g.members.end();
        });
        if (group != store->groups.end())
        {
            line ("Group: " + group->name);
            line (juce::String ("Group state: ") + (group->locked ? "Locked" : "Unlocked"));
            line ("Group members: " + juce::String ((int) group->members.size()));
        }
        else
        {
            line ("Group: none");
        }
        report << block << "\n";
    }
    // Drops the blank line left after the last block.
    return report.trimEnd();
}

void A6LayoutAttributesPanel::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
}
