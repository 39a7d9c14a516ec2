/*
 * Returns an invalid image for null, empty or over-int-sized data, otherwise the cached decode.
 */
#include "A6EmbeddedImages.h"

#include <limits>

juce::Image decodeA6EmbeddedImage (const void* data, size_t size)
{
    if (data == nullptr || size == 0 || size > (size_t) std::numeric_limits<int>::max())
        return {};
    return juce::ImageCache::getFromMemory (data, (int) size);
}
