/*
 * Keeps a copy of the synth's Mix in currentMixPayload and shows it in the overlay. A read raises
 * mixRequestPending and starts a timer; the dump or the time-out ends it, and
 * cacheA6MixPayloadForSlot decodes a good dump before it replaces the copy and fills the rows.
 * Edits pass through sendA6MixChannelEdit, and the copy is patched only when the message was sent.
 * Two separate generation counters let old timers recognise that a newer read or a newer switch
 * edit has replaced them.
 */
#include "main/MainComponent.h"

#include "data/sysex/A6Sysex.h"

#include <utility>

// The synth's current Mix: reading it into the mix settings overlay, and the
// channel edits made there. Each edit goes to the synth at once and into the
// window's copy of the Mix; after a switch edit the Mix is read back, so the
// overlay shows what the synth really holds. Every read ends exactly once:
// with its dump, its time-out, or at once when there is no output; and every
// end lets a waiting Save Mix go on.

namespace
{
const juce::String readingStatus = "READING CURRENT MIX FROM A6...";
const juce::String unreadableResponse = "THE A6 MIX RESPONSE COULD NOT BE READ.";
} // namespace

// Visibility is the only state of the toggle. Each opening reads the Mix afresh, since the synth
// may have changed while the overlay was hidden.
void MainComponent::toggleMixSettingsOverlay()
{
    if (mixSettingsOverlay.isVisible())
    {
        closeMixSettingsGroup();
        return;
    }

    hideBottomBarPopups();
    mixSettingsOverlay.setVisible (true);
    // Lays the window out again now that the overlay is visible, before it is brought to the
    // front.
    resized();
    mixSettingsOverlay.toFront (false);
    requestA6MixEditBufferRefresh (true);
}

void MainComponent::closeMixSettingsGroup()
{
    hideMixSettingsAndNotices();
    resized();
}

// The overlay's click catcher goes with it, or it would swallow the next click.
void MainComponent::hideMixSettingsAndNotices()
{
    mixSettingsOverlay.setVisible (false);
    mixSettingsDismissOverlay.setVisible (false);
    mixSettingsDismissOverlay.setBounds ({});
    for (auto* notice : { &sequencerOverlay, &trackingOverlay, &croutesOverlay })
        notice->setVisible (false);
}

//==============================================================================
void MainComponent::requestA6MixEditBufferRefresh (bool updateOverlay)
{
    // With updateOverlay true the old data goes at once and errors show in the overlay. With
    // false, as after a switch edit, the rows stay up until the dump arrives, and a missing output
    // or a time-out is only logged.
    JUCE_ASSERT_MESSAGE_THREAD

    if (updateOverlay)
    {
        // The old copy and its place are dropped before asking, so a read that fails cannot leave
        // an earlier Mix looking current.
        currentMixPayload.clear();
        currentMixBank = -1;
        currentMixSlot = -1;
        mixSettingsOverlay.dataAvailable = false;
        for (auto& row : mixSettingsOverlay.rows)
            row->setDataAvailable (false);
        mixSettingsOverlay.statusText = readingStatus;
        mixSettingsOverlay.refreshChannelPageText();
    }

    if (! isMidiOutputAvailable())
    {
        // Lowering the flag also settles an earlier request that is still waiting: its timer will
        // find nothing pending and will not end the read a second time.
        midiLink.mixRequestPending = false;
        if (updateOverlay)
            mixSettingsOverlay.showErrorState ("NO MIDI OUTPUT IS OPEN. SELECT THE A6 OUTPUT AND TRY AGAIN.");
        appendLog ("Mix Settings: no MIDI output is open, so the current Mix could not be read.\n");
        continuePendingA6MixFileSaveAfterRefresh (false);
        return;
    }

    // The bank and slot are stored before the flag is raised, so the input
    // thread that takes the flag reads the request's own slot.
    const auto generation = midiLink.mixRequestGeneration.fetch_add (1) + 1;
    midiLink.mixRequestBank = library.selectedBankIndex.load();
    midiLink.mixRequestSlot = library.getSelectedProgramSlot();
    // Raised before the request is sent, or a fast reply could arrive while no read is marked as
    // pending.
    midiLink.mixRequestPending = true;

    const auto& request = A6MixEdits::mixEditBufferRequest;
    sendMidiMessageNow (juce::MidiMessage (request.data(), (int) request.size()));
    appendLog ("Mix Settings: requested the current A6 Mix edit buffer.\n");

    // The timer is not cancelled when the dump arrives. It carries its request's generation and
    // sorts itself out when it fires: if request 6 follows request 5, the timer of 5 sees 6 and
    // leaves the wait to the newer one.
    timeSource.callAfterDelay (mixRequestTimeoutMs,
                               [window = juce::Component::SafePointer<MainComponent> (this), generation,
                                updateOverlay]
                               {
                                   if (window != nullptr)
                                       window->handleA6MixEditBufferTimeout (generation, updateOverlay);
                               });
}

// The generation is tested first, so an old timer cannot lower a newer request's flag. The atomic
// exchange then lets just one side take the flag, which keeps a waiting save from being continued
// twice for one read.
void MainComponent::handleA6MixEditBufferTimeout (int generation, bool updateOverlay)
{
    // A newer request owns the wait; the dump, when it came, took the flag.
    if (midiLink.mixRequestGeneration.load() != generation || ! midiLink.mixRequestPending.exchange (false))
        return;

    if (updateOverlay)
        mixSettingsOverlay.showErrorState ("TIMED OUT WAITING FOR THE A6 MIX RESPONSE.");
    appendLog (juce::String ("Mix Settings: timed out waiting for the current A6 Mix edit buffer")
               + (updateOverlay ? ".\n" : " after a live switch edit.\n"));
    continuePendingA6MixFileSaveAfterRefresh (false);
}

// Files the payload under the bank and slot in the record, not under the present selection, which
// may have moved since the request.
void MainComponent::handleA6MixEditBufferDump (A6MixEditBufferDumpHandOff&& record)
{
    // The escapes are the UTF-8 bytes of curly quotation marks. A Mix named Strings gives CURRENT
    // MIX “Strings” LOADED; without a name it is CURRENT MIX LOADED.
    auto status = juce::String ("CURRENT MIX");
    if (record.name.isNotEmpty())
        status << " " << juce::String::fromUTF8 ("\xe2\x80\x9c") << record.name << juce::String::fromUTF8 ("\xe2\x80\x9d");
    status << " LOADED";

    const auto ok = cacheA6MixPayloadForSlot (record.payload, record.bank, record.slot, status);
    if (ok)
    {
        appendLog ("Mix Settings: read and cached all 16 channels from the current A6 Mix.\n");
    }
    else
    {
        mixSettingsOverlay.showErrorState (unreadableResponse);
        // The payload decoded; what failed is where it was to be kept.
        const auto mixSlot = A6Library::isMixBank (record.bank) && record.slot >= 0 && record.slot < A6Library::slotCount;
        appendLog (mixSlot ? "Mix Settings: received an A6 Mix edit buffer, but all 16 channels could not be decoded.\n"
                           : "Mix Settings: received the current A6 Mix, but the selected slot is not a Mix slot, so "
                             "it was not kept.\n");
    }
    // Comes last, so on success currentMixPayload already holds the new Mix when the waiting save
    // runs.
    continuePendingA6MixFileSaveAfterRefresh (ok);
}

// The end of a read whose dump gave no usable record. currentMixPayload is left as it was, and a
// waiting save is told that the read failed.
void MainComponent::handleA6MixEditBufferDumpFailure()
{
    mixSettingsOverlay.showErrorState (unreadableResponse);
    appendLog ("Mix Settings: received an A6 Mix edit buffer, but all 16 channels could not be decoded.\n");
    continuePendingA6MixFileSaveAfterRefresh (false);
}

// Checks and decodes everything before it changes a member, so false means that the copy, its bank
// and slot, and the overlay are untouched.
bool MainComponent::cacheA6MixPayloadForSlot (const std::vector<uint8_t>& payload, int bank, int slot,
                                              const juce::String& status)
{
    if (! A6MixEdits::isMixPayload (payload) || ! A6Library::isMixBank (bank) || slot < 0
        || slot >= A6Library::slotCount)
        return false;

    // All 16 channels or nothing.
    std::array<A6Sysex::MixChannelData, A6Sysex::mixChannelCount> decoded;
    // Decoding goes to a local array: a failure at channel 9 discards the eight or more channels
    // already read without showing them.
    for (int channel = 0; channel < A6Sysex::mixChannelCount; ++channel)
        if (! A6Sysex::extractMixChannelData (payload, channel, decoded[(size_t) channel]))
            return false;

    // A caller may pass currentMixPayload itself to show it again; it is already in place then and
    // needs no copy.
    if (&payload != &currentMixPayload)
        currentMixPayload = payload;
    currentMixBank = bank;
    currentMixSlot = slot;

    std::array<MixSettingsOverlayPanel::ChannelData, MixSettingsOverlayPanel::channelCount> channels;
    // The index runs over the panel's channels and is used on the decoded ones too, so the panel's
    // channelCount must not exceed mixChannelCount.
    for (size_t index = 0; index < channels.size(); ++index)
    {
        const auto& mix = decoded[index];
        auto& channel = channels[index];
        channel.channelNumber = (int) index + 1;
        channel.programText = getMixChannelProgramDisplay (mix.bank, mix.program);
        channel.lowKey = mix.lowKey;
        channel.highKey = mix.highKey;
        channel.midiChannel = mix.midiChannel;
        channel.output = mix.output;
        channel.useKeys = mix.useKeys;
        channel.enabled = mix.enabled;
    }
    mixSettingsOverlay.setChannelData (channels, status);
    return true;
}

juce::String MainComponent::getMixChannelProgramDisplay (int bank, int program) const
{
    // A Mix byte holds 0..255; only a Program slot 0..127 has a name.
    const auto named = A6Library::isProgramBank (bank) && program >= 0 && program < A6Library::slotCount;
    // The name table is indexed only when both numbers are in range. Program 200, for example, is
    // passed on with an empty name instead of reading past the table.
    return A6MixEdits::getMixChannelProgramDisplay (
        bank, program, named ? library.currentProgramNames[(size_t) bank][(size_t) program] : juce::String());
}

// The member is emptied before the call, so a save runs once, and it may queue another from inside
// without having it wiped afterwards.
void MainComponent::continuePendingA6MixFileSaveAfterRefresh (bool readSucceeded)
{
    if (auto save = std::exchange (pendingA6MixFileSave, nullptr))
        save (readSucceeded);
}

//==============================================================================
bool MainComponent::sendA6MixChannelEdit (const juce::String& name, int channel, int parameter, int value)
{
    // False means that nothing was sent. Callers then leave their copy of the Mix alone and
    // schedule no read-back.
    if (! isMidiOutputAvailable())
    {
        appendLog ("Mix Settings: no MIDI output is open, so " + name + " was not sent.\n");
        return false;
    }

    const auto heldChannel = A6MixEdits::clampMixChannel (channel);
    const auto heldValue = A6MixEdits::clampMixChannelEditValue (value);
    const auto message = A6MixEdits::makeMixChannelEditMessage (heldChannel, parameter, heldValue);
    sendMidiMessageNow (juce::MidiMessage (message.data(), (int) message.size()));
    // Channels count from 0 in the code and from 1 in the log: channel 0 is reported as Mix
    // channel 1. The value logged is the clamped one that was sent.
    appendLog ("Mix Settings: sent " + name + "=" + juce::String (heldValue) + " to Mix channel "
               + juce::String (heldChannel + 1) + ".\n");
    return true;
}

// Serves the key range, MIDI channel and output edits. The parameter object pairs the number sent
// to the synth with the payload byte to patch, so message and copy stay in step. These edits are
// not read back.
void MainComponent::sendMixChannelValueEdit (const A6MixEdits::ChannelParameter& parameter, int channel, int value)
{
    if (sendA6MixChannelEdit (parameter.logName, channel, parameter.parameter, value))
        A6MixEdits::patchMixChannelByte (currentMixPayload, channel, parameter.payloadByte, value);
}

void MainComponent::handleMixLowKeyChanged (int channel, int key)
{
    sendMixChannelValueEdit (A6MixEdits::lowKey, channel, key);
}

void MainComponent::handleMixHighKeyChanged (int channel, int key)
{
    sendMixChannelValueEdit (A6MixEdits::highKey, channel, key);
}

void MainComponent::handleMixMidiChannelChanged (int channel, int midiChannel)
{
    sendMixChannelValueEdit (A6MixEdits::midiChannel, channel, midiChannel);
}

void MainComponent::handleMixOutputChanged (int channel, int output)
{
    sendMixChannelValueEdit (A6MixEdits::output, channel, output);
}

void MainComponent::handleMixUseKeysChanged (int channel, bool useKeys)
{
    sendA6MixUseKeysEdit (channel, useKeys);
}

void MainComponent::handleMixEnableChanged (int channel, bool enable)
{
    const auto& parameter = A6MixEdits::enable;
    if (! sendA6MixChannelEdit (parameter.logName, channel, parameter.parameter, enable ? 1 : 0))
        return;
    // The copy is patched at once, so it already holds the new state while the read-back is still
    // waiting for its delay.
    A6MixEdits::patchMixChannelByte (currentMixPayload, channel, parameter.payloadByte, enable ? 1 : 0);
    scheduleA6MixSettingsVerification();
}

// The synth takes USE KEYS only on its second control page: the page change
// goes first, and the switch itself 120 ms later.
void MainComponent::sendA6MixUseKeysEdit (int channel, bool useKeys)
{
    const auto& page = A6MixEdits::controlPage2;
    // If the page change could not be sent, the switch must not follow it.
    if (! sendA6MixChannelEdit (page.logName, channel, page.parameter, 1))
        return;

    // Channel and state are captured by value and there is no generation check, so each click
    // sends its own switch message even when another follows within the delay.
    timeSource.callAfterDelay (mixUseKeysDelayMs,
                               [window = juce::Component::SafePointer<MainComponent> (this), channel, useKeys]
                               {
                                   if (window == nullptr)
                                       return;
                                   const auto& parameter = A6MixEdits::useKeys;
                                   // The output is tested again inside this call, because it may
                                   // have closed during the delay; the copy then stays unpatched.
                                   if (! window->sendA6MixChannelEdit (parameter.logName, channel, parameter.parameter,
                                                                       useKeys ? 1 : 0))
                                       return;
                                   A6MixEdits::patchMixChannelUseKeys (window->currentMixPayload, channel, useKeys);
                                   window->scheduleA6MixSettingsVerification();
                               });
}

// Gathers quick switch edits into one read. If edits 7 and 8 come within the delay, the timer of 7
// sees 8 and returns, and only the timer of 8 asks the synth.
void MainComponent::scheduleA6MixSettingsVerification()
{
    const auto generation = mixSettingsVerificationGeneration.fetch_add (1) + 1;
    timeSource.callAfterDelay (mixSettingsVerificationDelayMs,
                               [window = juce::Component::SafePointer<MainComponent> (this), generation]
                               {
                                   // One look-up: each use of the safe pointer looks the window up again.
                                   auto* owner = window.getComponent();
                                   // The null test must stay first, as the other two use the
                                   // window. A hidden overlay needs no read-back, since opening it
                                   // reads the Mix anyway.
                                   if (owner == nullptr || owner->mixSettingsVerificationGeneration.load() != generation
                                       || ! owner->mixSettingsOverlay.isVisible())
                                       return;
                                   // False keeps the present rows on screen while the synth
                                   // answers, so a switch edit does not blank the overlay.
                                   owner->requestA6MixEditBufferRefresh (false);
                               });
}
