#include "main/MainComponent.h"

#include "data/generator/A6GenerationFeedback.h"

// The bass generator in the window: the GENERATION menu's category and
// feedback buttons, the BASS request, putting a generated Program onto the
// controls, the paced transfer and the ratings. The generator itself, the
// application rules, the transfer and the feedback document are GUI-free
// (Source/data/generator); the window hands them its controls, its clock and
// its MIDI output.

namespace
{
// The window's parameter controls as the application sees them. Display
// values are held to the range a control travels now, so a custom range
// narrows what a generated Program sets; a loaded Program keeps its own rule
// (the row's range) in ParameterControl::setRawValueFromDisplayValue.
class WindowGeneratedProgramControls : public A6BassGenerator::GeneratedProgramControls
{
public:
    WindowGeneratedProgramControls (const std::vector<std::unique_ptr<ParameterControl>>& controlsToUse,
                                    std::function<void (int nrpn, int value)> applyInterfaceEditToUse)
        : controls (controlsToUse), applyInterface (std::move (applyInterfaceEditToUse))
    {
    }

    Control findControl (const juce::String& parameterId) override
    {
        for (std::size_t i = 0; i < controls.size(); ++i)
            if (parameterId == controls[i]->info.id)
                return { (int) i, &controls[i]->info };
        return {};
    }

    int getCurrentRaw (int index) override { return control (index).getCurrentRaw(); }

    void setDisplayValue (int index, double display) override
    {
        auto& target = control (index);
        const auto range = target.getActiveDisplayRange();
        target.setRawValueFromDisplayValue (range.clipValue (display));
    }

    void setRawSilently (int index, int raw) override { control (index).setCurrentRawSilently (raw); }

    void applyInterfaceEdit (int nrpn, int value) override { applyInterface (nrpn, value); }

private:
    ParameterControl& control (int index) { return *controls[(std::size_t) index]; }

    const std::vector<std::unique_ptr<ParameterControl>>& controls;
    std::function<void (int, int)> applyInterface;
};

struct FeedbackRating
{
    const char* text;
    const char* rating;
    const char* badReason;
    const char* badReasonLabel;
};

// SAFE, EXPERIMENTAL, BAD, NOT BASS, DOESNT PLAY, TOO EXPER.: the short button
// text passes its reason label written out in full.
constexpr std::array<FeedbackRating, 6> feedbackRatings { {
    { "SAFE", "safe", "", "" },
    { "EXPERIMENTAL", "experimental", "", "" },
    { "BAD", "bad", "", "" },
    { "NOT BASS", "bad", "not-bass", "NOT BASS" },
    { "DOESNT PLAY", "bad", "does-not-play", "DOESNT PLAY" },
    { "TOO EXPER.", "bad", "too-experimental", "TOO EXPERIMENTAL" },
} };

constexpr juce::uint32 generationSendingColour = 0xFFE1D94D;
constexpr juce::uint32 generationRefusalColour = 0xFFE7A35A;
} // namespace

//==============================================================================
std::array<juce::TextButton*, 6> MainComponent::getBassGenerationFeedbackButtons()
{
    return { &feedbackSafeButton,    &feedbackExperimentalButton, &feedbackBadButton,
             &feedbackNotBassButton, &feedbackDoesNotPlayButton,  &feedbackTooExperimentalButton };
}

void MainComponent::configureGenerationCategoryAndFeedbackButtons()
{
    for (std::size_t k = 0; k < generationCategoryButtons.size(); ++k)
    {
        auto& button = generationCategoryButtons[k];
        styleTopBarMenuButton (button, A6MenuTexts::generationCategoryNames[k]);
        button.removeMouseListener (this);
        button.addMouseListener (this, false);
        button.onClick = [this, k] { handleGenerationCategoryClicked ((int) k); };
    }

    const auto buttons = getBassGenerationFeedbackButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i)
    {
        const auto& rating = feedbackRatings[i];
        styleTopBarMenuButton (*buttons[i], rating.text);
        buttons[i]->removeMouseListener (this);
        buttons[i]->addMouseListener (this, false);
        buttons[i]->onClick = [this, rating]
        { saveBassGenerationFeedback (rating.rating, rating.badReason, rating.badReasonLabel); };
    }
}

void MainComponent::handleGenerationCategoryClicked (int index)
{
    // Only BASS generates; the other categories are recipe targets still.
    if (generationBusy || index != 0 || tagHashExportActive)
        return;
    selectedGenerationCategory = 0;
    generateAndSendBassProgram();
}

A6BassGenerator::BassGenerationOptions MainComponent::getBassGenerationOptions() const
{
    A6BassGenerator::BassGenerationOptions options;
    options.analogDistortionAllowed = generationAnalogDistortionAllowed;
    options.digitalEffectsAllowed = generationDigitalEffectsAllowed;
    options.voiceModePreference = generationVoiceModePreference;
    options.experimentalAmount = generationExperimentalAmount;
    return options;
}

void MainComponent::generateAndSendBassProgram()
{
    // The options and the seed are read once: a change during the transfer
    // is for the next generation.
    const auto options = getBassGenerationOptions();
    const auto seed = timeSource.currentTimeMillis();
    const auto program = A6BassGenerator::generateBassProgram (options, seed);

    A6BassGenerator::ApplicationContext context;
    context.channel = midiLink.getSendChannel();
    context.outputAvailable = isMidiOutputAvailable();
    context.now = juce::Time (timeSource.currentTimeMillis());
    context.programName = patchNameDisplay.getText();
    context.bankIndex = library.selectedBankIndex.load();
    context.programSlot = library.getSelectedProgramSlot();

    WindowGeneratedProgramControls controls (parameterControls, [this] (int nrpn, int value)
                                             { applyGeneratedInterfaceEditToUi (nrpn, value, false); });
    auto applied = [&]
    {
        // Like a loaded Program, a generated one reaches the host through
        // nothing but the controls' values: the interface appliers, which
        // report what the synth sends, stay quiet meanwhile.
        const juce::ScopedValueSetter<HostReport> noHostReports (reportToHost, nullptr);
        return A6BassGenerator::applyGeneratedBassProgram (program, context, controls);
    }();
    if (applied.programEdited)
        markProgramEdited();
    // The controls took their values silently: the panels, macro mirrors and
    // the performance page that draw from them catch up once.
    refreshGeneratedProgramPanels();

    bassFeedbackSnapshot = std::move (applied.snapshot);
    bassFeedbackFile = juce::File();
    updateBassGenerationFeedbackButtonInteractivity();
    if (logEnabled.load())
        appendLogUnchecked (applied.report);

    startGenerationNrpnTransfer ("BASS", std::move (applied.queue), context.channel);
}

//==============================================================================
A6GenerationTransfer::Services MainComponent::makeGenerationTransferServices()
{
    A6GenerationTransfer::Services services;
    services.callAfterDelay = [this] (int milliseconds, std::function<void()> work)
    {
        timeSource.callAfterDelay (milliseconds,
                                   [window = juce::Component::SafePointer<MainComponent> (this), work = std::move (work)]
                                   {
                                       if (window != nullptr)
                                           work();
                                   });
    };
    services.isOutputAvailable = [this] { return isMidiOutputAvailable(); };
    services.sendNrpn = [this] (int channel, int nrpn, int value)
    {
        sendNrpn (channel, nrpn, value);
        midiLink.lastSentNrpn.store (nrpn);
        midiLink.lastSentNrpnValue.store (value);
    };
    services.isBusy = [this] { return generationBusy; };
    services.showStatus = [this] (const A6GenerationTransfer::Status& status)
    {
        const auto background = status.kind == A6GenerationTransfer::StatusKind::ready
                                    ? palette.a6LcdActiveBackground
                                : status.kind == A6GenerationTransfer::StatusKind::sending
                                    ? juce::Colour (generationSendingColour)
                                    : juce::Colour (generationRefusalColour);
        showGenerationStatus (status.text, status.busy, status.progress, background);
    };
    services.appendLog = [this] (const juce::String& text)
    {
        if (logEnabled.load())
            appendLogUnchecked (text);
    };
    return services;
}

void MainComponent::startGenerationNrpnTransfer (juce::String label, std::vector<PendingGenerationNrpnSend> sends,
                                                 int channel)
{
    generationTransfer.startGenerationNrpnTransfer (std::move (label), std::move (sends), channel);
}

void MainComponent::processNextGenerationNrpnTransferChunk()
{
    generationTransfer.processNextGenerationNrpnTransferChunk();
}

//==============================================================================
void MainComponent::saveBassGenerationFeedback (const juce::String& rating, const juce::String& badReason,
                                                const juce::String& badReasonLabel)
{
    const auto outcome = A6BassGenerator::saveBassGenerationFeedback (
        bassFeedbackSnapshot, bassFeedbackFile, getGenerationFeedbackDirectory (bassFeedbackSnapshot.categoryIndex),
        rating, badReason, badReasonLabel, juce::Time (timeSource.currentTimeMillis()),
        generationBusy || tagHashExportActive);
    if (! outcome.showStatus)
        return;
    showGenerationStatus (outcome.statusText, false, 1.0,
                          outcome.saved ? palette.a6LcdActiveBackground : juce::Colour (generationRefusalColour));
    if (outcome.logText.isNotEmpty() && logEnabled.load())
        appendLogUnchecked (outcome.logText);
}
