#include "main/MainComponent.h"

#include "data/util/A6LogText.h"

#include <iostream>

// The log pane: the one place for status and diagnostic sentences. It bounds
// itself (just over 50,000 characters, then back to about 32,000), and nothing
// is written while the MONITOR tool is hidden, so it costs nothing then.

// On the message thread, or (a VST3 host opening the editor on its own
// thread) with the message manager locked for the caller.
void MainComponent::appendLogUnchecked (const juce::String& text)
{
    JUCE_ASSERT_MESSAGE_MANAGER_IS_LOCKED
    if (text.isEmpty())
        return;

    logPane.moveCaretToEnd (false);
    logPane.insertTextAtCaret (text);
    logCharacterCount += text.length();
    logPane.moveCaretToEnd (false);
    trimLogIfNeeded();
}

void MainComponent::trimLogIfNeeded()
{
    if (! A6LogText::countPassesThreshold (logCharacterCount))
        return;

    const auto trim = A6LogText::trim (logPane.getText());
    logCharacterCount = trim.characterCount;
    if (trim.replacement.has_value())
    {
        logPane.setText (*trim.replacement, false);
        logPane.moveCaretToEnd (false);
    }
}

void MainComponent::appendLog (const juce::String& text)
{
    if (text.isNotEmpty() && logEnabled.load())
        appendLogUnchecked (text);
}

void MainComponent::logFileProblem (const juce::String& line)
{
    if (line.isEmpty())
        return;
    appendLogUnchecked (line.endsWithChar ('\n') ? line : line + "\n");
    std::cerr << line.trimEnd() << std::endl;
}

void MainComponent::setLogEnabled (bool enabled)
{
    const auto wasEnabled = logEnabled.exchange (enabled);
    if (wasEnabled && ! enabled)
        midiLink.monitorLines.clear();
}

void MainComponent::appendQueuedMonitorLinesToLog()
{
    if (! logEnabled.load())
    {
        midiLink.monitorLines.clear();
        return;
    }

    const auto lines = midiLink.monitorLines.takeJoinedLines();
    appendLog (lines);
}
