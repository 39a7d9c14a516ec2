#include "BenchRunFolder.h"
#include "ControllerPerTarget.h"
#include "data/control/A6MidiControlAssignments.h"
#include "data/params/A6HostAutomationTargets.h"
#include "data/util/A6Preferences.h"
#include "data/util/SettingsFileText.h"
#include "data/util/XmlTextCheck.h"

#include <benchmark/benchmark.h>

// The settings file at its reader's limits, against the largest file the
// window writes: the app's start and every new plug-in instance (on the
// host's UI thread) read it. The window writes about thirty values, one of
// them the text of every MIDI controller assignment; a file at the limits
// holds maxValues values, a value of entity references at the bound, and
// nearly maxFileBytes. The cases are printed as ratios against the largest
// file the window writes; its counters are the figures the limits are
// chosen from. The target at the limits is at most 200 x that file (60 to
// 100 x, 33 to 42 ms, in the runs the limits were chosen from).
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

// maxValues values, one of them entity references at the bound, the file
// near maxFileBytes.
juce::MemoryBlock settingsAtTheLimits()
{
    juce::MemoryOutputStream text;
    text << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n\n<PROPERTIES>\n";
    for (int i = 0; i < SettingsFileText::maxValues - 2; ++i)
        text << "  <VALUE name=\"key" << i << "\" val=\"" << juce::String::repeatedString ("v", 400) << "\"/>\n";
    const size_t plain = 1024 * 1024;
    const auto entities = (int) (SettingsFileText::maxAttributeEntityWork / (juce::int64) plain) - 20;
    text << "  <VALUE name=\"entities\" val=\"" << juce::String::repeatedString ("x", (int) plain)
         << juce::String::repeatedString ("&amp;", entities) << "\"/>\n";
    text << "  <VALUE name=\"" << A6Preferences::Keys::oscSquareWidthCenter52 << "\" val=\"1\"/>\n</PROPERTIES>\n";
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
    state.counters["entityWork"] =
        (double) XmlTextCheck::attributeEntityWork (static_cast<const char*> (bytes.getData()), bytes.getSize());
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
} // namespace

BENCHMARK (SettingsRead_baseline)->Name ("SettingsRead/baseline")->Unit (benchmark::kMillisecond)->MinTime (1);
BENCHMARK (SettingsRead_atTheLimits)->Name ("SettingsRead/atTheLimits")->Unit (benchmark::kMillisecond)->MinTime (2);
