#pragma once

#include "data/util/SettingsFileText.h"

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
// indented, and a value of about a megabyte. An XML value is in the form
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
};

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

template <typename Choices>
juce::String anyText (Choices& choices, int most, bool withLessThan)
{
    juce::String text;
    for (int n = choices.next (most + 1); --n >= 0;)
    {
        const auto c = anyCharacter (choices);
        text << (c == '<' && ! withLessThan ? (juce::juce_wchar) '{' : c);
    }
    return text;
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
            default: value = anyText (choices, 80, false); break;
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
    return settings;
}

inline std::vector<std::pair<juce::String, juce::String>> sorted (const juce::StringPairArray& values)
{
    std::vector<std::pair<juce::String, juce::String>> pairs;
    for (int i = 0; i < values.size(); ++i)
        pairs.emplace_back (values.getAllKeys()[i], values.getAllValues()[i]);
    std::sort (pairs.begin(), pairs.end());
    return pairs;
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
            return "the value of \"" + want[i].first.toStdString() + "\" read as \""
                   + got[i].second.substring (0, 200).toStdString() + "\" where it was \""
                   + want[i].second.substring (0, 200).toStdString() + "\"";
    return {};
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
            if (value.getNumBytesAsUTF8() > 16384)
                return false;
        return true;
    }();
    for (const auto& [format, what] : formats)
    {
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
        if (auto difference = differenceBetween (settings.values, juces.getAllProperties()); ! difference.empty())
            return "JUCE's reader of Orvane's file: " + difference;
    }
    ours.deleteFile();
    return {};
}
} // namespace SettingsDifferential
