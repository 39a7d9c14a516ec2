/*
 * Turns free text into the forms the librarian works with: a name the synth can store, a key for
 * comparing names, a file stem and a padded slot number. The text functions walk a trimmed copy
 * one character at a time and tidy the ends of the result, since dropping or cutting characters
 * can leave a space or dash there. No state is kept between calls.
 */
#include "data/library/A6LibrarianNames.h"

namespace A6Librarian
{
juce::String sanitizeA6AsciiName (juce::String name, int maxLength)
{
    juce::ignoreUnused (maxLength);

    // Replaced before the filter below, which would drop a line break and turn "Big" and "Bass" on
    // two lines into "BigBass".
    const auto source = name.replaceCharacters ("\r\n\t", "   ").trim();
    juce::String result;
    result.preallocateBytes (a6NameLength);
    int kept = 0;
    for (auto p = source.getCharPointer(); ! p.isEmpty() && kept < a6NameLength; ++p)
    {
        const auto c = *p;
        if (c >= 0x20 && c <= 0x7e)
        {
            result += (juce::juce_wchar) c;
            ++kept;
        }
    }
    // The cut at 16 characters can leave a space at the end, and a dropped first character one at
    // the start.
    return result.trim();
}

juce::String normalizeLibraryNameKey (juce::String name)
{
    const auto lower = name.trim().toLowerCase();
    juce::String result;
    result.preallocateBytes (lower.getNumBytesAsUTF8());
    bool previousWasSpace = false;
    for (auto p = lower.getCharPointer(); ! p.isEmpty(); ++p)
    {
        const auto c = *p;
        // JUCE classes white space through the C library's iswspace, for every
        // code point, as the comparison key has always been made.
        if (juce::CharacterFunctions::isWhitespace (c))
        {
            // A space is added only after some text, so leading white space never enters the key.
            if (! previousWasSpace && result.isNotEmpty())
                result += ' ';
            previousWasSpace = true;
        }
        else
        {
            result += c;
            previousWasSpace = false;
        }
    }
    return result.trim();
}

juce::var stringArrayToVar (const juce::StringArray& values)
{
    juce::Array<juce::var> items;
    items.ensureStorageAllocated (values.size());
    for (const auto& value : values)
        items.add (value);
    return items;
}

juce::String makeLibraryFileStem (const juce::String& name, const juce::String& fallback)
{
    auto source = name.trim();
    if (source.isEmpty())
        source = fallback;

    juce::String result;
    int length = 0;
    for (auto p = source.getCharPointer(); ! p.isEmpty(); ++p)
    {
        // The limit counts every dash appended before runs are folded.
        if (length >= fileStemLength)
            break;
        const auto c = *p;
        const auto asciiLetterOrDigit = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (asciiLetterOrDigit)
        {
            result += c;
            ++length;
        }
        else if (c == ' ' || c == '-' || c == '_')
        {
            result += '-';
            ++length;
        }
    }

    // Repeated because one pass only halves a run: "----" becomes "--". "Big & Bass" arrives here
    // as "Big--Bass" and leaves as "Big-Bass".
    while (result.contains ("--"))
        result = result.replace ("--", "-");
    while (result.startsWithChar ('-'))
        result = result.substring (1);
    while (result.endsWithChar ('-'))
        result = result.dropLastCharacters (1);

    return result.isNotEmpty() ? result : fallback;
}

juce::String formatSlotNumber (int slot)
{
    return juce::String (slot).paddedLeft ('0', 3);
}
} // namespace A6Librarian
