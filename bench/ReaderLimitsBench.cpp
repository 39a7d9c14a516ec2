#include "BenchRunFolder.h"
#include "ControllerPerTarget.h"
#include "data/control/A6MidiControlAssignments.h"
#include "data/params/A6HostAutomationTargets.h"
#include "data/util/A6Preferences.h"
#include "data/util/SettingsFileText.h"

#include <benchmark/benchmark.h>

// The settings file at its reader's limits, against the largest file the
// window writes: the app's start and every new plug-in instance (on the
// host's UI thread) read it. The window writes about thirty values, one of
// them the text of every MIDI controller assignment; a file at the limits
// holds maxValues values that take maxStoredBytes as the file holds them,
// every character one the file escapes, and the window's own at their
// largest. A file as JUCE's writer (or an earlier build) wrote it, its values
// XML stored as elements, is read back to the same limit. The cases are
// printed as ratios against the largest file the window writes; its counters
// are the figures the limits are chosen from. The files at the limits hold
// about 90 to 115 times that file's bytes, and the read grows with them: the
// target at the limits is at most 250 x that file (140 to 215 x, 30 to 60 ms,
// in the runs the limits were chosen from).
namespace
{
juce::File settingsFolder()
{
    return benchRunFolder().getChildFile ("settings");
}

// Every preference set, the longest paths and port names, and a controller
// assigned to every host automation target and effect grid cell.
juce::StringPairArray largestWrittenSettings()
{
    juce::StringPairArray properties (false);
    A6MidiControl::AssignmentStore store;
    ControllerPerTarget controllers;
    const auto assignEvery = [&] (const juce::String& id) { controllers.assign (store, id); };
    for (const auto& row : hostAutomationTargets)
        assignEvery (row.targetId);
    for (int cell = 0; cell < 36; ++cell)
        assignEvery ("__effect:" + juce::String (cell / 6) + ":" + juce::String (cell % 6) + ":" + juce::String (cell));
    properties.set (A6Preferences::Keys::midiControlCcAssignments,
                    A6MidiControl::createCcAssignmentsSettingText (store, [] (const juce::String&) { return true; }));
    // A path as long as the system takes, of characters the file escapes.
    properties.set (A6Preferences::Keys::libraryRootDirectory, juce::String::repeatedString ("/A&B <\"C\">", 409));
    for (const auto* key : { A6Preferences::Keys::a6InputIdentifier, A6Preferences::Keys::a6InputName,
                             A6Preferences::Keys::a6OutputIdentifier, A6Preferences::Keys::a6OutputName,
                             A6Preferences::Keys::controllerInputIdentifier, A6Preferences::Keys::controllerInputName })
        properties.set (key, juce::String::repeatedString ("Port & \"Name\" ", 20));
    for (int i = 0; i < 24; ++i)
        properties.set ("preference" + juce::String (i), "1234567890");
    return properties;
}

// Another writer's values as many as the file may hold, each value `value`
// repeated, up to `storedBytes` as the file holds them with the window's own
// at their largest.
juce::StringPairArray valuesUpTo (const juce::String& value, juce::int64 storedBytes)
{
    auto properties = largestWrittenSettings();
    const auto count = SettingsFileText::maxValues - properties.size();
    for (int i = 0; i < count; ++i)
        properties.set ("key" + juce::String (i), value);
    const auto perRepeat = (SettingsFileText::storedBytes (properties) - SettingsFileText::storedBytes (largestWrittenSettings())) / count;
    const auto repeats = (storedBytes - SettingsFileText::storedBytes (largestWrittenSettings())) / (perRepeat * count);
    const auto repeated = juce::String::repeatedString (value, (int) juce::jmax ((juce::int64) 1, repeats));
    for (int i = 0; i < count; ++i)
        properties.set ("key" + juce::String (i), repeated);
    // The rest, plain letters of one byte each.
    const auto rest = storedBytes - SettingsFileText::storedBytes (properties);
    properties.set ("key0", repeated + juce::String::repeatedString ("x", (int) juce::jmax ((juce::int64) 0, rest)));
    return properties;
}

juce::MemoryBlock settingsAtTheLimits()
{
    // Every character escaped, many of them as numbers.
    const auto properties = valuesUpTo (juce::String::fromUTF8 ("&\"<>\t\x01\xc3\xa9\xf0\x9f\x98\x80"),
                                        (juce::int64) SettingsFileText::maxStoredBytes);
    return SettingsFileText::fileText (properties);
}

// The same limit, each value XML as JUCE's writer stores it: an element laid
// out over lines of its own.
juce::MemoryBlock settingsAtTheLimitsAsElements()
{
    // The element around the repeats reads back too: room is left for it.
    const auto properties = valuesUpTo ("<CC number=\"7\" target=\"a&amp;b\">x<y/></CC>",
                                        (juce::int64) SettingsFileText::maxStoredBytes - 256 * 1024);
    juce::XmlElement document ("PROPERTIES");
    for (int i = 0; i < properties.size(); ++i)
    {
        auto* element = document.createNewChildElement ("VALUE");
        element->setAttribute ("name", properties.getAllKeys()[i]);
        const auto value = properties.getAllValues()[i];
        if (auto child = value.startsWith ("<CC") ? juce::parseXML ("<v>" + value + "</v>") : nullptr)
        {
            // Each repeat an element of its own, as JUCE's writer nests them.
            element->addChildElement (child.release());
        }
        else
            element->setAttribute ("val", value);
    }
    juce::MemoryOutputStream text;
    document.writeTo (text, {});
    return text.getMemoryBlock();
}

juce::File writeSettings (const juce::String& name, const juce::MemoryBlock& bytes)
{
    const auto file = settingsFolder().getChildFile (name);
    settingsFolder().createDirectory();
    file.replaceWithData (bytes.getData(), bytes.getSize());
    return file;
}

// What the app's start and a new plug-in instance do with the file.
void readAsAnInstanceDoes (const juce::File& file)
{
    juce::PropertySet settings (false);
    SettingsFileText::addAll (settings.getAllProperties(), SettingsFileText::read (file).properties);
    benchmark::DoNotOptimize (A6Preferences::read (&settings).oscSquareWidthCenter52);
}

// The figures the limits are chosen from, then the read, as often as the
// case runs.
void readAtEachIteration (benchmark::State& state, const juce::File& file)
{
    juce::MemoryBlock bytes;
    file.loadFileAsData (bytes);
    state.counters["KB"] = (double) bytes.getSize() / 1024.0;
    state.counters["values"] = SettingsFileText::read (file).properties.size();
    const auto stored = SettingsFileText::read (file);
    state.counters["storedKB"] = (double) SettingsFileText::storedBytes (stored.properties) / 1024.0;
    if (stored.problem.isNotEmpty())
        state.SkipWithError (stored.problem.toRawUTF8());
    for (auto _ : state)
        readAsAnInstanceDoes (file);
}

void SettingsRead_baseline (benchmark::State& state)
{
    const auto file = settingsFolder().getChildFile ("Largest.settings");
    SettingsFileText::write (file, largestWrittenSettings());
    readAtEachIteration (state, file);
}

void SettingsRead_atTheLimits (benchmark::State& state)
{
    readAtEachIteration (state, writeSettings ("AtTheLimits.settings", settingsAtTheLimits()));
}

void SettingsRead_atTheLimitsAsElements (benchmark::State& state)
{
    readAtEachIteration (state, writeSettings ("AtTheLimitsAsElements.settings", settingsAtTheLimitsAsElements()));
}
} // namespace

BENCHMARK (SettingsRead_baseline)->Name ("SettingsRead/baseline")->Unit (benchmark::kMillisecond)->MinTime (1);
BENCHMARK (SettingsRead_atTheLimits)->Name ("SettingsRead/atTheLimits")->Unit (benchmark::kMillisecond)->MinTime (2);
BENCHMARK (SettingsRead_atTheLimitsAsElements)
    ->Name ("SettingsRead/atTheLimitsAsElements")
    ->Unit (benchmark::kMillisecond)
    ->MinTime (2);
