#include "main/MainComponent.h"

// The 33 ms message-thread pump. It drains what the MIDI input thread hands
// over; its steps arrive with the subsystems that queue work for it.
void MainComponent::timerCallback() {}
