/*
 * Draws the effects page's routing display in two signal flow states and six digital effect
 * diagrams. Signal flow screens are made by makeRoutingScreen and set through their analog fields.
 * Digital ones go through digitalScreenFor, which fills a page snapshot, has A6SignalFlow turn it
 * into a flow and gives that to the display. A finished screen is then moved into the sheet.
 */
#include "Gallery.h"

#include "data/effects/A6DigitalEffects.h"
#include "data/effects/A6SignalFlow.h"
#include "widgets/RoutingLcdDisplay.h"

// The effects page's routing screens at their page size: the signal flow,
// idle and with the distortion feeding both digital inputs, and the digital
// diagram's five layouts with the names and values of real effects.

namespace
{
constexpr int routingWidth = 272;
constexpr int routingHeight = 176;

std::unique_ptr<RoutingLcdDisplay> makeRoutingScreen (const juce::String& name)
{
    auto view = std::make_unique<RoutingLcdDisplay>();
    view->setText (name, juce::dontSendNotification);
    view->setFont (juce::Font (11.0f, juce::Font::bold));
    // The name also chooses the diagram. The comparison is exact, so at most one flag is set, and
    // a differently spelled name sets neither.
    view->showsSignalFlow = name == "ANALOG EFFECTS";
    view->showsDigitalEffects = name == "DIGITAL EFFECTS";
    setA6LcdLabelColours (*view, true);
    return view;
}

// The digital diagram of an effect, its CONFIG values set by label.
std::unique_ptr<RoutingLcdDisplay> digitalScreenFor (int effect,
                                                     std::initializer_list<std::pair<const char*, double>> values)
{
    A6SignalFlow::PageSnapshot page;
    // The effect number is used as an index with no range check, so it must be a valid position in
    // effectNames.
    page.effectName = A6DigitalEffects::effectNames[(size_t) effect];
    for (size_t column = 0; column < page.config.size(); ++column)
    {
        page.config[column].label = A6DigitalEffects::getCanonicalDigitalEffectParameterLabel (effect, 0, column);
        // Values are matched by label, not by column. A label the effect doesn't have is skipped
        // without notice, and if a label is given twice the later value wins.
        for (const auto& [label, value] : values)
            if (page.config[column].label == label)
                page.config[column].value = value;
    }
    A6SignalFlow::DigitalFlow flow;
    // Reads the snapshot, so labels and values must be complete by now.
    A6SignalFlow::updateDigitalFlow (page, flow);

    auto view = makeRoutingScreen ("DIGITAL EFFECTS");
    view->showDigitalFlow (flow);
    return view;
}
} // namespace

void renderRoutingPage (Gallery& gallery)
{
    GallerySheet sheet (routingWidth);

    // The two sends are not set here; the caption's 0 is what the display starts with.
    auto idle = makeRoutingScreen ("ANALOG EFFECTS");
    idle->analog.voiceMixLevel = 80;
    idle->analog.voicePan = -25;
    sheet.add ("signal flow, both sends 0", std::move (idle), routingWidth, routingHeight);

    auto fed = makeRoutingScreen ("ANALOG EFFECTS");
    fed->analog.voiceMixLevel = 80;
    fed->analog.distortionSend = 60;
    fed->analog.distortionOutput = 75;
    fed->analog.distortionToDigital1 = true;
    fed->analog.distortionToDigital2 = true;
    fed->analog.digitalOutput = 90;
    fed->analog.voiceToAux = true;
    // Main is switched off as well as AUX on, so the voice is shown going to AUX alone.
    fed->analog.voiceToMain = false;
    sheet.add ("distortion into DFX1 and DFX2, voice to AUX", std::move (fed), routingWidth, routingHeight);

    // With an empty list no value is set, and the snapshot keeps its own starting values.
    sheet.add ("Single without PAN: Large Hall", digitalScreenFor (0, {}), routingWidth, routingHeight);
    sheet.add ("Stereo with PAN: Stereo Room", digitalScreenFor (2, { { "PAN", -40.0 } }), routingWidth, routingHeight);
    sheet.add ("Parallel: Room + Hall",
               digitalScreenFor (8, { { "BLEND", 50.0 }, { "RM OUT", 40.0 }, { "HL OUT", 60.0 } }), routingWidth,
               routingHeight);
    sheet.add ("Dual Mono: Delay:Delay",
               digitalScreenFor (15, { { "PAN", 30.0 }, { "OUT L", 80.0 }, { "OUT R", 70.0 } }), routingWidth,
               routingHeight);
    sheet.add ("Multi Chain: Chorus > Room", digitalScreenFor (22, { { "MIX", 45.0 } }), routingWidth, routingHeight);
    sheet.add ("Triple Chain: Flange > Delay > Room", digitalScreenFor (24, { { "MIX 1", 35.0 }, { "MIX 2", 65.0 } }),
               routingWidth, routingHeight);

    gallery.save (sheet);
}
