// EnvelopePanel: construction and layout.
#include "panels/EnvelopePanel.h"

#include "data/layout/A6StyleProperties.h"
#include "data/params/A6KeyNames.h"
#include "panels/EnvelopeDisplaySupport.h"
#include "style/A6Palette.h"

namespace
{
// Captions under the knobs get boxes 12 px high and curve captions boxes 10 px high in the layout
// code below, so a larger value here or in the next constant needs taller boxes too.
constexpr float envelopeCaptionFontHeight = 11.5f;
constexpr float curveCaptionFontHeight = 8.8f;
const juce::Colour actionButtonColour { 0xff17457d };

using Curve = EnvelopeCurveDisplay::Curve;

// The curves each envelope starts with, DELAY (its smooth curve) to R2.
constexpr Curve initialCurves[EnvelopePanel::envelopeCount][EnvelopePanel::stageCount] = {
    { Curve::exp3, Curve::linear, Curve::exp2, Curve::log2, Curve::linear, Curve::linear, Curve::log2 },
    { Curve::exp3, Curve::log3, Curve::log2, Curve::linear, Curve::linear, Curve::log2, Curve::log1 },
    { Curve::log1, Curve::log1, Curve::exp2, Curve::log3, Curve::linear, Curve::linear, Curve::log1 },
};

// The three has-flags also decide the layout: a row with none of them set is skipped by resized(),
// as SUSTAIN is.
struct StageRowSetup
{
    const char* title;
    bool hasTime, hasLevel, hasShape, zeroTimeAllowed;
    double initialTime, initialLevel;
};

// Indexed by stage, in the same order as initialCurves, curveCaptions and stageRows, so a
// reordering must be made in all of them. DELAY and R2 have hasLevel off although their level slot
// is used; the constructor turns the slot to its special purpose afterwards.
constexpr StageRowSetup stageRowSetups[EnvelopePanel::stageCount] = {
    { "DELAY", true, false, false, true, 18.0, 0.0 },   { "ATTACK", true, true, true, false, 45.0, 100.0 },
    { "D1 / D2", true, true, true, true, 38.0, 70.0 },  { "D2 / SUS", true, true, true, true, 24.0, 45.0 },
    { "SUSTAIN", false, false, false, true, 0.0, 0.0 }, { "R1", true, true, true, true, 38.0, 18.0 },
    { "R2", true, false, true, false, 44.0, 0.0 },
};

const char* const curveCaptions[EnvelopePanel::stageCount] = {
    "SMOOTH CURVE", "ATTACK CURVE", "D1 CURVE", "D2 CURVE", "", "R1 CURVE", "R2 CURVE"
};

// The index is also the index into dynamicsGroups and into a record's dynamicsValues. The last two
// are the groups shown without a slider.
const char* const dynamicsTitles[EnvelopePanel::dynamicsCount] = { "KEY TRACK", "LEVEL TRACK", "VELOCITY MOD",
                                                                   "RELEASE MOD" };

// Ids follow the order of the texts, and the records store these ids, so inserting a text in the
// middle changes what a stored id means. The selection is made silently, so no change handler runs
// for it.
void addItems (juce::ComboBox& combo, std::initializer_list<const char*> texts, int selectedId)
{
    // Ids start at 1 because a JUCE combo box uses 0 for "nothing selected".
    int id = 1;
    for (const auto* text : texts)
        combo.addItem (text, id++);
    combo.setSelectedId (selectedId, juce::dontSendNotification);
}

// A combo without a selection counts as its default when the records are built.
int selectedIdOr (const juce::ComboBox& combo, int fallback)
{
    // JUCE returns 0 when no item is selected, which is never the id of an item.
    const auto id = combo.getSelectedId();
    return id < 1 ? fallback : id;
}

// A box `width` x `height` centred vertically in `strip`, at x.
juce::Rectangle<int> centredIn (juce::Rectangle<int> strip, int x, int width, int height)
{
    // Only the vertical position comes from the strip: a 28 px box in a 40 px strip starts 6 px
    // down. x and width are used as given and are not clipped to the strip.
    return { x, strip.getY() + (strip.getHeight() - height) / 2, width, height };
}
} // namespace

EnvelopePanel::EnvelopePanel()
{
    // Children are stacked in the order they are added, later ones in front. The first MOD slot is
    // added here with the rest of the top rows; the loop below adds the other two and must
    // therefore skip index 0.
    for (auto* child : std::initializer_list<juce::Component*> {
             &graphDisplay, &loopPlaybackDisplay, &polarityLabel, &polarityCombo, &triggerButton, &testLabel,
             &testButton, &retriggerButton, &loopStartLabel, &loopStartCombo, &loopEndLabel, &loopEndCombo,
             &modButtons[0], &modLabels[0], &modLeds[0] })
        addAndMakeVisible (child);

    for (int i = 0; i < modCount; ++i)
    {
        const auto k = (size_t) i;
        if (i > 0)
        {
            addAndMakeVisible (modButtons[k]);
            addAndMakeVisible (modLabels[k]);
            addAndMakeVisible (modLeds[k]);
        }
        modButtons[k].setButtonText ({});
        configureLabel (modLabels[k], "MOD " + juce::String (i + 1));
        modLabels[k].setJustificationType (juce::Justification::centredLeft);
        modLeds[k].setImagePlacement (juce::RectanglePlacement::stretchToFit);
        modLeds[k].setImage (ledOffImage);
        // The index is captured by value, so each button keeps its own number after the loop has
        // ended.
        modButtons[k].onClick = [this, i] { handleModClick (i); };
    }

    for (auto* child :
         std::initializer_list<juce::Component*> { &loopCountLabel, &loopCountCombo, &loopTypeLabel, &loopTypeCombo })
        addAndMakeVisible (child);
    for (auto* combo : { &polarityCombo, &loopStartCombo, &loopEndCombo, &loopCountCombo, &loopTypeCombo, &resetCombo,
                         &keyBaseCombo })
    {
        // The colours are applied to all seven combo boxes in one place; a new combo box has to be
        // added to this list to look like the others.
        setA6LcdComboBoxColours (*combo, true);
        combo->setAlpha (1.0f);
    }

    configureLabel (polarityLabel, "POLAR");
    configureLabel (testLabel, "TEST");
    // The TEST caption is exactly as wide as its key: without the label's
    // inner margins it reads in full instead of shrinking to "T...".
    testLabel.setBorderSize ({});
    configureLabel (loopStartLabel, "LOOP\nSTART");
    configureLabel (loopEndLabel, "END");
    configureLabel (loopCountLabel, "COUNT");
    configureLabel (loopTypeLabel, "LOOP\nTYPE");
    polarityLabel.setJustificationType (juce::Justification::centredRight);
    loopStartLabel.setJustificationType (juce::Justification::centred);
    loopEndLabel.setJustificationType (juce::Justification::centredRight);
    loopCountLabel.setJustificationType (juce::Justification::centredRight);
    loopTypeLabel.setJustificationType (juce::Justification::centred);

    addItems (polarityCombo, { "POSITIVE", "NEGATIVE" }, 1);
    polarityCombo.onChange = [this] { handlePolarityChange(); };

    for (auto* button : { &triggerButton, &retriggerButton })
    {
        button->setColour (juce::TextButton::buttonColourId, actionButtonColour);
        button->setColour (juce::TextButton::textColourOffId, juce::Colours::white);
    }
    triggerButton.setButtonText ("TRIGGER");
    // The callback is tested at the time of the click, not here, because the owner can only assign
    // it after construction. Calling an empty std::function would throw.
    triggerButton.onClick = [this]
    {
        if (onTriggerPopupRequested)
            onTriggerPopupRequested();
    };
    testButton.setButtonText ({});
    // A state change is used instead of onClick because TEST acts as a gate: the handler has to
    // see the press and the release. JUCE also reports the mouse entering or leaving the button
    // this way, so the handler is called for more than those two events.
    testButton.onStateChange = [this] { handleTestButtonStateChange(); };
    retriggerButton.setButtonText ("RE-TRIGGER");
    retriggerButton.onClick = [this]
    {
        if (onRetriggerPopupRequested)
            onRetriggerPopupRequested();
    };

    // The texts follow the stage rows from DELAY, so id 1 is row 0 and id 5 is row 4. The end list
    // below begins one stage later, at ATTACK, so there the id equals the row: its default 4 is
    // SUSTAIN, row 4. The same id means different stages in the two lists.
    addItems (loopStartCombo, { "DELAY", "ATTACK", "DECAY 1", "DECAY 2", "SUSTAIN" }, 1);
    loopStartCombo.onChange = [this] { handleLoopStartChange(); };
    addItems (loopEndCombo, { "ATTACK", "DECAY 1", "DECAY 2", "SUSTAIN", "RELEASE 1", "RELEASE 2" }, 4);
    loopEndCombo.onChange = [this] { handleLoopEndChange(); };
    addItems (loopCountCombo, { "OFF", "SUSTAIN", "INFINITE" }, 1);
    // Ids 1 to 3 belong to OFF, SUSTAIN and INFINITE, so a count of n has the id n + 3: 1 pass is
    // id 4 and 240 passes is id 243. The records hold the id, not the count.
    for (int count = 1; count <= 240; ++count)
        loopCountCombo.addItem (juce::String (count), count + 3);
    loopCountCombo.onChange = [this] { handleLoopCountChange(); };
    addItems (loopTypeCombo, { "FORWARD", "REVERSE", "ROCK N' ROLL" }, 1);
    loopTypeCombo.onChange = [this] { handleLoopTypeChange(); };

    addAndMakeVisible (dynamicsHeader);
    dynamicsHeader.bannerColour = actionButtonColour;
    addAndMakeVisible (userPresetsButton);
    userPresetsButton.getProperties().set (a6LayoutExcludeFromLegacyOrderProperty, true);
    userPresetsButton.setButtonText ({});
    userPresetsButton.setName ("Dynamics User Presets");
    userPresetsButton.setTooltip ("OPEN DYNAMICS USER PRESETS");
    userPresetsButton.onClick = [this]
    {
        if (onUserPresetsRequested)
            onUserPresetsRequested();
    };

    for (auto* child :
         std::initializer_list<juce::Component*> { &resetLabel, &resetCombo, &keyBaseLabel, &keyBaseCombo,
                                                   &sustainPedalLabel, &sustainPedalButton, &sustainPedalLed })
        addAndMakeVisible (child);
    configureLabel (resetLabel, "RESET");
    configureLabel (keyBaseLabel, "KEY BASE:");
    configureLabel (sustainPedalLabel, "SUSTAIN\nPEDAL");
    resetLabel.setJustificationType (juce::Justification::centredRight);
    keyBaseLabel.setJustificationType (juce::Justification::centredRight);
    sustainPedalLabel.setJustificationType (juce::Justification::centred);
    sustainPedalButton.setButtonText ({});
    sustainPedalLed.setImagePlacement (juce::RectanglePlacement::stretchToFit);
    sustainPedalLed.setImage (ledOffImage);
    sustainPedalButton.onClick = [this] { handleSustainPedalClick(); };

    addItems (resetCombo, { "NORMAL", "LEGATO", "REASSIGN", "ANALOG" }, 1);
    resetCombo.onChange = [this] { handleResetChange(); };
    // The first name gets id 1, so the id is the index in the name list plus one; the default 61
    // selects the name at index 60.
    keyBaseCombo.addItemList (A6KeyNames::all(), 1);
    keyBaseCombo.setSelectedId (61, juce::dontSendNotification);
    keyBaseCombo.onChange = [this] { handleKeyBaseChange(); };

    for (size_t g = 0; g < dynamicsGroups.size(); ++g)
        configureDynamicsControlGroup (g, dynamicsTitles[g]);
    for (size_t g : { 2u, 3u })
    {
        // The flag has to be cleared as well as the slider hidden: layoutDynamicsControlGroup sets
        // the slider's visibility from it at every layout and would otherwise show the slider
        // again.
        dynamicsGroups[g].showSlider = false;
        dynamicsGroups[g].slider.setVisible (false);
    }

    addAndMakeVisible (loopLabel);
    configureLabel (loopLabel, "LOOP");
    loopLabel.setJustificationType (juce::Justification::centred);

    for (size_t i = 0; i < stageRows.size(); ++i)
    {
        const auto& setup = stageRowSetups[i];
        // This gives every row its general set-up. The DELAY and R2 adjustments below replace
        // parts of it and so have to come after this loop.
        configureStageRow (i, setup.title, setup.hasTime, setup.hasLevel, setup.hasShape, setup.zeroTimeAllowed,
                           setup.initialTime, setup.initialLevel);
    }

    // The DELAY row's level slot holds the loop's smooth time, its curve
    // display the return's curve.
    auto& delay = stageRows[0];
    // This flag keeps the level slot visible although the row's hasLevel is false, and gives it
    // the caption SMOOTH in layoutStageRow.
    delay.levelIsSmoothTime = true;
    configureEnvelopeTimeSlider (delay.levelKnob, 1.0, true);
    configureEnvelopeTimeSlider (delay.levelSlider, 1.0, false);
    delay.levelKnob.configureCustomRange ("DELAY SMOOTH", &delay.levelSlider);
    configureEnvelopeTimeCustomRange (delay.levelKnob, false);
    // Knob and slider are both set by hand: without a notification no change callback runs that
    // could carry the value from one to the other.
    delay.levelKnob.setValue (1.0, juce::dontSendNotification);
    delay.levelSlider.setValue (1.0, juce::dontSendNotification);
    // The row has no shape of its own (hasShape is false), so its curve display is switched on
    // here. It takes clicks itself, while its child components get none.
    delay.curveDisplay.setVisible (true);
    delay.curveDisplay.setClickable (true);
    delay.curveDisplay.setInterceptsMouseClicks (true, false);

    // The R2 row's level slot holds the offset.
    auto& release2 = stageRows[6];
    // As on the DELAY row, the flag keeps a slot visible that hasLevel alone would hide; here the
    // caption becomes OFFSET.
    release2.levelIsOffset = true;
    release2.levelKnob.configureCustomRange ("R2 OFFSET", &release2.levelSlider);
    release2.levelKnob.setValue (0.0, juce::dontSendNotification);
    release2.levelSlider.setValue (0.0, juce::dontSendNotification);

    for (size_t i = 0; i < stageRows.size(); ++i)
        if (juce::String (curveCaptions[i]).isNotEmpty())
            configureCurveCaption (stageRows[i].curveLabel, curveCaptions[i]);

    // The records are read from the widgets, so this must follow all the set-up above, and it must
    // precede the block below, which reads the curves back from the shown record.
    buildInitialRecords();

    {
        // While the scope lives, updatingFromCode marks the changes as the program's own, so
        // setting the curves is not treated as an edit and reported to the owner. The braces end
        // it before the refresh calls.
        const PanelUpdatingScope scope (updatingFromCode);
        const auto& record = shownRecord();
        for (size_t i = 0; i < stageRows.size(); ++i)
            stageRows[i].curveDisplay.setCurve ((Curve) record.stages[i].curve);
    }
    updateValueLabels();
    updateGraphTitle();
    updateSmoothAvailability();
    updatePolarityAvailability();
    updateLoopControlsAvailability();
    updateLoopEndAvailability();
    updateLoopStageLeds();
    updateGraph();
}

EnvelopePanel::~EnvelopePanel() = default;

// Every record starts from what the widgets were given; only the curves
// differ per envelope.
void EnvelopePanel::buildInitialRecords()
{
    EnvelopeTabState record;
    for (size_t i = 0; i < stageRows.size(); ++i)
    {
        // The value is read back from the knob instead of the set-up table, so the record holds
        // what the knob kept after applying its own range.
        record.stages[i].time = stageRows[i].timeKnob.getValue();
        record.stages[i].level = stageRows[i].levelKnob.getValue();
    }
    for (size_t g = 0; g < dynamicsGroups.size(); ++g)
        record.dynamicsValues[g] = dynamicsGroups[g].knob.getValue();
    record.polarityId = selectedIdOr (polarityCombo, 1);
    // The combo box starts on DELAY, so the record gets 1 here and not the struct's own default of
    // 2.
    record.loopStartId = selectedIdOr (loopStartCombo, 1);
    record.loopEndId = selectedIdOr (loopEndCombo, 4);
    record.loopCountId = selectedIdOr (loopCountCombo, 1);
    record.loopTypeId = selectedIdOr (loopTypeCombo, 1);
    record.resetId = selectedIdOr (resetCombo, 1);
    record.keyBaseId = selectedIdOr (keyBaseCombo, 61);
    record.sustainPedal = sustainPedalLedOn;

    for (size_t e = 0; e < envelopeTabStates.size(); ++e)
    {
        // The assignment copies the whole record, with its curves still 0, so the envelope's own
        // curves have to be written after it.
        envelopeTabStates[e] = record;
        for (size_t i = 0; i < stageRows.size(); ++i)
            envelopeTabStates[e].stages[i].curve = (int) initialCurves[e][i];
    }
}

void EnvelopePanel::configureLabel (juce::Label& label, const juce::String& text)
{
    SectionPanelStyle::styleCaption (label, text, envelopeCaptionFontHeight);
}

void EnvelopePanel::configureCurveCaption (juce::Label& label, const juce::String& text)
{
    addAndMakeVisible (label);
    configureLabel (label, text);
    // configureLabel has just styled the label at the general caption size, so the smaller bold
    // font must be set after it.
    SectionPanelStyle::setBoldFont (label, curveCaptionFontHeight);
    label.setJustificationType (juce::Justification::centred);
    // The caption lies outside its row's 40 px; clicks on it go through to whatever is beneath.
    label.setInterceptsMouseClicks (false, false);
}

EnvelopePanel::EnvelopeTabState& EnvelopePanel::shownRecord()
{
    // An index out of range is pulled to the nearest envelope: -1 gives 0 and 5 gives 2. The
    // result is a reference, so writing to it changes the stored settings directly.
    return envelopeTabStates[(size_t) juce::jlimit (0, envelopeCount - 1, selectedEnvelopeTabIndex)];
}

void EnvelopePanel::setPlaybackClock (EnvelopePlaybackClock clock)
{
    // The first display gets a copy and the second takes the original, so the order matters: after
    // the move the parameter must not be read.
    graphDisplay.clock = clock;
    loopPlaybackDisplay.clock = std::move (clock);
}

void EnvelopePanel::visibilityChanged()
{
    if (! isVisible())
        stopPlayback();
}

void EnvelopePanel::parentHierarchyChanged()
{
    // isShowing() also takes the parents and the window into account, so this covers a panel that
    // is itself still visible but has been taken out of its window.
    if (! isShowing())
        stopPlayback();
}

void EnvelopePanel::stopPlayback()
{
    // Each display is a timer of its own, so both have to be stopped.
    EnvelopePlayback::stop (graphDisplay);
    EnvelopePlayback::stop (loopPlaybackDisplay);
}

//==============================================================================
void EnvelopePanel::resized()
{
    auto area = getLocalBounds();
    const auto width = getWidth();

    // The two displays with the MOD column between them; the loop display
    // takes the odd pixel.
    auto top = area.removeFromTop (156);
    // 92 is the MOD column of 72 with a gap of 10 on each side. A width of 701 gives 304 here and
    // leaves 305 for the loop display. Below 92 the limit gives 0 instead of a negative width.
    graphDisplay.setBounds (top.removeFromLeft (juce::jlimit (0, width, (width - 92) / 2)));
    top.removeFromLeft (10);
    const auto modColumn = top.removeFromLeft (72);
    top.removeFromLeft (10);
    loopPlaybackDisplay.setBounds (top);

    auto slots = modColumn;
    for (int k = 0; k < modCount; ++k)
    {
        const auto i = (size_t) k;
        if (k > 0)
            slots.removeFromTop (7);
        // Three slots of 44 and two gaps of 7 use 146 of the 156 px.
        auto slot = slots.removeFromTop (44);
        const auto slotTop = slot.getY();
        const auto slotHeight = slot.getHeight();
        modLabels[i].setBounds (slot.removeFromTop (16));
        // This replaces the left alignment set in the constructor, so the centred one is what
        // shows after the first layout.
        modLabels[i].setJustificationType (juce::Justification::centred);
        const auto centreX = modColumn.getX() + modColumn.getWidth() / 2;
        // In a 44 px slot the caption takes the top 16 and the button starts at 18. Button and LED
        // sit on either side of the column's centre: the button ends 2 px left of it, the LED
        // starts 7 px right of it.
        const juce::Rectangle<int> button (centreX - 26, slotTop + 16 + (slotHeight - 16 - 24) / 2, 24, 24);
        modButtons[i].setBounds (button);
        modLeds[i].setBounds (centreX + 7, button.getBottom() - 14, 15, 15);
    }

    // The loop and polarity row, its groups taken from the right.
    auto row = area.removeFromTop (40);
    {
        // 162 and 110 (not 144 and 92), so "ROCK N' ROLL" shows whole; the
        // polarity menu (90, not 100) and TRIGGER (74, not 82) give the room.
        auto typeGroup = row.removeFromRight (162);
        loopTypeLabel.setBounds (typeGroup.getX() + 4, row.getY(), 48, row.getHeight());
        loopTypeCombo.setBounds (centredIn (row, typeGroup.getX() + 52, 110, 28));
        row.removeFromRight (1);

        auto countGroup = row.removeFromRight (150);
        loopCountLabel.setBounds (countGroup.getX() + 2, row.getY(), 48, row.getHeight());
        loopCountCombo.setBounds (centredIn (row, countGroup.getX() + 54, 100, 28));
        // Gives one pixel back, so the end group overlaps the count group by 1. The groups are
        // placed by such small corrections, and changing one moves everything to its left.
        row.setRight (row.getRight() + 1);

        auto endGroup = row.removeFromRight (136);
        loopEndLabel.setBounds (endGroup.getX() + 4, row.getY(), 34, row.getHeight());
        // 96 wide (not 100): clear of the COUNT caption.
        loopEndCombo.setBounds (centredIn (row, endGroup.getX() + 38, 96, 28));
        // Gives back 6 px: with the panel's right edge at R, the end group starts at R - 448 and
        // the start group ends at R - 442.
        row.setRight (row.getRight() + 6);

        auto startGroup = row.removeFromRight (152);
        loopStartLabel.setBounds (startGroup.getX() + 2, row.getY(), 50, row.getHeight());
        // 96 wide (not 100): clear of the END caption.
        loopStartCombo.setBounds (centredIn (row, startGroup.getX() + 56, 96, 28));

        auto rest = row;
        polarityLabel.setBounds (rest.getX(), rest.getY(), 42, rest.getHeight());
        polarityCombo.setBounds (centredIn (rest, rest.getX() + 44, 90, 28));
        rest.removeFromLeft (134);
        rest.removeFromLeft (4);
        rest.removeFromLeft (2);
        triggerButton.setBounds (centredIn (rest, rest.getX(), 74, 28));
        rest.removeFromLeft (74);
        auto testSlot = rest.removeFromLeft (28);
        testLabel.setBounds (testSlot.getX(), testSlot.getY(), 28, 12);
        testButton.setBounds (testSlot.getX() + 2, testSlot.getY() + 12 + (testSlot.getHeight() - 12 - 24) / 2, 24, 24);
        rest.removeFromLeft (3);
        // RE-TRIGGER takes what is left between the fixed widths on both sides. It starts at x =
        // 245 and the loop groups at R - 594, so a panel 920 px wide gives it 326 - 245 = 81 px.
        retriggerButton.setBounds (centredIn (rest, rest.getX(), rest.getWidth(), 28));
    }

    // The stage rows, as close as the dynamics section leaves room for.
    area.removeFromTop (6);
    int laidOut = 0;
    for (const auto& stage : stageRows)
        if (stage.hasTime || stage.hasLevel || stage.hasShape)
            ++laidOut;
    // The height left after the rows and the 114 px reserve is shared among the gaps, one fewer
    // than the rows. With six rows, 374 px gives (374 - 240 - 114) / 5 = 4; from 404 px the gap
    // stays at 10, and below 359 it is 0. The test for two rows avoids dividing by zero.
    const auto spacing =
        laidOut >= 2 ? juce::jlimit (0, 10, (area.getHeight() - 40 * laidOut - 114) / (laidOut - 1)) : 0;
    // Rows placed are counted apart from i, because i also counts the skipped rows. The count
    // keeps a gap from being added after the last row.
    int placed = 0;
    for (size_t i = 0; i < stageRows.size(); ++i)
    {
        auto& stage = stageRows[i];
        if (! (stage.hasTime || stage.hasLevel || stage.hasShape))
            continue;
        layoutStageRow (area.removeFromTop (40), stage);
        if (i == 0)
        {
            // The LED's bounds are valid only after layoutStageRow has run for this row. The LED
            // is at x = 8, so the caption's left edge would be -10 and is held at 0.
            const auto led = stage.loopLed.getBounds();
            // Centred over the LED, but not left of the panel.
            loopLabel.setBounds (juce::jmax (0, led.getX() - 18), led.getY() - 15, led.getWidth() + 36, 12);
        }
        if (++placed < laidOut)
            area.removeFromTop (spacing);
    }

    // The dynamics section, 10 under the last stage row (not 5, with rows at
    // most 10 apart, not 11): the curve caption under that row's curve
    // display ends there, and the section stays where it was.
    area.removeFromTop (10);
    const auto header = area.removeFromTop (22);
    dynamicsHeader.setBounds (header);
    // The button ends 4 px before the header's right edge; in a header narrower than 48 px it
    // starts at the header's left edge instead.
    userPresetsButton.setBounds (juce::jmax (header.getX(), header.getRight() - 48), header.getCentreY() - 10, 44, 20);
    // The button lies on the header and must be in front of it to be seen and clicked. The
    // argument false leaves the keyboard focus where it is.
    userPresetsButton.toFront (false);

    // The strip is passed by value, so the caller's row is untouched. Two groups share it with a
    // gap of 10, and the second takes an odd pixel: 705 px become 347 and 348. As first + 1 is
    // used too, first may be at most 2.
    const auto splitGroups = [this] (juce::Rectangle<int> rest, size_t first)
    {
        auto left = rest.removeFromLeft (juce::jmin (rest.getWidth(), (rest.getWidth() - 10) / 2));
        rest.removeFromLeft (10);
        layoutDynamicsControlGroup (left, dynamicsGroups[first]);
        layoutDynamicsControlGroup (rest, dynamicsGroups[first + 1]);
    };

    area.removeFromTop (2);
    auto rowA = area.removeFromTop (40);
    resetLabel.setBounds (0, rowA.getY(), 70, rowA.getHeight());
    resetCombo.setBounds (centredIn (rowA, 75, 122, 28));
    rowA.removeFromLeft (215);
    splitGroups (rowA, 0);

    area.removeFromTop (5);
    auto rowB = area.removeFromTop (40);
    keyBaseLabel.setBounds (0, rowB.getY(), 70, rowB.getHeight());
    keyBaseCombo.setBounds (centredIn (rowB, 75, 78, 28));
    sustainPedalLabel.setBounds (161, rowB.getY() + 11, 70, 28);
    sustainPedalButton.setBounds (233, rowB.getY() + 4, 24, 24);
    const auto pedal = sustainPedalButton.getBounds();
    sustainPedalLed.setBounds (pedal.getCentreX() - 17, pedal.getBottom() - 1, 15, 15);
    // The groups of this row start at 299, not at 215 as in the row above, to leave room for the
    // sustain pedal controls.
    rowB.removeFromLeft (299);
    splitGroups (rowB, 2);
}

void EnvelopePanel::layoutStageRow (juce::Rectangle<int> bounds, StageRow& row)
{
    const auto x = bounds.getX();
    const auto y = bounds.getY();
    const auto h = bounds.getHeight();
    row.loopLed.setBounds (x + 8, y + h / 2 - 8, juce::jmin (bounds.getWidth(), 16), 16);
    row.titleLabel.setBounds (x + 30, y, 68, h);

    // The smooth-time flag is tested first, then hasLevel, then the offset flag. Only a row with
    // none of the three hides its level slot.
    bool showLevel = true;
    if (row.levelIsSmoothTime)
        row.levelLabel.setText ("SMOOTH", juce::dontSendNotification);
    else if (row.hasLevel)
        row.levelLabel.setText (row.levelIsOffset ? "OFFSET" : "LEVEL", juce::dontSendNotification);
    else if (row.levelIsOffset)
        row.levelLabel.setText ("OFFSET", juce::dontSendNotification);
    else
    {
        row.levelLabel.setText ("LEVEL", juce::dontSendNotification);
        showLevel = false;
    }
    for (auto* widget : std::initializer_list<juce::Component*> { &row.levelLabel, &row.levelKnob, &row.levelSlider,
                                                                  &row.levelValueBox })
        widget->setVisible (showLevel);

    // Time section, curve section and level section; for rows of 466 px and
    // more the time and level sections are equal.
    auto rest = bounds.withTrimmedLeft (106);
    const auto s = rest.getWidth();
    // This 106 is the curve section of 90 with its two gaps of 8, not the left trim above. The
    // level section is planned at 180 px or more and the time section gets at least 120. For s =
    // 600 both get 247; for s = 450 time gets 164 and level 180; for s = 400 time is held at 120
    // and level gets the remaining 174.
    const auto timeWidth = juce::jmin (s, juce::jmax (120, s - 106 - juce::jmax (180, (s - 106) / 2)));
    const auto timeSection = rest.removeFromLeft (timeWidth);
    rest.removeFromLeft (8);
    const auto curveSection = rest.removeFromLeft (juce::jmin (rest.getWidth(), 90));
    rest.removeFromLeft (8);
    const auto levelSection = rest;

    const auto placeSection = [y, h] (juce::Rectangle<int> section, juce::Slider& knob, juce::Label& caption,
                                      juce::Slider& slider, juce::Label& valueBox)
    {
        const auto x0 = section.getX();
        const auto sw = section.getWidth();
        const juce::Rectangle<int> knobBounds (x0 + (juce::jmin (sw, 36) - 32) / 2, y + (h - 32) / 2, 32, 32);
        knob.setBounds (knobBounds);
        // The caption is 36 px wider than the knob and centred on it. In a 40 px row it runs from
        // 35 to 47, so its lower part lies in the space below the row.
        caption.setBounds (knobBounds.getX() - 18, knobBounds.getBottom() - 1, knobBounds.getWidth() + 36, 12);
        const juce::Rectangle<int> box (x0 + sw - 72, y + (h - 23) / 2, 72, 23);
        valueBox.setBounds (box);
        // The slider fills the space from the 36 px knob slot to 5 px before the value box, which
        // is the section's width less 113: 134 px in a section of 247, but only 7 in one of 120.
        slider.setBounds (x0 + 36, knobBounds.getY(), box.getX() - (x0 + 36) - 5, knobBounds.getHeight());
    };
    placeSection (timeSection, row.timeKnob, row.timeLabel, row.timeSlider, row.timeValueBox);
    placeSection (levelSection, row.levelKnob, row.levelLabel, row.levelSlider, row.levelValueBox);

    row.curveDisplay.setBounds (curveSection.getX(), y + 1, curveSection.getWidth(), h - 2);
    if (row.levelIsSmoothTime)
        row.curveDisplay.setVisible (true);
    const auto curve = row.curveDisplay.getBounds();
    // The caption follows its curve display, so the display's visibility has to be settled first.
    row.curveLabel.setVisible (row.curveDisplay.isVisible() && row.curveLabel.getText().isNotEmpty());
    // In a 40 px row the display ends at 39 and the caption covers 40 to 50, just below the row.
    // This is the space that the 10 px after the last row keeps free.
    row.curveLabel.setBounds (curve.getX(), curve.getBottom() + 1, curve.getWidth(), 10);
}

void EnvelopePanel::layoutDynamicsControlGroup (juce::Rectangle<int> bounds, DynamicsControlGroup& group)
{
    const auto x = bounds.getX();
    const auto y = bounds.getY();
    const auto w = bounds.getWidth();
    const auto h = bounds.getHeight();
    const juce::Rectangle<int> knob (x + (juce::jmin (w, 38) - 32) / 2, y + (h - 32) / 2, 32, 32);
    group.knob.setBounds (knob);
    group.titleLabel.setBounds (knob.getX() - 32, knob.getBottom() - 1, knob.getWidth() + 64, 12);
    group.slider.setVisible (group.showSlider);
    if (group.showSlider)
    {
        // The value box is at the right edge and the slider takes what lies between it and the
        // knob: the group's width less 95, so 252 px in a group of 347.
        const juce::Rectangle<int> box (x + w - 52, y + (h - 23) / 2, 52, 23);
        group.valueBox.setBounds (box);
        group.slider.setBounds (x + 38, knob.getY(), box.getX() - (x + 38) - 5, knob.getHeight());
    }
    else
    {
        // Without a slider the value box moves next to the knob, 43 px from the group's left edge,
        // whatever the group's width.
        group.valueBox.setBounds (x + 38 + 5, y + (h - 23) / 2, 52, 23);
        group.slider.setBounds ({});
    }
}
