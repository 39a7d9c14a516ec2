#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// The modal progress card of a long transfer with the synth: darkens the whole
// window and shows a title, a bar and a status line, with an optional CANCEL
// button that Escape also presses. Owners show, update and hide it; the
// members are open because several owners write the title and progress
// directly and then repaint.
class SyncProgressOverlay : public juce::Component
{
public:
    static constexpr int cardWidth = 430;
    static constexpr int cardHeight = 212;
    static constexpr int barWidth = 382;

    SyncProgressOverlay();
    ~SyncProgressOverlay() override;

    // Blank titles read "A6 Progress".
    void setTitle (juce::String title);
    // `fraction` is clamped to 0..1; a value that is not a number counts as 0.
    void setProgress (double fraction, const juce::String& status);

    // Disables the button (so a second press does nothing) and calls
    // `onCancel`, only while the button is shown and enabled.
    void cancel();

    // The card's top-left corner for the overlay's present size; a window
    // smaller than the card puts it at negative coordinates (clipped, not
    // shrunk).
    juce::Point<int> getCardPosition() const;
    // Pixels of the bar that `progress` fills.
    float getFilledBarWidth() const;

    void paint (juce::Graphics& g) override;
    void resized() override;
    bool keyPressed (const juce::KeyPress& key) override;

    juce::TextButton cancelButton { "CANCEL" };
    juce::String progressTitle { "Syncing A6" };
    double progress = 0.0;
    juce::String statusText { "Starting sync..." };
    std::function<void()> onCancel;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SyncProgressOverlay)
};
