/*
 * Puts both Environment interfaces on one final class, so the preset transfer and the readback can
 * each be handed the same small adapter without knowing the window's type. It holds no state
 * besides the reference to the window, so whatever the calls read or change lives there.
 */
#pragma once

#include "data/effects/DigitalEffectReadback.h"
#include "data/effects/WedgePresetTransfer.h"

// A forward declaration is enough here, because this header only binds and stores a reference.
class MainComponent;

// What the Wedge preset transfer and the digital-effect readback need of the
// main window: its output, its sends, its log and its two progress overlays
// (MainComponentEffectsWedge.cpp).
class MainComponentEffectsEnvironment final : public WedgePresetTransfer::Environment,
                                              public DigitalEffectReadback::Environment
{
public:
    explicit MainComponentEffectsEnvironment (MainComponent& owner)
        : window (owner)
    {
    }

    bool isMidiOutputAvailable() const override;
    void sendInterfaceNrpn (const juce::String& name, int nrpn, int value) override;
    void sendMidiMessage (const uint8_t* bytes, int size) override;
    bool isDiagnosticMode() const override;
    void appendLog (const juce::String& text) override;
    void showProgramValuesOfEffect (int effectIndex) override;
    void showTransferOverlay (const juce::String& title) override;
    void setTransferOverlayProgress (double fraction, const juce::String& status) override;
    void hideTransferOverlay() override;
    int getSelectedDigitalEffectIndex() const override;
    void requestProgramEditBuffer (const juce::String& reason, int effectIndex, int readbackId) override;
    void showReadbackOverlay (double fraction, const juce::String& status) override;
    bool isReadbackOverlayVisible() const override;
    void setReadbackOverlayProgress (double fraction, const juce::String& status) override;
    void hideReadbackOverlay() override;

private:
    // Not owned: the window must outlive this object, and a reference cannot be pointed at another
    // window later.
    MainComponent& window;
};
