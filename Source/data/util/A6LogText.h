#pragma once

#include <juce_core/juce_core.h>

#include <optional>

// The bound on the log pane's text. The pane grows to just over 50,000
// characters and then drops to the newest 32,000 or so, starting at a line
// start, behind a marker line; trims are therefore rare, and appends between
// them cost one insertion at the end. Lengths are characters (code points),
// never bytes, so a log full of non-ASCII device names is bounded the same.
namespace A6LogText
{
inline constexpr int trimThreshold = 50000;
inline constexpr int keptTail = 32000;
inline constexpr const char* discardedMarker = "[older diagnostic log discarded]\n";

// The running count is an upper bound of the length; only above the threshold
// is the whole text measured.
inline bool countPassesThreshold (int runningCount) noexcept
{
    return runningCount > trimThreshold;
}

struct Trim
{
    // The text to replace the pane's with; none when the text is kept.
    std::optional<juce::String> replacement;
    // The measured length of what the pane holds afterwards.
    int characterCount = 0;
};

// What the pane holds after bounding `wholeText`. A text within the threshold
// is kept (the running count had overestimated); a longer one is cut at the
// first line start of its last 32,000 characters, or in the middle of a line
// when no line break follows the cut start.
Trim trim (const juce::String& wholeText);

// A path for a log line or an alert: its bytes read as UTF-8, each byte that
// is not UTF-8 shown as U+FFFD. A juce::String holding such a name's bytes
// as they are is cut or runs into the text joined after it.
juce::String shownPath (const juce::File& file);

// Program and slot numbers in log lines: "007".
inline juce::String threeDigits (int number)
{
    return juce::String (number).paddedLeft ('0', 3);
}
} // namespace A6LogText
