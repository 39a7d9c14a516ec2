/*
 * Checks how the pitch model is parsed from its binary resource and how a prediction is chosen for
 * three raw controls: semitone, cents and fine. ModelBuilder serialises a small resource, load()
 * parses it, and predict() is compared with values worked out from the builder's simple ramp. The
 * key constants all describe one raw triple, so a test can place a correction in one section or
 * several and see which one wins. The last tests cover the fallback to equal temperament, both for
 * rejected resources and for a model that was never loaded.
 */
#include "data/params/A6A4EqualsModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// Builds model resources in memory: the real one is measured data we do not ship, so every
// test model is small (no more records than a case needs) but complete in format.
struct ModelBuilder
{
    std::string magic = "A6A4M001";
    std::uint32_t version = 1;
    std::vector<std::int32_t> values;
    std::vector<std::pair<std::uint64_t, std::int32_t>> exact;
    std::vector<std::pair<std::uint32_t, std::int8_t>> coarse, sign, band;
    std::vector<std::pair<std::uint64_t, std::int8_t>> full;

    // Index 32768 holds 44000 and each index step adds one centi-Hz, so neighbours and
    // their midpoints are easy to name.
    ModelBuilder()
        : values (A6A4EqualsModel::modelValueCount)
    {
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = static_cast<std::int32_t> (i) + (44000 - 32768);
    }

    // Writes the resource layout: 8 bytes of magic, a 4-byte version and six 4-byte counts make a
    // 36-byte header, followed by the sections in the same order as their counts. Records are
    // written in the order given, so a test that adds several must list them by ascending key for
    // the searches.
    std::vector<std::uint8_t> bytes() const
    {
        std::vector<std::uint8_t> out (magic.begin(), magic.end());
        // Little-endian whatever the host: the lowest byte goes first, so version 1 becomes 01 00
        // 00 00.
        const auto put = [&out] (std::uint64_t value, int size)
        {
            for (int i = 0; i < size; ++i)
                out.push_back (static_cast<std::uint8_t> (value >> (8 * i)));
        };
        put (version, 4);
        for (const auto count : {values.size(), exact.size(), coarse.size(), sign.size(), band.size(), full.size()})
            put (count, 4);
        // Signed numbers pass through the unsigned type of their own width, so that the widening
        // to 64 bits does not extend the sign; a correction of -128 is stored as the single byte
        // 0x80.
        for (const auto value : values)
            put (static_cast<std::uint32_t> (value), 4);
        for (const auto& [key, centiHz] : exact)
        {
            put (key, 8);
            put (static_cast<std::uint32_t> (centiHz), 4);
        }
        for (const auto* section : {&coarse, &sign, &band})
            for (const auto& [key, correction] : *section)
            {
                put (key, 4);
                put (static_cast<std::uint8_t> (correction), 1);
            }
        for (const auto& [key, correction] : full)
        {
            put (key, 8);
            put (static_cast<std::uint8_t> (correction), 1);
        }
        return out;
    }
};

// Semitone +1, cents 0, fine 0: t = 1000 tenths of a cent.
constexpr int semitoneRaw = 2119;
constexpr int centsRaw = 2048;
constexpr int fineRaw = 2048;
constexpr int modelIndexOfTriple = 32768 + 546; // round (1000 * 8192 / 15000)
// 33314 / 8192 gives 4, the part of the index range that the band and full keys carry in their
// lowest three bits.
constexpr int indexBand = modelIndexOfTriple / 8192;
constexpr std::uint32_t bandKey = ((1u << 24) + (centsRaw << 12) + fineRaw) * 8 + indexBand;
// A raw value stays below 4096, so multiplying by 4096 leaves exactly enough room to add the raw
// semitone to the band key. The product passes 32 bits, which is why the key is widened first.
constexpr std::uint64_t fullKey = std::uint64_t{bandKey} * 4096 + semitoneRaw;
// Cents are rounded to steps of 16, giving 0 to 256 and so 257 steps per semitone; fine is cut to
// 0 to 255. Here that is (257 + 128) * 256 + 128 = 98688.
constexpr std::uint32_t coarseKey = ((1 * 257 + (centsRaw + 8) / 16) * 256) + fineRaw / 16;
constexpr std::uint32_t signKey = (3 * coarseKey + 2) * 16 + fineRaw % 16;
// Three 12-bit raw values side by side make a 36-bit key, so the semitone must be widened before
// the shift.
constexpr std::uint64_t exactKey = (std::uint64_t{semitoneRaw} << 24) + (centsRaw << 12) + fineRaw;

// The builder's ramp again, as the expected value: index 33314 gives 44546 centi-Hz.
int valueAt (int i) { return i + (44000 - 32768); }

A6A4EqualsModel load (const std::vector<std::uint8_t>& bytes) { return A6A4EqualsModel::fromBytes (bytes); }

// The expected pitch without a model, held between 21.83 and 14078.61 Hz before it is rounded to
// centi-Hz. For example, 12 semitones give 880 Hz and so 88000, while -60 would be 13.75 Hz and
// gives 2183.
int equalTemperamentCentiHz (double semitones)
{
    const auto hertz = std::clamp (440.0 * std::pow (2.0, semitones / 12.0), 21.83, 14078.61);
    return static_cast<int> (std::round (hertz * 100.0));
}
} // namespace

TEST (A4Model, ValidModelPredictsFromItsValues)
{
    const auto bytes = ModelBuilder().bytes();
    const auto model = load (bytes);
    ASSERT_TRUE (model.isValid());

    const auto centre = model.predict (2048, 2048, 2048);
    EXPECT_TRUE (centre.usedModel);
    EXPECT_EQ (centre.modelIndex, 32768);
    EXPECT_EQ (centre.a4CentiHz, 44000);
    EXPECT_EQ (centre.source, static_cast<int> (A6A4EqualsSource::modelOnly));
    EXPECT_EQ (centre.correction, 0);

    const auto up = model.predict (semitoneRaw, centsRaw, fineRaw);
    EXPECT_EQ (up.semitones, 1);
    EXPECT_EQ (up.modelIndex, modelIndexOfTriple);
    EXPECT_EQ (up.a4CentiHz, valueAt (modelIndexOfTriple));

    // The three controls add up to 61.1 semitones, beyond the last index, so the index stops at
    // 65535 and the clamp is reported.
    const auto top = model.predict (4095, 4095, 4095);
    EXPECT_EQ (top.modelIndex, 65535);
    EXPECT_TRUE (top.clampedHigh);
    EXPECT_FALSE (top.clampedLow);
    EXPECT_EQ (top.a4CentiHz, valueAt (65535));

    // A raw semitone below zero is accepted and acts as the lowest setting, -60 semitones, which
    // lands on index 0.
    const auto bottom = model.predict (-50, 2048, 2048);
    EXPECT_EQ (bottom.semitones, -60);
    EXPECT_EQ (bottom.modelIndex, 0);
    EXPECT_TRUE (bottom.clampedLow);
    EXPECT_EQ (bottom.a4CentiHz, valueAt (0));
}

TEST (A4Model, CorrectionsApplyInOrderOfPrecedence)
{
    struct Case
    {
        const char* name;
        bool coarse, sign, band, full;
        A6A4EqualsSource source;
        int correction;
    };
    // Each section carries a different correction so the winner shows in the result.
    const Case cases[] = {
        {"coarse only", true, false, false, false, A6A4EqualsSource::coarseCorrection, 3},
        {"sign beats coarse", true, true, false, false, A6A4EqualsSource::signCorrection, -1},
        {"band beats sign", true, true, true, false, A6A4EqualsSource::bandCorrection, 4},
        {"full beats all", true, true, true, true, A6A4EqualsSource::fullCorrection, -128},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        ModelBuilder builder;
        // Neighbouring keys around the real one make the searches do real work.
        if (c.coarse)
            builder.coarse = {{coarseKey - 1, 9}, {coarseKey, 3}, {coarseKey + 1, 9}};
        if (c.sign)
            builder.sign = {{signKey, -1}, {signKey + 5, 9}};
        if (c.band)
            builder.band = {{1, 9}, {bandKey, 4}};
        // -128 is the lowest value an 8-bit correction can hold, so this row also shows that the
        // byte is read back as signed.
        if (c.full)
            builder.full = {{fullKey, -128}};
        const auto bytes = builder.bytes();
        const auto model = load (bytes);
        ASSERT_TRUE (model.isValid());

        const auto prediction = model.predict (semitoneRaw, centsRaw, fineRaw);
        EXPECT_EQ (prediction.source, static_cast<int> (c.source));
        EXPECT_EQ (prediction.correction, c.correction);
        // An odd half-step count lands between two model values and takes the lower midpoint.
        const auto h = 2 * modelIndexOfTriple + c.correction;
        // Corrections count half index steps. Coarse +3 gives h = 66631, between 44547 and 44548,
        // and the integer division keeps 44547; band +4 gives h = 66632, which is exactly index
        // 33316 and 44548.
        const auto expected = h % 2 == 0 ? valueAt (h / 2) : (valueAt (h / 2) + valueAt (h / 2 + 1)) / 2;
        EXPECT_EQ (prediction.a4CentiHz, expected);
    }
}

TEST (A4Model, ExactObservationsSettleOnlyBetweenNeighbours)
{
    ModelBuilder builder;
    builder.coarse = {{coarseKey, 3}}; // h odd: low and high are modelIndexOfTriple + 1 and modelIndexOfTriple + 2
    const auto low = valueAt (modelIndexOfTriple + 1);
    const auto high = valueAt (modelIndexOfTriple + 2);

    // The record one key below holds an implausible 1, so a search that stops one entry early
    // would show.
    builder.exact = {{exactKey - 1, 1}, {exactKey, std::int32_t{high}}};
    auto bytes = builder.bytes();
    auto prediction = load (bytes).predict (semitoneRaw, centsRaw, fineRaw);
    EXPECT_EQ (prediction.a4CentiHz, high);
    EXPECT_EQ (prediction.source, static_cast<int> (A6A4EqualsSource::exactObservation));

    // The observation is now 44555, which is neither of the two neighbours 44547 and 44548. It is
    // ignored, and both the lower value and the coarse source stay.
    builder.exact = {{exactKey, std::int32_t{high + 7}}};
    bytes = builder.bytes();
    prediction = load (bytes).predict (semitoneRaw, centsRaw, fineRaw);
    EXPECT_EQ (prediction.a4CentiHz, low);
    EXPECT_EQ (prediction.source, static_cast<int> (A6A4EqualsSource::coarseCorrection));
}

TEST (A4Model, ManualCorrectionsWinWhenAModelIsPresent)
{
    ModelBuilder builder;
    // An exact record with the value 1 for one of the manual triples, to show that the manual
    // correction is not displaced by it.
    builder.exact = {{(std::uint64_t{3843} << 24) + (3288 << 12) + 2135, 1}};
    const auto bytes = builder.bytes();
    const auto model = load (bytes);
    ASSERT_TRUE (model.isValid());
    for (const auto& manual : A6A4EqualsModel::manualCorrections)
    {
        const auto prediction = model.predict (manual.semitoneRaw, manual.centsRaw, manual.fineRaw);
        EXPECT_EQ (prediction.a4CentiHz, manual.a4CentiHz);
        EXPECT_EQ (prediction.source, static_cast<int> (A6A4EqualsSource::manualCorrection));
    }
    EXPECT_EQ (model.predict (3843, 3288, 2135).a4CentiHz, 1102223);
}

TEST (A4Model, MalformedResourcesGiveNoModel)
{
    const auto good = ModelBuilder().bytes();
    struct Case
    {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Case> cases;
    cases.push_back ({"empty", {}});
    // The header takes 36 bytes, so 35 leave its last count incomplete.
    cases.push_back ({"header only, cut short", std::vector<std::uint8_t> (good.begin(), good.begin() + 35)});
    cases.push_back ({"truncated by one byte", std::vector<std::uint8_t> (good.begin(), good.end() - 1)});
    // The length must match the counts exactly; even a single spare byte at the end is refused.
    auto longer = good;
    longer.push_back (0);
    cases.push_back ({"one byte too many", longer});

    ModelBuilder wrongMagic;
    wrongMagic.magic = "A6A4M002";
    cases.push_back ({"wrong magic", wrongMagic.bytes()});

    ModelBuilder wrongVersion;
    wrongVersion.version = 2;
    cases.push_back ({"wrong version", wrongVersion.bytes()});

    ModelBuilder fewValues;
    // The count field shrinks along with the data, so this resource is consistent in itself and
    // fails only because a model needs all of its values.
    fewValues.values.resize (65535);
    cases.push_back ({"too few model values", fewValues.bytes()});

    // A section count far beyond the bytes: 0xffffffff records of 9 bytes.
    auto overrun = good;
    // Offset 32 is the sixth count, that of the full corrections, just before the first model
    // value.
    std::memset (overrun.data() + 32, 0xff, 4);
    cases.push_back ({"full corrections overrun the resource", overrun});

    auto valuesOverrun = good;
    // Offset 12 is the first count, that of the model values, right after the magic and the
    // version.
    std::memset (valuesOverrun.data() + 12, 0xff, 4);
    cases.push_back ({"model values overrun the resource", valuesOverrun});

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto model = A6A4EqualsModel::fromBytes (c.bytes);
        EXPECT_FALSE (model.isValid());
        // A rejected resource still leaves a usable object: it predicts by equal temperament, so
        // the centre gives 440 Hz.
        const auto prediction = model.predict (2048, 2048, 2048);
        EXPECT_FALSE (prediction.usedModel);
        EXPECT_EQ (prediction.a4CentiHz, 44000);
    }
}

TEST (A4Model, WithoutAModelEveryPredictionIsEqualTemperament)
{
    const A6A4EqualsModel none;
    struct Case
    {
        int semitone, cents, fine;
        int centiHz;
    };
    const Case cases[] = {
        {2048, 2048, 2048, 44000},
        {2471, 2048, 2048, 88000},                                  // +12 semitones
        {0, 2048, 2048, 2183},                                      // 13.75 Hz, clamped
        {4095, 4095, 4095, equalTemperamentCentiHz (60 + 1 + 0.1)}, // clamped to the top
        {2048, 2095, 1991, equalTemperamentCentiHz (0.01 - 0.001)},
        {3843, 3288, 2135, equalTemperamentCentiHz (55 + 0.76 + 0.002)}, // a manual triple
    };
    for (const auto& c : cases)
    {
        const auto prediction = none.predict (c.semitone, c.cents, c.fine);
        EXPECT_EQ (prediction.a4CentiHz, c.centiHz) << c.semitone << " " << c.cents << " " << c.fine;
        EXPECT_FALSE (prediction.usedModel);
        EXPECT_EQ (prediction.source, 0);
        // Without a model the index keeps its centre value whatever the input, and the high clamp
        // is not reported even where the pitch itself was limited.
        EXPECT_EQ (prediction.modelIndex, 32768);
        EXPECT_FALSE (prediction.clampedHigh);
    }
    // Pins the helper that supplied expected values above: 61.1 semitones must give the upper
    // limit.
    EXPECT_EQ (equalTemperamentCentiHz (61.1), 1407861);

    // The test program installs no resource provider, so the shared prediction falls back too.
    const auto shared = predictA6A4EqualsFromRaw (3843, 3288, 2135);
    EXPECT_FALSE (shared.usedModel);
    EXPECT_EQ (shared.a4CentiHz, none.predict (3843, 3288, 2135).a4CentiHz);
}
