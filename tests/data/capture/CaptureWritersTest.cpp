/*
 * Runs the capture writers on a real edit-buffer dump and checks the files, the report contents
 * and the log text they produce. The helpers supply the fixture bytes, its decoded controls and a
 * context with a fixed time, so file stems are predictable. Most tests work in a scratch folder
 * and read the written JSON back. The checklist savers also take a cursor by reference, which
 * moves on after a successful save and stays put after a failed one. Write failures are produced
 * through the context's writer or by putting a plain file where a folder is needed.
 */
#include "Fixtures.h"
#include "LibraryTestSupport.h"
#include "data/capture/A6CaptureChecklists.h"
#include "data/capture/A6EnvelopeLoopTrace.h"
#include "data/capture/A6ReadbackCheck.h"
#include "data/capture/A6ReferenceCapture.h"
#include "data/sysex/A6Sysex.h"

#include <gtest/gtest.h>

// The research writers of a received Program edit buffer: the reference
// capture, the two checklists and the envelope loop trace, on the real
// fixture dump in a scratch folder.

namespace CaptureWritersTestFile
{
using namespace A6Capture;
using namespace A6CaptureChecklists;

// The file is loaded on the first call and kept for the whole run, so the returned reference and
// pointers into it stay valid across tests.
const std::vector<uint8_t>& fixtureEditBufferBytes()
{
    static const auto bytes = Fixtures::loadBytes ("a6-program-user-000-edit-buffer.syx");
    return bytes;
}

// MemoryBlock copies the bytes, so a test may cut or change its block without touching the shared
// fixture.
juce::MemoryBlock fixtureEditBufferBlock()
{
    return { fixtureEditBufferBytes().data(), fixtureEditBufferBytes().size() };
}

A6ProgramDumpMappings::AppliedProgramControls decodedFixture()
{
    A6ProgramDumpMappings::AppliedProgramControls decoded;
    // EXPECT records a failed decode but doesn't stop, so the caller would go on with whatever was
    // filled in.
    EXPECT_TRUE (A6ProgramDumpMappings::extractAppliedProgramControls (fixtureEditBufferBytes().data(),
                                                                       (int) fixtureEditBufferBytes().size(), decoded));
    return decoded;
}

// JUCE counts months from 0, so month 11 is December and the time becomes the stem prefix
// "20261216-190509". The empty last member leaves the writer unset; tests that need failing writes
// assign one to writeFile.
CaptureContext captureContextFor (int bank, int program)
{
    return { bank, program, "Shown Name", juce::Time (2026, 11, 16, 19, 5, 9), {} };
}

// A write seam that fails every file whose name ends with `ending`.
SafeFile::DataWriter failingWritesOf (const juce::String& ending)
{
    // The ending is captured by value because the writer outlives this call. For a matching name
    // the && stops before replaceWithData, so the target file stays untouched and the caller just
    // sees false.
    return [ending] (const juce::File& target, const void* data, size_t size)
    { return ! target.getFileName().endsWith (ending) && SafeFile::replaceWithData (target, data, size); };
}

// A missing or malformed file gives a void var instead of an error, so it shows up in the property
// checks that follow.
juce::var readJson (const juce::File& file)
{
    return juce::JSON::parse (file.loadFileAsString());
}

// The search doesn't descend into subfolders and skips folders, so the counts below cover the
// files directly in the given folder.
juce::Array<juce::File> filesIn (const juce::File& folder, const juce::String& pattern)
{
    return folder.findChildFiles (juce::File::findFiles, false, pattern);
}

// A report's keys, in their written order.
juce::StringArray reportKeys (const juce::var& report)
{
    // JUCE keeps an object's properties in insertion order, which makes the written key order
    // testable. The var must hold an object, as the pointer isn't checked.
    juce::StringArray keys;
    for (const auto& property : report.getDynamicObject()->getProperties())
        keys.add (property.name.toString());
    return keys;
}

TEST (CaptureChecklists, TheEffectListHas137StepsInItsSevenBlocksAndTheFilterList29)
{
    const auto& fx = getEffectMappingCaptureSteps();
    ASSERT_EQ (fx.size(), 137u);
    // The map sorts by group name, so this comparison checks the block sizes and not their order.
    // The index checks below tie the blocks to positions.
    std::map<juce::String, int> groups;
    for (const auto& step : fx)
        ++groups[step.group];
    EXPECT_EQ (groups, (std::map<juce::String, int> { { "BASELINE", 1 },
                                                      { "VOICE MIX", 7 },
                                                      { "ANALOG DIST", 10 },
                                                      { "DFX ALGORITHM", 29 },
                                                      { "DFX CONFIG", 10 },
                                                      { "DFX PARAM", 60 },
                                                      { "FX MOD", 20 } }));
    EXPECT_EQ (fx.front().id, "baseline");
    EXPECT_EQ (fx.front().nrpn, -1);
    EXPECT_EQ (fx.back().id, "digital-fx-mod-level-high");
    EXPECT_EQ (fx.back().nrpn, 3600);
    // The blocks before the algorithms hold 1 + 7 + 10 = 18 steps, so index 25 is the algorithm
    // step numbered 07, counting from 00.
    EXPECT_EQ (fx[25].id, "digital-effect-07");
    EXPECT_EQ (fx[25].nrpn, 3603);
    EXPECT_EQ (fx[25].target, "Plate");
    // Slot 01 from Large Hall; slot 09 from Hall Reverb, where Large Hall has
    // no parameter.
    EXPECT_EQ (fx[57].id, "digital-slot-01-low");
    EXPECT_EQ (fx[57].target, "Param 01: Large Hall PARAM1 DECAY LOW");
    EXPECT_EQ (fx[57].instruction, "Select Large Hall; move PARAM1 DECAY low");
    EXPECT_EQ (fx[58].nrpn, 3609);
    EXPECT_EQ (fx[74].target, "Param 09: Hall Reverb PARAM2 LDAMP HIGH");
    // Which effect supplies each of the 30 grid slots.
    const char* const slotSources[] {
        "Large Hall PARAM1 DECAY",      "Large Hall PARAM1 BOOST",       "Large Hall PARAM1 BASSF",
        "Large Hall PARAM1 LPF",        "Large Hall PARAM1 DENS",        "Large Hall PARAM1 DIFF",
        "Large Hall PARAM2 PDTIME",     "Large Hall PARAM2 PDMIX",       "Hall Reverb PARAM2 LDAMP",
        "Large Hall PARAM2 LDAMP",      "Large Hall PARAM2 HDAMP",       "Hall Reverb PARAM2 DEPTH",
        "Large Hall PARAM3 SWIRL",      "Large Hall PARAM3 DEPTH",       "Hall Reverb PARAM3 ELEVEL",
        "Large Hall PARAM3 GATE",       "Large Hall PARAM3 HOLD",        "Large Hall PARAM3 RELEAS",
        "Room + Hall PARAM4 DENS",      "Room + Hall PARAM4 DIFF",       "Multi Tap Delay PARAM4 4PAN",
        "Room + Hall PARAM4 PDTIME",    "Room + Hall PARAM4 PDMIX",      "Multi Tap Delay PARAM4 HICUT",
        "Multi Tap Delay PARAM5 5TIME", "Multi Tap Delay PARAM5 5LEVEL", "Multi Tap Delay PARAM5 5PAN",
        "Multi Tap Delay PARAM5 5FDBK", "Room + Delay PARAM5 PAND",      "Multi Tap Delay PARAM5 MFDBK",
    };
    // Each slot takes two steps, low then high, with one NRPN per slot. Slot 09 is s = 8: low at
    // 73, high at 74, NRPN 3617.
    for (int s = 0; s < 30; ++s)
    {
        const auto n = juce::String (s + 1).paddedLeft ('0', 2);
        EXPECT_EQ (fx[(size_t) (57 + 2 * s)].target, "Param " + n + ": " + slotSources[s] + " LOW");
        EXPECT_EQ (fx[(size_t) (58 + 2 * s)].id, "digital-slot-" + n + "-high");
        EXPECT_EQ (fx[(size_t) (58 + 2 * s)].nrpn, 3609 + s);
    }
    EXPECT_EQ (fx[116].id, "digital-slot-30-high");
    EXPECT_EQ (fx[116].nrpn, 3638);

    const auto& filter = getFilterMappingCaptureSteps();
    ASSERT_EQ (filter.size(), 29u);
    EXPECT_EQ (filter.front().id, "baseline");
    EXPECT_EQ (filter[5].id, "filter1-mod1-on");
    EXPECT_EQ (filter[5].instruction, "Turn FILTER 1 MOD 1 on. Leave the other filter MOD routes off if possible.");
    EXPECT_EQ (filter[6].target, "FILTER 1 MOD 1 OFF");
    // The off step is checked by its own NRPN, so a swapped on and off pair in the list would be
    // noticed here through the target text.
    EXPECT_EQ (filter[6].nrpn, 2319);
    EXPECT_EQ (filter.back().id, "pre-filter-source-mod-off");
    EXPECT_EQ (filter.back().nrpn, 2584);
}

TEST (CaptureChecklists, TheStepLinesShowTheNextStepOrTheCompletion)
{
    // One row runs one of the two checklists, chosen by fx, at a given cursor and holds the three
    // lines expected from it.
    struct Case
    {
        bool fx;
        int cursor;
        const char* dumpStep;
        const char* expected;
        const char* current;
    };
    // The cursor counts from 0 and the display from 1, so cursor 1 reads 002. A step with NRPN -1
    // shows no NRPN part. A cursor at or past the end gives the completion lines, which report the
    // list size: 40 still says 29 steps.
    const Case cases[] {
        { true, 0, "FX MAP 001/137: BASELINE", "Do: Save plain patch: effect sends low/off",
          "Target: All effects neutral" },
        { true, 1, "FX MAP 002/137: VOICE MIX", "Do: Move voice mix level low", "Target: Level LOW / NRPN 3072" },
        { true, 137, "FX MAP COMPLETE", "No more effect mapping captures are queued.", "Captured 137 FX map steps." },
        { false, 1, "FILTER MAP 002/029: POST FILTER MIX", "Do: Set FILTER 1 BAND PASS level high/full.",
          "Target: Filter 1 Band Pass HIGH / NRPN 2562" },
        { false, 40, "FILTER MAP COMPLETE", "No more filter mapping captures are queued.",
          "Captured 29 filter map steps." },
    };
    for (const auto& c : cases)
    {
        const auto lines = c.fx ? effectMappingStepLines (c.cursor) : filterMappingStepLines (c.cursor);
        // The lines are dereferenced below, so an empty optional has to end the test here.
        ASSERT_TRUE (lines.has_value()) << c.cursor;
        EXPECT_EQ (lines->dumpStep, c.dumpStep);
        EXPECT_EQ (lines->expectedParameter, c.expected);
        EXPECT_EQ (lines->currentParameter, c.current);
    }
    // A negative cursor yields no lines at all, unlike a cursor past the end.
    EXPECT_FALSE (effectMappingStepLines (-1).has_value());
}

TEST (ReferenceCapture, TheFixtureIsSavedRawUnpackedAndReportedWithEveryByteWindowAndWord)
{
    LibraryTestSupport::ScratchFolder scratch;
    const auto intake = scratch.root.getChildFile ("GeneratorIntake");
    // The program number 200 is deliberately out of range, to show what the report makes of it.
    const auto result =
        saveBassReferenceCapture (fixtureEditBufferBlock(), decodedFixture(), intake, captureContextFor (7, 200));
    const auto& text = result.text;
    EXPECT_TRUE (result.written);

    const auto folder = intake.getChildFile ("Bass");
    const auto json = filesIn (folder, "*.json");
    ASSERT_EQ (json.size(), 1);
    const auto stem = json[0].getFileNameWithoutExtension();
    // The name comes from the dump, "Brain Activity", and wins over the context's "Shown Name".
    // Its space becomes a hyphen in the stem.
    EXPECT_EQ (stem, "20261216-190509-Brain-Activity");
    EXPECT_EQ (folder.getChildFile (stem + ".syx").getSize(), (juce::int64) fixtureEditBufferBytes().size());
    juce::MemoryBlock unpacked;
    ASSERT_TRUE (folder.getChildFile (stem + ".unpacked.bin").loadFileAsData (unpacked));
    // The expected payload is a separately stored file, so the unpacking isn't compared with its
    // own result.
    const auto expectedPayload = Fixtures::loadBytes ("a6-program-user-000.payload.bin");
    EXPECT_EQ (std::vector<uint8_t> (static_cast<const uint8_t*> (unpacked.getData()),
                                     static_cast<const uint8_t*> (unpacked.getData()) + unpacked.getSize()),
               expectedPayload);

    const auto report = readJson (json[0]);
    // The whole key list is compared as one string, so a renamed, added or moved key fails here as
    // well as a missing one.
    EXPECT_EQ (reportKeys (report).joinIntoString (","),
               "schema,captureFormatVersion,type,category,source,capturedAt,name,appBank,appBankNumber,appProgram,"
               "rawSysExFile,unpackedFile,rawByteLength,unpackedByteLength,mappedParameterValues,"
               "editorParameterCoverage,unmappedEditorParameters,modPanelStates,envelopeStageCurveIds,"
               "unpackedByteValues,unpackedShortValues,unpackedWordValues,savedRaw,savedUnpacked,savedJson");
    EXPECT_EQ (report["schema"].toString(), "a6.generator-intake.bass.v1");
    EXPECT_EQ (report["appBank"].toString(), "MIX (PRESET)");
    EXPECT_EQ ((int) report["appBankNumber"], 7);
    // 200 is held at the top value 127. Wrapping it would have given 72.
    EXPECT_EQ ((int) report["appProgram"], 127);
    EXPECT_EQ (report["name"].toString(), "Brain Activity");
    EXPECT_EQ (report["mappedParameterValues"].size(), 227);
    EXPECT_EQ (report["editorParameterCoverage"].size(), 233);
    // Every editor parameter is either mapped or listed as unmapped, so 233 - 227 leaves 6, the
    // same 6 the log text names below.
    EXPECT_EQ (report["unmappedEditorParameters"].size(), 233 - 227);
    EXPECT_EQ (report["unpackedByteValues"].size(), 2048);
    // The short windows overlap, one starting at every byte, and the last byte has no successor:
    // 2048 - 1 = 2047. The words don't overlap, which gives 2048 / 2 = 1024.
    EXPECT_EQ (report["unpackedShortValues"].size(), 2047);
    const auto* words = report["unpackedWordValues"].getArray();
    ASSERT_EQ (words->size(), 1024);
    // Words are numbered by offset / 2. Word 199, at byte 398, is the first with a chart index, so
    // word 198 must not have the property at all.
    EXPECT_FALSE ((*words)[198].hasProperty ("chartParameterIndex"));
    EXPECT_EQ ((int) (*words)[199]["chartParameterIndex"], 0);
    EXPECT_EQ ((int) (*words)[199]["genericNrpnCandidate"], 1640);
    EXPECT_TRUE ((bool) report["savedJson"]);

    EXPECT_TRUE (text.startsWith ("BASS INTAKE: saved reference \"Brain Activity\" with 227 mapped parameter values, 6 "
                                  "editor parameters still needing semantic decoders, 2048 raw bytes, 2047 "
                                  "short-window values, and 1024 unpacked word values.\n"
                                  "BASS INTAKE: JSON "));
    EXPECT_TRUE (text.endsWith (".syx\n\n"));
}

TEST (ReferenceCapture, AnUndecodableDumpKeepsTheRawBytesAndAFolderThatCannotBeMadeWritesNothing)
{
    LibraryTestSupport::ScratchFolder scratch;
    auto cut = fixtureEditBufferBlock();
    // Cutting the dump to 1000 bytes makes it undecodable, while the raw bytes are still there to
    // be kept.
    cut.setSize (1000);
    const auto intake = scratch.root.getChildFile ("GeneratorIntake");
    saveBassReferenceCapture (cut, {}, intake, captureContextFor (0, 3));

    const auto json = filesIn (intake.getChildFile ("Bass"), "*.json");
    ASSERT_EQ (json.size(), 1);
    // With no payload there is no name to read from the dump, so the stem falls back to the name
    // in the context.
    EXPECT_TRUE (json[0].getFileName().endsWith ("-Shown-Name.json"));
    const auto report = readJson (json[0]);
    EXPECT_EQ ((int) report["unpackedByteLength"], 0);
    // No controls were decoded, so all 233 editor parameters count as unmapped and the coverage
    // rows say they have no raw capture.
    EXPECT_EQ (report["unmappedEditorParameters"].size(), 233);
    EXPECT_EQ (report["unpackedByteValues"].size(), 0);
    EXPECT_FALSE ((bool) report["editorParameterCoverage"][0]["hasRawCapture"]);
    // getSize returns 0 for a missing file as well as for an empty one, so this line accepts both.
    EXPECT_EQ (json[0].getSiblingFile (json[0].getFileNameWithoutExtension() + ".unpacked.bin").getSize(), 0);

    // "Bass" taken by a plain file.
    const auto blocked = scratch.root.getChildFile ("Blocked");
    blocked.createDirectory();
    blocked.getChildFile ("Bass").replaceWithText ("not a folder");
    const auto refused = saveBassReferenceCapture (cut, {}, blocked, captureContextFor (0, 3));
    EXPECT_EQ (refused.text, "BASS INTAKE: could not create the bass intake directory.\n\n");
    EXPECT_FALSE (refused.written);
    // The one file left is the plain "Bass" that blocked the folder, so the refused save put
    // nothing beside it.
    EXPECT_EQ (filesIn (blocked, "*").size(), 1);
}

TEST (CaptureChecklists, SavesDescribeTheStepAtTheCursorAndStopOnceTheListIsComplete)
{
    LibraryTestSupport::ScratchFolder scratch;
    const auto intake = scratch.root.getChildFile ("GeneratorIntake");
    const auto decoded = decodedFixture();

    // The savers take the cursor as a non-const int reference and advance it themselves, so it has
    // to be a plain variable.
    auto fxCursor = 0;
    const auto first = saveEffectMappingVerificationCapture (fixtureEditBufferBlock(), decoded, fxCursor, intake,
                                                             captureContextFor (0, 0));
    EXPECT_EQ (fxCursor, 1);
    EXPECT_TRUE (first.refreshLines);
    // The log and the file name number the steps from 0, while the step lines on the display count
    // from 1.
    EXPECT_TRUE (first.text.contains ("FX MAP: step 00 baseline\n"));
    const auto fxFiles = filesIn (intake.getChildFile ("EffectMappingVerification"), "*fxmap-000-baseline-*.json");
    ASSERT_EQ (fxFiles.size(), 1);
    const auto report = readJson (fxFiles[0]);
    EXPECT_EQ ((int) report["captureStepIndex"], 0);
    // The baseline has no NRPN, so the property is left out instead of being written as -1.
    EXPECT_FALSE (report.hasProperty ("captureStepNrpn"));

    fxCursor = 1;
    EXPECT_TRUE (saveEffectMappingVerificationCapture (fixtureEditBufferBlock(), decoded, fxCursor, intake,
                                                       captureContextFor (0, 0))
                     .text.contains ("FX MAP: step 01 voice-mix-level-low / NRPN 3072\n"));

    // 137 equals the list size, one past the last index. The save is refused before anything is
    // written, the cursor stays and no refresh is asked for.
    fxCursor = 137;
    const auto refused = saveEffectMappingVerificationCapture (fixtureEditBufferBlock(), decoded, fxCursor, intake,
                                                               captureContextFor (0, 0));
    EXPECT_EQ (refused.text, "FX MAP: effect mapping checklist is already complete. No capture was saved.\n\n");
    EXPECT_FALSE (refused.refreshLines);
    EXPECT_EQ (fxCursor, 137);

    // Reports of steps 1 to 5 from an earlier run (a raw file of step 6 does
    // not count): the baseline is saved again, then steps 1 to 5 are skipped.
    const auto filterFolder = intake.getChildFile ("FilterMappingVerification");
    filterFolder.createDirectory();
    // The names follow the pattern of real captures, from "filtermap-001" to "filtermap-005".
    // Finding them by step number is enough, as the contents are just an empty object.
    for (int step = 1; step <= 5; ++step)
        filterFolder.getChildFile ("20260101-000000-filtermap-00" + juce::String (step) + "-x-Old.json")
            .replaceWithText ("{}");
    filterFolder.getChildFile ("20260101-000000-filtermap-006-x-Old.syx").replaceWithText ("");
    auto filterCursor = 0;
    const auto saved = saveFilterMappingVerificationCapture (fixtureEditBufferBlock(), decoded, filterCursor, intake,
                                                             captureContextFor (0, 0));
    EXPECT_TRUE (saved.text.startsWith ("FILTER MAP: saved reference"));
    EXPECT_EQ (filesIn (filterFolder, "*filtermap-000-baseline-*.json").size(), 1);
    // The save moves the cursor from 0 to 1, and the existing reports carry it on to 6. Had the
    // lone .syx file counted, it would have ended at 7.
    EXPECT_EQ (filterCursor, 6);
}

TEST (EnvelopeLoopTrace, TheMonitorReadsTheLoopBytesBesideTheControls)
{
    auto payload =
        A6Sysex::unpackProgramDumpPayload (fixtureEditBufferBytes().data(), (int) fixtureEditBufferBytes().size());
    // The envelope blocks are 88 bytes apart, so ENV2's bytes are at 1337 + 88 = 1425 and 1324 +
    // 88 = 1412. The end code ignores the upper bits of 0x25 and gives 5, while the type code sits
    // in the upper half, so 0x30 gives 3.
    payload[1337] = 0x25; // ENV1: loop end code 5
    payload[1324] = 0x10; // ENV1: loop type code 1
    payload[1425] = 0x0A; // ENV2: loop end code 10
    payload[1412] = 0x30; // ENV2: loop type code 3
    const auto rebuilt = A6Sysex::buildProgramDumpWithHeader (payload, 0x00, 0, 7);
    const juce::MemoryBlock dump (rebuilt.data(), rebuilt.size());
    // Only the two ENV1 controls are known to this lookup. Other ids return nullopt, which the
    // report shows as "editor n/a" for ENV2.
    const ControlStateLookup controls = [] (const juce::String& id) -> std::optional<ControlState>
    {
        if (id == "env1.loopend")
            return ControlState { 0, 0.0 };
        if (id == "env1.looptype")
            return ControlState { 1368, 1.0 };
        return std::nullopt;
    };

    const auto lines = juce::StringArray::fromLines (
        makeEnvelopeLoopMonitorReport (dump, "A6 edit-buffer refresh", captureContextFor (0, 7), controls));
    EXPECT_EQ (lines[0], "ENV LOOP MONITOR: A6 edit-buffer refresh USER 007 Brain Activity");
    // The byte and the editor control are reported side by side and independently, each with its
    // own raw number, so a mismatch between them would stay visible.
    EXPECT_EQ (lines[1], "  ENV1 END byte 1337=0x25 code 5 -> ATTACK, editor ATTACK(raw 0); TYPE byte 1324=0x10 code 1 "
                         "-> REVERSE, editor REVERSE(raw 1368)");
    // Code 10 has no name in the loop end table and is reported as UNKNOWN along with its number,
    // so an unexpected byte doesn't drop the line.
    EXPECT_EQ (lines[2], "  ENV2 END byte 1425=0x0A code 10 -> UNKNOWN, editor n/a; TYPE byte 1412=0x30 code 3 -> "
                         "ROCK N' ROLL, editor n/a");

    // 900 bytes are too few to decode, so the report is a single line with the source text and no
    // envelope lines.
    juce::MemoryBlock cut (dump.getData(), 900);
    EXPECT_EQ (makeEnvelopeLoopMonitorReport (cut, "cached Program dump", captureContextFor (0, 7), controls),
               "ENV LOOP MONITOR: cached Program dump could not decode the Program payload.\n");
}

TEST (EnvelopeLoopTrace, EachTraceRecordsTheEnvelopeBytesThatChangedSinceTheLatestOne)
{
    LibraryTestSupport::ScratchFolder scratch;
    const auto folder = scratch.root.getChildFile ("EnvelopeLoopTrace");
    const auto decoded = decodedFixture();
    EnvelopeTraceContext context { captureContextFor (1, 5), 2, nullptr };

    const auto first =
        saveEnvelopeLoopTraceCapture (fixtureEditBufferBlock(), decoded, "program-edit-buffer-sync", folder, context);
    // The folder doesn't exist before this call, so there is no earlier trace to compare with and
    // the change count is 0.
    EXPECT_TRUE (first.startsWith ("ENV LOOP TRACE: saved "));
    EXPECT_TRUE (first.contains (" mapped loop values and 0 envelope-byte changes since the previous trace.\n"));
    auto report = readJson (folder.getChildFile ("latest.json"));
    EXPECT_FALSE ((bool) report["previousTraceWasAvailable"]);
    // The context holds the tab counted from 0, and the report counts from 1, so 2 is written as
    // 3.
    EXPECT_EQ ((int) report["selectedEnvelopeTab"], 3);
    EXPECT_EQ (report["appBank"].toString(), "PRESET1");
    EXPECT_EQ (report["mappedLoopValues"].size(), 12);
    EXPECT_EQ (report["envelopeBlocks"].size(), 3);
    EXPECT_EQ (report["envelopeBlocks"][0]["byteWindow"].size(), 88);

    auto payload =
        A6Sysex::unpackProgramDumpPayload (fixtureEditBufferBytes().data(), (int) fixtureEditBufferBytes().size());
    // Flipping one bit changes exactly one byte. 1513 is 1337 + 2 * 88, the loop end byte of the
    // third envelope.
    payload[1513] ^= 0x01;
    const auto rebuilt = A6Sysex::buildProgramDumpWithHeader (payload, 0x00, 0, 0);
    // The decoded controls are the same as in the first call, so the one reported change must come
    // from comparing payload bytes.
    const auto second = saveEnvelopeLoopTraceCapture (juce::MemoryBlock (rebuilt.data(), rebuilt.size()), decoded,
                                                      "program-edit-buffer-refresh", folder, context);
    EXPECT_TRUE (second.contains (" mapped loop values and 1 envelope-byte changes since the previous trace.\n"));
    report = readJson (folder.getChildFile ("latest.json"));
    EXPECT_TRUE ((bool) report["previousTraceWasAvailable"]);
    EXPECT_EQ (report["changesFromPreviousTrace"][0]["envelope"].toString(), "env3");
    // The third block starts at 1513 - 65 = 1448, and offset 65 is also where 1337 lies in the
    // first block, which starts at 1272.
    EXPECT_EQ ((int) report["changesFromPreviousTrace"][0]["relativeOffset"], 65);
    // The same second: a stem of its own beside the first, while "latest" is
    // replaced.
    EXPECT_EQ (filesIn (folder, "20261216-190509-env-loop-Brain-Activity.json").size(), 1);
    // Each trace writes three files under one stem. The suffix is added to the whole set, so its
    // files stay matched.
    EXPECT_EQ (filesIn (folder, "20261216-190509-env-loop-Brain-Activity-2.*").size(), 3);
    EXPECT_EQ (filesIn (folder, "latest.*").size(), 3);

    // Here the trace folder's own path is taken by a plain file, so creating it fails and the call
    // returns the message alone.
    const auto blocked = scratch.root.getChildFile ("Taken");
    blocked.replaceWithText ("a file");
    EXPECT_EQ (saveEnvelopeLoopTraceCapture (fixtureEditBufferBlock(), decoded, "x", blocked, context),
               "ENV LOOP TRACE: could not create the envelope loop trace directory.\n");
}

TEST (ReadbackCheck, EachEffectHasItsFolderAndSlug)
{
    // The paths are merely computed here; nothing is created on disk.
    const juce::File root ("/runs");
    // A negative index gets the same folder as effect 0. Effects 0 and 1 have folders of their
    // own, while 8 and 15 go under a shared parent with a two-digit index and a slug.
    EXPECT_EQ (getDigitalEffectReadbackCheckFolder (root, -3).getFullPathName(), "/runs/LargeHallReadbackChecks");
    EXPECT_EQ (getDigitalEffectReadbackCheckFolder (root, 1).getFullPathName(), "/runs/HallReverbReadbackChecks");
    EXPECT_EQ (getDigitalEffectReadbackCheckFolder (root, 15).getFullPathName(),
               "/runs/DigitalEffectReadbackChecks/15-delaydelay");
    EXPECT_EQ (getDigitalEffectReadbackCheckFolder (root, 8).getFullPathName(),
               "/runs/DigitalEffectReadbackChecks/08-roomhall");
}

TEST (ReadbackCheck, EveryGridCellIsListedWithWhatTheDumpHeldForItInJsonAndCsv)
{
    LibraryTestSupport::ScratchFolder scratch;
    const auto runs = scratch.root.getChildFile ("A6DisplayMapperRuns");
    A6ProgramDumpMappings::AppliedProgramControls controls;
    // Only NRPN 3609 is given a received value, so one row can be checked as received and another
    // as missing. No other decoded data is passed in.
    controls.interfaceValues.push_back ({ 3609, 1234, A6ProgramDumpMappings::InterfaceValueKind::nrpnValue, -1 });
    ReadbackCheckContext context { captureContextFor (0, 4), 0, nullptr };
    // The grid answers for the cell at row 1, column 0 alone. Its text has blanks around it on
    // purpose, since the report is expected to trim them.
    context.grid = [] (int row, int column) -> std::optional<ReadbackGridCell>
    {
        if (row == 1 && column == 0)
            return ReadbackGridCell { 1234, " 2.5 s " };
        return std::nullopt;
    };

    const auto text = saveDigitalEffectReadbackCheck (controls, fixtureEditBufferBlock(), runs, context);
    const auto folder = runs.getChildFile ("LargeHallReadbackChecks");
    EXPECT_TRUE (text.startsWith ("LARGE HALL CHECK: saved "));
    EXPECT_TRUE (text.contains ("LARGE HALL CHECK: " + folder.getFullPathName()
                                + "/20261216-190509-large-hall-readback.json\n"));
    // Every run writes the same four files twice, once under a time-stamped stem and once under
    // the latest name.
    for (const auto* name : { "latest-large-hall-readback", "20261216-190509-large-hall-readback" })
        for (const auto* extension : { ".json", ".csv", ".syx", ".unpacked.bin" })
            EXPECT_TRUE (folder.getChildFile (juce::String (name) + extension).existsAsFile()) << name << extension;

    const auto document = readJson (folder.getChildFile ("latest-large-hall-readback.json"));
    EXPECT_EQ (document["schema"].toString(), "a6.digital-effects-readback-check.v1");
    // The dump passed in holds "Brain Activity", so this shows that the readback report takes its
    // patch name from the context.
    EXPECT_EQ (document["patchName"].toString(), "Shown Name");
    const auto* rows = document["parameters"].getArray();
    ASSERT_NE (rows, nullptr);
    ASSERT_GT (rows->size(), 1);
    EXPECT_EQ ((int) document["parameterCount"], rows->size());
    const juce::var* decay = nullptr;
    for (int i = 0; i < rows->size(); ++i)
    {
        EXPECT_EQ ((int) (*rows)[i]["checkIndex"], i + 1);
        // The row is found by its NRPN, so the test doesn't depend on where the parameter stands
        // in the list. The pointer refers into document's array and is valid as long as document
        // is.
        if ((int) (*rows)[i]["nrpn"] == 3609)
            decay = &rows->getReference (i);
    }
    ASSERT_NE (decay, nullptr);
    EXPECT_EQ ((*decay)["receivedStatus"].toString(), "received");
    EXPECT_EQ ((*decay)["sourceKind"].toString(), "raw-4095");
    EXPECT_EQ ((int) (*decay)["expandedRaw"], 1234);
    EXPECT_EQ ((int) (*decay)["editorRawAfterApply"], 1234);
    EXPECT_EQ ((*decay)["editorDisplay"].toString(), "2.5 s");
    // A cell without a received value or an editor value still gets a row, marked "missing" and
    // with -1 as the editor raw value, so the row count doesn't depend on the dump.
    EXPECT_EQ ((*rows)[0]["sourceKind"].toString(), "missing");
    EXPECT_EQ ((int) (*rows)[0]["editorRawAfterApply"], -1);

    // Without trimEnd the final line break would count as one more, empty line and upset the row
    // count below.
    const auto csv = juce::StringArray::fromLines (
        folder.getChildFile ("latest-large-hall-readback.csv").loadFileAsString().trimEnd());
    EXPECT_EQ (csv[0], "checkIndex,screen,parameter,nrpn,receivedStatus,sourceKind,storedSlot,sourceValue,expandedRaw,"
                       "editorRaw,editorDisplay,a6Display,match,imagePath");
    EXPECT_EQ (csv.size(), rows->size() + 1);
    // Each row starts with its number counted from 1 and ends with a6Display, match and imagePath
    // empty, which is what three trailing commas mean.
    for (int i = 1; i < csv.size(); ++i)
        EXPECT_TRUE (csv[i].startsWith (juce::String (i) + ",\"") && csv[i].endsWith (",,,")) << csv[i];

    const auto taken = scratch.root.getChildFile ("TakenRuns");
    taken.replaceWithText ("a file");
    EXPECT_EQ (saveDigitalEffectReadbackCheck (controls, fixtureEditBufferBlock(), taken, context),
               "LARGE HALL CHECK: could not create the comparison folder.\n");
}
TEST (CaptureChecklists, TheLastEditReadoutNamesTheVerdictAgainstTheCurrentStep)
{
    struct Case
    {
        int cursor;
        const char* name;
        int nrpn, value;
        // An empty optional means that no readout is expected for that cursor.
        std::optional<juce::String> text;
    };
    // The verdict compares NRPNs and not values: 2048 and 4095 both match step 1. An empty name
    // drops its part of the text. Outside the list, at -1 and at 137, there is no current step and
    // so no text.
    const Case cases[] {
        { 1, "", 3072, 2048, "Last edit: NRPN 3072 = 2048 / MATCH" },
        { 1, "", 3073, 0, "Last edit: NRPN 3073 = 0 / CHECK TARGET" },
        { 1, "Voice Mix Level", 3072, 4095, "Last edit: NRPN 3072 = 4095 / Voice Mix Level / MATCH" },
        { 0, "Pan", 3073, 12, "Last edit: NRPN 3073 = 12 / Pan" }, // the baseline expects nothing
        { 137, "", 3600, 1, std::nullopt },
        { -1, "", 3600, 1, std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ (effectMappingCurrentNrpnText (c.cursor, c.name, c.nrpn, c.value), c.text) << c.cursor;
}

TEST (ReferenceCapture, StepNumbersAndTheSignedWordsOfTheReport)
{
    LibraryTestSupport::ScratchFolder scratch;
    auto payload =
        A6Sysex::unpackProgramDumpPayload (fixtureEditBufferBytes().data(), (int) fixtureEditBufferBytes().size());
    // The two bytes form the big-endian word 0x8000, the lowest signed 16-bit value, where the
    // signed and unsigned readings lie furthest apart.
    payload[400] = 0x80;
    payload[401] = 0x00;
    const auto bytes = A6Sysex::buildProgramDumpWithHeader (payload, 0x02, 0x10, -1);
    const juce::MemoryBlock dump (bytes.data(), bytes.size());

    // Step numbers are padded to two digits and grow to three when needed, so 3 prints as 03 and
    // 123 as it is. An NRPN of -1 drops that part of the line.
    for (const auto& [index, nrpn, line] : { std::tuple { 3, -1, "FX MAP: step 03 voice-mix-pan-right\n" },
                                              std::tuple { 12, 3333, "FX MAP: step 12 distortion-type-light / NRPN 3333\n" },
                                              std::tuple { 123, 3603, "FX MAP: step 123 x / NRPN 3603\n" } })
    {
        ProgramReferenceCaptureSpec spec;
        spec.folder = scratch.root.getChildFile ("Steps");
        spec.logPrefix = "FX MAP";
        spec.fallbackStem = "x";
        spec.captureStepIndex = index;
        // The id is set directly in the spec instead of being read from a checklist, so the log
        // line can be tested with any text.
        spec.captureStepId = index == 3 ? "voice-mix-pan-right" : index == 12 ? "distortion-type-light" : "x";
        spec.captureStepNrpn = nrpn;
        const auto result = saveProgramReferenceCapture (dump, {}, spec, captureContextFor (0, 0));
        EXPECT_TRUE (result.text.contains (line)) << result.text;
    }

    const auto reports = filesIn (scratch.root.getChildFile ("Steps"), "*.json");
    ASSERT_EQ (reports.size(), 3);
    // All three reports come from the same dump, so it doesn't matter which one the folder search
    // lists first.
    const auto report = readJson (reports[0]);
    // Short windows are indexed by byte offset and words by half of it, so index 400 and index 200
    // describe the same two bytes and must agree in every field.
    const auto window = report["unpackedShortValues"][400];
    const auto word = report["unpackedWordValues"][200];
    for (const auto& entry : { window, word })
    {
        EXPECT_EQ ((int) entry["offset"], 400);
        EXPECT_EQ ((int) entry["unsigned"], 32768);
        EXPECT_EQ ((int) entry["signed"], -32768);
        EXPECT_EQ ((int) entry["raw4095FromUnsigned16"], 2048);
        EXPECT_EQ ((int) entry["raw4095FromAsicControl"], 4095);
    }
    // This follows on from word 199, which has chart index 0.
    EXPECT_EQ ((int) word["chartParameterIndex"], 1);
}

// One table per writer: a file that cannot be written makes the result
// false and says so, and a checklist keeps its step to offer it again.
TEST (ReferenceCapture, AFileThatCannotBeWrittenIsReportedAndTheChecklistStepIsOfferedAgain)
{
    struct Case
    {
        // The ending selects which write fails, so each of the three capture files gets its turn.
        const char* failingEnding; // nullptr: the category folder is taken by a plain file
        const char* line;
    };
    const Case cases[] {
        { ".syx", "one or more capture files could not be written.\n" },
        { ".unpacked.bin", "one or more capture files could not be written.\n" },
        { ".json", "one or more capture files could not be written.\n" },
        { nullptr, "could not create the" },
    };
    const auto decoded = decodedFixture();
    for (const auto& c : cases)
    {
        LibraryTestSupport::ScratchFolder scratch;
        const auto intake = scratch.root.getChildFile ("GeneratorIntake");
        // The context is a copy that can be changed, so a failing writer set for one row doesn't
        // carry over to the next.
        auto context = captureContextFor (0, 0);
        if (c.failingEnding != nullptr)
            context.writeFile = failingWritesOf (c.failingEnding);
        else
            for (const auto* folder : { "Bass", "EffectMappingVerification", "FilterMappingVerification" })
                ASSERT_TRUE (intake.createDirectory() && intake.getChildFile (folder).replaceWithText ("a file"));

        const auto bass = saveBassReferenceCapture (fixtureEditBufferBlock(), decoded, intake, context);
        EXPECT_FALSE (bass.written);
        EXPECT_TRUE (bass.text.contains ("BASS INTAKE: " + juce::String (c.line))) << bass.text;

        // The cursor starts inside the list, so the check can tell an unchanged cursor from one
        // that was reset to 0.
        auto fxCursor = 4;
        const auto fx = saveEffectMappingVerificationCapture (fixtureEditBufferBlock(), decoded, fxCursor, intake, context);
        EXPECT_FALSE (fx.saved);
        // A failed save still asks for a refresh, unlike a completed checklist, where nothing is
        // offered any more.
        EXPECT_TRUE (fx.refreshLines);
        EXPECT_TRUE (fx.text.contains ("FX MAP: " + juce::String (c.line))) << fx.text;
        EXPECT_EQ (fxCursor, 4);

        // A report of the next step exists, but a failed save skips nothing.
        auto filterCursor = 0;
        // create also makes the missing parent folders. When the folder is taken by a plain file
        // the report can't be placed there, so that case goes without it.
        if (c.failingEnding != nullptr)
            intake.getChildFile ("FilterMappingVerification/20260101-000000-filtermap-001-x.json").create();
        const auto filter =
            saveFilterMappingVerificationCapture (fixtureEditBufferBlock(), decoded, filterCursor, intake, context);
        EXPECT_FALSE (filter.saved);
        EXPECT_TRUE (filter.text.contains ("FILTER MAP: " + juce::String (c.line))) << filter.text;
        // Had the failed save counted, the cursor would have gone to 1 and then past the existing
        // report to 2.
        EXPECT_EQ (filterCursor, 0);
    }

    // The same step, once the files can be written, moves the cursor by one.
    LibraryTestSupport::ScratchFolder scratch;
    auto cursor = 4;
    const auto saved = saveEffectMappingVerificationCapture (fixtureEditBufferBlock(), decoded, cursor,
                                                             scratch.root, captureContextFor (0, 0));
    EXPECT_TRUE (saved.saved);
    EXPECT_FALSE (saved.text.contains ("could not"));
    EXPECT_EQ (cursor, 5);
}

TEST (ReferenceCapture, CapturesInOneSecondKeepStemsOfTheirOwn)
{
    LibraryTestSupport::ScratchFolder scratch;
    const auto intake = scratch.root.getChildFile ("GeneratorIntake");
    const auto decoded = decodedFixture();
    // The context has the same fixed time on every pass, so the stems collide and a suffix has to
    // tell them apart.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE (saveBassReferenceCapture (fixtureEditBufferBlock(), decoded, intake, captureContextFor (0, 0)).written);
    const auto folder = intake.getChildFile ("Bass");
    for (const auto* stem : { "20261216-190509-Brain-Activity", "20261216-190509-Brain-Activity-2",
                              "20261216-190509-Brain-Activity-3" })
    {
        // The dot in the pattern keeps the first stem from also matching the files ending in -2
        // and -3. Three files per stem show that no set was overwritten or mixed.
        EXPECT_EQ (filesIn (folder, juce::String (stem) + ".*").size(), 3) << stem;
        // The report must name the raw file of its own set, suffix included, or it would lead to
        // another capture.
        EXPECT_EQ (readJson (folder.getChildFile (juce::String (stem) + ".json"))["rawSysExFile"].toString(),
                   juce::String (stem) + ".syx");
    }

    // The readback check: the time-stamped set twice, one latest set.
    const auto runs = scratch.root.getChildFile ("Runs");
    const ReadbackCheckContext context { captureContextFor (0, 0), 0, nullptr };
    saveDigitalEffectReadbackCheck (decoded, fixtureEditBufferBlock(), runs, context);
    saveDigitalEffectReadbackCheck (decoded, fixtureEditBufferBlock(), runs, context);
    const auto checks = runs.getChildFile ("LargeHallReadbackChecks");
    // The readback check writes four files per set, as it adds a CSV. The latest set is replaced,
    // so two runs still leave four files there.
    EXPECT_EQ (filesIn (checks, "20261216-190509-large-hall-readback.*").size(), 4);
    EXPECT_EQ (filesIn (checks, "20261216-190509-large-hall-readback-2.*").size(), 4);
    EXPECT_EQ (filesIn (checks, "latest-*").size(), 4);
    // The latest report points to the time-stamped raw file of the second run and not to the
    // latest copy, so the reference stays valid after a later run.
    EXPECT_EQ (readJson (checks.getChildFile ("latest-large-hall-readback.json"))["rawSysExFile"].toString(),
               "20261216-190509-large-hall-readback-2.syx");
}

// Names come from the synth and from the bottom bar: none reaches a path as
// written.
TEST (ReferenceCapture, HostileProgramNamesStayInsideTheCaptureFolder)
{
    // The names mix parent steps, separators of both kinds, a zero byte and wildcard characters.
    // They are byte vectors because a plain C string would end at the zero byte.
    const std::vector<std::vector<uint8_t>> names {
        { '.', '.', '/', '.', '.', '/', 'x' },
        { '/', 'e', 't', 'c', '/', 'p', 'a', 's', 's', 'w', 'd' },
        { 'a', '\\', 'b' },
        { '.', '.', 0x00, '/', '.', '.', '/', 'y' },
        { '?', '*', ':', '.', '.', '/', '|' },
    };
    const auto decoded = decodedFixture();
    for (const auto& name : names)
    {
        // The extra "deep" level leaves room above the intake folder, so a file that climbed out
        // of it could still land in the scratch folder and be found by the search below.
        LibraryTestSupport::ScratchFolder scratch;
        const auto intake = scratch.root.getChildFile ("deep/GeneratorIntake");
        auto payload =
            A6Sysex::unpackProgramDumpPayload (fixtureEditBufferBytes().data(), (int) fixtureEditBufferBytes().size());
        // The program name occupies payload bytes 2 to 17. Filling all 16 with spaces first
        // removes the rest of the old name, since the longest name here has 11 bytes.
        std::fill (payload.begin() + 2, payload.begin() + 18, (uint8_t) ' ');
        std::copy (name.begin(), name.end(), payload.begin() + 2);
        const auto bytes = A6Sysex::buildProgramDumpWithHeader (payload, 0x02, 0x10, -1);
        const juce::MemoryBlock dump (bytes.data(), bytes.size());

        auto context = captureContextFor (0, 0);
        // The label gets the same name behind another parent step, because the capture without a
        // decodable payload takes its name from here and not from the dump.
        context.programNameLabel = juce::String ("../") + juce::String (reinterpret_cast<const char*> (name.data()), name.size());
        ASSERT_TRUE (saveBassReferenceCapture (dump, decoded, intake, context).written);
        auto cursor = 0;
        ASSERT_TRUE (saveEffectMappingVerificationCapture (dump, decoded, cursor, intake, context).saved);
        EXPECT_TRUE (saveEnvelopeLoopTraceCapture (dump, decoded, "x", intake.getChildFile ("Trace"),
                                                   { context, 0, nullptr })
                         .startsWith ("ENV LOOP TRACE: saved"));
        // The raw-only path names the capture after the bottom bar.
        saveBassReferenceCapture (juce::MemoryBlock (bytes.data(), 900), {}, intake, context);

        const auto all = scratch.root.findChildFiles (juce::File::findFiles, true, "*");
        // The two decoded captures write three files each, the capture of the cut dump three more,
        // and the trace three stamped and three latest ones: 15 in total. The exact count would
        // also reveal a lost file.
        EXPECT_EQ (all.size(), 2 * 3 + 3 + 6);
        for (const auto& file : all)
        {
            // The parent must equal one of the three folders, so a file in a new subfolder below
            // them fails too, not just one outside.
            const auto parent = file.getParentDirectory();
            EXPECT_TRUE (parent == intake.getChildFile ("Bass") || parent == intake.getChildFile ("Trace")
                         || parent == intake.getChildFile ("EffectMappingVerification"))
                << file.getFullPathName();
        }
    }

    // Nothing but punctuation: the fallback stem.
    LibraryTestSupport::ScratchFolder scratch;
    auto payload =
        A6Sysex::unpackProgramDumpPayload (fixtureEditBufferBytes().data(), (int) fixtureEditBufferBytes().size());
    std::fill (payload.begin() + 2, payload.begin() + 18, (uint8_t) ' ');
    // The last name loses all its characters when it is cleaned for the stem, so the writer's
    // fallback "bass-reference" takes its place after the time.
    std::copy (names.back().begin(), names.back().end(), payload.begin() + 2);
    const auto bytes = A6Sysex::buildProgramDumpWithHeader (payload, 0x02, 0x10, -1);
    saveBassReferenceCapture (juce::MemoryBlock (bytes.data(), bytes.size()), decoded, scratch.root, captureContextFor (0, 0));
    EXPECT_EQ (filesIn (scratch.root.getChildFile ("Bass"), "20261216-190509-bass-reference.*").size(), 3);
}

TEST (ReadbackCheck, AReportThatCannotBeWrittenLeavesTheFilesItWouldName)
{
    LibraryTestSupport::ScratchFolder scratch;
    ReadbackCheckContext context { captureContextFor (0, 0), 0, nullptr };
    // Only the JSON write fails, so the other three files of the time-stamped set can still be
    // written and are expected to remain.
    context.capture.writeFile = failingWritesOf (".json");
    const auto text = saveDigitalEffectReadbackCheck (decodedFixture(), fixtureEditBufferBlock(), scratch.root, context);
    EXPECT_EQ (text, "LARGE HALL CHECK: one or more comparison files could not be saved.\n");
    const auto folder = scratch.root.getChildFile ("LargeHallReadbackChecks");
    for (const auto* extension : { ".syx", ".unpacked.bin", ".csv" })
        EXPECT_TRUE (folder.getChildFile (juce::String ("20261216-190509-large-hall-readback") + extension).existsAsFile())
            << extension;
    // This covers both JSON names, the time-stamped one and the latest one. The next check extends
    // it to the other latest files, whose writes this writer would have allowed.
    EXPECT_EQ (filesIn (folder, "*.json").size(), 0);
    EXPECT_EQ (filesIn (folder, "latest-*").size(), 0) << "the latest set waits for a complete time-stamped one";
}
} // namespace CaptureWritersTestFile
