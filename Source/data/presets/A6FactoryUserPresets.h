#pragma once

#include "data/presets/A6UserPresetStore.h"

#include <juce_core/juce_core.h>

#include <functional>
#include <initializer_list>
#include <span>
#include <utility>

// The 83 factory presets: 5 effects presets, 6 presets for each envelope, 4
// dynamics presets for each envelope, 5 wave-type presets for each LFO and
// 33 presets of seven panel sections. They are built in code from display
// values, which the parameter table's own value curves turn into raw values,
// and added to the user's lists once per seed version; from then on they are
// ordinary user presets.
namespace A6FactoryUserPresets
{
inline constexpr int currentSeedVersion = 2;

// The raw value of a parameter's display value by its row's value curve; a
// reversed display range (display minimum above maximum, as the wheel's
// bottom range 0..-48) maps linearly from the raw minimum to the raw maximum.
// An unknown id gives 0.
int factoryRawForDisplayValue (const juce::String& parameterId, double displayValue);

// An effects percentage as a raw value 0..4095, halves away from zero.
int percentageToRaw (double percent);

// The makers: each fixes which parameters a preset of its kind sets.
EffectsUserPreset makeFactoryEffectsPreset (const juce::String& name, int digitalEffect, double send, double outB,
                                            double outC, std::span<const double> firstRow, double distortionSend,
                                            double distortionOutput, int distortionType);
EnvelopeUserPreset makeFactoryEnvelopePreset (int envelopeIndex, const juce::String& name, double attack,
                                              double decay1, double decay2, double decay2Level, double sustainLevel,
                                              double release1, double release2, double velocityMod, int shape);
SectionUserPreset makeFactoryDynamicsPreset (int envelopeIndex, const juce::String& name, double keyTrack,
                                             double levelTrack, double velocityMod, double releaseMod);
SectionUserPreset makeFactoryWavePreset (int lfoIndex, const juce::String& name, int shape, double rate, double level,
                                         double delay, double phase, double width);
SectionUserPreset makeFactorySectionPreset (const juce::String& name,
                                            std::initializer_list<std::pair<const char*, double>> displayValues,
                                            std::initializer_list<std::pair<const char*, int>> rawValues,
                                            std::initializer_list<std::pair<int, int>> interfaceValues);

// Every factory preset of one list, in the order they are added.
std::vector<EffectsUserPreset> makeFactoryEffectsPresets();
std::vector<EnvelopeUserPreset> makeFactoryEnvelopePresets (int envelopeIndex);
std::vector<SectionUserPreset> makeFactoryDynamicsPresets (int envelopeIndex);
std::vector<SectionUserPreset> makeFactoryWavePresets (int lfoIndex);
// The seven panel sections in seeding order, each with its presets.
std::vector<std::pair<juce::String, std::vector<SectionUserPreset>>> makeFactorySectionPresets();

struct SeedResult
{
    // The seeding ran (the stored version was below the current one).
    bool ran = false;
    // The preset files that could not be written; the version is stored only
    // when this is empty.
    juce::Array<juce::File> writeFailures;
    // Why each of them failed, in the same order.
    juce::StringArray writeFailureReasons;
};

// Adds each factory preset whose name (ignoring case) is not in its list yet
// and writes the folders that gained one; a user's own preset of the same
// name is never replaced. When everything was written, stores the current
// version under "userPresets.factorySeedVersion" and saves the settings.
// Without settings it runs at every start: only missing names are added.
SeedResult seedFactoryUserPresetsIfNeeded (UserPresetStore& store, juce::PropertySet* settings,
                                           const std::function<void()>& saveSettings);
} // namespace A6FactoryUserPresets
