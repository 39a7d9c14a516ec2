#include "data/library/A6LibrarianDocumentReader.h"

#include "data/util/JsonNumbers.h"
#include "data/util/JsonTextCheck.h"

#include <cstring>

namespace A6Librarian
{
namespace
{
juce::String describeSize (size_t bytes)
{
    return juce::String ((juce::int64) (bytes / (1024 * 1024))) + " MB";
}

DocumentReadResult refuse (const juce::String& problem)
{
    DocumentReadResult result;
    result.problem = problem;
    return result;
}
} // namespace

DocumentReadResult parseLibrarianDocument (const void* data, size_t size, size_t byteLimit)
{
    if (data == nullptr || size == 0)
        return refuse ("the file is empty");
    if (size > byteLimit)
        return refuse ("the file is larger than " + describeSize (byteLimit));

    auto* text = static_cast<const char*> (data);
    if (size >= 3 && std::memcmp (text, "\xef\xbb\xbf", 3) == 0)
    {
        text += 3;
        size -= 3;
    }

    // The bytes themselves, NUL bytes and UTF-8 included, before they become text.
    const auto scan = JsonTextCheck::check (text, size);
    if (scan.problem.isNotEmpty())
        return refuse ("the JSON text was refused: " + scan.problem);
    if (scan.firstSignificant != '{')
        return refuse (scan.firstSignificant == 0 ? "the file holds no JSON" : "the document is not a JSON object");

    juce::var parsed;
    const auto outcome = juce::JSON::parse (juce::String::fromUTF8 (text, (int) size), parsed);
    if (outcome.failed())
        return refuse ("the JSON text could not be parsed: " + outcome.getErrorMessage());
    if (parsed.getDynamicObject() == nullptr)
        return refuse ("the document is not a JSON object");

    DocumentReadResult result;
    result.document = std::move (parsed);
    return result;
}

DocumentReadResult readLibrarianDocument (const juce::File& file, size_t byteLimit)
{
    if (file.getFullPathName().isEmpty() || ! file.existsAsFile())
        return refuse ("the file does not exist");

    const auto size = file.getSize();
    if (size <= 0)
        return refuse ("the file is empty");
    if ((juce::uint64) size > byteLimit)
        return refuse ("the file is larger than " + describeSize (byteLimit));

    juce::FileInputStream in (file);
    if (in.failedToOpen())
        return refuse ("the file could not be opened: " + in.getStatus().getErrorMessage());

    // One read into a block of the measured size; a file that grew since it
    // was measured is still refused at the cap.
    juce::MemoryBlock bytes ((size_t) size + 1, false);
    const auto read = in.read (bytes.getData(), (int) bytes.getSize());
    if (read < 0 || in.getStatus().failed())
        return refuse ("the file could not be read: " + in.getStatus().getErrorMessage());
    if ((size_t) read > byteLimit)
        return refuse ("the file is larger than " + describeSize (byteLimit));
    bytes.setSize ((size_t) read);
    return parseLibrarianDocument (bytes.getData(), bytes.getSize(), byteLimit);
}

int readIntegerField (const juce::var& value, int fallback, int minimum, int maximum)
{
    return juce::jlimit (minimum, maximum, JsonNumbers::toInt (value).value_or (fallback));
}

int readIntegerField (const juce::DynamicObject* object, const juce::Identifier& key, int fallback, int minimum,
                      int maximum)
{
    if (object == nullptr)
        return juce::jlimit (minimum, maximum, fallback);
    return readIntegerField (object->getProperty (key), fallback, minimum, maximum);
}
} // namespace A6Librarian
