#pragma once

#include "data/util/SettingsFileText.h"
#include "data/util/Utf8Check.h"

#include <juce_core/juce_core.h>
#include <juce_data_structures/juce_data_structures.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

// Settings of random keys and values, written by JUCE's own properties file
// (its XML form, which stores a value that parses as XML as an element, and
// both binary forms) and by Orvane's writer, and read back by Orvane's
// reader: every file reads, none is refused, and every value comes back as
// it was given. Where JUCE's own reader of its XML form does not crash (no
// element after text in a value) and is quick (no value of more than 16 KB),
// Orvane's reader gives what JUCE's gives; JUCE's reader reads what Orvane's
// writer wrote.
//
// The values: text of every Unicode plane with control characters, XML
// values (elements after text, long attributes, every character escaped,
// nested 40 deep), the legacy effects presets as JSON on one line and
// indented, and a value of about a megabyte. In half of the settings text
// values may also hold what is not UTF-8 and a juce::String still holds (a
// file name's bytes are kept as they are): lone surrogates and code points
// past U+10FFFF as JUCE encodes them, and any byte but zero (continuation
// bytes with no lead, sequences cut short, overlong forms, bytes UTF-8 never
// uses). Such a value reads back from Orvane's file as the same bytes, and
// JUCE's reader reads it with U+FFFD for each byte that is not UTF-8; JUCE's
// writers keep no such value (its XML form writes references the reader
// refuses or other characters, its binary forms bytes the reader refuses), so
// those settings are written by Orvane's writer alone. An XML value is in the form
// JUCE's writer gives it (its own escaping, no white space between
// elements), as every value JUCE's reader gives is: JUCE's writer changes any
// other form of one. Text values hold no '<', so JUCE's writer never takes
// them for XML.
//
// The choices come from `Choices`, which gives `int next (int bound)` (0 to
// bound - 1): juce::Random in the test suite, the fuzzer's bytes in
// tests/fuzz/SettingsDifferentialFuzz.cpp.
namespace SettingsDifferential
{
struct Settings
{
    juce::StringPairArray values { false };
    // Some value is XML with an element after text: JUCE's own one-line
    // reader of its XML form crashes on it.
    bool crashesJucesReader = false;
    // Some value is not UTF-8.
    bool holdsBytesNotUtf8 = false;
};

// The bytes a juce::String holds, and a juce::String of bytes as they are
// (JUCE's other constructors decode them).
inline std::string bytesOf (const juce::String& text)
{
    return text.toRawUTF8();
}

inline juce::String stringOfBytes (const std::string& bytes)
{
    return { juce::CharPointer_UTF8 (bytes.data()), juce::CharPointer_UTF8 (bytes.data() + bytes.size()) };
}

// A code point as JUCE's UTF-8 writer encodes it, up to U+3FFFFF (the most
// its decoder reads from four bytes): surrogates and code points past
// U+10FFFF included.
inline void appendAsJuceEncodes (std::string& bytes, juce::juce_wchar c)
{
    char encoded[8] {};
    juce::CharPointer_UTF8 (encoded).write (c);
    bytes += encoded;
}

template <typename Choices>
juce::juce_wchar anyCharacter (Choices& choices)
{
    switch (choices.next (6))
    {
        case 0: return (juce::juce_wchar) (1 + choices.next (31)); // control characters
        case 1: return (juce::juce_wchar) (0x7f + choices.next (0x21)); // DEL and C1
        case 2:
        {
            // Any plane, surrogates and U+0000 excepted.
            const auto plane = choices.next (17);
            auto c = (juce::juce_wchar) (plane * 0x10000 + choices.next (0x10000));
            return c == 0 || (c >= 0xd800 && c <= 0xdfff) ? (juce::juce_wchar) 0xfffd : c;
        }
        case 3: return (juce::juce_wchar) (juce::String ("&\"'>;#=/ \t\n\r")[choices.next (12)]);
        default: return (juce::juce_wchar) (32 + choices.next (95));
    }
}

// What a juce::String holds that is not UTF-8.
template <typename Choices>
void appendNotUtf8 (Choices& choices, std::string& bytes)
{
    switch (choices.next (3))
    {
        case 0: appendAsJuceEncodes (bytes, (juce::juce_wchar) (0xd800 + choices.next (0x800))); break;
        case 1: appendAsJuceEncodes (bytes, (juce::juce_wchar) (0x110000 + choices.next (0x2f0000))); break;
        default: bytes += (char) (1 + choices.next (255)); break;
    }
}

template <typename Choices>
juce::String anyText (Choices& choices, int most, bool withLessThan, bool notOnlyUtf8 = false)
{
    std::string text;
    for (int n = choices.next (most + 1); --n >= 0;)
    {
        if (notOnlyUtf8 && choices.next (6) == 0)
        {
            appendNotUtf8 (choices, text);
            continue;
        }
        const auto c = anyCharacter (choices);
        appendAsJuceEncodes (text, c == '<' && ! withLessThan ? (juce::juce_wchar) '{' : c);
    }
    // Where no '<' may stand, none may come of the bytes either.
    if (! withLessThan)
        std::replace (text.begin(), text.end(), '<', '{');
    return stringOfBytes (text);
}

// JUCE's writer's escaping of a text, as JUCE itself writes it.
inline juce::String escapedByJuce (const juce::String& text, bool inAttribute)
{
    if (inAttribute)
    {
        juce::XmlElement element ("a");
        element.setAttribute ("x", text);
        const auto line = element.toString (juce::XmlElement::TextFormat().singleLine().withoutHeader());
        return line.fromFirstOccurrenceOf ("x=\"", false, false).upToLastOccurrenceOf ("\"/>", false, false);
    }
    const std::unique_ptr<juce::XmlElement> element (juce::XmlElement::createTextElement (text));
    return element->toString (juce::XmlElement::TextFormat().singleLine().withoutHeader());
}

// An element as JUCE's writer gives it on one line; `afterText` is set when
// an element of it follows text.
template <typename Choices>
juce::String anElement (Choices& choices, int depth, bool& afterText)
{
    static const char* names[] { "a", "CC", "x.y", "n-1", "_z", "ns:q", "ASSIGNMENTS" };
    const juce::String name (names[choices.next (7)]);
    juce::String line ("<" + name);
    const int attributes = choices.next (4);
    for (int i = 0; i < attributes; ++i)
    {
        // Now and then one longer than JUCE's writer's line.
        const auto value = choices.next (4) == 0 ? juce::String::repeatedString ("v", 64 + choices.next (40))
                                                 : anyText (choices, 12, true);
        line << " k" << i << "=\"" << escapedByJuce (value, true) << "\"";
    }
    const int children = depth >= 40 ? 0 : choices.next (4);
    if (children == 0)
        return line + "/>";
    line << ">";
    bool lastWasText = false;
    for (int i = 0; i < children; ++i)
    {
        if (! lastWasText && choices.next (2) == 0)
        {
            // Text JUCE's reader keeps as it was written: something more
            // than white space, and no carriage return (it reads one as a
            // line feed).
            auto text = anyText (choices, 10, true).removeCharacters ("\r") + juce::String::charToString ('a' + choices.next (26));
            line << escapedByJuce (text, false);
            lastWasText = true;
        }
        else
        {
            afterText = afterText || lastWasText;
            line << anElement (choices, depth + 1, afterText);
            lastWasText = false;
        }
    }
    return line + "</" + name + ">";
}

template <typename Choices>
juce::String legacyPresets (Choices& choices)
{
    juce::Array<juce::var> presets;
    for (int p = choices.next (60); --p >= 0;)
    {
        auto* preset = new juce::DynamicObject();
        presets.add (juce::var (preset));
        preset->setProperty ("schema", "a6.effects-user-preset.v1");
        preset->setProperty ("type", "effects");
        preset->setProperty ("name", anyText (choices, 24, false));
        preset->setProperty ("digitalEffect", choices.next (29));
        juce::Array<juce::var> parameters;
        for (int n = choices.next (37); --n >= 0;)
        {
            auto* parameter = new juce::DynamicObject();
            parameter->setProperty ("nrpn", 3331 + choices.next (300));
            parameter->setProperty ("value", choices.next (4096));
            parameters.add (juce::var (parameter));
        }
        preset->setProperty ("parameters", parameters);
    }
    return juce::JSON::toString (presets, choices.next (2) == 0);
}

template <typename Choices>
Settings makeSettings (Choices& choices)
{
    Settings settings;
    const auto notOnlyUtf8 = choices.next (2) == 0;
    for (int n = 1 + choices.next (24); --n >= 0;)
    {
        auto key = anyText (choices, 30, true);
        if (key.isEmpty())
            key = "k";
        juce::String value;
        switch (choices.next (8))
        {
            case 0:
            case 1: value = anElement (choices, 1, settings.crashesJucesReader); break;
            case 2: value = legacyPresets (choices); break;
            case 3: value = juce::String (choices.next (100000)); break;
            case 4:
                if (choices.next (8) == 0)
                {
                    // About a megabyte of UTF-8, characters of one to four
                    // bytes among words.
                    const auto piece = "Program bank " + anyText (choices, 4, false)
                                       + juce::String::fromUTF8 ("\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80");
                    value = juce::String::repeatedString (piece, (1 << 20) / (int) piece.getNumBytesAsUTF8() + 1);
                    break;
                }
                [[fallthrough]];
            default: value = anyText (choices, 80, false, notOnlyUtf8); break;
        }
        settings.values.set (key, value);
    }
    // Only what the file may hold: the largest values go first.
    while (SettingsFileText::sizeProblem (settings.values).isNotEmpty())
    {
        int largest = 0;
        for (int i = 1; i < settings.values.size(); ++i)
            if (settings.values.getAllValues()[i].length() > settings.values.getAllValues()[largest].length())
                largest = i;
        settings.values.remove (largest);
    }
    for (const auto& value : settings.values.getAllValues())
    {
        const auto bytes = bytesOf (value);
        settings.holdsBytesNotUtf8 = settings.holdsBytesNotUtf8 || Utf8Check::firstProblem (bytes.data(), bytes.size());
    }
    return settings;
}

// Keys and the bytes of their values, in the order of the keys (compared
// as bytes: JUCE's comparison decodes, and reads some bytes that are not
// UTF-8 as the end of the text).
inline std::vector<std::pair<std::string, std::string>> sorted (const juce::StringPairArray& values)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    for (int i = 0; i < values.size(); ++i)
        pairs.emplace_back (bytesOf (values.getAllKeys()[i]), bytesOf (values.getAllValues()[i]));
    std::sort (pairs.begin(), pairs.end());
    return pairs;
}

// The first bytes of a value, those that are not printable ASCII in hex.
inline std::string shown (const std::string& bytes)
{
    std::string text;
    for (size_t i = 0; i < bytes.size() && i < 200; ++i)
    {
        const auto byte = (unsigned char) bytes[i];
        if (byte >= 32 && byte < 127)
            text += (char) byte;
        else
            text += "\\x" + juce::String::toHexString ((int) byte).paddedLeft ('0', 2).toStdString();
    }
    return text;
}

// The first difference between what was written and what was read; empty
// when there is none.
inline std::string differenceBetween (const juce::StringPairArray& expected, const juce::StringPairArray& read)
{
    const auto want = sorted (expected), got = sorted (read);
    if (want.size() != got.size())
        return "read " + std::to_string (got.size()) + " values of " + std::to_string (want.size());
    for (size_t i = 0; i < want.size(); ++i)
        if (want[i] != got[i])
            return "the value of \"" + shown (want[i].first) + "\" read as \"" + shown (got[i].second)
                   + "\" where it was \"" + shown (want[i].second) + "\"";
    return {};
}

// The values as JUCE's reader reads them from Orvane's file: with U+FFFD for
// each byte that is not UTF-8.
inline juce::StringPairArray asJucesReaderReadsThem (const juce::StringPairArray& values)
{
    juce::StringPairArray shownValues (false);
    for (int i = 0; i < values.size(); ++i)
    {
        const auto bytes = bytesOf (values.getAllValues()[i]);
        shownValues.set (values.getAllKeys()[i],
                         stringOfBytes (Utf8Check::withReplacementCharacters (bytes.data(), bytes.size())));
    }
    return shownValues;
}

// Writes the settings each way into `folder` and reads them back; empty when
// every file read as it should, else what went wrong.
inline std::string check (const Settings& settings, const juce::File& folder)
{
    const auto readBack = [&] (const juce::File& file, const char* what) -> std::string
    {
        const auto stored = SettingsFileText::read (file);
        if (stored.problem.isNotEmpty())
            return std::string (what) + " was refused: " + stored.problem.toStdString();
        if (const auto difference = differenceBetween (settings.values, stored.properties); ! difference.empty())
            return std::string (what) + ": " + difference;
        return {};
    };
    const std::pair<juce::PropertiesFile::StorageFormat, const char*> formats[] {
        { juce::PropertiesFile::storeAsXML, "JUCE's XML form" },
        { juce::PropertiesFile::storeAsBinary, "JUCE's binary form" },
        { juce::PropertiesFile::storeAsCompressedBinary, "JUCE's compressed form" },
    };
    juce::PropertiesFile::Options readOnly;
    readOnly.doNotSave = true;
    // JUCE's reader walks an attribute value read so far once per reference
    // in it: a megabyte of escaped characters takes it minutes.
    const auto jucesReaderIsQuick = [&settings]
    {
        for (const auto& value : settings.values.getAllValues())
            if (bytesOf (value).size() > 16384)
                return false;
        return true;
    }();
    for (const auto& [format, what] : formats)
    {
        if (settings.holdsBytesNotUtf8)
            break;
        const auto file = folder.getChildFile (juce::Uuid().toString());
        juce::PropertiesFile::Options options;
        options.storageFormat = format;
        options.millisecondsBeforeSaving = -1;
        {
            juce::PropertiesFile juces (file, options);
            juces.getAllProperties().addArray (settings.values);
            if (! juces.save())
                return std::string (what) + " could not be written";
        }
        if (auto problem = readBack (file, what); ! problem.empty())
            return problem;
        if (format == juce::PropertiesFile::storeAsXML && ! settings.crashesJucesReader && jucesReaderIsQuick)
        {
            juce::PropertiesFile juces (file, readOnly);
            if (auto difference = differenceBetween (juces.getAllProperties(), SettingsFileText::read (file).properties);
                ! difference.empty())
                return "JUCE's reader and Orvane's differ on JUCE's XML form: " + difference;
        }
        file.deleteFile();
    }

    const auto ours = folder.getChildFile (juce::Uuid().toString());
    if (const auto written = SettingsFileText::write (ours, settings.values); written.failed())
        return "Orvane's writer failed: " + written.getErrorMessage().toStdString();
    if (auto problem = readBack (ours, "Orvane's file"); ! problem.empty())
        return problem;
    if (jucesReaderIsQuick)
    {
        juce::PropertiesFile juces (ours, readOnly);
        if (auto difference = differenceBetween (asJucesReaderReadsThem (settings.values), juces.getAllProperties());
            ! difference.empty())
            return "JUCE's reader of Orvane's file: " + difference;
    }
    ours.deleteFile();
    return {};
}
} // namespace SettingsDifferential
