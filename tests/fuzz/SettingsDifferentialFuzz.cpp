#include "SettingsDifferential.h"
#include "TemporaryFolder.h"

#include <cstdio>
#include <cstdlib>

// The settings differential (tests/support/SettingsDifferential.h) on the
// fuzzer's choices: each input's bytes choose the keys and values, which
// JUCE's properties file writes in each of its forms and Orvane's writer
// writes; every file must read back as it was, none refused. A difference
// is a finding.
namespace
{
// The bytes as choices, in order; once they run out every choice is 0.
struct ByteChoices
{
    const uint8_t* data;
    size_t size;
    size_t at = 0;

    int next (int bound)
    {
        if (bound <= 1)
            return 0;
        unsigned value = 0;
        for (int got = 0; got < (bound > 256 ? (bound > 65536 ? 3 : 2) : 1); ++got)
            value = (value << 8) | (at < size ? data[at++] : 0u);
        return (int) (value % (unsigned) bound);
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    // Never destroyed: the folder outlives every input.
    static auto& folder = *new TemporaryFolder ("orvane-settings-fuzz");
    ByteChoices choices { data, size };
    const auto settings = SettingsDifferential::makeSettings (choices);
    if (const auto problem = SettingsDifferential::check (settings, folder.root); ! problem.empty())
    {
        std::fprintf (stderr, "Settings differential finding: %s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
