#pragma once

#include <juce_graphics/juce_graphics.h>

// Decodes one of the images compiled into the binary. Decoding the PNGs is most
// of the time it takes to build a window, and every window, plug-in instance and
// look decodes the same few dozen, so they come from JUCE's image cache: equal
// data decodes once and is shared while anything still holds it. Nothing draws
// into these images (recoloured LEDs are separate images), so sharing is safe.
juce::Image decodeA6EmbeddedImage (const void* data, size_t size);
