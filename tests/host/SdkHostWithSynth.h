#pragma once

#include "MessagePump.h"
#include "SdkHost.h"
#include "SdkHostReading.h"
#include "SimulatedA6.h"
#include "SimulatedA6HostAttachment.h"
#include "SimulatedTimeSource.h"
#include "X11TestInput.h"

#include <cmath>
#include <functional>

// Where the editor's window, at its design size (1280 x 1024), has the
// EFFECTS page's tab and the LEVEL slider of VOICE MIX, whose track runs from
// x 470 (0 %) to 550 (100 %); x from the window's left edge, y from the top of
// the screen.
namespace SdkHostWindow
{
constexpr int effectsTabX = 1178, effectsTabY = 163;
constexpr int levelY = 268, levelZeroX = 470, levelFullX = 550;
constexpr auto levelTarget = "__interface:3072";
constexpr int levelNrpn = 3072;
// VOICE MIX's OUTPUT button.
constexpr int outputX = 942, outputY = 261;
} // namespace SdkHostWindow

inline SdkHost::Options withRunLoops (SdkHost::RunLoops runLoops)
{
    SdkHost::Options options;
    options.runLoops = runLoops;
    return options;
}

// The plug-in's bundle in a host built on the SDK's interfaces alone, with
// the simulated synth on its MIDI in and out, processing from the start.
struct SdkHostWithSynth
{
    explicit SdkHostWithSynth (SdkHost::Options options = {})
        : host (ORVANE_VST3_BUNDLE, options)
    {
        start();
    }

    // Another instance, with a synth of its own, in the same host.
    explicit SdkHostWithSynth (SdkHost& sameHostAs)
        : host (ORVANE_VST3_BUNDLE, {}, sameHostAs)
    {
        start();
    }

    virtual ~SdkHostWithSynth() = default;

    // One block with the synth on the MIDI, then a moment for the plug-in's
    // own threads (its timers take host input every 33 ms).
    void runBlock()
    {
        wire.runBlock ([this] (juce::MidiBuffer& midi) { processBlock (midi); });
        pumpMessagesFor (10);
    }

    // Runs blocks for a while (the window's timed steps run on real time).
    void runFor (int milliseconds)
    {
        const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) milliseconds;
        while (juce::Time::getMillisecondCounter() < end)
            runBlock();
    }

    // The deadline only ends a wait that would never end: on a loaded machine
    // a sanitizer build takes many seconds to build the window.
    bool runBlocksUntil (const std::function<bool()>& done)
    {
        const auto end = juce::Time::getMillisecondCounter() + 90000u;
        while (! done())
        {
            if (juce::Time::getMillisecondCounter() > end)
                return false;
            runBlock();
        }
        return true;
    }

    // A host parameter change that brings the plug-in's window to life,
    // waited for until the synth has heard it.
    bool wakeTheWindow()
    {
        host.setParameterFromHost (SdkHostReading::vstIdOf ("a6_performance_tempo"), 0.3);
        return runBlocksUntil ([this]
                               {
                                   const auto sent = synth.getParameterValue (1, tempoNrpn);
                                   return sent.has_value() && std::abs (*sent - 1228) <= 1;
                               });
    }

    // The raw value the host's value of a parameter names, under the digital
    // effect the host selects.
    int hostNames (std::uint32_t id)
    {
        using namespace SdkHostReading;
        return namedRaw (*rowOf (id), host.readParameter (id), host.readParameter (vstIdOf ("a6_fx_digital_effect")));
    }

    int hostNames (const char* parameterId) { return hostNames (SdkHostReading::vstIdOf (parameterId)); }

    bool hostHeardOf (std::uint32_t id, bool outputChangesOnly = false) const
    {
        for (const auto& call : host.getCalls())
            if (call.parameterId == id
                && (call.kind == SdkHost::Call::Kind::outputChange
                    || (! outputChangesOnly && call.kind == SdkHost::Call::Kind::performEdit)))
                return true;
        return false;
    }

    int windowHolds (const juce::String& targetId)
    {
        return SdkHostReading::windowRawIn (host.getComponentState(), targetId);
    }

    //==== The editor's window and real input (XTEST) =========================
    // The screen's x of a point at x in the editor's window, whose left edge
    // is at windowX (host.openEditor (windowX)).
    int at (int x) const { return windowX + x; }

    // The editor on the host's run loop, its window on the screen (its left
    // edge at windowX, its top at the top of the screen).
    bool openEditorShown()
    {
        using namespace SdkHostWindow;
        return host.openEditor (windowX)
               && runBlocksUntil ([this] { return X11TestInput::windowDepthAt (at (effectsTabX), effectsTabY) >= 2; });
    }

    // And on the EFFECTS page.
    bool openEditorOnTheEffectsPage()
    {
        using namespace SdkHostWindow;
        return openEditorShown() && movePointer (at (effectsTabX), effectsTabY) && X11TestInput::pressButton (1, true)
               && X11TestInput::pressButton (1, false);
    }

    bool movePointer (int x, int y)
    {
        pointerX = x;
        pointerY = y;
        return X11TestInput::movePointer (x, y);
    }

    // Waits for what the window does with input: JUCE takes its X events when
    // the display's connection has data, and an event another call has read
    // off the connection meanwhile (JUCE's tooltip asks the pointer's place
    // every few ticks) waits until the next arrives. A move of one pixel
    // down or up from where movePointer left the pointer, which no control
    // the tests press takes, brings it in.
    bool runBlocksUntilTheWindow (const std::function<bool()>& done)
    {
        auto blocks = 0;
        return runBlocksUntil ([&]
                               {
                                   if (++blocks % 25 == 0)
                                       X11TestInput::movePointer (pointerX, pointerY + (blocks / 25) % 2);
                                   return done();
                               });
    }

    static constexpr int tempoNrpn = 640;

    int windowX = 0;
    int pointerX = 0, pointerY = 0;

    SdkHost host;
    SimulatedTimeSource clock;
    SimulatedA6 synth { clock };
    SimulatedA6HostAttachment wire { synth };

protected:
    void start()
    {
        wire.setOneValuePerControllerPerBlock (false);
        if (host.getLoadError().isEmpty())
            host.startProcessing();
    }

    // The host's process call of one block: the MIDI in goes in, the
    // plug-in's MIDI comes back in its place.
    virtual void processBlock (juce::MidiBuffer& midi)
    {
        auto output = host.processBlock (midi);
        midi.swapWith (output);
    }
};
