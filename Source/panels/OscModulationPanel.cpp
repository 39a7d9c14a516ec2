/*
 * Runs the five modulation amounts and their shared source menu. The amounts() table ties each
 * knob to its value box, caption and callback, and set-up, handlers and layout all loop over it,
 * so its order decides both child order and screen order. A user edit goes from the knob to its
 * box and then, unless updatingFromCode is set, to the callback. The source menu works in item
 * ids, which two static functions translate to and from stored raw values.
 */
#include "panels/OscModulationPanel.h"

#include "data/params/A6NearestValue.h"
#include "data/params/A6SourceSelectors.h"
#include "data/params/A6ValueCurves.h"
#include "panels/SectionPanel.h"
#include "style/A6Palette.h"

namespace
{
constexpr float oscModulationCaptionFontHeight = 11.5f;
constexpr float sourceCaptionFontHeight = 11.0f;
constexpr float oscModulationValueBoxFontHeight = 16.0f;

// Both name tables are matched to amounts() by index, so all three must keep the same order.
constexpr const char* captions[] = { "OSC 1 LIN FM", "OSC 1 EXP FM", "OSC 1 PWM", "OSC 2 EXP FM", "OSC 2 PWM" };
constexpr const char* componentNames[] = { "OSC 1 Linear FM", "OSC 1 Exponential FM", "OSC 1 PWM",
                                           "OSC 2 Exponential FM", "OSC 2 PWM" };
} // namespace

int OscModulationPanel::sourceRawForItemId (int itemId)
{
    const auto& raws = A6SourceSelectors::nzextSourceRaws;
    // Item ids start at 1 and the table at 0. Id 0, a combo box's "nothing selected", gives index
    // -1 and is clamped to 0, so the lookup cannot leave the table.
    const auto index = juce::jlimit (0, static_cast<int> (raws.size()) - 1, itemId - 1);
    return raws[static_cast<size_t> (index)];
}

int OscModulationPanel::sourceItemIdForRaw (int raw)
{
    return a6NearestValueIndex (A6SourceSelectors::nzextSourceRaws, raw) + 1;
}

juce::String OscModulationPanel::wholeNumberText (double value)
{
    return juce::String (A6ValueCurveMath::roundToIntHalfAwayFromZero (value));
}

OscModulationPanel::OscModulationPanel()
{
    sourceComboBox.setName ("Source Dropdown");
    sourceLabel.setName ("Source Label");
    for (size_t i = 0; i < 5; ++i)
    {
        const juce::String name (componentNames[i]);
        // A copy of the row still refers to the panel's own widgets, because its fields are
        // references.
        auto amount = amounts()[i];
        amount.knob.setName (name + " Knob");
        amount.valueBox.setName (name + " Value Box");
        amount.caption.setName (name + " Label");
    }

    addAndMakeVisible (sourceComboBox);
    for (int id = 1; id <= 4; ++id)
        sourceComboBox.addItem (A6SourceSelectors::nzextSourceMenuTexts[static_cast<size_t> (id - 1)], id);
    sourceComboBox.setSelectedId (1, juce::dontSendNotification);
    setA6LcdComboBoxColours (sourceComboBox, true);
    sourceComboBox.onChange = [this]
    {
        if (! updatingFromCode && onSourceChanged)
            onSourceChanged (sourceRawForItemId (sourceComboBox.getSelectedId()));
    };

    // Knobs, value boxes and captions are added in separate loops so that the children are grouped
    // by kind. Merging the loops would change the child order that the layout ids count.
    for (auto& amount : amounts())
    {
        addAndMakeVisible (amount.knob);
        SectionPanelStyle::configureSlider (amount.knob, juce::Slider::RotaryHorizontalVerticalDrag, 0.0, 100.0, 1.0);
    }
    for (auto& amount : amounts())
    {
        addAndMakeVisible (amount.valueBox);
        SectionPanelStyle::styleValueBox (amount.valueBox, oscModulationValueBoxFontHeight);
    }
    for (size_t i = 0; i < 5; ++i)
        configureLabel (amounts()[i].caption, captions[i]);
    configureLabel (sourceLabel, "SOURCE");
    // configureLabel has just applied the 11.5 caption height; this must come after it to bring
    // the source caption to 11.
    SectionPanelStyle::setBoldFont (sourceLabel, sourceCaptionFontHeight);

    for (size_t i = 0; i < 5; ++i)
        amounts()[i].knob.configureCustomRange (captions[i], nullptr);

    // The handler captures its row by value: the table is a temporary that is gone after the loop,
    // while the references in the copy stay valid as long as the panel.
    for (auto& amount : amounts())
    {
        // The box follows the knob even while the owner rewrites it; only the
        // report is muted.
        amount.knob.onValueChange = [this, amount]
        {
            amount.valueBox.setText (wholeNumberText (amount.knob.getValue()), juce::dontSendNotification);
            if (! updatingFromCode && amount.callback)
                amount.callback (amount.knob.getValue());
        };
    }

    // No handler has run yet, so the boxes get their first text here.
    for (auto& amount : amounts())
        amount.valueBox.setText (wholeNumberText (amount.knob.getValue()), juce::dontSendNotification);
}

OscModulationPanel::~OscModulationPanel() = default;

std::array<OscModulationPanel::Amount, 5> OscModulationPanel::amounts()
{
    return { {
        { osc1LinearFmKnob, osc1LinearFmValueBox, osc1LinearFmLabel, onOsc1LinearFmChanged },
        { osc1ExponentialFmKnob, osc1ExponentialFmValueBox, osc1ExponentialFmLabel, onOsc1ExponentialFmChanged },
        { osc1PwmKnob, osc1PwmValueBox, osc1PwmLabel, onOsc1PwmChanged },
        { osc2ExponentialFmKnob, osc2ExponentialFmValueBox, osc2ExponentialFmLabel, onOsc2ExponentialFmChanged },
        { osc2PwmKnob, osc2PwmValueBox, osc2PwmLabel, onOsc2PwmChanged },
    } };
}

void OscModulationPanel::configureLabel (juce::Label& label, const juce::String& text)
{
    SectionPanelStyle::addCaption (*this, label, text, oscModulationCaptionFontHeight);
}

void OscModulationPanel::resized()
{
    // At height 30 the row is 30 high and raise is 6, which puts the knobs at y = -4 and the
    // captions at y = 35. From height 42 up, raise is 0.
    const auto rowHeight = juce::jmin (getHeight(), 42);
    // A panel lower than a knob raises the row by half the shortfall.
    const auto raise = (42 - rowHeight) / 2;
    auto area = getLocalBounds();

    const auto sourceColumn = area.removeFromLeft (150);
    sourceComboBox.setBounds (0, 14, sourceColumn.getWidth(), 28);
    sourceLabel.setBounds (0, 44, sourceColumn.getWidth(), 18);

    area.removeFromLeft (18);
    // Four gaps of 10 are taken off first: at panel width 700, 532 pixels remain and each cell
    // gets 492 / 5 = 98, the remainder staying unused at the right.
    const auto cellWidth = juce::jmax (0, (area.getWidth() - 40) / 5);
    auto cells = amounts();
    for (size_t i = 0; i < cells.size(); ++i)
    {
        const auto cell = area.removeFromLeft (cellWidth);
        if (i + 1 < cells.size())
            area.removeFromLeft (10);
        const auto x = cell.getX(), c = cell.getWidth();
        // Knob, gap and box form a block of 42 + 4 + 46 = 92 pixels centred in the cell. In a
        // narrower cell the block sticks out on both sides, and below a cell width of 82
        // neighbouring blocks overlap.
        const auto block = x + (c - 92) / 2;
        cells[i].knob.setBounds (block, 2 - raise, 42, 42);
        cells[i].valueBox.setBounds (block + 46, 14 - raise, 46, 24);
        cells[i].caption.setBounds (x + c / 2 - 46, rowHeight + 5, 92, 18);
        // The source caption was added last, so this moves the five captions past it. Repeating it
        // on later resizes gives the same order; false leaves the keyboard focus alone.
        cells[i].caption.toFront (false);
    }
}
