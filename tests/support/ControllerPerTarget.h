#pragma once

#include "data/control/A6MidiControlAssignments.h"

// Assigns each target a controller of its own (NRPN numbers counted up from
// 0, the channel moving on every 16,384): what the largest states and files
// the window writes hold, every assignable target on a controller.
class ControllerPerTarget
{
public:
    void assign (A6MidiControl::AssignmentStore& store, const juce::String& targetId)
    {
        A6MidiControlAssignment assignment;
        assignment.inputType = A6MidiControlAssignment::nrpn;
        assignment.channel = 1 + next / 16384;
        assignment.controller = (next / 128) % 128;
        assignment.controllerLsb = next % 128;
        ++next;
        A6MidiControl::assign (store, targetId, assignment);
    }

private:
    int next = 0;
};
