/*
 * Takes a file or a block of bytes to a JSON object in stages, any of which can end the read with
 * a reason: size, text check, first character, parse, type of the result. The file entry adds a
 * bounded read in front and then uses the same stages. Integer fields go through one clamping
 * conversion.
 */
#include "data/library/A6LibrarianDocumentReader.h"

#include "data/util/JsonNumbers.h"
#include "data/util/JsonTextCheck.h"
#include "data/util/OutsideFile.h"

#include <cstring>

namespace A6Librarian
{
namespace
{
DocumentReadResult refuse (const juce::String& problem)
{
    DocumentReadResult result;
    result.problem = problem;
    return result;
}
} // namespace

DocumentReadResult parseLibrarianDocument (const void* data, size_t size, const DocumentLimits& limits)
{
    if (data == nullptr || size == 0)
        return refuse ("the file is empty");
    if (size > limits.bytes)
        return refuse ("the file is larger than " + OutsideFile::describeSize (limits.bytes));

    auto* text = static_cast<const char*> (data);
    if (size >= 3 && std::memcmp (text, "\xef\xbb\xbf", 3) == 0)
    {
        text += 3;
        size -= 3;
    }

    // The bytes themselves, NUL bytes and UTF-8 included, before they become text.
    const auto scan = JsonTextCheck::check (text, size, limits.json);
    if (scan.problem.isNotEmpty())
        return refuse ("the JSON text was refused: " + scan.problem);
    // Arrays and bare values are turned away here, before the parser spends time on them.
    if (scan.firstSignificant != '{')
        return refuse (scan.firstSignificant == 0 ? "the file holds no JSON" : "the document is not a JSON object");

    juce::var parsed;
    // The cast to int holds while a kind's byte limit stays below 2 GB; the largest in the header
    // is 128 MB.
    const auto outcome = juce::JSON::parse (juce::String::fromUTF8 (text, (int) size), parsed);
    if (outcome.failed())
        return refuse ("the JSON text could not be parsed: " + outcome.getErrorMessage());
    if (parsed.getDynamicObject() == nullptr)
        return refuse ("the document is not a JSON object");

    DocumentReadResult result;
    result.document = std::move (parsed);
    return result;
}

DocumentReadResult readLibrarianDocument (const juce::File& file, const DocumentLimits& limits)
{
    const auto read = OutsideFile::read (file, limits.bytes);
    if (! read.wasRead())
    {
        auto refused = refuse (read.outcome == OutsideFile::Outcome::missing ? juce::String ("the file does not exist")
                                                                             : read.problem);
        refused.fileRefused = true;
        return refused;
    }
    return parseLibrarianDocument (read.bytes.getData(), read.bytes.getSize(), limits);
}

int readIntegerField (const juce::var& value, int fallback, int minimum, int maximum)
{
    // The fallback is clamped too: with fallback -1 and range 0..127 a missing number gives 0, so
    // a caller that wants -1 back must also pass -1 as the minimum.
    return juce::jlimit (minimum, maximum, JsonNumbers::toInt (value).value_or (fallback));
}

int readIntegerField (const juce::DynamicObject* object, const juce::Identifier& key, int fallback, int minimum,
                      int maximum)
{
    // A null object counts as one without the field.
    if (object == nullptr)
        return juce::jlimit (minimum, maximum, fallback);
    return readIntegerField (object->getProperty (key), fallback, minimum, maximum);
}
} // namespace A6Librarian
