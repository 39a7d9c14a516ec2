#include "MainComponentTestAccess.h"
#include "MainWindowFixture.h"
#include "data/util/A6LogText.h"

namespace
{
using Access = MainComponentTestAccess;

juce::String lines (int count, int length)
{
    return juce::String::repeatedString (juce::String::repeatedString ("x", length - 1) + "\n", count);
}

struct LogPaneTest : MainWindowFixture
{
};
} // namespace

TEST_F (LogPaneTest, TheLogIsBoundedAtItsThreshold)
{
    auto& w = build();
    auto& pane = Access::logPane (w);
    // Wide enough that no line wraps: laying out 50,000 characters of wrapped
    // text is slow in a sanitized Debug build and proves nothing here.
    pane.setBounds (0, 0, 4000, 600);

    Access::appendLogUnchecked (w, lines (499, 100));
    Access::appendLogUnchecked (w, lines (1, 100));
    EXPECT_EQ (pane.getText().length(), 50000);
    EXPECT_EQ (Access::logCharacterCount (w), 50000);

    Access::appendLogUnchecked (w, "y");
    const auto text = pane.getText();
    EXPECT_TRUE (text.startsWith ("[older diagnostic log discarded]\nxxx"));
    EXPECT_TRUE (text.endsWith ("x\ny"));
    EXPECT_EQ (Access::logCharacterCount (w), text.length());
    EXPECT_EQ (text.length(), 33 + 31901);

    // An empty text adds nothing.
    Access::appendLogUnchecked (w, juce::String());
    EXPECT_EQ (pane.getText(), text);
}

TEST_F (LogPaneTest, AnOverestimatedCountIsOnlyResynchronised)
{
    auto& w = build();
    Access::appendLogUnchecked (w, "short line\n");
    Access::logCharacterCount (w) = 60000;
    Access::appendLogUnchecked (w, "next\n");
    EXPECT_EQ (Access::logPane (w).getText(), "short line\nnext\n");
    EXPECT_EQ (Access::logCharacterCount (w), 16);
}

TEST_F (LogPaneTest, WritersWriteOnlyWhileLoggingIsOn)
{
    auto& w = build();
    Access::hideMonitorTool (w);
    Access::appendLog (w, "hidden\n");
    EXPECT_TRUE (Access::logPane (w).isEmpty());

    Access::setLogEnabled (w, true);
    Access::appendLog (w, "shown\n");
    EXPECT_EQ (Access::logPane (w).getText(), "shown\n");
}

TEST_F (LogPaneTest, MonitorLinesArriveInOneAppendAndAreDroppedWhenLoggingStops)
{
    auto& w = build();
    Access::queueMonitorLine (w, "lost while off\n");
    Access::setLogEnabled (w, true);
    for (int i = 0; i < 250; ++i)
        Access::queueMonitorLine (w, "line " + juce::String (i) + "\n");
    Access::appendQueuedMonitorLinesToLog (w);

    const auto text = Access::logPane (w).getText();
    EXPECT_TRUE (text.startsWith ("line 50\n"));
    EXPECT_TRUE (text.endsWith ("line 249\n"));
    EXPECT_FALSE (text.contains ("lost"));

    Access::queueMonitorLine (w, "queued before the MONITOR tool went away\n");
    Access::setLogEnabled (w, false);
    Access::setLogEnabled (w, true);
    Access::appendQueuedMonitorLinesToLog (w);
    EXPECT_EQ (Access::logPane (w).getText(), text);
}

// What start-up reported (a damaged file, a failed save) is still there after
// the scan that follows it a second later, below the listing: the pane opens
// at its end, where the reports are then in view. Later scans add theirs at the end.
TEST_F (LogPaneTest, TheFirstDeviceScanPutsItsListingAboveWhatTheLogHolds)
{
    auto& w = build();
    Access::setLogEnabled (w, true);
    Access::logPane (w).clear();
    Access::logCharacterCount (w) = 0;
    Access::appendLog (w, "earlier text\n");
    midiDevices.addInput ("Keyboard", "kbd-1");

    Access::scanMidiDevices (w);
    const auto text = Access::logPane (w).getText();
    EXPECT_TRUE (text.startsWith ("MIDI Inputs:\n  [1] Keyboard\n      ID: kbd-1\n\n\nMIDI Outputs:\n"
                                  "  No MIDI output devices found.\n\nInstructions:\n"));
    EXPECT_TRUE (text.contains ("back to the A6.\n\nearlier text\nNo saved A6 MIDI ports.")) << text;
    EXPECT_TRUE (text.endsWith ("No saved A6 MIDI ports. Select the MIDI input and output connected to your A6, then "
                                "open both ports.\n\n"));
    EXPECT_EQ (Access::logCharacterCount (w), text.length());

    Access::scanMidiDevices (w);
    const auto again = Access::logPane (w).getText();
    EXPECT_TRUE (again.startsWith (text));
    EXPECT_TRUE (again.substring (text.length()).startsWith ("MIDI Inputs:\n"));
    EXPECT_EQ (Access::logCharacterCount (w), again.length());
}

// A long session with MONITOR on: monitor lines enough for several trims,
// moved into the pane a tick's worth at a time. The pane keeps only the
// newest of them, whole and in order behind the marker line, and COPY LOG
// copies exactly what the pane holds. (Each append lays the pane's text out
// again, which is slow in a sanitized Debug build: a tick brings many lines.)
TEST_F (LogPaneTest, ALongMonitorSessionLeavesOnlyTheNewestLinesInThePaneAndItsCopy)
{
    auto& w = build();
    auto& pane = Access::logPane (w);
    pane.setBounds (0, 0, 4000, 600);
    Access::setLogEnabled (w, true);
    pane.clear();
    Access::logCharacterCount (w) = 0;

    const auto lineFor = [] (int i)
    { return "MIDI IN: NRPN ch 1 #" + juce::String (i % 1024) + " = " + juce::String (i % 4096) + " line " + juce::String (i) + "\n"; };
    constexpr int total = 3000, perTick = 150;
    for (int i = 0; i < total; i += perTick)
    {
        for (int j = i; j < i + perTick; ++j)
            Access::queueMonitorLine (w, lineFor (j));
        Access::appendQueuedMonitorLinesToLog (w);
        ASSERT_LE (pane.getTotalNumChars(), A6LogText::trimThreshold) << "after line " << i + perTick - 1;
    }

    const auto text = pane.getText();
    ASSERT_TRUE (text.startsWith (A6LogText::discardedMarker));
    juce::StringArray kept;
    kept.addLines (text.substring (juce::String (A6LogText::discardedMarker).length()).trimEnd());
    ASSERT_GT (kept.size(), 0);
    const auto first = total - kept.size();
    for (int k = 0; k < kept.size(); ++k)
        ASSERT_EQ (kept[k] + "\n", lineFor (first + k)) << "kept line " << k;
    EXPECT_GE (text.length(), A6LogText::keptTail) << "at least the kept tail stays";
    EXPECT_EQ (Access::logCharacterCount (w), text.length());

    struct LogCopyClipboard : A6TextClipboard
    {
        juce::String text;
        juce::String getText() override { return text; }
        void setText (const juce::String& t) override { text = t; }
    } clipboard;
    Access::textClipboard (w) = &clipboard;
    Access::handleCopyLogClicked (w);
    EXPECT_EQ (clipboard.text, text);
}
