/*
 * Guards the parameter table against unintended change. A checksum covers most columns of all
 * rows, a second test checks the rules that every row follows, and others pin single rows by
 * index, section boundaries, lookups and labels. Because rows are addressed by position, inserting
 * or moving one shifts the indexes used here and changes the checksum.
 */
#include "data/params/A6Parameters.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <string_view>

namespace
{
// FNV-1a over one text line per row. The expected value was computed from the rows file
// independently of the generator, so a slip in either shows up here.
std::uint64_t tableChecksum()
{
    // The hash starts from the FNV offset basis and depends on the order of the rows. The choices,
    // choiceCount and offRaw are not part of the line, so a change there leaves the checksum as it
    // is.
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const auto& row : a6Parameters)
    {
        // snprintf cuts a longer line to 511 characters and still ends it with a zero, so the loop
        // below has an end.
        char line[512];
        std::snprintf (line, sizeof (line), "%s|%s|%s|%d|%d|%d|%d|%d|%.10g|%.10g|%.10g|%d|%d|%d\n", row.id, row.name,
                       row.section, row.page, row.kind, row.nrpn, row.rawMin, row.rawMax, row.displayMin,
                       row.displayMax, row.displayStep, row.decimals, row.valueCurveKind, row.onRaw);
        for (const auto* c = line; *c != 0; ++c)
        {
            // FNV-1a mixes the byte in before it multiplies. The cast keeps bytes above 127 from
            // being sign-extended into the upper bits, and the unsigned product wraps around at 64
            // bits.
            hash ^= static_cast<unsigned char> (*c);
            hash *= 0x100000001b3ULL;
        }
    }
    return hash;
}

// Does no range check of its own; the index must be below the 233 rows.
const A6ParameterInfo& tableRow (std::size_t index)
{
    return a6Parameters[index];
}
} // namespace

TEST (ParameterTable, RowsMatchTheirChecksum)
{
    EXPECT_EQ (a6Parameters.size(), 233u);
    EXPECT_EQ (tableChecksum(), 0x553435d310615a2dULL);
}

TEST (ParameterTable, RowsKeepTheTableConventions)
{
    std::set<std::string_view> ids;
    std::set<int> nrpns;
    int rowsWithoutNrpn = 0;
    for (const auto& info : a6Parameters)
    {
        // Adds the row's id to every failure message from this pass of the loop.
        SCOPED_TRACE (info.id);
        EXPECT_TRUE (ids.insert (info.id).second) << "duplicate id";
        // A negative NRPN means that the row has none. Such rows are counted instead of inserted,
        // since their shared -1 would look like a duplicate.
        if (info.nrpn < 0)
            ++rowsWithoutNrpn;
        else
            EXPECT_TRUE (nrpns.insert (info.nrpn).second) << "duplicate NRPN";
        // Only the raw range has to rise. The display range may run downwards, as row 16 does from
        // 0 to -48.
        EXPECT_LT (info.rawMin, info.rawMax);
        EXPECT_GT (info.displayStep, 0.0);
        EXPECT_EQ (info.offRaw, 0);
        EXPECT_GE (info.page, 0);
        EXPECT_LE (info.page, 5);
        EXPECT_GE (info.choiceCount, 0);
        EXPECT_LE (info.choiceCount, 3);
        // Unused choice slots must hold an empty string and not a null pointer, which EXPECT_STREQ
        // would reject.
        for (int i = info.choiceCount; i < 3; ++i)
            EXPECT_STREQ (info.choices[static_cast<std::size_t> (i)].label, "");
        EXPECT_STRNE (a6ParameterKindLabel (info.kind), "UNKNOWN");
        EXPECT_STRNE (a6ValueCurveKindLabel (info.valueCurveKind), "UNKNOWN");
    }
    EXPECT_EQ (rowsWithoutNrpn, 2);
}

TEST (ParameterTable, IrregularRowsAreKept)
{
    // Bottom range runs downwards.
    EXPECT_STREQ (tableRow (16).id, "performance.wheel.bottomrange");
    EXPECT_EQ (tableRow (16).displayMin, 0.0);
    EXPECT_EQ (tableRow (16).displayMax, -48.0);

    // The upper portamento has no NRPN; the lower one does.
    EXPECT_EQ (tableRow (11).nrpn, -1);
    EXPECT_EQ (tableRow (12).nrpn, -1);
    EXPECT_EQ (tableRow (13).nrpn, 3969);
    EXPECT_EQ (tableRow (14).nrpn, 3984);

    for (const auto index : {36u, 50u})
    {
        const auto& saw = tableRow (index);
        EXPECT_EQ (saw.kind, static_cast<int> (A6ParameterKind::enumButtons));
        EXPECT_EQ (saw.onRaw, 1);
        // Ends the test if the count is wrong, before the three choices are read.
        ASSERT_EQ (saw.choiceCount, 3);
        EXPECT_STREQ (saw.choices[0].label, "Off");
        EXPECT_STREQ (saw.choices[1].label, "Pos");
        EXPECT_STREQ (saw.choices[2].label, "Neg");
        EXPECT_EQ (saw.choices[2].raw, 2);
    }
    EXPECT_STREQ (tableRow (45).choices[2].label, "Soft");
    EXPECT_EQ (tableRow (45).onRaw, 2);

    const std::pair<std::size_t, int> lfoEnables[] = {{87, 2049}, {103, 2050}, {119, 2069}};
    for (const auto& [index, onRaw] : lfoEnables)
    {
        EXPECT_EQ (tableRow (index).onRaw, onRaw);
        EXPECT_EQ (tableRow (index).rawMax, 4095);
        // Raw 1 already counts as on, although onRaw is above 2000 in these rows. Comparing with
        // onRaw alone would give a different answer.
        EXPECT_TRUE (isA6ParameterRawOn (tableRow (index), 1));
        EXPECT_FALSE (isA6ParameterRawOn (tableRow (index), 0));
    }

    // These two rows end at 4096, one more than the 4095 of the LFO rows above, so their top value
    // does not fit into 12 bits.
    for (const auto index : {39u, 53u})
    {
        EXPECT_EQ (tableRow (index).rawMax, 4096);
        EXPECT_EQ (tableRow (index).onRaw, 4096);
    }

    EXPECT_EQ (tableRow (26).rawMax, 3075);
    EXPECT_EQ (tableRow (26).displayMax, 3.0);
    for (const auto index : {163u, 196u, 229u})
        EXPECT_EQ (tableRow (index).rawMax, 127);

    const std::size_t fineStepRows[] = {0, 62, 66, 77, 93, 109};
    for (const auto index : fineStepRows)
        EXPECT_LT (tableRow (index).displayStep, 0.01) << tableRow (index).id;
}

TEST (ParameterTable, SectionsFollowTheirRuns)
{
    // Section and page change independently: rows 29 and 30 share a section but lie on pages 1 and
    // 2. Rows 133 and 134 mark the exact point where one section gives way to the next.
    EXPECT_STREQ (tableRow (0).section, "CLOCK");
    EXPECT_STREQ (tableRow (29).section, "NZEXT OSCILLATOR MODULATION");
    EXPECT_EQ (tableRow (29).page, 1);
    EXPECT_STREQ (tableRow (30).section, "NZEXT OSCILLATOR MODULATION");
    EXPECT_EQ (tableRow (30).page, 2);
    EXPECT_STREQ (tableRow (133).section, "LFO Bridge");
    EXPECT_STREQ (tableRow (134).section, "Envelope Bridge");
    EXPECT_EQ (tableRow (232).page, 5);
}

TEST (ParameterTable, LookupsFindRowsByIdAndNrpn)
{
    EXPECT_EQ (findA6ParameterIndexById ("performance.tempo"), 0);
    EXPECT_EQ (findA6ParameterIndexById ("env3.releasemod"), 232);
    // One character short of a real id: a prefix is not enough for a match.
    EXPECT_EQ (findA6ParameterIndexById ("env3.releasemo"), -1);
    EXPECT_EQ (findA6ParameterIndexById (""), -1);
    EXPECT_EQ (findA6ParameterById ("no.such.parameter"), nullptr);

    EXPECT_EQ (findA6ParameterIndexByNrpn (3969), 13);
    // Rows 11 and 12 store -1 as their NRPN, yet searching for -1 must not return either of them.
    EXPECT_EQ (findA6ParameterIndexByNrpn (-1), -1);
    // Compares addresses, so the lookup has to return the row in the table itself and not a copy.
    EXPECT_EQ (findA6ParameterByNrpn (640), &a6Parameters[0]);
    EXPECT_EQ (findA6ParameterByNrpn (99999), nullptr);
}

TEST (ParameterTable, KindAndCurveLabels)
{
    // Kinds run from 0 to 4 and curves from 0 to 17. The numbers just outside are tested because
    // they must give a text and not a null pointer.
    EXPECT_STREQ (a6ParameterKindLabel (0), "CONTINUOUS");
    EXPECT_STREQ (a6ParameterKindLabel (3), "LATCHED BUTTON");
    EXPECT_STREQ (a6ParameterKindLabel (4), "MOMENTARY BUTTON");
    EXPECT_STREQ (a6ParameterKindLabel (5), "UNKNOWN");
    EXPECT_STREQ (a6ParameterKindLabel (-1), "UNKNOWN");
    EXPECT_STREQ (a6ValueCurveKindLabel (0), "LINEAR");
    EXPECT_STREQ (a6ValueCurveKindLabel (14), "SAMPLE/HOLD RATE");
    EXPECT_STREQ (a6ValueCurveKindLabel (17), "FILTER RESONANCE");
    EXPECT_STREQ (a6ValueCurveKindLabel (18), "UNKNOWN");
}
