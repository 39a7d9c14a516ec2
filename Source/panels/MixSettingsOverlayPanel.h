#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>
#include <memory>

// The overlay in which the player views and edits the 16 channels of the
// synth's current Mix: per channel the program it plays, its key range, MIDI
// channel, output, and the USE KEYS and ENABLE switches. It shows eight rows
// at a time (channels 1-8 or 9-16) and a footer with a status line and the
// button that shifts between the two halves.
//
// The overlay never touches MIDI. Its owner (the main window) reads the
// synth's Mix edit buffer, decodes it and hands all 16 channels over with
// setChannelData; a read that fails reaches it as showErrorState. Every edit
// leaves through one of the callbacks below with the absolute channel index
// 0..15, and the owner sends it to the synth at once as a Mix channel edit.
// So nothing malformed may leave: a callback carries only values of its
// stated range, and rows whose data is stale (before the first read, while a
// read is pending, after a failed one) report nothing.
//
// Once after constructing it, the owner gives every row the standard LED
// images (ChannelRow::setLedImages) and its small black key look on both
// switches, sets the accent colour and installs the callbacks.
//
// States of what the rows show:
//   - no data yet: channel numbers only, "WAITING FOR MIX DATA", greyed out;
//   - current (setChannelData): rows filled and editable;
//   - stale (showErrorState, or the owner's pending read): rows keep their
//     last content, greyed out, and ignore edits.
class MixSettingsOverlayPanel : public juce::Component
{
public:
    static constexpr int channelCount = 16;
    static constexpr int rowCount = 8;

    // One Mix channel as the overlay shows it. The owner fills 16 of these
    // from the decoded Mix; values outside their ranges are shown clamped.
    struct ChannelData
    {
        int channelNumber = 1;    // 1-based, shown in the row as it is
        juce::String programText; // the program the channel plays, shown unchanged
        int lowKey = 0;           // lowest key 0..127
        int highKey = 127;        // highest key 0..127
        int midiChannel = 0;      // 0..15
        int output = 0;           // 0 OFF, 1 MAIN, 2 AUX
        bool useKeys = false;
        bool enabled = false;
    };

    // One row: shows one channel and reports its edits with row-local values.
    // The row knows nothing of pages; the overlay adds the page's first
    // channel. Its component name is "channel-" + (row index + 1), and its
    // children's names ("low-key", "midi-channel", "use-keys-led", ...) are
    // the ids under which the layout editor keeps them.
    class ChannelRow : public juce::Component
    {
    public:
        // The row's own layout never gets narrower than this: a narrower row
        // keeps this layout and is clipped on the right.
        static constexpr int minimumLayoutWidth = 758;

        explicit ChannelRow (int rowIndex);
        // Takes the owner's look-and-feel off both switches first.
        ~ChannelRow() override;

        // Called with the new value after a user edit, only while the row's
        // data is current and never while setData runs. A box with no item
        // selected reports nothing.
        std::function<void (int key)> onLowKeyChanged;              // 0..127
        std::function<void (int key)> onHighKeyChanged;             // 0..127
        std::function<void (int midiChannel)> onMidiChannelChanged; // 0..15
        std::function<void (int output)> onOutputChanged;           // 0 OFF, 1 MAIN, 2 AUX
        std::function<void (bool on)> onUseKeysChanged;
        std::function<void (bool on)> onEnableChanged;

        juce::Label channelHeading;
        juce::Label channelNumberBox;
        juce::Label programHeading;
        juce::Label programBox;
        juce::Label lowKeyHeading;
        juce::ComboBox lowKeyBox; // key k is item id k + 1
        juce::Label highKeyHeading;
        juce::ComboBox highKeyBox; // key k is item id k + 1
        juce::Label midiChannelHeading;
        juce::ComboBox midiChannelBox; // "1".."16", ids 1..16
        juce::Label outputHeading;
        juce::ComboBox outputBox; // "OFF", "MAIN", "AUX", ids 1..3
        juce::Label useKeysHeading;
        juce::TextButton useKeysButton; // toggles on click
        juce::ImageComponent useKeysLed;
        juce::Label enableHeading;
        juce::TextButton enableButton; // toggles on click
        juce::ImageComponent enableLed;
        // [0] the lit LED, [1] the unlit LED; null until setLedImages.
        std::array<juce::Image, 2> ledImages;
        // True only while setData runs.
        bool updatingFromCode = false;
        // False while what the row shows is not the synth's current data.
        bool dataAvailable = false;

        // Shows one channel (clamping what is out of range) and makes the row
        // editable. Fires nothing.
        void setData (const ChannelData& data);

        // Enables or greys out the four boxes and two switches, with the
        // active or off palettes on the boxes and the program box.
        void setDataAvailable (bool available);

        // Keeps both images and shows them at once as the switches stand.
        void setLedImages (juce::Image on, juce::Image off);

        // A column heading: bold, centred, in the printed caption colour.
        static void configureHeading (juce::Label& label, const juce::String& text);

        // The 128 key names, "C -1" to "G9", as ids 1..128.
        static void addMidiNotes (juce::ComboBox& box);

        void paint (juce::Graphics& g) override;
        void resized() override;

    private:
        void handleBoxChange (juce::ComboBox& box, int& shownId, const std::function<void (int)>& callback);
        void handleSwitchClick (juce::TextButton& button, juce::ImageComponent& led,
                                const std::function<void (bool)>& callback);
        void showLed (juce::ImageComponent& led, bool lit) const;

        // The item each box shows for the row's data, put back when an edit
        // reaches the row while its data is stale.
        int shownLowKeyId = 1;
        int shownHighKeyId = 128;
        int shownMidiChannelId = 1;
        int shownOutputId = 2;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChannelRow)
    };

    MixSettingsOverlayPanel();
    ~MixSettingsOverlayPanel() override;

    // The CLOSE button was clicked; the owner hides the overlay.
    std::function<void()> onClose;
    // Edits of channel 0..15, with the value ranges of the row callbacks.
    std::function<void (int channel, int key)> onLowKeyChanged;
    std::function<void (int channel, int key)> onHighKeyChanged;
    std::function<void (int channel, int midiChannel)> onMidiChannelChanged;
    std::function<void (int channel, int output)> onOutputChanged;
    std::function<void (int channel, bool on)> onUseKeysChanged;
    std::function<void (int channel, bool on)> onEnableChanged;

    juce::Label titleLabel;
    juce::TextButton closeButton;
    juce::Label statusLabel;
    juce::TextButton channelPageButton; // named "channel-shift"
    std::array<std::unique_ptr<ChannelRow>, rowCount> rows;
    // The last data received, all 16 channels.
    std::array<ChannelData, channelCount> channelData;
    // The first part of the footer's status line; the page range follows it.
    juce::String statusText;
    // The first channel shown: 0 or 8. Any other value counts as 0.
    int channelPageOffset = 0;
    bool hasChannelData = false;
    // False greys out every row. An owner that writes it (while a read is
    // pending) also calls every row's setDataAvailable, then
    // refreshChannelPageText.
    bool dataAvailable = false;
    juce::Colour accentColour { 0xff17457d };

    // Takes all 16 channels of a decoded Mix with the status to show, marks
    // the data current and refreshes the shown page. There is no partial
    // form: a Mix that does not decode whole reaches the overlay only as
    // showErrorState.
    void setChannelData (const std::array<ChannelData, channelCount>& data, const juce::String& status);

    // Marks the data stale: every row keeps what it shows, greyed out, and
    // `message` becomes the status.
    void showErrorState (const juce::String& message);

    // Fills the eight rows from the shown page (channel numbers only before
    // any data), greys them out while the data is stale, then rewrites the
    // footer.
    void applyCurrentChannelPage();

    // Rewrites the status line (statusText, two spaces, "CHANNELS 1–8") and
    // the page button ("SHIFT 9–16"). The owner calls it after writing
    // statusText itself.
    void refreshChannelPageText();

    // The colour of the header band, the frame and both buttons (their on
    // colour is the accent brightened by 0.18). The same colour again changes
    // nothing.
    void setAccentColour (juce::Colour colour);

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    // The page as shown and reported: channelPageOffset when it is 8, else 0,
    // so that a stray value can neither pick a record past the 16 nor report
    // a channel outside 0..15.
    int shownPageOffset() const noexcept;
    // A row callback that reports to `callback` with the row's channel on the
    // shown page.
    template <typename Value>
    std::function<void (Value)> forwardToChannel (const std::function<void (int, Value)>& callback, int row);
    void styleButton (juce::TextButton& button) const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MixSettingsOverlayPanel)
};
