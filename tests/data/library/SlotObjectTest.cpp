/*
 * Checks both directions of a slot's JSON object: the add functions write wedge assignment,
 * control pages and raw SysEx into a juce::DynamicObject, and the store and decode functions take
 * data back into the library or a memory block. Expected dumps come from shared builders, so they
 * can be compared whole. Controls are replaced by an in-memory implementation that counts writes.
 * Where there is nothing to write, the key is left out, so several tests look for its absence
 * rather than for an empty value.
 */
#include "LibraryTestSupport.h"
#include "data/effects/A6WedgePresets.h"
#include "data/library/A6SlotObject.h"

#include <gtest/gtest.h>

#include <map>

// The file's own scope: its using-directives stay out of the other test files
// compiled with it in one batch.
namespace SlotObjectTestFile
{

using namespace A6Librarian;
using namespace LibraryTestSupport;

namespace
{
// Holds nothing but the sysexBase64 text. The returned pointer owns the object: when it is a
// temporary, get() is valid only until the end of the full expression, so it is passed straight
// into the decoding call.
juce::DynamicObject::Ptr objectWithSysex (const juce::MemoryBlock& bytes)
{
    juce::DynamicObject::Ptr object (new juce::DynamicObject());
    object->setProperty ("sysexBase64", juce::Base64::toBase64 (bytes.getData(), bytes.getSize()));
    return object;
}

juce::MemoryBlock concatenate (std::initializer_list<juce::MemoryBlock> parts)
{
    juce::MemoryBlock all;
    for (const auto& part : parts)
        all.append (part.getData(), part.getSize());
    return all;
}

// Three controls with the ranges of real parameters.
class FakeControls final : public ParameterControlAccess
{
public:
    struct Control
    {
        juce::String id;
        int minimum, maximum, raw;
        // Tells a value that was left alone from one that was written again with the same number.
        int writes = 0;
    };
    // The last two share an id: a lookup has to settle on the first, and the fourth must stay at 7
    // with no writes.
    std::vector<Control> controls { { "performance.tempo", 0, 255, 120 },
                                    { "osc2.pwm", 0, 4095, 2048 },
                                    { "filter1.cutoff", 0, 4095, 100 },
                                    { "filter1.cutoff", 0, 4095, 7 } };

    // Returns an index into controls, which the accessors below use unchecked. The comparison is
    // case-sensitive and the first match wins; -1 means no such control and must not be passed on
    // to them.
    int findControlById (const juce::String& id) const override
    {
        for (size_t i = 0; i < controls.size(); ++i)
            if (controls[i].id == id)
                return (int) i;
        return -1;
    }
    int getRawMinimum (int c) const override { return controls[(size_t) c].minimum; }
    int getRawMaximum (int c) const override { return controls[(size_t) c].maximum; }
    int getCurrentRaw (int c) const override { return controls[(size_t) c].raw; }
    void setCurrentRawWithoutCallbacks (int c, int raw) override
    {
        controls[(size_t) c].raw = raw;
        ++controls[(size_t) c].writes;
    }
};

// A void raw leaves rawValue out altogether, which is how a test builds an incomplete entry. The
// var takes shared ownership of the new object, so nothing has to delete it.
juce::var entry (const juce::String& id, juce::var raw)
{
    auto* object = new juce::DynamicObject();
    object->setProperty ("id", id);
    if (! raw.isVoid())
        object->setProperty ("rawValue", raw);
    return juce::var (object);
}
} // namespace

//==============================================================================
TEST (SlotObject, ParameterValueArray)
{
    // Pages 0 to 6 have names. The third value uses page 9 and comes out with an empty page name
    // instead of failing.
    const ParameterValue values[] = { { "performance.tempo", 120, 0, "CLOCK" },
                                      { "lfo1.rate", 10, 4, "LFO 1" },
                                      { "odd", 1, 9, "" } };
    const auto array = createLibrarianParameterValueArray (values);
    ASSERT_EQ (array.size(), 3);
    EXPECT_EQ (keysOf (array[0]), juce::StringArray ({ "id", "rawValue", "page", "section" }));
    EXPECT_EQ (array[0]["page"].toString(), "PERFORMANCE");
    EXPECT_EQ (array[1]["page"].toString(), "LFOs");
    EXPECT_EQ (array[2]["page"].toString(), "");
    EXPECT_EQ ((int) array[0]["rawValue"], 120);
    for (int page = 0; page < 7; ++page)
        EXPECT_TRUE (getParameterPageName (page).isNotEmpty());
}

TEST (SlotObject, ApplyingAnArrayClampsSkipsAndCounts)
{
    FakeControls controls;
    const juce::Array<juce::var> values {
        entry ("performance.tempo", 99999), // clamped to the maximum
        entry ("osc2.pwm", 10),             // skipped with the shape values
        entry ("filter1.cutoff", 100),      // equal: counted, not written
        entry ("Filter1.Cutoff", 5),        // ids are case-sensitive
        entry ("nothing", 5),
        juce::var (42),                        // not an object
        entry ("filter1.cutoff", juce::var()), // a missing rawValue reads as 0
        entry ("performance.tempo", 1e300),
        entry ("performance.tempo", -1e300),
    };

    // Five entries count: 99999, the cutoff of 100, the cutoff without a value, 1e300 and -1e300.
    // The skipped pwm, the two unknown ids and the plain 42 do not. The huge doubles must be
    // bounded before they become an int, since converting 1e300 directly is undefined in C++.
    EXPECT_EQ (applyLibrarianParameterValueArray (&values, true, controls), 5);
    EXPECT_EQ (controls.controls[0].raw, 0) << "the last entry, -1e300, held to the minimum";
    EXPECT_EQ (controls.controls[1].raw, 2048);
    EXPECT_EQ (controls.controls[2].raw, 0) << "the first control with the id takes both entries";
    EXPECT_EQ (controls.controls[3].writes, 0);

    FakeControls unskipped;
    EXPECT_EQ (applyLibrarianParameterValueArray (&values, false, unskipped), 6);
    EXPECT_EQ (unskipped.controls[1].raw, 10);

    const juce::Array<juce::var> unmatched { entry ("nothing", 1) };
    EXPECT_EQ (applyLibrarianParameterValueArray (&unmatched, false, controls), 0);
    EXPECT_EQ (applyLibrarianParameterValueArray (nullptr, false, controls), 0);
}

//==============================================================================
TEST (SlotObject, WedgePresetAssignments)
{
    A6Library library;
    // User programs are numbered from 128, so 128 - 128 = 0 selects the first user name.
    library.currentWedgePresetAssignments[0][0] = 128;
    juce::DynamicObject::Ptr object (new juce::DynamicObject());
    addWedgePresetAssignmentToObjectIfAvailable (object.get(), library, 0, 0);
    const auto preset = object->getProperty ("wedgePreset");
    EXPECT_EQ (keysOf (preset), juce::StringArray ({ "schema", "group", "program", "name" }));
    EXPECT_EQ ((int) preset["program"], 128);
    EXPECT_EQ (preset["name"].toString(), juce::String (A6WedgePresets::getWedgeUserProgramNames()[0]));

    juce::DynamicObject::Ptr none (new juce::DynamicObject());
    addWedgePresetAssignmentToObjectIfAvailable (none.get(), library, 0, 1);
    EXPECT_FALSE (none->hasProperty ("wedgePreset"));

    struct Case
    {
        juce::var program; // void: the "wedgePreset" object has no "program"
        bool stored;
        int assignment;
    };
    // Numbers up to 227 are stored and 228 is not; numeric text is converted, so "12" becomes 12.
    // Negative, missing and huge values are refused and leave -1, the mark for no assignment,
    // rather than being clamped to a limit.
    const Case cases[] = { { 128, true, 128 },         { 227, true, 227 },   { 228, false, -1 }, { -5, false, -1 },
                           { juce::var(), false, -1 }, { 1e300, false, -1 }, { "12", true, 12 } };
    for (const auto& c : cases)
    {
        // Reset to 50 for each row, so a refused value is seen to clear the earlier assignment and
        // not merely to leave it as it was.
        library.currentWedgePresetAssignments[1][1] = 50;
        juce::DynamicObject::Ptr slot (new juce::DynamicObject());
        auto* wedge = new juce::DynamicObject();
        if (! c.program.isVoid())
            wedge->setProperty ("program", c.program);
        slot->setProperty ("wedgePreset", juce::var (wedge));
        EXPECT_EQ (storeWedgePresetAssignmentFromObject (library, 1, 1, slot.get()), c.stored) << c.program.toString();
        EXPECT_EQ (library.currentWedgePresetAssignments[1][1], c.assignment) << c.program.toString();
    }

    // No "wedgePreset" at all clears the assignment.
    library.currentWedgePresetAssignments[1][1] = 50;
    juce::DynamicObject::Ptr empty (new juce::DynamicObject());
    EXPECT_FALSE (storeWedgePresetAssignmentFromObject (library, 1, 1, empty.get()));
    EXPECT_EQ (library.currentWedgePresetAssignments[1][1], -1);
}

TEST (SlotObject, StoredParameterValues)
{
    A6Library library;
    const juce::var kept (juce::Array<juce::var> { entry ("a", 1) });
    library.currentProgramSlotParameterValues[0][3] = kept;

    juce::DynamicObject::Ptr object (new juce::DynamicObject());
    // A missing key and an empty array both return false and keep the stored values, unlike a
    // wedge assignment, which a missing key clears.
    EXPECT_FALSE (storeProgramSlotParameterValuesFromObject (library, 0, 3, object.get()));
    object->setProperty ("parameters", juce::Array<juce::var>());
    EXPECT_FALSE (storeProgramSlotParameterValuesFromObject (library, 0, 3, object.get()));
    EXPECT_EQ (library.currentProgramSlotParameterValues[0][3], kept);

    const juce::var replacement (juce::Array<juce::var> { entry ("b", 2) });
    object->setProperty ("parameters", replacement);
    EXPECT_TRUE (storeProgramSlotParameterValuesFromObject (library, 0, 3, object.get()));
    EXPECT_EQ (library.currentProgramSlotParameterValues[0][3], replacement);
}

TEST (SlotObject, ControlPagesOfTheLiveAndOtherSlots)
{
    A6Library library;
    library.selectedBankIndex = 0;
    // The order matters: the live slot is taken from the selection, so the selection has to be 5
    // first.
    library.setSelectedProgramSlot (5);
    library.setLiveSlotToSelection();
    // Both objects are empty, yet they can be told apart: juce::var compares objects by pointer,
    // not by content.
    const juce::var live (new juce::DynamicObject());
    const juce::var stored (new juce::DynamicObject());

    // Writes one slot into a new object and returns its controlPages, which is void if no such key
    // was added. The flag says whether the live state holds an assignment.
    const auto written = [&] (int slot, bool holdsAssignment)
    {
        juce::DynamicObject::Ptr object (new juce::DynamicObject());
        addControlPagesStateToSlotObjectIfAvailable (object.get(), library, 0, slot, { live, holdsAssignment });
        return object->getProperty ("controlPages");
    };

    // The live slot with nothing assigned and nothing stored: no key.
    EXPECT_TRUE (written (5, false).isVoid());
    EXPECT_EQ (written (5, true), live);
    // Once the slot holds a stored state, the live state is written instead.
    library.currentProgramSlotControlPages[0][5] = stored;
    EXPECT_EQ (written (5, false), live);
    // No live state to take: the selected slot keeps what it stores.
    {
        juce::DynamicObject::Ptr object (new juce::DynamicObject());
        addControlPagesStateToSlotObjectIfAvailable (object.get(), library, 0, 5, {});
        EXPECT_EQ (object->getProperty ("controlPages"), stored);
    }
    // Other slots write what they store.
    library.currentProgramSlotControlPages[0][6] = stored;
    EXPECT_EQ (written (6, true), stored);
    EXPECT_TRUE (written (7, true).isVoid());

    // While the selection has moved on and the tools still show slot 5, the
    // live state belongs to slot 5, never to the newly selected slot.
    library.setSelectedProgramSlot (7);
    EXPECT_EQ (written (5, true), live);
    EXPECT_TRUE (written (7, true).isVoid());
}

//==============================================================================
TEST (SlotObject, ScanningSysExBuffers)
{
    {
        // Too short to reach the opcode at byte 5 or the bytes at 6 and 7, so those fields hold
        // -1. It is still a slice, because F0 and F7 are both there.
        const uint8_t bytes[] = { 0xF0, 0x01, 0xF7 };
        const auto slices = scanA6SysExMessages (bytes, sizeof (bytes));
        ASSERT_EQ (slices.size(), 1u);
        EXPECT_EQ (slices[0].length, 3u);
        EXPECT_EQ (slices[0].opcode, -1);
        EXPECT_EQ (slices[0].byte6, -1);
        EXPECT_EQ (slices[0].byte7, -1);
        EXPECT_FALSE (slices[0].isA6);
    }
    {
        // A message cut short by the next F0 does not swallow it; the
        // unterminated tail is no slice; stray bytes are counted.
        const uint8_t bytes[] = { 0x11, 0xF0, 0x00, 0x00, 0x0E, 0xF0, 0x00, 0x00, 0x0E, 0x1D,
                                  0x06, 0x00, 0x05, 0xF7, 0x22, 0x33, 0xF0, 0x00, 0x00, 0x0E };
        // The complete message runs from offset 5 to the F7 at 13, 9 bytes. The ones started at 1
        // and 16 count as incomplete; 0x11, 0x22 and 0x33 are outside, while the bytes of a cut
        // message are not counted there. Opcode 6 makes it an A6 message but not a Program dump.
        A6SysExScanReport report;
        const auto slices = scanA6SysExMessages (bytes, sizeof (bytes), &report);
        ASSERT_EQ (slices.size(), 1u);
        EXPECT_EQ (slices[0].offset, 5u);
        EXPECT_EQ (slices[0].length, 9u);
        EXPECT_TRUE (slices[0].isA6);
        EXPECT_EQ (slices[0].opcode, 6);
        EXPECT_FALSE (slices[0].isProgramDump);
        EXPECT_EQ (slices[0].byte7, 5);
        EXPECT_EQ (report.incompleteMessages, 2);
        EXPECT_EQ (report.bytesOutsideMessages, 3u);
    }
    {
        // Seven bytes: only byte 6 (the F7 itself) is read.
        const uint8_t bytes[] = { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x00, 0xF7 };
        const auto slices = scanA6SysExMessages (bytes, sizeof (bytes));
        ASSERT_EQ (slices.size(), 1u);
        EXPECT_EQ (slices[0].byte6, 0xF7);
        // The header bytes match those of the accepted message above, but that alone does not make
        // so short a message an A6 one.
        EXPECT_FALSE (slices[0].isA6);
    }
    EXPECT_TRUE (scanA6SysExMessages (juce::MemoryBlock()).empty());
}

TEST (SlotObject, DecodingTheRawDumpOfASlot)
{
    const auto twelve = storedDump (0, 12, "Twelve");
    const auto thirty = storedDump (0, 30, "Thirty");
    const auto both = objectWithSysex (concatenate ({ twelve, thirty }));

    juce::MemoryBlock out;
    juce::StringArray report;
    // Slot 30 is found although its dump comes second. With 99, which matches nothing, or -1 for
    // no preference, the first valid dump is taken.
    ASSERT_TRUE (decodeProgramSlotRawSysEx (both.get(), 30, out, &report));
    EXPECT_EQ (out, thirty);
    EXPECT_EQ (report,
               juce::StringArray ({ "The selected .a6p file contains multiple SysEx messages; using one Program "
                                    "dump for the loaded slot.\n" }));
    ASSERT_TRUE (decodeProgramSlotRawSysEx (both.get(), 99, out, nullptr));
    EXPECT_EQ (out, twelve);
    ASSERT_TRUE (decodeProgramSlotRawSysEx (both.get(), -1, out, nullptr));
    EXPECT_EQ (out, twelve);

    // One whole message: no line.
    report.clear();
    ASSERT_TRUE (decodeProgramSlotRawSysEx (objectWithSysex (fixtureBytes()).get(), 0, out, &report));
    EXPECT_EQ (out, fixtureBytes());
    EXPECT_TRUE (report.isEmpty());

    // A damaged or padded Program message is passed over, not taken.
    auto longer = storedDump (0, 30);
    // The extra byte leaves the frame, the header and the slot number 30 intact; the length, 2351
    // instead of 2350, gives the dump away. It is passed over even though slot 30 is asked for,
    // and slot 12 is used.
    longer.insert ("\x01", 1, 100);
    ASSERT_EQ (longer.getSize(), 2351u);
    ASSERT_TRUE (
        decodeProgramSlotRawSysEx (objectWithSysex (concatenate ({ longer, twelve })).get(), 30, out, nullptr));
    EXPECT_EQ (out, twelve);

    const auto noDump = "The selected .a6p file does not contain an A6 Program SysEx dump.\n";
    // The length is given because the bytes contain zeros, which would end a C string early. The
    // message is well framed, but opcode 6 is not a Program dump.
    const juce::MemoryBlock mixOnly ("\xF0\x00\x00\x0E\x1D\x06\x00\x01\x02\xF7", 10);
    for (const auto* bytes : std::initializer_list<const juce::MemoryBlock*> { &longer, &mixOnly })
    {
        report.clear();
        // Filled beforehand, so the check for size 0 shows that a failed decode empties the block
        // instead of leaving the previous dump in it.
        out = twelve;
        EXPECT_FALSE (decodeProgramSlotRawSysEx (objectWithSysex (*bytes).get(), -1, out, &report));
        EXPECT_EQ (out.getSize(), 0u);
        EXPECT_EQ (report, juce::StringArray ({ noDump }));
    }

    report.clear();
    juce::DynamicObject::Ptr garbage (new juce::DynamicObject());
    // An asterisk is not in the Base64 alphabet, so the conversion itself fails, before there are
    // bytes to scan.
    garbage->setProperty ("sysexBase64", "not*base64");
    EXPECT_FALSE (decodeProgramSlotRawSysEx (garbage.get(), 0, out, &report));
    EXPECT_EQ (report, juce::StringArray ({ "Could not decode Program SysEx data from the selected .a6p file.\n" }));

    // No text: silently nothing.
    report.clear();
    juce::DynamicObject::Ptr empty (new juce::DynamicObject());
    empty->setProperty ("rawByteLength", 2350);
    EXPECT_FALSE (decodeProgramSlotRawSysEx (empty.get(), 0, out, &report));
    EXPECT_TRUE (report.isEmpty());
    EXPECT_FALSE (decodeProgramSlotRawSysEx (nullptr, 0, out, &report));
}

TEST (SlotObject, AnEditBufferIsNeverTakenForAProgramNumber)
{
    // Byte 7 of an edit buffer is packed data; it must not pass for a
    // program number even when it happens to match.
    const auto editBuffer = editBufferDump();
    // Taken from the buffer itself, so the packed byte equals the requested slot by construction.
    // Adding 1 modulo 128 gives the stored dump a different number that is still in range, 127
    // becoming 0.
    const auto preferred = (int) static_cast<const uint8_t*> (editBuffer.getData())[7];
    const auto other = storedDump (0, (preferred + 1) % 128);
    juce::MemoryBlock out;
    ASSERT_TRUE (decodeProgramSlotRawSysEx (objectWithSysex (concatenate ({ editBuffer, other })).get(), preferred, out,
                                            nullptr));
    EXPECT_EQ (out, editBuffer) << "no stored dump matches, so the first valid one is taken";
    ASSERT_TRUE (decodeProgramSlotRawSysEx (objectWithSysex (concatenate ({ editBuffer, other })).get(),
                                            (preferred + 1) % 128, out, nullptr));
    EXPECT_EQ (out, other);
}

TEST (SlotObject, RawSysExAndFingerprintsOfACachedSlot)
{
    A6Library library;
    ASSERT_TRUE (library.setProgramSlotRawSysEx (0, 0, fixtureBytes()));

    // These keys are set first, so the order shows that source is overwritten in place, while the
    // length and the text are appended after them.
    juce::DynamicObject::Ptr plain (new juce::DynamicObject());
    plain->setProperty ("index", 0);
    plain->setProperty ("source", "factory-default");
    plain->setProperty ("notes", "");
    addProgramSlotRawSysExToObject (plain.get(), library, 0, 0, nullptr);
    EXPECT_EQ (keysOf (plain.get()),
               juce::StringArray ({ "index", "source", "notes", "rawByteLength", "sysexBase64" }));
    EXPECT_EQ (plain->getProperty ("source").toString(), "cached-program-sysex");
    EXPECT_EQ ((int) plain->getProperty ("rawByteLength"), 2350);
    juce::MemoryOutputStream decoded;
    ASSERT_TRUE (juce::Base64::convertFromBase64 (decoded, plain->getProperty ("sysexBase64").toString()));
    EXPECT_EQ (decoded.getMemoryBlock(), fixtureBytes());

    // The table is empty: passing one at all is what adds the four digests, not anything it
    // contains.
    const A6ProgramTagAssociations::Library table;
    juce::DynamicObject::Ptr withPrints (new juce::DynamicObject());
    addProgramSlotRawSysExToObject (withPrints.get(), library, 0, 0, &table);
    EXPECT_EQ (keysOf (withPrints.get()),
               juce::StringArray ({ "source", "rawByteLength", "sysexBase64", "programPayloadSha256",
                                    "nameNeutralPayloadSha256", "packedPayloadSha256", "rawSysExSha256" }));
    const auto prints = A6ProgramTagAssociations::computeProgramFingerprints (fixtureBytes());
    EXPECT_EQ (withPrints->getProperty ("rawSysExSha256").toString(), prints.rawSysExSha256);
    EXPECT_EQ (withPrints->getProperty ("programPayloadSha256").toString(), prints.programPayloadSha256);

    juce::DynamicObject::Ptr nothing (new juce::DynamicObject());
    // Slot 1 has no cached dump, so not even source is written, although a table is passed.
    addProgramSlotRawSysExToObject (nothing.get(), library, 0, 1, &table);
    EXPECT_TRUE (keysOf (nothing.get()).isEmpty());
}

} // namespace SlotObjectTestFile
