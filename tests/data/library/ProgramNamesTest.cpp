/*
 * Runs typed names through two sets of rules: the prompt check, which refuses a bad name and says
 * why, and the commit, which settles on a name by trimming, cutting or falling back. Dump renaming
 * is compared byte for byte with a fixture holding the expected result, then checked on an edit
 * buffer by unpacking it and reading the name back.
 */
#include "Fixtures.h"
#include "data/library/A6ProgramNames.h"
#include "data/sysex/A6Sysex.h"

#include <gtest/gtest.h>

// What a typed Program or bank name becomes, what the rename prompt says, and
// the cached dump rewritten under a new name.

namespace ProgramNamesTestFile
{
using namespace A6ProgramNames;

TEST (ProgramNames, TheRenamePromptValidatesAndExplains)
{
    const auto& allowed = printableAsciiCharacters();
    // The characters from space, 0x20, to tilde, 0x7E: 126 - 32 + 1 = 95.
    ASSERT_EQ (allowed.length(), 95);
    struct Case
    {
        const char* what;
        juce::String text;
        juce::String valid;
        bool isNew;
        const char* message;
    };
    const Case cases[] {
        { "empty", "", "", false, "Enter 1 to 16 printable characters." },
        { "spaces only", "   ", "", false, "Enter 1 to 16 printable characters." },
        { "a character outside the set", juce::String::fromUTF8 ("Caf\xc3\xa9"), "", false,
          "That name is not valid for an A6 Program." },
        { "seventeen characters", "ABCDEFGHIJKLMNOPQ", "", false, "That name is not valid for an A6 Program." },
        { "the same name", "Brain Activity", "Brain Activity", false,
          "Enter a name different from the current name." },
        { "the same name with surrounding spaces", "  Brain Activity ", "Brain Activity", false,
          "Enter a name different from the current name." },
        { "a new name", " Deep Bass ", "Deep Bass", true, "Name is valid." },
    };
    for (const auto& c : cases)
    {
        // Surrounding spaces are dropped before the name is judged. An unchanged name still comes
        // back in validName with isNew false, so a caller has to look at both fields before
        // renaming.
        const auto result = validateRename (c.text, "Brain Activity", maximumNameLength, allowed);
        EXPECT_EQ (result.validName, c.valid) << c.what;
        EXPECT_EQ (result.isNew, c.isNew) << c.what;
        EXPECT_EQ (result.message, c.message) << c.what;
    }
    EXPECT_EQ (getValidatedName ("abc", 16, "abc"), "abc");
    EXPECT_EQ (getValidatedName ("abd", 16, "abc"), "") << "outside the allowed characters";
}

TEST (ProgramNames, ACommitFallsBackOnTheOldNameOrTheSlotNumber)
{
    struct Case
    {
        const char* what;
        juce::String typed, oldName;
        int slot;
        juce::String expected;
    };
    // Where the prompt refuses seventeen characters, the commit cuts them to sixteen. A blank old
    // name counts as none, and the slot number is then padded to three digits: 7 gives 007.
    const Case cases[] {
        { "empty with no old name", "", "", 7, "Program 007" },
        { "spaces with no old name", "   ", "  ", 0, "Program 000" },
        { "empty keeps the old name", "", " Old Name ", 7, "Old Name" },
        { "surrounding spaces go", "  New  ", "Old", 7, "New" },
        { "seventeen characters keep sixteen", "ABCDEFGHIJKLMNOPQ", "Old", 7, "ABCDEFGHIJKLMNOP" },
        { "a line break is a space", "Big\nBass", "Old", 7, "Big Bass" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (resolveCommittedProgramName (c.typed, c.oldName, c.slot), c.expected) << c.what;

    EXPECT_EQ (resolveCommittedBankName ("", "My Bank", "USER"), "My Bank");
    EXPECT_EQ (resolveCommittedBankName ("  ", "", "PRESET1"), "PRESET1");
    EXPECT_EQ (resolveCommittedBankName (" Live Set ", "USER", "USER"), "Live Set");
}

TEST (ProgramNames, ARenamedDumpKeepsItsHeaderAndChangesOnlyTheName)
{
    const auto& stored = Fixtures::realStoredDump();
    const auto editBuffer = Fixtures::loadBytes ("a6-program-user-000-edit-buffer.syx");
    const auto expected = Fixtures::loadBytes ("a6-program-user-000-renamed.syx");
    // If a fixture failed to load, empty buffers could compare equal and hide it, so loading is
    // asserted first.
    ASSERT_FALSE (stored.empty());
    ASSERT_FALSE (expected.empty());

    const auto renamed = renameProgramDump ({ stored.data(), stored.size() }, "Renamed Program");
    ASSERT_EQ (renamed.getSize(), expected.size());
    EXPECT_EQ (0, memcmp (renamed.getData(), expected.data(), expected.size()));

    const auto renamedEditBuffer = renameProgramDump ({ editBuffer.data(), editBuffer.size() }, "Renamed Program");
    // An edit buffer is one byte shorter than a 2350-byte stored dump; bytes 5 and 6 show that it
    // keeps its own header instead of gaining a stored one.
    ASSERT_EQ (renamedEditBuffer.getSize(), 2349u);
    const auto* bytes = static_cast<const uint8_t*> (renamedEditBuffer.getData());
    EXPECT_EQ (bytes[5], 0x02);
    EXPECT_EQ (bytes[6], 0x10);
    const auto payload = A6Sysex::unpackProgramDumpPayload (bytes, (int) renamedEditBuffer.getSize());
    EXPECT_EQ (A6Sysex::readPatchName (payload), "Renamed Program");

    // A copy, because the fixture is held by reference. A dump cut to 2000 bytes yields an empty
    // block, as does a name with a character outside the allowed set.
    auto cut = stored;
    cut.resize (2000);
    EXPECT_EQ (renameProgramDump ({ cut.data(), cut.size() }, "Renamed").getSize(), 0u);
    EXPECT_EQ (renameProgramDump ({ stored.data(), stored.size() }, juce::String::fromUTF8 ("Caf\xc3\xa9")).getSize(),
               0u);
}
} // namespace ProgramNamesTestFile
