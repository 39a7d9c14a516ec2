#include "Fixtures.h"
#include "MainComponentTestAccess.h"
#include "MainWindowFixture.h"
#include "ProgramPayloadBuilder.h"

#include "data/effects/A6DigitalEffects.h"
#include "data/sysex/A6Sysex.h"
#include "data/util/A6Preferences.h"

#include <gtest/gtest.h>

#include <map>

// What the EFFECTS page shows when the window starts on a saved library: the
// selected Program's digital effect, its category and every value of its grid,
// whichever page the window opens on, as the page shows the same Program when
// it is chosen in a window that is already up.

namespace
{
using Access = MainComponentTestAccess;
namespace Keys = A6Preferences::Keys;

// What a musician reads on the digital-effects block.
struct EffectsBlockReading
{
    int effectIndex = -1;
    juce::String category, effect, sendMirror, outputMirror;
    std::array<std::array<juce::String, 6>, 6> cells;

    bool operator== (const EffectsBlockReading&) const = default;

    juce::String describe() const
    {
        juce::String text;
        text << "effect " << effectIndex << " " << category << " / " << effect << " send " << sendMirror << " out "
             << outputMirror << "\n";
        for (const auto& row : cells)
            text << row[0] << " | " << row[1] << " | " << row[2] << " | " << row[3] << " | " << row[4] << " | "
                 << row[5] << "\n";
        return text;
    }
};

struct EffectsPageStart : MainWindowFixture
{
    // The real Program (Brain Activity: PING PONG DELAY, SEND 16.43) and
    // Programs of other effects made from it: another effect number, its own
    // send and stored bytes, and a name of its own.
    struct SlotProgram
    {
        int slot;
        int effectIndex;
    };
    static constexpr std::array<SlotProgram, 5> programs { { { 0, 13 }, { 1, 0 }, { 2, 16 }, { 3, 25 }, { 4, 19 } } };

    static std::vector<uint8_t> programDump (const SlotProgram& program)
    {
        const auto& real = Fixtures::realStoredDump();
        if (program.effectIndex == 13)
            return real;
        ProgramPayloadBuilder payload (A6Sysex::unpackProgramDumpPayload (real.data(), (int) real.size()));
        payload.byte (1908, program.effectIndex).word (1900, 1000 * 16 + program.effectIndex * 160);
        for (size_t i = 0; i < 30; ++i)
            payload.byte (1909 + i, (int) ((i * 7 + (size_t) program.effectIndex * 3) % 40));
        auto bytes = payload.payload();
        A6Sysex::writeProgramName (bytes, "Effect " + std::to_string (program.effectIndex));
        return ProgramPayloadBuilder (bytes).storedDump (0, program.slot);
    }

    void prepareSettings (int defaultPage)
    {
        juce::PropertiesFile::Options options;
        options.storageFormat = juce::PropertiesFile::storeAsXML;
        juce::PropertiesFile settings (folders.orvaneConfigFolder().getChildFile ("Orvane.settings"), options);
        settings.setValue (Keys::defaultPage, defaultPage);
        ASSERT_TRUE (settings.save());
    }

    static EffectsBlockReading read (MainComponent& w)
    {
        EffectsBlockReading reading;
        reading.effectIndex = Access::selectedDigitalEffectIndex (w).load();
        reading.category = Access::fxCategory (w).menu.getText();
        reading.effect = Access::fxEffect (w).menu.getText();
        reading.sendMirror = juce::String (Access::fxConfigSendSlider (w).getValue(), 2);
        reading.outputMirror = juce::String (Access::fxConfigOutputSlider (w).getValue(), 2);
        for (size_t row = 0; row < 6; ++row)
            for (size_t column = 0; column < 6; ++column)
                reading.cells[row][column] = Access::digitalFxValueLabels (w)[row][column].getText();
        return reading;
    }

    // The slots filled and each Program read off a page that is laid out.
    std::map<int, EffectsBlockReading> fillSlotsAndReadEachProgram()
    {
        auto& w = build();
        clock.runPending();
        Access::selectPageTab (w, 5);
        std::map<int, EffectsBlockReading> readings;
        for (const auto& program : programs)
        {
            const auto dump = programDump (program);
            EXPECT_TRUE (Access::library (w).setProgramSlotRawSysEx (0, program.slot, dump.data(), dump.size()));
        }
        Access::library (w).selectedBankIndex = 0;
        for (const auto& program : programs)
        {
            Access::library (w).setSelectedProgramSlot (program.slot);
            Access::applySelectedProgramDumpToMappedControls (w);
            clock.runPending();
            readings[program.slot] = read (w);
        }
        return readings;
    }

    void selectAndSave (int slot)
    {
        Access::library (*window).selectedBankIndex = 0;
        Access::library (*window).setSelectedProgramSlot (slot);
        Access::saveCurrentExchangeEnvironmentAndWait (*window);
        window.reset();
    }

    // A start as a musician has it: the window is built, the message loop
    // gives it its first layout, and the EFFECTS tab is chosen if the start
    // page is another.
    MainComponent& startAndShowEffects (int defaultPage)
    {
        prepareSettings (defaultPage);
        auto& w = build();
        clock.runPending();
        if (Access::currentPage (w) != 6)
            Access::selectPageTab (w, 5);
        return w;
    }
};
} // namespace

TEST_F (EffectsPageStart, TheSelectedProgramsEffectShowsAfterAStartOnEveryDefaultPage)
{
    const auto readings = fillSlotsAndReadEachProgram();
    const auto& pingPong = readings.at (0);
    ASSERT_EQ (pingPong.effectIndex, 13);
    EXPECT_EQ (pingPong.effect, "PING PONG DELAY");
    EXPECT_EQ (pingPong.cells[0][0], "16.43") << pingPong.describe();
    for (const auto& program : programs)
        EXPECT_EQ (readings.at (program.slot).effectIndex, program.effectIndex);

    // PERFORMANCE, LFOs, OSCILLATORS, FILTERS, ENVELOPES, EFFECTS.
    for (const auto defaultPage : { 6, 1, 2, 3, 4, 5 })
    {
        selectAndSave (0);
        const auto shown = read (startAndShowEffects (defaultPage));
        EXPECT_EQ (shown, pingPong) << "DEFAULT PAGE " << defaultPage << "\nshown:\n"
                                    << shown.describe() << "expected:\n"
                                    << pingPong.describe();
    }

    for (const auto& program : programs)
    {
        selectAndSave (program.slot);
        const auto shown = read (startAndShowEffects (5));
        const auto& expected = readings.at (program.slot);
        EXPECT_EQ (shown, expected) << "effect " << program.effectIndex << "\nshown:\n"
                                    << shown.describe() << "expected:\n"
                                    << expected.describe();
    }
}
