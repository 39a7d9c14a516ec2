/*
 * Drives a preset overlay through its buttons, name field, key handler and mouse handler, and
 * checks what it shows and what it reports. The fixture hands the overlay five callbacks that do
 * nothing but record, so a test reads the lists and counters to learn what the overlay asked of
 * its owner. Handlers are called directly, so no message loop has to run between an action and its
 * check. Since nothing answers the callbacks, the overlay's own state after a request can be
 * checked as well.
 */
#include "overlays/EffectsUserPresetOverlay.h"

#include <gtest/gtest.h>

#include <vector>

namespace EffectsUserPresetOverlayTestFile
{
// GoogleTest builds a new fixture for each test, so the records start empty and no test sees
// presets set by another.
struct PresetOverlay : ::testing::Test
{
    // The records stand before the overlay because its callbacks write to them through this.
    // Members are destroyed in reverse order, so they outlive the overlay.
    std::vector<int> loads, deletes;
    std::vector<juce::String> saves;
    int beginSaves = 0, closes = 0;
    EffectsUserPresetOverlay overlay { "PORTAMENTO",
                                       juce::Colour (0xff17457d),
                                       [this] (int i) { loads.push_back (i); },
                                       [this] { ++beginSaves; },
                                       [this] (int i) { deletes.push_back (i); },
                                       [this] (juce::String name) { saves.push_back (name); },
                                       [this] { ++closes; } };

    PresetOverlay() { overlay.setBounds (0, 0, 1280, 1024); }

    static juce::KeyPress escape (juce::ModifierKeys mods = {})
    {
        return juce::KeyPress (juce::KeyPress::escapeKey, mods, 0);
    }

    // Calls mouseDown() with a single left click. The overlay is both the event component and the
    // originator, so x and y are in its own coordinates, the ones getPanelBounds() uses.
    void pressAt (int x, int y)
    {
        const juce::Point<float> at ((float) x, (float) y);
        const auto now = juce::Time::getCurrentTime();
        overlay.mouseDown ({ juce::Desktop::getInstance().getMainMouseSource(), at, juce::ModifierKeys::leftButtonModifier,
                             juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                             juce::MouseInputSource::defaultRotation, juce::MouseInputSource::defaultTiltX,
                             juce::MouseInputSource::defaultTiltY, &overlay, &overlay, now, at, now, 1, false });
    }

    void typeName (const juce::String& text)
    {
        // The editor reports a change on the next message; here at once.
        overlay.nameField.setText (text, false);
        // setText() was told not to notify, so without this call the overlay would not learn of
        // the new text.
        overlay.nameField.onTextChange();
    }
};
} // namespace EffectsUserPresetOverlayTestFile

using namespace EffectsUserPresetOverlayTestFile;

TEST_F (PresetOverlay, AnEmptyListOffersOnlySave)
{
    EXPECT_EQ (overlay.presetList.getText(), "");
    EXPECT_EQ (overlay.presetList.getTextWhenNothingSelected(), "NO USER PRESETS");
    EXPECT_FALSE (overlay.loadButton.isEnabled());
    EXPECT_FALSE (overlay.deleteButton.isEnabled());
    EXPECT_TRUE (overlay.saveButton.isEnabled());
    EXPECT_EQ (overlay.closeButton.getTooltip(), "CLOSE PORTAMENTO USER PRESETS");
    EXPECT_EQ (overlay.getHeaderText(), "PORTAMENTO USER PRESETS");
}

TEST_F (PresetOverlay, SelectsTheGivenPositionElseTheFirstAndReportsPositions)
{
    // Positions count from 0. With three names, 7 and -1 lie outside the list and fall back to 0,
    // while 2 is taken as given.
    const struct
    {
        int selected;
        int expected;
    } cases[] = { { 7, 0 }, { -1, 0 }, { 2, 2 } };
    for (const auto& c : cases)
    {
        overlay.setPresetNames ({ "ONE", "TWO", "THREE" }, c.selected);
        EXPECT_EQ (overlay.getSelectedPosition(), c.expected) << c.selected;
    }

    // A blank name is left out but keeps its position: loads and deletes
    // report the preset's place in the list, not the item's.
    overlay.setPresetNames ({ "ONE", "", "THREE" }, 2);
    // ONE and THREE become items. THREE is then the second item but still position 2, and 2 is
    // what both callbacks must receive.
    EXPECT_EQ (overlay.presetList.getNumItems(), 2);
    overlay.loadButton.onClick();
    overlay.deleteButton.onClick();
    EXPECT_EQ (loads, std::vector<int> { 2 });
    EXPECT_EQ (deletes, std::vector<int> { 2 });

    // Position 1 lies inside the list but is blank, so the fallback to the first preset does not
    // apply: nothing is selected.
    overlay.setPresetNames ({ "ONE", "", "THREE" }, 1);
    EXPECT_EQ (overlay.getSelectedPosition(), -1);
    EXPECT_FALSE (overlay.loadButton.isEnabled());
}

TEST_F (PresetOverlay, NameEntryTrimsAndRefusesBlankNames)
{
    overlay.setPresetNames ({ "ONE", "TWO" }, 1);
    const auto listPanel = overlay.getPanelBounds();
    // Centred in 1280 x 1024: (1280 - 440) / 2 = 420 and (1024 - 218) / 2 = 403.
    EXPECT_EQ (listPanel, juce::Rectangle<int> (420, 403, 440, 218));
    EXPECT_EQ (overlay.loadButton.getBounds(), juce::Rectangle<int> (477, 535, 102, 36));

    overlay.saveButton.onClick();
    EXPECT_EQ (beginSaves, 1);
    EXPECT_TRUE (overlay.isInNameEntryMode());
    // Name entry is 12 taller and stays centred, so the top moves up by 6: (1024 - 230) / 2 = 397.
    EXPECT_EQ (overlay.getPanelBounds(), juce::Rectangle<int> (420, 397, 440, 230));
    EXPECT_EQ (overlay.getHeaderText(), "SAVE PORTAMENTO USER PRESET");
    EXPECT_TRUE (overlay.nameField.isVisible());
    EXPECT_FALSE (overlay.presetList.isVisible());
    EXPECT_EQ (overlay.nameField.getBounds(), juce::Rectangle<int> (448, 499, 384, 38));

    // Four spaces trim to nothing. Return does not pass through the disabled button, so it has to
    // refuse the name by itself.
    typeName ("    ");
    EXPECT_FALSE (overlay.confirmSaveButton.isEnabled());
    overlay.nameField.onReturnKey(); // Return, which the editor reports on the next message
    EXPECT_TRUE (saves.empty());

    typeName ("  ABCDEFGHIJKLMNOPQRSTUVWX  ");
    EXPECT_TRUE (overlay.confirmSaveButton.isEnabled());
    overlay.nameField.onReturnKey(); // Return, which the editor reports on the next message
    // ASSERT ends the test here if nothing was saved, because saves[0] would read from an empty
    // vector.
    ASSERT_EQ (saves.size(), 1u);
    EXPECT_EQ (saves[0], "ABCDEFGHIJKLMNOPQRSTUVWX");
    // The owner ends name entry; the overlay waits for it.
    EXPECT_TRUE (overlay.isInNameEntryMode());

    // CANCEL returns to the list with the earlier selection; a new name
    // entry starts from an empty field.
    overlay.cancelButton.onClick();
    EXPECT_FALSE (overlay.isInNameEntryMode());
    EXPECT_EQ (overlay.getPanelBounds().getHeight(), 218);
    EXPECT_EQ (overlay.getSelectedPosition(), 1);
    overlay.saveButton.onClick();
    EXPECT_TRUE (overlay.nameField.isEmpty());
}

TEST_F (PresetOverlay, EscapeLeavesNameEntryThenCloses)
{
    overlay.setPresetNames ({ "ONE", "TWO" }, 1);
    overlay.saveButton.onClick();

    // With Shift held, Escape is not handled: the result is false and the mode stays.
    EXPECT_FALSE (overlay.keyPressed (escape (juce::ModifierKeys::shiftModifier)));
    EXPECT_TRUE (overlay.isInNameEntryMode());
    EXPECT_TRUE (overlay.keyPressed (escape()));
    EXPECT_FALSE (overlay.isInNameEntryMode());
    EXPECT_EQ (overlay.getSelectedPosition(), 1);
    EXPECT_EQ (closes, 0);
    EXPECT_TRUE (overlay.keyPressed (escape()));
    EXPECT_EQ (closes, 1);
    EXPECT_FALSE (overlay.keyPressed (juce::KeyPress ('a')));
}

TEST_F (PresetOverlay, OnlyAPressOutsideThePanelCloses)
{
    const auto panel = overlay.getPanelBounds();
    pressAt (panel.getX() + 5, panel.getBottom() - 5);
    EXPECT_EQ (closes, 0);
    // One pixel left of the panel already counts as outside. Both outside presses are reported,
    // which makes 2.
    pressAt (panel.getX() - 1, panel.getY());
    pressAt (10, 10);
    EXPECT_EQ (closes, 2);
}

TEST_F (PresetOverlay, TheAccentColoursTheTitleBar)
{
    // The snapshot has scale 1.0 and covers the whole overlay, so component coordinates serve as
    // pixel coordinates.
    const auto titleBarPixel = [this]
    {
        const auto image = overlay.createComponentSnapshot (overlay.getLocalBounds(), true, 1.0f);
        const auto panel = overlay.getPanelBounds();
        return image.getPixelAt (panel.getX() + 385, panel.getY() + 28);
    };
    EXPECT_EQ (titleBarPixel(), juce::Colour (0xff17457d));
    overlay.setAccentColour (juce::Colour (0xffb01010));
    EXPECT_EQ (titleBarPixel(), juce::Colour (0xffb01010));
    EXPECT_EQ (overlay.nameField.findColour (juce::TextEditor::focusedOutlineColourId), juce::Colour (0xffb01010));
}
