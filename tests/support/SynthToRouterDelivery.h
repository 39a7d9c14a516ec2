#pragma once

#include "SimulatedA6.h"
#include "data/midi/A6MidiInputRouter.h"

// The simulated synth's MIDI out handed to an input router as a hardware
// input hands it over, on whichever thread the synth delivers on.
struct SynthToRouterDelivery : SimulatedA6::Listener
{
    explicit SynthToRouterDelivery (A6MidiInputRouter& routerToFeed)
        : router (routerToFeed)
    {
    }

    void receiveWireBytes (const uint8_t* data, int size, double) override
    {
        router.handleMidiMessage (A6MidiInputSource::synthInput, data, size);
    }

    A6MidiInputRouter& router;
};
