/*
 * Shows eight channel rows at a time from a 16-channel Mix and reports the user's edits to the
 * owner. Data flows inwards through setChannelData, which stores all 16 records and lets
 * applyCurrentChannelPage copy the shown eight into the rows without firing their callbacks. Edits
 * flow outwards: a handler in the row checks that the data is current, then calls a forwarder that
 * adds the page's first channel and hands the value to the owner's callback. Two row flags hold
 * reports back, dataAvailable for stale data and updatingFromCode for changes made while setData
 * runs.
 */
#include "panels/MixSettingsOverlayPanel.h"

#include "data/params/A6KeyNames.h"
#include "panels/SectionPanel.h"
#include "style/A6Palette.h"

namespace
{
constexpr float headingFontHeight = 12.5f;
constexpr juce::uint32 rowFillColour = 0xffc6c9c2;
// Colours are ARGB, so the leading 0x38 is an alpha of 56 out of 255: the outline is see-through
// black that darkens the fill and follows it if the fill changes.
constexpr juce::uint32 rowOutlineColour = 0x38000000;
constexpr juce::uint32 overlayFillColour = 0xfad7d9d2;
// The printed caption colour with some transparency, so the status reads as
// secondary to the rows.
constexpr juce::uint32 statusTextColour = 0xc7161616;
constexpr float accentOnBrightness = 0.18f;
// paint draws the accent band from this height and resized places the title and CLOSE in it, so
// both move together when it changes. CLOSE is 32 high and centred: (50 - 32) / 2 puts it at y 9.
constexpr int headerHeight = 50;

const juce::String waitingForDataText { "WAITING FOR MIX DATA" };
const juce::String initialStatusText { "Open Mix Settings to read the current A6 Mix." };

// The en dash of the page ranges. Built from UTF-8: a plain literal holding it
// would be read as ASCII by juce::String.
const juce::String& enDash()
{
    static const juce::String dash { juce::CharPointer_UTF8 ("\xe2\x80\x93") };
    return dash;
}

// Takes the 0-based first channel and gives the 1-based range of one page: 8 gives 8 + 1 and 8 +
// 8, so "9–16".
juce::String channelRange (int firstChannel)
{
    return juce::String (firstChannel + 1) + enDash() + juce::String (firstChannel + MixSettingsOverlayPanel::rowCount);
}
} // namespace

//==============================================================================
MixSettingsOverlayPanel::ChannelRow::ChannelRow (int rowIndex)
{
    setName ("channel-" + juce::String (rowIndex + 1));
    channelHeading.setName ("channel-label");
    channelNumberBox.setName ("channel-value");
    programHeading.setName ("program-label");
    programBox.setName ("program-value");
    lowKeyHeading.setName ("low-key-label");
    lowKeyBox.setName ("low-key");
    highKeyHeading.setName ("high-key-label");
    highKeyBox.setName ("high-key");
    midiChannelHeading.setName ("midi-channel-label");
    midiChannelBox.setName ("midi-channel");
    outputHeading.setName ("output-label");
    outputBox.setName ("output");
    useKeysHeading.setName ("use-keys-label");
    useKeysButton.setName ("use-keys-button");
    useKeysLed.setName ("use-keys-led");
    enableHeading.setName ("enable-label");
    enableButton.setName ("enable-button");
    enableLed.setName ("enable-led");

    const std::pair<juce::Label*, const char*> headings[] = {
        { &channelHeading, "CHANNEL" },  { &programHeading, "PROGRAM" },     { &lowKeyHeading, "LOW" },
        { &highKeyHeading, "HIGH" },     { &midiChannelHeading, "MIDI CH" }, { &outputHeading, "OUTPUT" },
        { &useKeysHeading, "USE KEYS" }, { &enableHeading, "ENABLE" },
    };
    for (const auto& [heading, text] : headings)
        configureHeading (*heading, text);
    for (const auto& [heading, text] : headings)
        addAndMakeVisible (*heading);

    channelNumberBox.setText (juce::String (rowIndex + 1), juce::dontSendNotification);
    channelNumberBox.setColour (juce::Label::textColourId, juce::Colour (SectionPanelStyle::captionTextColour));
    SectionPanelStyle::setBoldFont (channelNumberBox, 22.0f);
    channelNumberBox.setJustificationType (juce::Justification::centred);
    addAndMakeVisible (channelNumberBox);

    programBox.setText (waitingForDataText, juce::dontSendNotification);
    SectionPanelStyle::setBoldFont (programBox, 14.0f);
    programBox.setJustificationType (juce::Justification::centredLeft);
    programBox.setBorderSize ({ 1, 7, 1, 7 });
    setA6ValueBoxLabelColours (programBox, false);
    addAndMakeVisible (programBox);

    for (auto* box : { &lowKeyBox, &highKeyBox, &midiChannelBox, &outputBox })
    {
        setA6LcdComboBoxColours (*box, false);
        box->setJustificationType (juce::Justification::centred);
        addAndMakeVisible (*box);
    }

    // Ids start at 1 in all four boxes because juce::ComboBox uses 0 for no selection. The id is
    // therefore the value plus one: AUX is value 2 and id 3.
    addMidiNotes (lowKeyBox);
    addMidiNotes (highKeyBox);
    for (int channel = 1; channel <= 16; ++channel)
        midiChannelBox.addItem (juce::String (channel), channel);
    outputBox.addItemList ({ "OFF", "MAIN", "AUX" }, 1);
    // The items must exist by now, as an id without an item selects nothing. The starting ids 1,
    // 128, 1 and 2 stand for the full key range, MIDI channel 1 and MAIN.
    lowKeyBox.setSelectedId (shownLowKeyId, juce::dontSendNotification);
    highKeyBox.setSelectedId (shownHighKeyId, juce::dontSendNotification);
    midiChannelBox.setSelectedId (shownMidiChannelId, juce::dontSendNotification);
    outputBox.setSelectedId (shownOutputId, juce::dontSendNotification);

    for (auto* button : { &useKeysButton, &enableButton })
    {
        button->setButtonText ({});
        // JUCE flips the toggle state before it calls onClick, and handleSwitchClick is written
        // for that order: it reads the new state and, to refuse a click, flips it back.
        button->setClickingTogglesState (true);
        addAndMakeVisible (*button);
    }

    for (auto* led : { &useKeysLed, &enableLed })
    {
        led->setImagePlacement (juce::RectanglePlacement::stretchToFit);
        addAndMakeVisible (*led);
    }

    // Each handler gets its own shown id by reference, so one shared function can both record an
    // accepted item and restore a refused one. The callback is looked up at the moment of the
    // edit, so it may be assigned after the row is built.
    lowKeyBox.onChange = [this] { handleBoxChange (lowKeyBox, shownLowKeyId, onLowKeyChanged); };
    highKeyBox.onChange = [this] { handleBoxChange (highKeyBox, shownHighKeyId, onHighKeyChanged); };
    midiChannelBox.onChange = [this] { handleBoxChange (midiChannelBox, shownMidiChannelId, onMidiChannelChanged); };
    outputBox.onChange = [this] { handleBoxChange (outputBox, shownOutputId, onOutputChanged); };
    useKeysButton.onClick = [this] { handleSwitchClick (useKeysButton, useKeysLed, onUseKeysChanged); };
    enableButton.onClick = [this] { handleSwitchClick (enableButton, enableLed, onEnableChanged); };

    setDataAvailable (false);
}

MixSettingsOverlayPanel::ChannelRow::~ChannelRow()
{
    // The switches' look belongs to the main window, which may outlive or
    // predecease this row; JUCE asserts on a look-and-feel deleted while set.
    useKeysButton.setLookAndFeel (nullptr);
    enableButton.setLookAndFeel (nullptr);
}

void MixSettingsOverlayPanel::ChannelRow::configureHeading (juce::Label& label, const juce::String& text)
{
    SectionPanelStyle::styleCaption (label, text, headingFontHeight);
}

void MixSettingsOverlayPanel::ChannelRow::addMidiNotes (juce::ComboBox& box)
{
    box.addItemList (A6KeyNames::all(), 1);
}

void MixSettingsOverlayPanel::ChannelRow::setData (const ChannelData& data)
{
    // The setters below are silent already. The flag covers a change that reaches a handler all
    // the same while this runs: the handler then brings the row up to date but reports nothing.
    const PanelUpdatingScope updating (updatingFromCode);

    channelNumberBox.setText (juce::String (data.channelNumber), juce::dontSendNotification);
    programBox.setText (data.programText, juce::dontSendNotification);

    // Values are clamped before they become ids, so each id has an item in its box: a low key of
    // 200 becomes 127 and id 128, an output of -1 becomes 0 and id 1, OFF. The ids are kept so
    // that handleBoxChange can put them back once the data is stale.
    shownLowKeyId = juce::jlimit (0, 127, data.lowKey) + 1;
    shownHighKeyId = juce::jlimit (0, 127, data.highKey) + 1;
    shownMidiChannelId = juce::jlimit (0, 15, data.midiChannel) + 1;
    shownOutputId = juce::jlimit (0, 2, data.output) + 1;
    lowKeyBox.setSelectedId (shownLowKeyId, juce::dontSendNotification);
    highKeyBox.setSelectedId (shownHighKeyId, juce::dontSendNotification);
    midiChannelBox.setSelectedId (shownMidiChannelId, juce::dontSendNotification);
    outputBox.setSelectedId (shownOutputId, juce::dontSendNotification);

    useKeysButton.setToggleState (data.useKeys, juce::dontSendNotification);
    enableButton.setToggleState (data.enabled, juce::dontSendNotification);
    // The LEDs are plain images that do not follow their buttons, so a toggle state set silently
    // needs its own showLed.
    showLed (useKeysLed, data.useKeys);
    showLed (enableLed, data.enabled);

    setDataAvailable (true);
}

// Changes only whether the row accepts edits and how it looks. Texts, selections, toggle states
// and LEDs stay, which is how a stale row goes on showing its last data.
void MixSettingsOverlayPanel::ChannelRow::setDataAvailable (bool available)
{
    dataAvailable = available;
    for (auto* box : { &lowKeyBox, &highKeyBox, &midiChannelBox, &outputBox })
    {
        box->setEnabled (available);
        setA6LcdComboBoxColours (*box, available);
    }
    useKeysButton.setEnabled (available);
    enableButton.setEnabled (available);
    setA6ValueBoxLabelColours (programBox, available);
}

void MixSettingsOverlayPanel::ChannelRow::setLedImages (juce::Image on, juce::Image off)
{
    ledImages = { std::move (on), std::move (off) };
    // The images may arrive after the switches have been set, so each LED is redrawn from its
    // button's present state. Without this it would keep its old picture until the next setData or
    // click.
    for (auto [button, led] : { std::pair (&useKeysButton, &useKeysLed), std::pair (&enableButton, &enableLed) })
    {
        const auto lit = button->getToggleState();
        button->setToggleState (lit, juce::dontSendNotification);
        showLed (*led, lit);
    }
}

void MixSettingsOverlayPanel::ChannelRow::showLed (juce::ImageComponent& led, bool lit) const
{
    led.setImage (ledImages[lit ? 0 : 1]);
}

// The order of the tests matters. A change during setData is recorded and goes no further, a
// change on a stale row is undone, and only then is a missing selection dropped. What is left is
// an edit on current data: picking id 61 in the low key box stores 61 and reports key 60.
void MixSettingsOverlayPanel::ChannelRow::handleBoxChange (juce::ComboBox& box, int& shownId,
                                                           const std::function<void (int)>& callback)
{
    const auto id = box.getSelectedId();
    if (updatingFromCode)
    {
        if (id >= 1)
            shownId = id;
        return;
    }
    // A stale row shows the last data it had; an edit that reaches it (by
    // code or keyboard: the box itself is disabled) would send a change to a
    // channel whose real value is unknown, so the row puts its item back.
    if (! dataAvailable)
    {
        // Silent, or the restored item would come back into this handler as one more change.
        box.setSelectedId (shownId, juce::dontSendNotification);
        return;
    }
    // No item selected: there is no value to send.
    if (id < 1)
        return;
    // Stored before the callback runs, so that if the owner answers with setData from inside it,
    // the id set there is not overwritten by this older one.
    shownId = id;
    if (callback)
        callback (id - 1);
}

void MixSettingsOverlayPanel::ChannelRow::handleSwitchClick (juce::TextButton& button, juce::ImageComponent& led,
                                                             const std::function<void (bool)>& callback)
{
    // The click has already toggled the button.
    const auto on = button.getToggleState();
    // Refusing a click means flipping the button back to where it stood. The LED needs nothing,
    // since it has not been touched yet: an unlit switch clicked on a stale row goes on and off
    // again while its LED stays dark.
    if (! updatingFromCode && ! dataAvailable)
    {
        button.setToggleState (! on, juce::dontSendNotification);
        return;
    }
    button.setToggleState (on, juce::dontSendNotification);
    showLed (led, on);
    if (! updatingFromCode && callback)
        callback (on);
}

void MixSettingsOverlayPanel::ChannelRow::paint (juce::Graphics& g)
{
    // Half a pixel in on each side puts the one-pixel outline on whole pixels, so it is drawn
    // sharp and none of it is cut off at the row's edge.
    const auto area = getLocalBounds().toFloat().reduced (0.5f);
    g.setColour (juce::Colour (rowFillColour));
    g.fillRoundedRectangle (area, 5.0f);
    g.setColour (juce::Colour (rowOutlineColour));
    g.drawRoundedRectangle (area, 5.0f, 1.0f);
}

void MixSettingsOverlayPanel::ChannelRow::resized()
{
    // The columns right of the program hang from the right edge; the program
    // column takes what they leave.
    const auto w = juce::jmax (getWidth(), minimumLayoutWidth);
    constexpr int headingY = 3, headingHeight = 18, boxY = 24, boxHeight = 32;

    channelHeading.setBounds (8, headingY, 57, headingHeight);
    channelNumberBox.setBounds (8, boxY, 57, boxHeight);
    programHeading.setBounds (75, headingY, w - 598, headingHeight);
    programBox.setBounds (75, boxY, w - 598, boxHeight);

    // The first number is the distance from the row's right edge to the column's left edge, the
    // second the column's width. OUTPUT starts 234 from the right and is 80 wide, so it ends at
    // 154, six pixels before the USE KEYS heading at 148.
    const std::tuple<juce::Label*, juce::ComboBox*, int, int> columns[] = {
        { &lowKeyHeading, &lowKeyBox, 513, 87 },
        { &highKeyHeading, &highKeyBox, 415, 87 },
        { &midiChannelHeading, &midiChannelBox, 317, 72 },
        { &outputHeading, &outputBox, 234, 80 },
    };
    for (const auto& [heading, box, fromRight, width] : columns)
    {
        heading->setBounds (w - fromRight, headingY, width, headingHeight);
        box->setBounds (w - fromRight, boxY, width, boxHeight);
    }

    useKeysHeading.setBounds (w - 148, headingY, 60, headingHeight);
    useKeysButton.setBounds (w - 130, 27, 24, 24);
    useKeysLed.setBounds (w - 104, 35, 16, 16);
    enableHeading.setBounds (w - 83, headingY, 60, headingHeight);
    enableButton.setBounds (w - 65, 27, 24, 24);
    enableLed.setBounds (w - 39, 35, 16, 16);
}

//==============================================================================
template <typename Value>
std::function<void (Value)> MixSettingsOverlayPanel::forwardToChannel (const std::function<void (int, Value)>& callback,
                                                                       int row)
{
    // The callback is captured by reference because the owner assigns the panel's callbacks after
    // the constructor has run; a copy taken now would stay empty. The panel owns both the callback
    // and the row that keeps this lambda. The page is read at the time of the edit, so row index 3
    // reports channel index 3 on the first page and 8 + 3 = 11 on the second.
    return [this, &callback, row] (Value value)
    {
        if (callback)
            callback (shownPageOffset() + row, value);
    };
}

MixSettingsOverlayPanel::MixSettingsOverlayPanel()
{
    addAndMakeVisible (titleLabel);
    titleLabel.setText ("MIX SETTINGS", juce::dontSendNotification);
    titleLabel.setColour (juce::Label::textColourId, juce::Colours::white);
    SectionPanelStyle::setBoldFont (titleLabel, 22.0f);
    titleLabel.setJustificationType (juce::Justification::centredLeft);

    addAndMakeVisible (closeButton);
    closeButton.setButtonText ("CLOSE");
    styleButton (closeButton);
    closeButton.onClick = [this]
    {
        if (onClose)
            onClose();
    };

    addAndMakeVisible (channelPageButton);
    channelPageButton.setName ("channel-shift");
    styleButton (channelPageButton);
    channelPageButton.onClick = [this]
    {
        // Toggles from the shown offset, not the stored one: a stray value such as 3 shows as page
        // 0, so one click takes it to 8 just as it does from 0.
        channelPageOffset = shownPageOffset() == 0 ? rowCount : 0;
        applyCurrentChannelPage();
    };

    // Without this all 16 records would start with the default number 1.
    for (int channel = 0; channel < channelCount; ++channel)
        channelData[(size_t) channel].channelNumber = channel + 1;

    for (int r = 0; r < rowCount; ++r)
    {
        auto row = std::make_unique<ChannelRow> (r);
        // Each row reports with its own index; the shown page turns that into
        // the channel, so one row reports channel 2 on page one and 10 on two.
        row->onLowKeyChanged = forwardToChannel (onLowKeyChanged, r);
        row->onHighKeyChanged = forwardToChannel (onHighKeyChanged, r);
        row->onMidiChannelChanged = forwardToChannel (onMidiChannelChanged, r);
        row->onOutputChanged = forwardToChannel (onOutputChanged, r);
        row->onUseKeysChanged = forwardToChannel (onUseKeysChanged, r);
        row->onEnableChanged = forwardToChannel (onEnableChanged, r);
        addAndMakeVisible (*row);
        rows[(size_t) r] = std::move (row);
    }

    addAndMakeVisible (statusLabel);
    statusLabel.setColour (juce::Label::textColourId, juce::Colour (statusTextColour));
    statusLabel.setFont (juce::Font (13.5f, juce::Font::plain));
    statusLabel.setJustificationType (juce::Justification::centredLeft);

    statusText = initialStatusText;
    // Comes after the rows and statusText are in place, as it dereferences all eight row pointers
    // and writes the first footer text.
    applyCurrentChannelPage();

    // The overlay takes clicks itself as well as through its children, so a click between the rows
    // ends here and does not reach a component behind it.
    setInterceptsMouseClicks (true, true);
}

MixSettingsOverlayPanel::~MixSettingsOverlayPanel() = default;

int MixSettingsOverlayPanel::shownPageOffset() const noexcept
{
    return channelPageOffset == rowCount ? rowCount : 0;
}

void MixSettingsOverlayPanel::styleButton (juce::TextButton& button) const
{
    // A button keeps its own copy of these colours, so a new accent shows on it only once this has
    // run again.
    button.setColour (juce::TextButton::buttonColourId, accentColour);
    button.setColour (juce::TextButton::buttonOnColourId, accentColour.brighter (accentOnBrightness));
    button.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
    button.setColour (juce::TextButton::textColourOnId, juce::Colours::white);
}

void MixSettingsOverlayPanel::setChannelData (const std::array<ChannelData, channelCount>& data,
                                              const juce::String& status)
{
    // The records and both flags are in place before the page is applied, because
    // applyCurrentChannelPage picks its branch by hasChannelData and enables the rows by
    // dataAvailable.
    channelData = data;
    hasChannelData = true;
    dataAvailable = true;
    statusText = status;
    applyCurrentChannelPage();
}

void MixSettingsOverlayPanel::showErrorState (const juce::String& message)
{
    // hasChannelData stays as it is, so after a failed read a page shift still shows the other
    // eight channels' last records, greyed out.
    dataAvailable = false;
    for (auto& row : rows)
        row->setDataAvailable (false);
    statusText = message;
    refreshChannelPageText();
}

void MixSettingsOverlayPanel::applyCurrentChannelPage()
{
    const auto first = shownPageOffset();
    for (int r = 0; r < rowCount; ++r)
    {
        auto& row = *rows[(size_t) r];
        const auto channel = first + r;
        // hasChannelData decides here, not dataAvailable: stale records are still worth showing,
        // while the default records before the first read would look like real settings.
        if (hasChannelData)
            row.setData (channelData[(size_t) channel]);
        else
            row.channelNumberBox.setText (juce::String (channel + 1), juce::dontSendNotification);
        // setData makes a row editable; stale data greys it out again.
        row.setDataAvailable (dataAvailable);
    }
    refreshChannelPageText();
}

void MixSettingsOverlayPanel::refreshChannelPageText()
{
    const auto first = shownPageOffset();
    // A status of "READY" on the second page reads "READY  CHANNELS 9–16". The button names the
    // page a click leads to, so it then says "SHIFT 1–8".
    statusLabel.setText (statusText + "  CHANNELS " + channelRange (first), juce::dontSendNotification);
    channelPageButton.setButtonText ("SHIFT " + channelRange (first == 0 ? rowCount : 0));
}

void MixSettingsOverlayPanel::setAccentColour (juce::Colour colour)
{
    if (colour == accentColour)
        return;
    accentColour = colour;
    styleButton (closeButton);
    styleButton (channelPageButton);
    repaint();
}

void MixSettingsOverlayPanel::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();
    // The inset of 1 is half of the 2-pixel frame line, which keeps the whole stroke inside the
    // component. jmax keeps the sizes from going negative while the overlay is smaller than 2
    // pixels, as it is before its first layout.
    const juce::Rectangle<float> frame (1.0f, 1.0f, juce::jmax (0.0f, w - 2.0f), juce::jmax (0.0f, h - 2.0f));

    g.setColour (juce::Colour (overlayFillColour));
    g.fillRoundedRectangle (frame, 6.0f);
    g.setColour (accentColour);
    g.drawRoundedRectangle (frame, 6.0f, 2.0f);
    g.fillRoundedRectangle (
        { 1.0f, 1.0f, juce::jmax (0.0f, w - 2.0f), juce::jmax (0.0f, juce::jmin (h, (float) headerHeight) - 2.0f) },
        6.0f);
}

void MixSettingsOverlayPanel::resized()
{
    auto area = getLocalBounds();

    const auto header = area.removeFromTop (headerHeight);
    const auto headerHeightShown = header.getHeight();
    auto strip = header.withTrimmedLeft (44).withTrimmedRight (44);
    titleLabel.setBounds (strip.removeFromLeft (240));
    const auto closeStrip = strip.removeFromRight (86);
    closeButton.setBounds (closeStrip.getX() + (closeStrip.getWidth() - 86) / 2, (headerHeightShown - 32) / 2, 86, 32);

    // The rows with their gaps take 8 * 60 + 7 * 6 + 8 = 530 pixels and the footer 26. With the
    // header's 50 and the margins of 18 above and below, the full layout needs a height of 642. In
    // a lower overlay removeFromTop hands out only what is left, so the lowest parts shrink and do
    // not overlap. The side margins of 22 mean that rows reach their minimum of 758 at an overlay
    // width of 802.
    auto body = area.reduced (22, 18);
    for (int r = 0; r < rowCount; ++r)
    {
        rows[(size_t) r]->setBounds (body.removeFromTop (60));
        body.removeFromTop (r + 1 < rowCount ? 6 : 8);
    }

    auto footer = body.removeFromTop (26);
    // The button and a gap of 10 are taken first and the status gets the rest, so in a narrow
    // overlay it is the status that gives way.
    channelPageButton.setBounds (footer.removeFromRight (128));
    footer.removeFromRight (10);
    statusLabel.setBounds (footer);
}
