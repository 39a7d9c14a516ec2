#include "data/util/A6DocumentTime.h"

#include <cstdlib>
#include <ctime>

namespace A6DocumentTime
{
juce::String format (juce::int64 millisecondsSinceEpoch, int utcOffsetSeconds)
{
    // The wall-clock fields are the UTC fields of the instant moved by the
    // offset, so no time-zone database is consulted here.
    const auto shifted = millisecondsSinceEpoch + (juce::int64) utcOffsetSeconds * 1000;
    const auto seconds = (std::time_t) (shifted >= 0 ? shifted / 1000 : (shifted - 999) / 1000);
    const auto millis = (int) (shifted - (juce::int64) seconds * 1000);

    std::tm fields {};
#if JUCE_WINDOWS
    gmtime_s (&fields, &seconds);
#else
    gmtime_r (&seconds, &fields);
#endif

    auto result =
        juce::String::formatted ("%04d-%02d-%02dT%02d:%02d:%02d.%03d", fields.tm_year + 1900, fields.tm_mon + 1,
                                 fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec, millis);

    const auto offsetMinutes = utcOffsetSeconds / 60;
    if (offsetMinutes == 0)
        return result + "Z";

    const auto magnitude = std::abs (offsetMinutes);
    return result
           + juce::String::formatted ("%c%02d:%02d", offsetMinutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
}

int localUtcOffsetSeconds (juce::Time time)
{
    // The local fields of the instant read back as if they were UTC: the
    // difference is the zone's offset at that instant, daylight saving included.
    const auto millis = time.toMilliseconds();
    const auto seconds = (std::time_t) (millis >= 0 ? millis / 1000 : (millis - 999) / 1000);

    std::tm local {};
#if JUCE_WINDOWS
    localtime_s (&local, &seconds);
    const auto asUtc = _mkgmtime (&local);
#else
    localtime_r (&seconds, &local);
    const auto asUtc = timegm (&local);
#endif
    if (asUtc == (std::time_t) -1)
        return 0;
    return (int) (asUtc - seconds);
}

juce::String format (juce::Time time)
{
    return format (time.toMilliseconds(), localUtcOffsetSeconds (time));
}

juce::String now()
{
    return format (juce::Time::getCurrentTime());
}
} // namespace A6DocumentTime
