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

const std::vector<uint8_t>& fixtureEditBufferBytes()
{
    static const auto bytes = Fixtures::loadBytes ("a6-program-user-000-edit-buffer.syx");
    return bytes;
}

juce::MemoryBlock fixtureEditBufferBlock()
{
    return { fixtureEditBufferBytes().data(), fixtureEditBufferBytes().size() };
}

A6ProgramDumpMappings::AppliedProgramControls decodedFixture()
{
    A6ProgramDumpMappings::AppliedProgramControls decoded;
    EXPECT_TRUE (A6ProgramDumpMappings::extractAppliedProgramControls (fixtureEditBufferBytes().data(),
                                                                       (int) fixtureEditBufferBytes().size(), decoded));
    return decoded;
}

CaptureContext captureContextFor (int bank, int program)
{
    return { bank, program, "Shown Name", juce::Time (2026, 11, 16, 19, 5, 9) };
}

juce::var readJson (const juce::File& file)
{
    return juce::JSON::parse (file.loadFileAsString());
}

juce::Array<juce::File> filesIn (const juce::File& folder, const juce::String& pattern)
{
    return folder.findChildFiles (juce::File::findFiles, false, pattern);
}

// A report's keys, in their written order.
juce::StringArray reportKeys (const juce::var& report)
{
    juce::StringArray keys;
    for (const auto& property : report.getDynamicObject()->getProperties())
        keys.add (property.name.toString());
    return keys;
}

TEST (CaptureChecklists, TheEffectListHas137StepsInItsSevenBlocksAndTheFilterList29)
{
    const auto& fx = getEffectMappingCaptureSteps();
    ASSERT_EQ (fx.size(), 137u);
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
    EXPECT_EQ (filter[6].nrpn, 2319);
    EXPECT_EQ (filter.back().id, "pre-filter-source-mod-off");
    EXPECT_EQ (filter.back().nrpn, 2584);
}

TEST (CaptureChecklists, TheStepLinesShowTheNextStepOrTheCompletion)
{
    struct Case
    {
        bool fx;
        int cursor;
        const char* dumpStep;
        const char* expected;
        const char* current;
    };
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
        ASSERT_TRUE (lines.has_value()) << c.cursor;
        EXPECT_EQ (lines->dumpStep, c.dumpStep);
        EXPECT_EQ (lines->expectedParameter, c.expected);
        EXPECT_EQ (lines->currentParameter, c.current);
    }
    EXPECT_FALSE (effectMappingStepLines (-1).has_value());
}

TEST (ReferenceCapture, TheFixtureIsSavedRawUnpackedAndReportedWithEveryByteWindowAndWord)
{
    LibraryTestSupport::ScratchFolder scratch;
    const auto intake = scratch.root.getChildFile ("GeneratorIntake");
    const auto text =
        saveBassReferenceCapture (fixtureEditBufferBlock(), decodedFixture(), intake, captureContextFor (7, 200));

    const auto folder = intake.getChildFile ("Bass");
    const auto json = filesIn (folder, "*.json");
    ASSERT_EQ (json.size(), 1);
    const auto stem = json[0].getFileNameWithoutExtension();
    EXPECT_EQ (stem, "20261216-190509-Brain-Activity");
    EXPECT_EQ (folder.getChildFile (stem + ".syx").getSize(), (juce::int64) fixtureEditBufferBytes().size());
    EXPECT_EQ (folder.getChildFile (stem + ".unpacked.bin").getSize(), 2048);

    const auto report = readJson (json[0]);
    EXPECT_EQ (reportKeys (report).joinIntoString (","),
               "schema,captureFormatVersion,type,category,source,capturedAt,name,appBank,appBankNumber,appProgram,"
               "rawSysExFile,unpackedFile,rawByteLength,unpackedByteLength,mappedParameterValues,"
               "editorParameterCoverage,unmappedEditorParameters,modPanelStates,envelopeStageCurveIds,"
               "unpackedByteValues,unpackedShortValues,unpackedWordValues,savedRaw,savedUnpacked,savedJson");
    EXPECT_EQ (report["schema"].toString(), "a6.generator-intake.bass.v1");
    EXPECT_EQ (report["appBank"].toString(), "MIX (PRESET)");
    EXPECT_EQ ((int) report["appBankNumber"], 7);
    EXPECT_EQ ((int) report["appProgram"], 127);
    EXPECT_EQ (report["name"].toString(), "Brain Activity");
    EXPECT_EQ (report["mappedParameterValues"].size(), 227);
    EXPECT_EQ (report["editorParameterCoverage"].size(), 233);
    EXPECT_EQ (report["unmappedEditorParameters"].size(), 233 - 227);
    EXPECT_EQ (report["unpackedByteValues"].size(), 2048);
    EXPECT_EQ (report["unpackedShortValues"].size(), 2047);
    const auto* words = report["unpackedWordValues"].getArray();
    ASSERT_EQ (words->size(), 1024);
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
    cut.setSize (1000);
    const auto intake = scratch.root.getChildFile ("GeneratorIntake");
    saveBassReferenceCapture (cut, {}, intake, captureContextFor (0, 3));

    const auto json = filesIn (intake.getChildFile ("Bass"), "*.json");
    ASSERT_EQ (json.size(), 1);
    EXPECT_TRUE (json[0].getFileName().endsWith ("-Shown-Name.json"));
    const auto report = readJson (json[0]);
    EXPECT_EQ ((int) report["unpackedByteLength"], 0);
    EXPECT_EQ (report["unmappedEditorParameters"].size(), 233);
    EXPECT_EQ (report["unpackedByteValues"].size(), 0);
    EXPECT_FALSE ((bool) report["editorParameterCoverage"][0]["hasRawCapture"]);
    EXPECT_EQ (json[0].getSiblingFile (json[0].getFileNameWithoutExtension() + ".unpacked.bin").getSize(), 0);

    // "Bass" taken by a plain file.
    const auto blocked = scratch.root.getChildFile ("Blocked");
    blocked.createDirectory();
    blocked.getChildFile ("Bass").replaceWithText ("not a folder");
    EXPECT_EQ (saveBassReferenceCapture (cut, {}, blocked, captureContextFor (0, 3)),
               "BASS INTAKE: could not create the bass intake directory.\n\n");
    EXPECT_EQ (filesIn (blocked, "*").size(), 1);
}

TEST (CaptureChecklists, SavesDescribeTheStepAtTheCursorAndStopOnceTheListIsComplete)
{
    LibraryTestSupport::ScratchFolder scratch;
    const auto intake = scratch.root.getChildFile ("GeneratorIntake");
    const auto decoded = decodedFixture();

    auto fxCursor = 0;
    const auto first = saveEffectMappingVerificationCapture (fixtureEditBufferBlock(), decoded, fxCursor, intake,
                                                             captureContextFor (0, 0));
    EXPECT_EQ (fxCursor, 1);
    EXPECT_TRUE (first.refreshLines);
    EXPECT_TRUE (first.text.contains ("FX MAP: step 00 baseline\n"));
    const auto fxFiles = filesIn (intake.getChildFile ("EffectMappingVerification"), "*fxmap-000-baseline-*.json");
    ASSERT_EQ (fxFiles.size(), 1);
    const auto report = readJson (fxFiles[0]);
    EXPECT_EQ ((int) report["captureStepIndex"], 0);
    EXPECT_FALSE (report.hasProperty ("captureStepNrpn"));

    fxCursor = 1;
    EXPECT_TRUE (saveEffectMappingVerificationCapture (fixtureEditBufferBlock(), decoded, fxCursor, intake,
                                                       captureContextFor (0, 0))
                     .text.contains ("FX MAP: step 01 voice-mix-level-low / NRPN 3072\n"));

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
    for (int step = 1; step <= 5; ++step)
        filterFolder.getChildFile ("20260101-000000-filtermap-00" + juce::String (step) + "-x-Old.json")
            .replaceWithText ("{}");
    filterFolder.getChildFile ("20260101-000000-filtermap-006-x-Old.syx").replaceWithText ("");
    auto filterCursor = 0;
    const auto saved = saveFilterMappingVerificationCapture (fixtureEditBufferBlock(), decoded, filterCursor, intake,
                                                             captureContextFor (0, 0));
    EXPECT_TRUE (saved.text.startsWith ("FILTER MAP: saved reference"));
    EXPECT_EQ (filesIn (filterFolder, "*filtermap-000-baseline-*.json").size(), 1);
    EXPECT_EQ (filterCursor, 6);
}

TEST (EnvelopeLoopTrace, TheMonitorReadsTheLoopBytesBesideTheControls)
{
    auto payload =
        A6Sysex::unpackProgramDumpPayload (fixtureEditBufferBytes().data(), (int) fixtureEditBufferBytes().size());
    payload[1337] = 0x25; // ENV1: loop end code 5
    payload[1324] = 0x10; // ENV1: loop type code 1
    payload[1425] = 0x0A; // ENV2: loop end code 10
    payload[1412] = 0x30; // ENV2: loop type code 3
    const auto rebuilt = A6Sysex::buildProgramDumpWithHeader (payload, 0x00, 0, 7);
    const juce::MemoryBlock dump (rebuilt.data(), rebuilt.size());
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
    EXPECT_EQ (lines[1], "  ENV1 END byte 1337=0x25 code 5 -> ATTACK, editor ATTACK(raw 0); TYPE byte 1324=0x10 code 1 "
                         "-> REVERSE, editor REVERSE(raw 1368)");
    EXPECT_EQ (lines[2], "  ENV2 END byte 1425=0x0A code 10 -> UNKNOWN, editor n/a; TYPE byte 1412=0x30 code 3 -> "
                         "ROCK N' ROLL, editor n/a");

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
    EXPECT_TRUE (first.startsWith ("ENV LOOP TRACE: saved "));
    EXPECT_TRUE (first.contains (" mapped loop values and 0 envelope-byte changes since the previous trace.\n"));
    auto report = readJson (folder.getChildFile ("latest.json"));
    EXPECT_FALSE ((bool) report["previousTraceWasAvailable"]);
    EXPECT_EQ ((int) report["selectedEnvelopeTab"], 3);
    EXPECT_EQ (report["appBank"].toString(), "PRESET1");
    EXPECT_EQ (report["mappedLoopValues"].size(), 12);
    EXPECT_EQ (report["envelopeBlocks"].size(), 3);
    EXPECT_EQ (report["envelopeBlocks"][0]["byteWindow"].size(), 88);

    auto payload =
        A6Sysex::unpackProgramDumpPayload (fixtureEditBufferBytes().data(), (int) fixtureEditBufferBytes().size());
    payload[1513] ^= 0x01;
    const auto rebuilt = A6Sysex::buildProgramDumpWithHeader (payload, 0x00, 0, 0);
    const auto second = saveEnvelopeLoopTraceCapture (juce::MemoryBlock (rebuilt.data(), rebuilt.size()), decoded,
                                                      "program-edit-buffer-refresh", folder, context);
    EXPECT_TRUE (second.contains (" mapped loop values and 1 envelope-byte changes since the previous trace.\n"));
    report = readJson (folder.getChildFile ("latest.json"));
    EXPECT_TRUE ((bool) report["previousTraceWasAvailable"]);
    EXPECT_EQ (report["changesFromPreviousTrace"][0]["envelope"].toString(), "env3");
    EXPECT_EQ ((int) report["changesFromPreviousTrace"][0]["relativeOffset"], 65);
    EXPECT_EQ (filesIn (folder, "*-env-loop-Brain-Activity.json").size(), 1) << "same second, same stem";

    const auto blocked = scratch.root.getChildFile ("Taken");
    blocked.replaceWithText ("a file");
    EXPECT_EQ (saveEnvelopeLoopTraceCapture (fixtureEditBufferBlock(), decoded, "x", blocked, context),
               "ENV LOOP TRACE: could not create the envelope loop trace directory.\n");
}

TEST (ReadbackCheck, EachEffectHasItsFolderAndSlug)
{
    const juce::File root ("/runs");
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
    controls.interfaceValues.push_back ({ 3609, 1234, A6ProgramDumpMappings::InterfaceValueKind::nrpnValue, -1 });
    ReadbackCheckContext context { captureContextFor (0, 4), 0, nullptr };
    context.grid = [] (int row, int column) -> std::optional<ReadbackGridCell>
    {
        if (row == 1 && column == 0)
            return ReadbackGridCell { 1234, 30.0, " 2.5 s " };
        return std::nullopt;
    };

    const auto text = saveDigitalEffectReadbackCheck (controls, fixtureEditBufferBlock(), runs, context);
    const auto folder = runs.getChildFile ("LargeHallReadbackChecks");
    EXPECT_TRUE (text.startsWith ("LARGE HALL CHECK: saved "));
    EXPECT_TRUE (text.contains ("LARGE HALL CHECK: " + folder.getFullPathName()
                                + "/20261216-190509-large-hall-readback.json\n"));
    for (const auto* name : { "latest-large-hall-readback", "20261216-190509-large-hall-readback" })
        for (const auto* extension : { ".json", ".csv", ".syx", ".unpacked.bin" })
            EXPECT_TRUE (folder.getChildFile (juce::String (name) + extension).existsAsFile()) << name << extension;

    const auto document = readJson (folder.getChildFile ("latest-large-hall-readback.json"));
    EXPECT_EQ (document["schema"].toString(), "a6.digital-effects-readback-check.v1");
    EXPECT_EQ (document["patchName"].toString(), "Shown Name");
    const auto* rows = document["parameters"].getArray();
    ASSERT_NE (rows, nullptr);
    ASSERT_GT (rows->size(), 1);
    EXPECT_EQ ((int) document["parameterCount"], rows->size());
    const juce::var* decay = nullptr;
    for (int i = 0; i < rows->size(); ++i)
    {
        EXPECT_EQ ((int) (*rows)[i]["checkIndex"], i + 1);
        if ((int) (*rows)[i]["nrpn"] == 3609)
            decay = &rows->getReference (i);
    }
    ASSERT_NE (decay, nullptr);
    EXPECT_EQ ((*decay)["receivedStatus"].toString(), "received");
    EXPECT_EQ ((*decay)["sourceKind"].toString(), "raw-4095");
    EXPECT_EQ ((int) (*decay)["expandedRaw"], 1234);
    EXPECT_EQ ((int) (*decay)["editorRawAfterApply"], 1234);
    EXPECT_EQ ((*decay)["editorDisplay"].toString(), "2.5 s");
    EXPECT_EQ ((*rows)[0]["sourceKind"].toString(), "missing");
    EXPECT_EQ ((int) (*rows)[0]["editorRawAfterApply"], -1);

    const auto csv = juce::StringArray::fromLines (
        folder.getChildFile ("latest-large-hall-readback.csv").loadFileAsString().trimEnd());
    EXPECT_EQ (csv[0], "checkIndex,screen,parameter,nrpn,receivedStatus,sourceKind,storedSlot,sourceValue,expandedRaw,"
                       "editorRaw,editorDisplay,a6Display,match,imagePath");
    EXPECT_EQ (csv.size(), rows->size() + 1);
    for (int i = 1; i < csv.size(); ++i)
        EXPECT_TRUE (csv[i].startsWith (juce::String (i) + ",\"") && csv[i].endsWith (",,,")) << csv[i];

    const auto taken = scratch.root.getChildFile ("TakenRuns");
    taken.replaceWithText ("a file");
    EXPECT_EQ (saveDigitalEffectReadbackCheck (controls, fixtureEditBufferBlock(), taken, context),
               "LARGE HALL CHECK: could not create the comparison folder.\n");
}
} // namespace CaptureWritersTestFile
