/*
 * Answers whether a given byte, or given bits of it, may be changed in a program payload. Two
 * tables carry the rules: regions that are closed as whole bytes, and masks for bytes that mix
 * usable and reserved bits. Both are expanded from short constant rows plus a loop over the mod
 * route blocks, once, when first asked for. A bit query passes the range check, then the regions,
 * then the masks, and the full-byte query is the same test with all eight bits set.
 */
#include "data/sysex/A6Sysex.h"

#include <algorithm>
#include <array>

// The program payload holds much the editor does not own: the ASIC values the
// synth computes for a program's initial condition, LFO multipliers, and bytes
// and bits the format reserves. An editor changes a payload it received and
// sends it back, so these must leave exactly as they came.
namespace A6Sysex
{
namespace
{
// The 36 blocks of 16 bytes run from 116 to 691, so the first row after them has to start at 692.
// Changing a start, size or count here means moving those rows too.
constexpr size_t modRouteFirstByte = 116;
constexpr size_t modRouteBlockSize = 16;
constexpr size_t modRouteCount = 36;
constexpr size_t modRouteFlagByte = 9;

// Expected table sizes. They feed the static_asserts below and the reserve calls, so adding or
// removing a row means changing the matching number.
constexpr size_t regionCount = 67;
constexpr size_t maskCount = 52;

// One run of payload bytes with both ends included; addRegion turns it into a start and a length.
struct RegionRow
{
    size_t first;
    size_t last;
    const char* description;
    // False for the ASIC and LFO multiplier rows, which hold real values. Write checks ignore this
    // flag, so those rows are refused just like reserved ones.
    bool reserved;
};

constexpr const char* modRouteReservedBytes = "Mod route reserved bytes";
constexpr const char* modRouteReservedFlags = "Mod route reserved flag bits";

// Everything outside the 36 mod route blocks, in payload order; the blocks'
// reserved tails go in between, after "Actual ASIC switch values".
constexpr std::array<RegionRow, 3> regionsBeforeModRoutes { {
    { 18, 105, "Actual ASIC control values for initial condition", false },
    { 106, 107, "Reserved", true },
    { 108, 115, "Actual ASIC switch values for initial condition", false },
} };

// Rows for the three LFOs repeat every 52 bytes and those for the three envelopes every 88, so a
// change to one row of a set normally applies to its siblings.
constexpr std::array<RegionRow, 28> regionsAfterModRoutes { {
    { 692, 947, "Reserved", true },
    { 954, 955, "Reserved", true },
    { 970, 971, "Reserved", true },
    { 1032, 1035, "Tracking generator reserved", true },
    { 1107, 1115, "Tracking generator reserved", true },
    { 1116, 1127, "LFO multiplier values", false },
    { 1154, 1167, "LFO reserved bytes", true },
    { 1168, 1179, "LFO multiplier values", false },
    { 1206, 1219, "LFO reserved bytes", true },
    { 1220, 1231, "LFO multiplier values", false },
    { 1258, 1271, "LFO reserved bytes", true },
    { 1345, 1359, "Envelope reserved bytes", true },
    { 1433, 1447, "Envelope reserved bytes", true },
    { 1521, 1535, "Envelope reserved bytes", true },
    { 1556, 1567, "Sample and Hold reserved", true },
    { 1578, 1587, "Master clock reserved", true },
    { 1721, 1735, "Sequencer reserved", true },
    { 1761, 1775, "Arpeggiator reserved", true },
    { 1788, 1795, "Portamento reserved", true },
    { 1802, 1807, "Key tracking reserved", true },
    { 1814, 1819, "Pitch wheel reserved", true },
    { 1821, 1831, "Ribbon controller reserved", true },
    { 1835, 1843, "Mod wheel reserved", true },
    { 1877, 1883, "Chord mode reserved", true },
    { 1884, 1895, "Spare reserved block", true },
    { 1902, 1905, "Effects reserved", true },
    { 1947, 1947, "Reserved", true },
    { 1950, 2047, "Reserved", true },
} };

// 3 + 36 + 28 = 67. The sum counts one region per mod route block, as the loop in buildRegions
// adds them.
static_assert (regionsBeforeModRoutes.size() + modRouteCount + regionsAfterModRoutes.size() == regionCount);

// Single bytes whose flag bits are partly reserved, after the mod route flags.
constexpr std::array<ProgramDataReservedBits, 16> singleReservedBits { {
    { 1105, 0xFC, "Tracking generator reserved flag bits" },
    { 1149, 0xF8, "LFO reserved sync flag bits" },
    { 1201, 0xF8, "LFO reserved sync flag bits" },
    { 1253, 0xF8, "LFO reserved sync flag bits" },
    { 1333, 0xC0, "Envelope reserved mode bits" },
    { 1421, 0xC0, "Envelope reserved mode bits" },
    { 1509, 0xC0, "Envelope reserved mode bits" },
    { 1554, 0xF8, "Sample and Hold reserved flag bits" },
    { 1555, 0xF0, "Sample and Hold reserved sync flag bits" },
    { 1577, 0xC0, "Master clock reserved flag bits" },
    { 1748, 0x84, "Arpeggiator reserved flag bits" },
    { 1749, 0xFC, "Arpeggiator reserved trigger flag bits" },
    { 1786, 0x40, "Portamento reserved flag bit" },
    { 1876, 0xFC, "Chord mode reserved flag bits" },
    { 1906, 0x8C, "Analog distortion reserved flag bits" },
    { 1939, 0x10, "Keyboard reserved flag bit" },
} };

static_assert (modRouteCount + singleReservedBits.size() == maskCount);

// Converts inclusive ends to a length: 18..105 becomes start 18, length 88, and 1947..1947 becomes
// length 1.
void addRegion (std::vector<ProgramDataRegion>& table, size_t first, size_t last, const char* description,
                bool reserved)
{
    // With unsigned offsets a reversed pair would wrap to a huge length and close nearly the whole
    // payload, so it is dropped.
    if (last < first)
        return;
    table.push_back ({ first, last - first + 1, description, reserved, true });
}

std::vector<ProgramDataRegion> buildRegions()
{
    std::vector<ProgramDataRegion> table;
    table.reserve (regionCount);
    for (const auto& row : regionsBeforeModRoutes)
        addRegion (table, row.first, row.last, row.description, row.reserved);

    // Bytes 10..15 of every mod route block are reserved; byte 9 holds the
    // route's flags and is covered by the mask table instead.
    for (size_t k = 0; k < modRouteCount; ++k)
    {
        // Block 0 starts at 116 and gives 126..131; block 35 starts at 676 and gives 686..691,
        // right up to the next table row.
        const auto blockStart = modRouteFirstByte + modRouteBlockSize * k;
        addRegion (table, blockStart + modRouteFlagByte + 1, blockStart + modRouteBlockSize - 1, modRouteReservedBytes,
                   true);
    }

    for (const auto& row : regionsAfterModRoutes)
        addRegion (table, row.first, row.last, row.description, row.reserved);
    return table;
}

std::vector<ProgramDataReservedBits> buildReservedBitMasks()
{
    std::vector<ProgramDataReservedBits> table;
    table.reserve (maskCount);
    // Mask 0xFC leaves bits 0 and 1 of the flag byte usable. The offsets run from 125 for block 0
    // to 685 for block 35.
    for (size_t k = 0; k < modRouteCount; ++k)
        table.push_back ({ modRouteFirstByte + modRouteBlockSize * k + modRouteFlagByte, 0xFC, modRouteReservedFlags });
    table.insert (table.end(), singleReservedBits.begin(), singleReservedBits.end());
    return table;
}

bool isInPreserveOnlyRegion (size_t offset)
{
    const auto& regions = getProgramDataPreserveOnlyRegions();
    // The start is compared first so that the subtraction cannot wrap for an offset below the
    // region. For the region at 106 with length 2, offset 107 gives 1 < 2 and matches, while 108
    // gives 2 and does not.
    return std::any_of (regions.begin(), regions.end(),
                        [offset] (const ProgramDataRegion& region)
                        { return region.offset <= offset && offset - region.offset < region.length; });
}

// Gives 0 for a byte with no mask row. Masks are ORed, so several rows for one offset would add
// up.
uint8_t reservedBitsAt (size_t offset)
{
    uint8_t reserved = 0;
    for (const auto& entry : getProgramDataReservedBitMasks())
        if (entry.offset == offset)
            reserved |= entry.mask;
    return reserved;
}
} // namespace

const std::vector<ProgramDataRegion>& getProgramDataPreserveOnlyRegions()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const auto regions = buildRegions();
    return regions;
}

const std::vector<ProgramDataReservedBits>& getProgramDataReservedBitMasks()
{
    static const auto masks = buildReservedBitMasks();
    return masks;
}

bool canWriteProgramDataBits (size_t offset, uint8_t mask)
{
    // An empty mask is refused explicitly, because it would otherwise pass the bit test below
    // without naming a bit to write. A region closes its bytes whatever the mask.
    if (offset >= static_cast<size_t> (programPayloadSize) || mask == 0 || isInPreserveOnlyRegion (offset))
        return false;
    // One reserved bit in the mask refuses the whole request. At offset 1105, reserved 0xFC, mask
    // 0x03 is allowed but 0x07 is not.
    return (mask & reservedBitsAt (offset)) == 0;
}

bool isProgramDataByteFullyWritable (size_t offset)
{
    // A byte with even one reserved bit fails here: 1939 reserves just 0x10, and 0xFF & 0x10 is
    // not zero. Such a byte has to be asked about with the mask of the bits to be changed.
    return canWriteProgramDataBits (offset, 0xFF);
}
} // namespace A6Sysex
