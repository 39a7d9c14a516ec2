/*
 * Answers a pitch query by table lookup: three raw values are clamped, turned into display units
 * and folded into one index over the model's values. fromBytes cuts the packed resource into six
 * sections and yields a usable view only if they fill it exactly. predict tries the correction
 * tables from the narrowest key to the widest, reads the model at the corrected index, then lets a
 * matching observation and last the manual table decide. predictA6A4EqualsFromRaw keeps one shared
 * model, built from the provider installed by its first call.
 */
#include "data/params/A6A4EqualsModel.h"

#include "data/params/A6EqualTemperamentA4.h"
#include "data/params/A6ValueCurves.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

// predict compares all three clamped raws and applies a matching row last, over every other rule.
// The fourth number is in hundredths of a hertz: 1102223 is 11022.23 Hz.
const std::array<A6A4EqualsModel::ManualCorrection, 6> A6A4EqualsModel::manualCorrections{{
    {3843, 3288, 2135, 1102223},
    {2875, 2613, 2151, 190084},
    {1921, 3336, 1991, 36550},
    {1277, 2535, 1991, 11179},
    {1535, 2323, 2151, 17616},
    {1519, 2396, 2135, 17666},
}};

namespace
{
constexpr std::array<char, 8> magic{'A', '6', 'A', '4', 'M', '0', '0', '1'};
constexpr std::uint32_t formatVersion = 1;

// A model value is a bare 4-byte integer; the other records are a key and then a value: 8 + 4, 4 +
// 1 and 8 + 1 bytes. These must agree with the sizes predict hands to the searches.
constexpr std::size_t modelValueSize = 4;
constexpr std::size_t exactObservationSize = 12;
constexpr std::size_t correctionSize = 5;
constexpr std::size_t fullCorrectionSize = 9;

// The resource is little-endian and packed; read it byte by byte so neither the host's
// byte order nor alignment matters.
std::uint64_t readLittleEndian (const std::uint8_t* bytes, std::size_t size)
{
    std::uint64_t value = 0;
    for (std::size_t i = size; i > 0; --i)
        value = (value << 8) | bytes[i - 1];
    return value;
}

std::uint32_t readU32 (const std::uint8_t* bytes) { return static_cast<std::uint32_t> (readLittleEndian (bytes, 4)); }
std::int32_t readI32 (const std::uint8_t* bytes) { return static_cast<std::int32_t> (readU32 (bytes)); }

// In C++ -1 % 15 is -1; adding the modulus and reducing again gives 14, which can be packed into
// an unsigned key.
int floorMod (int value, int modulus) { return ((value % modulus) + modulus) % modulus; }

// Binary search over packed records whose key (keySize bytes) leads each record; the value
// that follows is valueSize bytes wide. Returns the raw value bits when the key is present.
bool findRecord (const std::uint8_t* data, std::size_t count, std::size_t keySize, std::size_t valueSize,
                 std::uint64_t key, std::uint64_t& valueOut)
{
    // Records must lie in ascending order of their unsigned key. With a count of 0 the loop does
    // not run, so a null data pointer is not read; valueOut is written only on a hit.
    const auto recordSize = keySize + valueSize;
    std::size_t lo = 0;
    std::size_t hi = count;
    while (lo < hi)
    {
        const auto mid = lo + (hi - lo) / 2;
        const auto* record = data + mid * recordSize;
        const auto recordKey = readLittleEndian (record, keySize);
        if (recordKey == key)
        {
            valueOut = readLittleEndian (record + keySize, valueSize);
            return true;
        }
        if (recordKey < key)
            lo = mid + 1;
        else
            hi = mid;
    }
    return false;
}

bool findCorrection (const std::uint8_t* data, std::size_t count, std::size_t keySize, std::uint64_t key,
                     int& correction)
{
    std::uint64_t value = 0;
    if (!findRecord (data, count, keySize, 1, key, value))
        return false;
    // The stored byte is signed: 0xFF is a correction of -1.
    correction = static_cast<std::int8_t> (static_cast<std::uint8_t> (value));
    return true;
}

std::atomic<A6A4EqualsResourceProvider> installedProvider{nullptr};
} // namespace

A6A4EqualsModel A6A4EqualsModel::fromBytes (std::span<const std::uint8_t> bytes)
{
    A6A4EqualsModel model;
    const auto size = bytes.size();
    // The size test comes before memcmp and the header reads, which keeps them inside the span.
    // The 36 header bytes are 8 of magic, 4 of version and six 4-byte counts.
    if (bytes.data() == nullptr || size < headerSize || std::memcmp (bytes.data(), magic.data(), magic.size()) != 0)
        return model;

    const auto* base = bytes.data();
    if (readU32 (base + 8) != formatVersion)
        return model;

    // This order is the file format: header count i belongs to entry i, and the section data
    // follow one another in the same order.
    const std::array<std::pair<Section*, std::size_t>, 6> sections{{
        {&model.modelValues, modelValueSize},
        {&model.exactObservations, exactObservationSize},
        {&model.coarseCorrections, correctionSize},
        {&model.signCorrections, correctionSize},
        {&model.bandCorrections, correctionSize},
        {&model.fullCorrections, fullCorrectionSize},
    }};

    // Counts are 32-bit, record sizes at most 12: the products fit 64 bits without overflow.
    std::uint64_t offset = headerSize;
    bool allAccepted = true;
    for (std::size_t i = 0; i < sections.size(); ++i)
    {
        const std::uint64_t count = readU32 (base + 12 + 4 * i);
        const auto sectionBytes = count * sections[i].second;
        // offset never passes size, so the subtraction cannot wrap.
        if (sectionBytes > size - offset)
        {
            allAccepted = false;
            continue;
        }
        sections[i].first->data = base + offset;
        sections[i].first->count = static_cast<std::size_t> (count);
        offset += sectionBytes;
    }

    // Leftover bytes reject the resource just as missing ones do. predict indexes modelValues
    // without a bounds check and relies on there being exactly 65536.
    model.valid = allAccepted && model.modelValues.count == modelValueCount && offset == size;
    if (!model.valid)
        model = {};
    return model;
}

A6A4EqualsPrediction A6A4EqualsModel::predict (int semitoneRaw, int centsRaw, int fineRaw) const
{
    const auto a = std::clamp (semitoneRaw, 0, 4095);
    const auto b = std::clamp (centsRaw, 0, 4095);
    const auto d = std::clamp (fineRaw, 0, 4095);

    A6A4EqualsPrediction result;
    result.semitones = static_cast<int> (a6OscSemitoneRawToDisplay (a));
    result.cents = static_cast<int> (a6OscCentsRawToDisplay (b));
    result.fine = static_cast<int> (a6OscFineRawToDisplay (d));

    if (!valid)
    {
        const auto hertz = a6EqualTemperamentA4 (result.semitones, result.cents, result.fine).hz;
        result.a4CentiHz = static_cast<int> (std::round (hertz * 100.0));
        return result;
    }

    result.usedModel = true;

    // Tenths of a cent; 8192 index steps span 15 semitones.
    const auto t = 1000 * result.semitones + 10 * result.cents + result.fine;
    // One semitone is t = 1000: 546.13 rounds to 546, so g is 33314. The clamp keeps g within 0 to
    // 65535.
    const auto offset = std::clamp (static_cast<int> (std::round (t * 8192.0 / 15000.0)), -32768, 32767);
    const auto g = 32768 + offset;
    result.modelIndex = g;

    const auto noteInOctaveSpan = static_cast<std::uint32_t> (floorMod (result.semitones, 15));
    const auto band = static_cast<std::uint32_t> (g / 8192);
    const auto ua = static_cast<std::uint32_t> (a);
    const auto ub = static_cast<std::uint32_t> (b);
    const auto ud = static_cast<std::uint32_t> (d);
    // Cents and fine take 12 bits each, band 3, and the note is at most 14, so this key fits 32
    // bits. fullKey adds 12 semitone bits and needs 64.
    const std::uint32_t bandKey = ((noteInOctaveSpan << 24) + (ub << 12) + ud) * 8 + band;
    const std::uint64_t fullKey = std::uint64_t{bandKey} * 4096 + ua;
    // (ub + 8) / 16 rounds to the nearest block of 16 and reaches 256 at 4095, hence the factor
    // 257. signKey splits each cell by the sign of t and the four fine bits dropped here.
    const std::uint32_t coarseKey = ((noteInOctaveSpan * 257 + (ub + 8) / 16) * 256) + ud / 16;
    const auto signOfT = static_cast<std::uint32_t> ((t > 0) - (t < 0) + 1);
    const std::uint32_t signKey = (3 * coarseKey + signOfT) * 16 + (ud % 16);

    int correction = 0;
    auto source = A6A4EqualsSource::modelOnly;
    // The first hit wins, even when its stored correction is 0.
    if (findCorrection (fullCorrections.data, fullCorrections.count, 8, fullKey, correction))
        source = A6A4EqualsSource::fullCorrection;
    else if (findCorrection (bandCorrections.data, bandCorrections.count, 4, bandKey, correction))
        source = A6A4EqualsSource::bandCorrection;
    else if (findCorrection (signCorrections.data, signCorrections.count, 4, signKey, correction))
        source = A6A4EqualsSource::signCorrection;
    else if (findCorrection (coarseCorrections.data, coarseCorrections.count, 4, coarseKey, correction))
        source = A6A4EqualsSource::coarseCorrection;
    result.correction = correction;
    result.source = static_cast<int> (source);

    // h counts half index steps, so an odd h lies between two model values.
    const auto h = static_cast<std::size_t> (std::clamp (2 * g + correction, 0, 131070));
    const std::int64_t v = readI32 (modelValues.data + (h / 2) * modelValueSize);
    std::int64_t low = v;
    std::int64_t high = v;
    if (h % 2 == 1)
    {
        // An odd h is at most 131069, so this index is at most 65535, the last value. With v =
        // 44000 and w = 44013, low is 44006 and high 44007.
        const std::int64_t w = readI32 (modelValues.data + (h / 2 + 1) * modelValueSize);
        low = (v + w) / 2;
        high = (v + w + 1) / 2;
    }
    result.a4CentiHz = static_cast<int> (low);

    // An observation only settles which of the two neighbours the synth really plays.
    const std::uint64_t exactKey = (std::uint64_t{ua} << 24) + (std::uint64_t{ub} << 12) + ud;
    std::uint64_t observed = 0;
    if (findRecord (exactObservations.data, exactObservations.count, 8, 4, exactKey, observed))
    {
        const std::int64_t observedCentiHz = static_cast<std::int32_t> (static_cast<std::uint32_t> (observed));
        // For an even h, low and high are equal, so a match changes only the reported source.
        if (observedCentiHz == low || observedCentiHz == high)
        {
            result.a4CentiHz = static_cast<int> (observedCentiHz);
            result.source = static_cast<int> (A6A4EqualsSource::exactObservation);
        }
    }

    for (const auto& manual : manualCorrections)
    {
        if (manual.semitoneRaw == a && manual.centsRaw == b && manual.fineRaw == d)
        {
            result.a4CentiHz = manual.a4CentiHz;
            result.source = static_cast<int> (A6A4EqualsSource::manualCorrection);
        }
    }

    // Also set when the pitch lands on the end index by itself, without being held there.
    result.clampedLow = g == 0;
    result.clampedHigh = g == 65535;
    return result;
}

void setA6A4EqualsResourceProvider (A6A4EqualsResourceProvider provider) { installedProvider.store (provider); }

A6A4EqualsPrediction predictA6A4EqualsFromRaw (int semitoneRaw, int centsRaw, int fineRaw)
{
    // The static is initialised once, with concurrent first callers waiting for it, so the
    // provider is read only here.
    static const A6A4EqualsModel model = []
    {
        const auto provider = installedProvider.load();
        return provider == nullptr ? A6A4EqualsModel{} : A6A4EqualsModel::fromBytes (provider());
    }();
    return model.predict (semitoneRaw, centsRaw, fineRaw);
}
