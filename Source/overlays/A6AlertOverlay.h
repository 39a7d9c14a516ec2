#pragma once

#include "style/A6ButtonLookAndFeels.h"
#include "style/A6Palette.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <vector>

// One button of an alert: its caption and the result it hands on.
struct A6AlertButtonSpec
{
    juce::String text;
    int result = 0;
};

// The program's own modal question or notice: a dark backdrop over the whole
// window with a centred panel holding a coloured title bar, the message and
// rows of buttons. A click (or Escape, result 0) hands one result on, once;
// a second click on the same alert does nothing.
class A6AlertOverlay : public juce::Component
{
public:
    static constexpr int buttonHeight = 36;
    static constexpr int buttonGap = 10;
    static constexpr int rowPitch = buttonHeight + buttonGap;

    A6AlertOverlay (juce::String title, juce::String message, juce::Colour titleBarColour,
                    std::vector<A6AlertButtonSpec> buttons, std::function<void (int)> onResult, bool compact);
    ~A6AlertOverlay() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    bool keyPressed (const juce::KeyPress& key) override;

    // Hands `result` to the result function unless a result was handed on
    // already.
    void deliverResult (int result);
    bool hasDeliveredResult() const noexcept { return resultDelivered; }

    // Width of a button showing `text`: 86 for short captions, the text
    // width + 30 up to 205.
    static int getButtonWidth (const juce::String& text);
    int getPanelHeight (int panelWidth) const;
    // The panel for the overlay's present size.
    juce::Rectangle<int> getPanelBounds() const;
    // How many rows the buttons take in a panel this wide (at least 1).
    int getRowCount (int panelWidth) const;

    const juce::String& getTitle() const noexcept { return title; }
    const juce::String& getMessage() const noexcept { return message; }
    bool isCompact() const noexcept { return compact; }
    int getNumButtons() const noexcept { return (int) buttons.size(); }
    juce::TextButton& getButton (int index) const { return *buttons[(size_t) index]; }

private:
    // Button indices per row for a panel this wide.
    std::vector<std::vector<int>> layOutRows (int panelWidth) const;
    juce::AttributedString getMessageText() const;
    int getPanelWidth() const;

    juce::String title;
    juce::String message;
    juce::Colour titleBarColour;
    std::vector<A6AlertButtonSpec> buttonSpecs;
    std::vector<std::unique_ptr<juce::TextButton>> buttons;
    std::function<void (int)> onResult;
    A6AlertButtonLookAndFeel buttonLookAndFeel;
    bool resultDelivered = false;
    bool compact = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (A6AlertOverlay)
};

// The alert flow of a main window: at most one alert is open; it covers the
// whole window, and the caller's result function runs after the alert has
// been removed, from the message loop, so it may open the next alert. The
// host lives as a member of the window it covers.
class A6AlertHost
{
public:
    explicit A6AlertHost (juce::Component& windowToCover);
    ~A6AlertHost();

    // Opens an alert in place of the open one. An alert that had not handed
    // on a result yet hands on 0 first, so no caller is left waiting for an
    // answer that never comes.
    void show (juce::String title, juce::String message, std::vector<A6AlertButtonSpec> buttonSpecs,
               std::function<void (int)> onResult, bool compact, juce::Colour titleBarColour);

    // A notice with one "OK" button (result 0) and nothing to call back.
    void showInfo (juce::String title, juce::String message, juce::Colour titleBarColour);

    A6AlertOverlay* getOpenAlert() const noexcept { return alertOverlay.get(); }

    // Fits the open alert to the window again after the window was resized.
    void windowResized();

    // The title bar colour for the layout colour preference's item id
    // (clamped to 1..3): the panel blue, the limited red, or black.
    static juce::Colour titleBarColourFor (int layoutColourId, const A6Palette& palette);

private:
    void closeDeliveredAlert (juce::uint32 alertSerial);

    juce::Component& window;
    std::unique_ptr<A6AlertOverlay> alertOverlay;
    juce::uint32 openAlertSerial = 0;
    juce::uint32 lastAlertSerial = 0;

    JUCE_DECLARE_WEAK_REFERENCEABLE (A6AlertHost)
    JUCE_DECLARE_NON_COPYABLE (A6AlertHost)
};
