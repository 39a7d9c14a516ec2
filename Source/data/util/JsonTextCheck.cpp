#include "data/util/JsonTextCheck.h"

namespace JsonTextCheck
{
namespace
{
bool isJsonWhitespace (char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
} // namespace

Result check (const char* text, size_t size)
{
    Result scan;
    char quote = 0;
    bool escaped = false;
    bool topLevelClosed = false;
    int depth = 0;
    int digitRun = 0;

    for (size_t i = 0; i < size; ++i)
    {
        const auto c = text[i];

        if (quote != 0)
        {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == quote)
                quote = 0;
            continue;
        }

        if (isJsonWhitespace (c))
        {
            digitRun = 0;
            continue;
        }

        if (scan.firstSignificant == 0)
            scan.firstSignificant = c;

        if (topLevelClosed)
        {
            scan.problem = "unexpected text after the end of the JSON value at byte " + juce::String ((juce::int64) i);
            return scan;
        }

        if (c >= '0' && c <= '9')
        {
            if (++digitRun > maxNumberDigits)
            {
                scan.problem = "a number at byte " + juce::String ((juce::int64) i) + " has more than "
                               + juce::String (maxNumberDigits) + " digits";
                return scan;
            }
            continue;
        }

        digitRun = 0;

        if (c == '"' || c == '\'')
        {
            quote = c;
        }
        else if (c == '{' || c == '[')
        {
            if (++depth > maxNesting)
            {
                scan.problem = "the text is nested more than " + juce::String (maxNesting) + " levels deep";
                return scan;
            }
        }
        else if (c == '}' || c == ']')
        {
            if (--depth == 0 && (scan.firstSignificant == '{' || scan.firstSignificant == '['))
                topLevelClosed = true;
        }
    }
    return scan;
}

Result check (const juce::String& text)
{
    return check (text.toRawUTF8(), text.getNumBytesAsUTF8());
}
} // namespace JsonTextCheck
