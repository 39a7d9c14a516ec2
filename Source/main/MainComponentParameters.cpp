#include "main/MainComponent.h"

#include "data/help/A6ParameterHelpPage.h"
#include "data/layout/A6StyleProperties.h"
#include "data/menus/A6MenuRules.h"
#include "style/A6LedImages.h"

#include <cstring>

// The parameter controls and the road of an edit: building the 233 controls
// and their section headers, what a committed edit does (in a fixed order),
// the routes by which section-panel gestures and host automation reach a
// parameter, the final re-send of oscillator tuning, the mod overlay's
// toggle, and the window's LED rule.

namespace
{
bool isOscillatorTuningId (const char* id)
{
    for (const auto* tuningId :
         { "osc1.semitone", "osc1.cents", "osc1.fine", "osc2.semitone", "osc2.cents", "osc2.fine" })
        if (std::strcmp (id, tuningId) == 0)
            return true;
    return false;
}

// The window's panel-key looks, by their place in panelButtonLookAndFeels.
constexpr auto smallDarkGreyKey = 2;
constexpr auto smallBlackKey = 3;
constexpr auto smallLightGreyKey = 4;
} // namespace

//==============================================================================
int MainComponent::getLayoutColourId() const
{
    return layoutColorChoice.menu.getSelectedId();
}

std::pair<juce::Colour, juce::Colour> MainComponent::getLayoutAccentColours() const
{
    switch (juce::jlimit (1, 3, getLayoutColourId()))
    {
        case 2:
            return { A6Palette::limitedRedButtonColour,
                     juce::Colour (A6MenuRules::brightenedLimitedRed (A6Palette::limitedRedButtonColour.getARGB())) };
        case 3:
            return { juce::Colour (0xff090a0b), juce::Colour (0xff202326) };
        default:
            return { palette.a6PanelBlue, palette.a6PanelBlueActive };
    }
}

const juce::Image& MainComponent::getLayoutLedOnImageForComponent (const juce::Component& led) const
{
    auto colour = getA6LedColourOverride (led);
    if (colour.isEmpty())
    {
        if (&led == &filterBypassLed)
            colour = LayoutEditorStyleProperties::ledColorOrange;
        else
            colour = getDefaultLayoutLedColourId();
    }

    if (colour == LayoutEditorStyleProperties::ledColorRed && layoutRedLedImage.isValid())
        return layoutRedLedImage;
    if (colour == LayoutEditorStyleProperties::ledColorOrange && layoutOrangeLedImage.isValid())
        return layoutOrangeLedImage;
    if (colour == LayoutEditorStyleProperties::ledColorWhite && layoutWhiteLedImage.isValid())
        return layoutWhiteLedImage;
    return layoutLedOnImage;
}

//==============================================================================
void MainComponent::buildParameterControls()
{
    parameterControls.clear();
    sectionHeaders.clear();
    parameterControls.reserve (a6ParameterCount);

    // The square-wave centre the pulse widths catch on, as SQR WIDTH FIX was
    // restored.
    const auto squareWidthCentre = oscSquareWidthCenter52 ? 52.0 : 50.0;
    const auto layoutColour = getLayoutColourButtonColour();
    ParameterControlLooks looks;
    looks.layoutColour = layoutColour;
    looks.palette = &palette;
    looks.knob = &imageKnobLookAndFeel;
    looks.slider = &imageSliderLookAndFeel;
    looks.smallDarkGreyKey = panelButtonLookAndFeels[smallDarkGreyKey].get();
    looks.smallBlackKey = panelButtonLookAndFeels[smallBlackKey].get();
    looks.smallLightGreyKey = panelButtonLookAndFeels[smallLightGreyKey].get();
    looks.ledOn = layoutLedOnImage;
    looks.ledOff = layoutLedOffImage;
    looks.ledRed = layoutRedLedImage;
    looks.ledOrange = layoutOrangeLedImage;
    looks.ledWhite = layoutWhiteLedImage;

    for (const auto& row : a6Parameters)
    {
        auto control = std::make_unique<ParameterControl> (row, squareWidthCentre);
        auto& c = *control;
        finishParameterControl (c, looks);
        installParameterControlCallbacks (c);
        c.setVisible (true);
        pageContent.addAndMakeVisible (c);
        parameterControls.push_back (std::move (control));
    }

    // One banner over each run of rows that share a section.
    juce::String previousSection;
    for (const auto& row : a6Parameters)
    {
        const juce::String section (row.section);
        if (! sectionHeaders.empty() && section == previousSection)
            continue;
        auto header = std::make_unique<SectionHeader> (section);
        header->bannerColour = layoutColour;
        header->drawOutline = getLayoutColourId() > 2;
        pageContent.addAndMakeVisible (*header);
        sectionHeaders.push_back (std::move (header));
        previousSection = section;
    }

    // NRPN 1932 writes the FM targets that OSC2 TO OSC1 ASSIGN chooses, read
    // on the MIDI input thread from the control's value.
    if (auto* assign = findControlById ("osc2toosc1.assign"))
        midiInputRouter.setOsc2ToOsc1AssignRawSource (&assign->currentRaw);
}

void MainComponent::installParameterControlCallbacks (ParameterControl& control)
{
    control.onSelected = [this] (const A6ParameterInfo& info, int raw)
    { updateSelectedParameterInfo (info, raw, getParameterChangeSource(), true); };
    control.onValueChanged = [this] (const A6ParameterInfo& info, int raw) { handleParameterValueChanged (info, raw); };
    control.onSendRequested = [this] (const A6ParameterInfo& info, int raw)
    { handleParameterSendRequested (info, raw); };
    control.onModButtonClicked = [this] (const A6ParameterInfo& info) { handleParameterModButtonClicked (info); };
}

MainComponent::ParameterDetailsControlSource MainComponent::getParameterChangeSource() const
{
    if (applyingMorph)
        return ParameterDetailsControlSource::morph;
    if (applyingMacro)
        return ParameterDetailsControlSource::macro;
    return ParameterDetailsControlSource::app;
}

void MainComponent::markProgramEdited()
{
    if (! applyingHostParameterChange)
        programHasUnsavedEdits = true;
}

// The order matters: the program is marked edited and the mirrors follow
// before anyone is told, the host hears every edit that did not come from
// it, and only then is the value sent.
void MainComponent::handleParameterValueChanged (const A6ParameterInfo& info, int raw)
{
    markProgramEdited();
    mirrorAliasedParameterControls (info, raw);

    if (! applyingHostParameterChange && reportToHost != nullptr && info.id != nullptr && info.id[0] != 0)
        reportToHost (info.id, clampA6ParameterRaw (info, raw));

    updateSelectedParameterInfo (info, raw, getParameterChangeSource(), true);
    refreshPanelsAfterParameterEdit (! envelopePanelEditActive);

    if (! sendImmediatelyToggle.getToggleState())
        return; // the value waits for its SEND button

    sendParameterValue (info, raw);
    if (isOscillatorTuningId (info.id))
        scheduleOscillatorTuningFinalResend (info, raw);
}

void MainComponent::handleParameterSendRequested (const A6ParameterInfo& info, int raw)
{
    updateSelectedParameterInfo (info, raw, ParameterDetailsControlSource::app, true);
    refreshPanelsAfterParameterEdit (true);
    sendParameterValue (info, raw);
}

void MainComponent::handleParameterModButtonClicked (const A6ParameterInfo& info)
{
    const auto tab = A6ParameterDetails::getFilterPageModTabForParameter (info.id);
    if (tab.isEmpty())
        return;
    const auto preFilter = juce::String (info.id).startsWith ("prefilter.");
    toggleModOverlay (tab, preFilter ? ModOverlayPanel::TabSet::preFilterMixMods
                                     : ModOverlayPanel::TabSet::postFilterMixMods);
}

void MainComponent::refreshPanelsAfterParameterEdit (bool includeEnvelopePanel)
{
    // Every section panel in its order; a page's own refresh joins as one line.
    updateOscillatorPanels();
    updatePerformanceArpPanel();
    if (includeEnvelopePanel)
        updateEnvelopePanel();
    updateLfoPanels();
    updatePerformancePagePanels();
}

void MainComponent::mirrorAliasedParameterControls (const A6ParameterInfo& info, int raw)
{
    if (info.nrpn < 0)
        return;
    for (auto& control : parameterControls)
    {
        const auto& other = control->info;
        if (other.nrpn == info.nrpn && std::strcmp (other.id, info.id) != 0)
            control->setCurrentRawSilently (raw);
    }
}

void MainComponent::scheduleOscillatorTuningFinalResend (const A6ParameterInfo& info, int raw)
{
    const auto generation = oscTuningResendGeneration.fetch_add (1) + 1;
    juce::Component::SafePointer<MainComponent> safeThis (this);
    const juce::String id (info.id);

    // The last value of a fast tuning drag reaches the synth a second time
    // once the drag has rested, unless a newer tuning edit or a load changed
    // things meanwhile.
    timeSource.callAfterDelay (220,
                               [safeThis, id, raw, generation]
                               {
                                   auto* window = safeThis.getComponent();
                                   if (window == nullptr || window->oscTuningResendGeneration.load() != generation)
                                       return;
                                   auto* control = window->findControlById (id);
                                   if (control == nullptr || control->getCurrentRaw() != raw)
                                       return;
                                   window->sendParameterValue (control->info, raw);
                               });
}

void MainComponent::hideModOverlay()
{
    if (! modOverlay.isVisible())
        return;
    modOverlay.setVisible (false);
    resized();
}

void MainComponent::toggleModOverlay (const juce::String& tabName, ModOverlayPanel::TabSet tabSet)
{
    if (modOverlay.isVisible() && modOverlay.selectedTabName == tabName && modOverlay.currentTabSet == (int) tabSet)
    {
        modOverlay.setVisible (false);
        resized();
        return;
    }

    selectedHelpId = getParameterHelpIdForModTabName (tabName);
    updateParameterHelpText();
    modOverlay.setTabSet (tabSet);
    modOverlay.setSelectedTab (tabName);
    modOverlay.setVisible (true);
    resized();
    modOverlay.toFront (false);
}

//==============================================================================
ParameterControl* MainComponent::findControlById (const char* id) const
{
    if (id == nullptr)
        return nullptr;
    // parameterControls[i] belongs to row i and ids are unique: the row index
    // finds the same control as a search of the list would.
    const auto index = findA6ParameterIndexById (id);
    if (index < 0 || index >= (int) parameterControls.size())
        return nullptr;
    return parameterControls[(size_t) index].get();
}

ParameterControl* MainComponent::findControlById (const juce::String& id) const
{
    return findControlById (id.toRawUTF8());
}

void MainComponent::setPanelParameterRawValue (const char* id, int raw)
{
    if (auto* control = findControlById (id))
        control->commitRawValue (raw);
}

void MainComponent::setPanelToggleParameterValue (const juce::String& id, bool on)
{
    hideModOverlay();
    if (auto* control = findControlById (id))
        control->commitRawValue (on ? control->info.onRaw : control->info.offRaw);
}

void MainComponent::setPanelParameterRawValueAndSend (const juce::String& id, int raw)
{
    auto* control = findControlById (id);
    if (control == nullptr)
        return;

    const auto& info = control->info;
    const auto clamped = clampA6ParameterRaw (info, raw);
    if (clamped != control->getCurrentRaw())
        control->setCurrentRawSilently (clamped);

    // This route marks the Program edited whoever called it: a host's
    // automation of a table parameter changes the Program the synth plays as
    // much as a panel's edit does.
    programHasUnsavedEdits = true;
    mirrorAliasedParameterControls (info, clamped);

    // A user's edit reaches host automation once; a host change is never
    // reported back to the host.
    if (! applyingHostParameterChange && reportToHost != nullptr)
        reportToHost (info.id, clamped);

    updateSelectedParameterInfo (info, control->getCurrentRaw(), ParameterDetailsControlSource::app, true);
    refreshPanelsAfterParameterEdit (true);
    sendParameterValue (info, control->getCurrentRaw());
}

juce::String MainComponent::envelopeParameterId (const juce::String& name, int envelope) const
{
    const auto index = juce::jlimit (0, 2, envelope < 0 ? selectedEnvelopeIndex : envelope);
    return "env" + juce::String (index + 1) + "." + name;
}

juce::String MainComponent::lfoParameterId (int lfo, const juce::String& name)
{
    if (lfo < 0 || lfo > 2)
        return {};
    return "lfo" + juce::String (lfo + 1) + "." + name;
}
