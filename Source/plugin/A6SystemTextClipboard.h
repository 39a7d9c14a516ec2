#pragma once

#include <juce_core/juce_core.h>

// Plain text on a clipboard. The window copies and pastes through this, so
// tests hand it an in-memory clipboard in place of the desktop's.
class A6TextClipboard
{
public:
    virtual ~A6TextClipboard() = default;
    virtual juce::String getText() = 0;
    virtual void setText (const juce::String& text) = 0;
};

// The desktop's clipboard (the X11 selection on Linux).
class A6SystemTextClipboard final : public A6TextClipboard
{
public:
    juce::String getText() override;
    void setText (const juce::String& text) override;
};
