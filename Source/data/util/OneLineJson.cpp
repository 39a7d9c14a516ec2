#include "data/util/OneLineJson.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <typeinfo>

namespace OneLineJson
{
namespace
{
// JUCE passes these on to an object that writes itself (see writeObject).
constexpr int indentSize = 2;
constexpr int maximumDecimalPlaces = 15;

// Bytes JUCE's writer copies as they are: printable ASCII but the quote and
// the backslash.
constexpr std::array<bool, 256> plainBytes = []
{
    std::array<bool, 256> plain {};
    for (int c = 32; c < 127; ++c)
        plain[(size_t) c] = c != '"' && c != '\\';
    return plain;
}();

// The text grows in one block, doubling (realloc keeps a large block where
// it is, or moves its pages without copying them); the block is cut to the
// text's length at the end.
class Buffer
{
public:
    explicit Buffer (size_t expectedSize)
    {
        if (expectedSize > 0)
            grow (expectedSize);
    }

    void put (char c)
    {
        makeRoom (1);
        data[used++] = c;
    }

    void put (const char* text, size_t length)
    {
        makeRoom (length);
        std::memcpy (data + used, text, length);
        used += length;
    }

    template <size_t N>
    void putLiteral (const char (&text)[N])
    {
        put (text, N - 1);
    }

    // Room for `length` more bytes at the returned address; `advance` then
    // counts the ones written there.
    char* makeRoom (size_t length)
    {
        if (capacity - used < length)
            grow (length);
        return data + used;
    }

    void advance (size_t length) noexcept { used += length; }

    juce::MemoryBlock release()
    {
        block.setSize (used);
        return std::move (block);
    }

private:
    void grow (size_t atLeast)
    {
        capacity = std::max ({ capacity * 2, used + atLeast, (size_t) 256 });
        block.setSize (capacity, false);
        data = static_cast<char*> (block.getData());
    }

    juce::MemoryBlock block;
    char* data = nullptr;
    size_t used = 0, capacity = 0;
};

template <typename Integer>
void writeInteger (Buffer& out, Integer value)
{
    using Unsigned = std::make_unsigned_t<Integer>;
    char digits[24];
    auto* end = digits + sizeof (digits);
    auto* start = end;
    // The magnitude in unsigned arithmetic, which the most negative value fits.
    auto magnitude = value < 0 ? (Unsigned) (Unsigned (0) - (Unsigned) value) : (Unsigned) value;
    do
    {
        *--start = (char) ('0' + (int) (magnitude % 10));
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        *--start = '-';
    out.put (start, (size_t) (end - start));
}

void writeEscapedUnit (Buffer& out, uint32_t unit)
{
    static constexpr char hexDigits[] = "0123456789abcdef";
    auto* at = out.makeRoom (6);
    at[0] = '\\';
    at[1] = 'u';
    at[2] = hexDigits[(unit >> 12) & 0xf];
    at[3] = hexDigits[(unit >> 8) & 0xf];
    at[4] = hexDigits[(unit >> 4) & 0xf];
    at[5] = hexDigits[unit & 0xf];
    out.advance (6);
}

// One character as JUCE's writer writes it, once decoded.
void writeCharacter (Buffer& out, uint32_t c)
{
    switch (c)
    {
        case '"':
            out.putLiteral ("\\\"");
            return;
        case '\\':
            out.putLiteral ("\\\\");
            return;
        case '\a':
            out.putLiteral ("\\a");
            return;
        case '\b':
            out.putLiteral ("\\b");
            return;
        case '\f':
            out.putLiteral ("\\f");
            return;
        case '\t':
            out.putLiteral ("\\t");
            return;
        case '\r':
            out.putLiteral ("\\r");
            return;
        case '\n':
            out.putLiteral ("\\n");
            return;
        default:
            break;
    }
    if (c >= 32 && c < 127)
        out.put ((char) c);
    else if (c >= 0x10000)
    {
        // UTF-16 as JUCE's CharPointer_UTF16 writes it, for a value past the
        // last plane too (a malformed sequence can decode to one).
        const auto offset = c - 0x10000;
        writeEscapedUnit (out, (uint16_t) (0xd800 + (offset >> 10)));
        writeEscapedUnit (out, (uint16_t) (0xdc00 + (offset & 0x3ff)));
    }
    else
        writeEscapedUnit (out, c);
}

// The characters of a NUL-terminated UTF-8 text, decoded as JUCE's
// CharPointer_UTF8::getAndAdvance decodes them, malformed sequences
// included: a stray continuation byte or a sequence that decodes to 0 ends
// the text there, as it ends JUCE's.
void writeStringCharacters (Buffer& out, const char* text)
{
    auto* p = reinterpret_cast<const uint8_t*> (text);
    for (;;)
    {
        const auto* run = p;
        while (plainBytes[*p])
            ++p;
        if (p != run)
            out.put (reinterpret_cast<const char*> (run), (size_t) (p - run));

        uint32_t c = *p++;
        if (c >= 0x80)
        {
            uint32_t mask = 0x7f, bit = 0x40;
            int extraBytes = 0;
            while ((c & bit) != 0 && bit > 0x8)
            {
                mask >>= 1;
                ++extraBytes;
                bit >>= 1;
            }
            c &= mask;
            while (--extraBytes >= 0 && (*p & 0xc0) == 0x80)
                c = (c << 6) | (*p++ & 0x3fu);
        }
        if (c == 0)
            return;
        writeCharacter (out, c);
    }
}

void writeQuoted (Buffer& out, const char* text)
{
    out.put ('"');
    writeStringCharacters (out, text);
    out.put ('"');
}

// What JUCE's writer streams for a value through its string form: the bytes
// of that text's characters.
void writeStringForm (Buffer& out, const juce::String& text)
{
    out.put (text.toRawUTF8(), juce::CharPointer_UTF8::getBytesRequiredFor (text.getCharPointer()));
}

void writeValue (Buffer& out, const juce::var& value, int indentLevel);

void writeObject (Buffer& out, juce::DynamicObject& object, int indentLevel)
{
    // A subclass may write itself its own way: it does, as it would into
    // JUCE's writer.
    if (typeid (object) != typeid (juce::DynamicObject))
    {
        juce::MemoryOutputStream own;
        object.writeAsJSON (own, indentLevel, true, maximumDecimalPlaces);
        out.put (static_cast<const char*> (own.getData()), own.getDataSize());
        return;
    }

    out.put ('{');
    const auto& properties = object.getProperties();
    for (const auto& property : properties)
    {
        if (&property != properties.begin())
            out.putLiteral (", ");
        out.put ('"');
        writeStringCharacters (out, property.name.getCharPointer().getAddress());
        out.putLiteral ("\": ");
        writeValue (out, property.value, indentLevel + indentSize);
    }
    out.put ('}');
}

void writeValue (Buffer& out, const juce::var& value, int indentLevel)
{
    // In the order JUCE's writer asks, which matters where a value would
    // answer more than one.
    if (value.isString())
        writeQuoted (out, value.toString().toRawUTF8());
    else if (value.isVoid())
        out.putLiteral ("null");
    else if (value.isUndefined())
        out.putLiteral ("undefined");
    else if (value.isBool())
    {
        if (static_cast<bool> (value))
            out.putLiteral ("true");
        else
            out.putLiteral ("false");
    }
    else if (value.isDouble())
    {
        // JUCE's own conversion: its shortest-form rules are too particular
        // to copy safely.
        if (std::isfinite (static_cast<double> (value)))
            writeStringForm (out, value.toString());
        else
            out.putLiteral ("null");
    }
    else if (value.isArray())
    {
        const auto& array = *value.getArray();
        out.put ('[');
        for (const auto& element : array)
        {
            if (&element != array.begin())
                out.putLiteral (", ");
            writeValue (out, element, indentLevel + indentSize);
        }
        out.put (']');
    }
    else if (value.isObject())
    {
        if (auto* object = value.getDynamicObject())
            writeObject (out, *object, indentLevel);
    }
    else if (value.isInt())
        writeInteger (out, static_cast<int> (value));
    else if (value.isInt64())
        writeInteger (out, static_cast<juce::int64> (value));
    else
        writeStringForm (out, value.toString());
}
} // namespace

juce::MemoryBlock write (const juce::var& value, size_t expectedSize)
{
    Buffer out (expectedSize);
    writeValue (out, value, 0);
    return out.release();
}

juce::String toString (const juce::var& value)
{
    const auto bytes = write (value);
    if (bytes.isEmpty())
        return {};
    const auto* text = static_cast<const char*> (bytes.getData());
    return juce::String (juce::CharPointer_UTF8 (text), juce::CharPointer_UTF8 (text + bytes.getSize()));
}
} // namespace OneLineJson
