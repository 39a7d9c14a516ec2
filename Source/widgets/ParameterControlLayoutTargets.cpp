/*
 * Registers the visible parts of one parameter control as separate layout edit targets. Facts
 * shared by the whole parameter go into one base metadata record, and a local lambda copies that
 * record for each part, adds what the part's role and component type allow, and hands it to the
 * store. The parameter's kind selects which parts are offered, between a label registered first
 * and a value box and send button registered last. Parts hidden at the moment of the call are
 * skipped, so the mode and visibility of the control must be settled beforehand.
 */
#include "data/layout/A6StyleProperties.h"
#include "layout/A6LayoutOverrideStore.h"
#include "layout/A6LayoutTargetRegistration.h"
#include "widgets/A6Widgets.h"
#include "widgets/ParameterControl.h"

namespace
{
// Compares text, not pointers, and is case-sensitive; an empty list gives false.
bool isOneOf (const juce::String& id, std::initializer_list<const char*> ids)
{
    for (const auto* candidate : ids)
        if (id == candidate)
            return true;
    return false;
}
} // namespace

// Pages count from zero, so page 3 gives "PRE-FILTER MIX". A negative page, or 7 and above, gives
// an empty string instead of reading outside the table.
juce::String a6ParameterPageText (int page)
{
    static const char* const texts[] = { "PERFORMANCE", "OSC 1",     "OSC 2",  "PRE-FILTER MIX",
                                         "LFOs",        "ENVELOPES", "EFFECTS" };
    return page >= 0 && page < (int) std::size (texts) ? juce::String (texts[page]) : juce::String();
}

// Each part's id is the prefix, a dot and a fixed suffix: prefix "p" gives "p.knob" or
// "p.choice1". Changing a suffix therefore changes the id under which the store knows that part. A
// hidden control registers nothing.
void ParameterControl::registerLayoutEditTargets (A6LayoutOverrideStore& store, const juce::String& idPrefix,
                                                  const juce::String& displayName)
{
    if (! isVisible())
        return;

    const juce::String parameterId (info.id);
    A6LayoutOverrideStore::TargetMetadata base;
    base.associationId = parameterId;
    base.associationLabel = info.name;
    base.pageText = a6ParameterPageText (info.page);
    base.nrpn = info.nrpn;
    // The note grows by kind: a raw range of 0 to 2 starts as "Raw 0-2", then gains its list of
    // label=raw pairs or its off and on values.
    base.note = "Raw " + juce::String (info.rawMin) + "-" + juce::String (info.rawMax);
    if (info.kind == 2)
    {
        base.note << " / Values";
        // Bounded by the declared count and by the array size, so a count larger than the array
        // cannot read past its end.
        for (int i = 0; i < info.choiceCount && i < (int) info.choices.size(); ++i)
            base.note << " " << info.choices[(size_t) i].label << "=" << info.choices[(size_t) i].raw;
    }
    else if (info.kind == 1 || info.kind == 3)
    {
        base.note << " / Off " << info.offRaw << " / On " << info.onRaw;
    }

    const auto registerParameterPartTarget = [&] (const juce::String& suffix, const juce::String& displaySuffix,
                                                  const juce::String& role, juce::Component& component, bool font,
                                                  bool visual, const juce::String& visualLabel, bool text, bool bold)
    {
        // Tested for each part, because a visible control can have hidden ones:
        // finishParameterControl hides the toggle caption on LED toggle rows and the choice
        // buttons on saw rows.
        if (! component.isVisible())
            return;
        // A fresh copy for each part keeps flags set for one, such as LED colour support, from
        // reaching the next.
        auto metadata = base;
        A6LayoutTargetRegistrar::setRoleAndEditFlags (metadata, role, visualLabel, font, visual, text, bold);
        // Three routes lead to LCD styling: the role, the label's class, or a property set on the
        // component. A property that was never set reads as a void value, which converts to false.
        if (role == "Value Box" || dynamic_cast<const A6LcdLabel*> (&component) != nullptr
            || static_cast<bool> (component.getProperties()[a6ValueBoxPaletteLabelProperty]))
            metadata.supportsLcdStyle = true;
        if (role == "LED")
            metadata.supportsLedColor = true;
        if (dynamic_cast<const juce::Button*> (&component) != nullptr)
        {
            metadata.supportsButtonStyle = true;
            using S = LayoutEditorStyleProperties;
            // The first match decides. On LED toggle rows the six wave switches default to black
            // and the others to dark grey, matching the keys finishParameterControl lends them.
            // Outside that mode "toggle" falls through to the role test and becomes flat, as do
            // choice buttons and a cycle button without saw mode.
            if (suffix == "toggle" && ledToggleMode)
                metadata.defaultButtonStyle = isOneOf (parameterId, { "osc1.square", "osc1.triangle", "osc1.sine",
                                                                      "osc2.square", "osc2.triangle", "osc2.sine" })
                                                  ? S::buttonStyleBlack
                                                  : S::buttonStyleDarkGrey;
            else if (suffix == "cycleButton" && sawLedMode)
                metadata.defaultButtonStyle = S::buttonStyleBlack;
            else if (suffix == "send")
                metadata.defaultButtonStyle = S::buttonStyleDarkGrey;
            else if (role.containsIgnoreCase ("Button") || role.containsIgnoreCase ("Toggle"))
                metadata.defaultButtonStyle = S::buttonStyleFlat;
        }
        store.registerTarget (idPrefix + "." + suffix, displayName + " " + displaySuffix, component, true,
                              std::move (metadata));
    };

    registerParameterPartTarget ("label", "Label", "Label", nameLabel, true, false, {}, true, true);
    switch (info.kind)
    {
        case 0:
            registerParameterPartTarget ("knob", "Knob", "Knob", knob, false, true, "DIAM", false, false);
            registerParameterPartTarget ("slider", "Slider", "Slider", slider, false, true, "THUMB", false, false);
            break;
        case 1:
        case 3:
            registerParameterPartTarget ("toggle", "Toggle", "Toggle", toggleButton, true, true, "SIZE", true, false);
            registerParameterPartTarget ("led", "LED", "LED", toggleLed, false, true, "DIAM", false, false);
            registerParameterPartTarget ("inlineLabel", "Inline Label", "Inline Label", toggleCaption, true, false, {},
                                         true, true);
            break;
        case 2:
            registerParameterPartTarget ("cycleButton", "Cycle Button", "Cycle Button", sawModeButton, true, true,
                                         "SIZE", true, false);
            registerParameterPartTarget ("positiveLed", "Positive LED", "LED", sawPositiveLed, false, true, "DIAM",
                                         false, false);
            registerParameterPartTarget ("negativeLed", "Negative LED", "LED", sawNegativeLed, false, true, "DIAM",
                                         false, false);
            registerParameterPartTarget ("positiveLabel", "Positive Label", "Label", sawPositiveLabel, true, false, {},
                                         true, true);
            registerParameterPartTarget ("negativeLabel", "Negative Label", "Label", sawNegativeLabel, true, false, {},
                                         true, true);
            // Ids and labels count from one while the array counts from zero, so index 0 becomes
            // "choice1" and "Choice 1".
            for (int i = 0; i < info.choiceCount && i < (int) choiceButtons.size(); ++i)
                registerParameterPartTarget ("choice" + juce::String (i + 1), "Choice " + juce::String (i + 1),
                                             "Choice Button", choiceButtons[(size_t) i], true, true, "SIZE", true,
                                             false);
            break;
        case 4:
            registerParameterPartTarget ("button", "Button", "Button", momentaryButton, true, true, "SIZE", true,
                                         false);
            break;
        // A kind not listed here still gets its label, value box and send button.
        default:
            break;
    }
    registerParameterPartTarget ("value", "Value Box", "Value Box", valueLabel, true, false, {}, false, true);
    registerParameterPartTarget ("send", "Send Button", "Send Button", sendButton, true, true, "SIZE", true, false);
}
