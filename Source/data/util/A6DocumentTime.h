#pragma once

#include <juce_core/juce_core.h>

// The time stamps documents carry ("capturedAt", "importedAt", "createdAt" and
// the capture manifests): local time with milliseconds and the offset from UTC,
// "2024-03-05T14:07:09.042+01:00", or with "Z" when the offset is zero.
//
// JUCE's own ISO 8601 writer divides the offset in hours and minutes with the
// sign on the hours only, so a zone half an hour west of UTC reads "+00:30";
// this writer puts the sign in front of both.
namespace A6DocumentTime
{
// The text for an instant and an offset from UTC in seconds (east positive).
// Pure, so it can be checked for any zone.
juce::String format (juce::int64 millisecondsSinceEpoch, int utcOffsetSeconds);

// The text for an instant in the machine's own time zone.
juce::String format (juce::Time time);

// The text for now.
juce::String now();

// The offset of the machine's time zone from UTC at that instant, in seconds.
int localUtcOffsetSeconds (juce::Time time);
} // namespace A6DocumentTime
