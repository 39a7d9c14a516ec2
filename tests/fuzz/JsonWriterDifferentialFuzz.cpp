#include "data/util/OneLineJson.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

// Orvane's one-line JSON writer against JUCE's: each input's bytes choose a
// value (every kind a var holds, nested; texts of any bytes, malformed UTF-8
// included; doubles of any bit pattern and of the decimal shapes JUCE's
// shortest form treats apart; keys to escape), which both writers write. A
// text that differs by one byte is a finding.
namespace
{
// The bytes as choices, in order; once they run out every choice is 0.
struct WriterChoices
{
    const uint8_t* data;
    size_t size;
    size_t at = 0;

    uint8_t byte() { return at < size ? data[at++] : 0; }

    uint64_t bits (int count)
    {
        uint64_t value = 0;
        for (int i = 0; i < count; ++i)
            value = (value << 8) | byte();
        return value;
    }

    int next (int bound) { return bound <= 1 ? 0 : (int) (byte() % (unsigned) bound); }
    bool exhausted() const { return at >= size; }
};

// Bytes that pick the interesting characters more often than chance would:
// the escapes, the edges of printable ASCII, lead and continuation bytes.
constexpr uint8_t textBytes[] = { '"',  '\\', '\a', '\b', '\f', '\t', '\r', '\n', 0x01, 0x0b, 0x1f,
                                  ' ',  '~',  0x7f, 0x80, 0xbf, 0xc0, 0xc1, 0xc3, 0xdf, 0xe0, 0xe2,
                                  0xed, 0xef, 0xf0, 0xf4, 0xf7, 0xf8, 0xfc, 0xff, 'a',  '0' };

std::string makeBytes (WriterChoices& choices)
{
    std::string bytes;
    const auto length = choices.next (24);
    for (int i = 0; i < length; ++i)
    {
        const auto choice = choices.byte();
        bytes += (char) (choice < 128 ? textBytes[choice % sizeof (textBytes)] : choices.byte());
    }
    return bytes;
}

juce::String makeText (WriterChoices& choices)
{
    const auto bytes = makeBytes (choices);
    // Copied as they are, an embedded NUL included.
    return juce::String (juce::CharPointer_UTF8 (bytes.data()), juce::CharPointer_UTF8 (bytes.data() + bytes.size()));
}

double makeDouble (WriterChoices& choices)
{
    switch (choices.next (4))
    {
        case 0:
        {
            const auto pattern = choices.bits (8);
            double value;
            std::memcpy (&value, &pattern, sizeof (value));
            return value;
        }
        case 1:
        {
            // A decimal of a few digits at any scale: 4095.0001, 1e-5, 999999.5.
            static constexpr double scales[] = { 1e-22, 1e-8, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1,
                                                 1e1,   1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e15, 1e300 };
            const auto digits = (double) (int64_t) choices.bits (3) - (double) (1 << 23);
            return digits * scales[choices.next ((int) std::size (scales))];
        }
        case 2:
            return (double) (int32_t) choices.bits (4);
        default:
        {
            static constexpr double edges[] = { 0.0,
                                                -0.0,
                                                1.0e-5,
                                                -1.0e-5,
                                                1.0e6,
                                                2147483648.0,
                                                -2147483649.0,
                                                std::numeric_limits<double>::denorm_min(),
                                                std::numeric_limits<double>::max(),
                                                std::numeric_limits<double>::infinity(),
                                                std::numeric_limits<double>::quiet_NaN() };
            return edges[choices.next ((int) std::size (edges))];
        }
    }
}

struct SelfWritingObject : juce::DynamicObject
{
    void writeAsJSON (juce::OutputStream& out, int indentLevel, bool, int) override
    {
        out << "<" << indentLevel << ">";
    }
};

struct NotADynamicObject : juce::ReferenceCountedObject
{
};

juce::var makeValue (WriterChoices& choices, int depth, int& budget)
{
    --budget;
    const auto containers = depth < 12 && budget > 0 && ! choices.exhausted();
    switch (choices.next (containers ? 16 : 12))
    {
        case 0:
            return {};
        case 1:
            return juce::var::undefined();
        case 2:
            return choices.next (2) == 1;
        case 3:
            return (int) (int32_t) choices.bits (4);
        case 4:
            return (juce::int64) choices.bits (8);
        case 5:
        case 6:
            return makeDouble (choices);
        case 7:
        case 8:
            return makeText (choices);
        case 9:
        {
            juce::MemoryBlock binary;
            const auto bytes = makeBytes (choices);
            binary.append (bytes.data(), bytes.size());
            return binary;
        }
        case 10:
            return choices.next (2) == 0 ? juce::var (
                       juce::var::NativeFunction ([] (const juce::var::NativeFunctionArgs&) { return juce::var(); }))
                                         : juce::var (new NotADynamicObject());
        case 11:
            return new SelfWritingObject();
        case 12:
        case 13:
        {
            juce::Array<juce::var> array;
            for (auto count = choices.next (6); --count >= 0 && budget > 0;)
                array.add (makeValue (choices, depth + 1, budget));
            return array;
        }
        default:
        {
            auto* object = new juce::DynamicObject();
            juce::var held (object);
            for (auto count = choices.next (6); --count >= 0 && budget > 0;)
            {
                // An identifier is never empty, and each key is new: setting
                // a member again compares the values as JUCE's var does,
                // which converts a NaN to int and hands memcmp an empty
                // block's null pointer on the way (undefined, and no part of
                // either writer).
                auto key = makeText (choices);
                // (Keys compare by their decoded characters, so a mark goes
                // in front: a text whose first byte decodes to 0 is "".)
                while (key.isEmpty() || object->hasProperty (key))
                    key = "#" + juce::String (count) + key;
                object->setProperty (key, makeValue (choices, depth + 1, budget));
            }
            return held;
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    WriterChoices choices { data, size };
    auto budget = 400;
    const auto value = makeValue (choices, 0, budget);

    juce::MemoryOutputStream juceText;
    juce::JSON::writeToStream (juceText, value, true, 15);
    const auto written = OneLineJson::write (value);
    if (written.getSize() != juceText.getDataSize()
        || (written.getSize() != 0 && std::memcmp (written.getData(), juceText.getData(), written.getSize()) != 0))
    {
        std::fprintf (stderr, "JSON writer differential finding:\nJUCE:  %.*s\nOurs:  %.*s\n",
                      (int) juceText.getDataSize(), static_cast<const char*> (juceText.getData()),
                      (int) written.getSize(), static_cast<const char*> (written.getData()));
        std::abort();
    }
    return 0;
}
