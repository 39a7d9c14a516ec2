#include "data/util/JsonTextCheck.h"

#include <cstdlib>
#include <cstring>

// Feeds arbitrary bytes to the steps every reader of JSON from outside takes
// (files, states, pasted text): the text check, then, for what it lets
// through, the decoded text and JUCE's parser. Besides the sanitizers' checks
// it traps when a text the check accepted does not decode to the very bytes
// the check read: the parser must see what the check saw.
namespace
{
void require (bool condition)
{
    if (! condition)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (size > 1 << 20)
        return 0;

    auto* text = reinterpret_cast<const char*> (data);
    // Readers of files skip a byte-order mark first.
    if (size >= 3 && std::memcmp (text, "\xef\xbb\xbf", 3) == 0)
    {
        text += 3;
        size -= 3;
    }

    const auto scan = JsonTextCheck::check (text, size);
    if (scan.problem.isNotEmpty())
        return 0;

    const auto json = juce::String::fromUTF8 (text, (int) size);
    require (json.getNumBytesAsUTF8() == size && std::memcmp (json.toRawUTF8(), text, size) == 0);

    juce::var parsed;
    juce::JSON::parse (json, parsed);
    // The tag table's reader tells a lone value from damage this way.
    if (scan.firstSignificant != '{' && scan.firstSignificant != '[')
        juce::JSON::fromString (json);
    return 0;
}
