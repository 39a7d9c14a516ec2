/*
 * Passes each call straight to a static function of the class that owns the rule and hands the
 * result back unchanged. Nothing is stored, checked or converted here, so this struct sets no
 * order of calls, and its functions run without an instance. A rule is therefore changed in its
 * owner, while a changed signature has to be carried through here as well. As a private base, the
 * struct keeps these public names out of reach of code that merely holds a MainComponent.
 */
#pragma once

#include "data/control/A6Macros.h"
#include "data/control/A6MidiControlTargets.h"
#include "data/help/A6ParameterHelpPage.h"
#include "data/menus/A6EditClipboard.h"
#include "data/params/A6ParameterDetails.h"
#include "data/params/A6ValueText.h"
#include "data/util/JsonNumbers.h"

#include <juce_core/juce_core.h>

#include <array>
#include <optional>
#include <vector>

// The GUI-free rules the main window calls under its own names: value texts,
// details and help texts, control-page target ids and document numbers. Each
// one forwards to the class that owns the rule. MainComponent inherits them
// privately, so its operations and its test access call them unqualified or
// as MainComponent::name, as before.
struct MainComponentRules
{
    //==== Details and help texts (A6ParameterDetails, A6ParameterHelpPage).
    static std::vector<A6ParameterDetails::ParameterModTarget> getParameterModTargets (const juce::String& parameterId)
    {
        // The list is returned by value, so the caller may keep or change it freely.
        return A6ParameterDetails::getParameterModTargets (parameterId);
    }
    static juce::String getFilterPageModTabForParameter (const juce::String& parameterId)
    {
        return A6ParameterDetails::getFilterPageModTabForParameter (parameterId);
    }
    static bool isChorusFlangeParameterHelpId (const juce::String& helpId)
    {
        return A6ParameterHelpPage::isChorusFlangeParameterHelpId (helpId);
    }
    // The title is taken by value and moved on: the caller's own string stays as it was, and
    // forwarding adds no second copy.
    static juce::String formatParameterHelpHeading (juce::String title, const juce::String& helpId)
    {
        return A6ParameterHelpPage::formatParameterHelpHeading (std::move (title), helpId);
    }
    static juce::String getParameterHelpIdForModTabName (const juce::String& tabName)
    {
        return A6ParameterHelpPage::getParameterHelpIdForModTabName (tabName);
    }
    static juce::String getParameterDetailsDisplayName (const A6ParameterInfo& info)
    {
        return A6ParameterDetails::getParameterDetailsDisplayName (info);
    }
    static juce::String removeParameterGroupPrefixFromDisplayName (juce::String name)
    {
        return A6ParameterDetails::removeParameterGroupPrefixFromDisplayName (std::move (name));
    }
    static juce::String getParameterDetailsSectionName (const A6ParameterInfo& info)
    {
        return A6ParameterDetails::getParameterDetailsSectionName (info);
    }
    // Three ints in a row: the compiler accepts them in any order, so (64, 0, 127) and (0, 64,
    // 127) both build. Keep raw first, then minimum, then maximum.
    static juce::String formatParameterRawValueLine (int raw, int minRaw, int maxRaw)
    {
        return A6ParameterDetails::formatParameterRawValueLine (raw, minRaw, maxRaw);
    }
    // The value text comes from the caller and is not compared with raw here, so both should be
    // made from the same reading.
    static juce::String formatParameterRawValueLineForDisplay (int raw, int minRaw, int maxRaw,
                                                               const juce::String& valueText)
    {
        return A6ParameterDetails::formatParameterRawValueLineForDisplay (raw, minRaw, maxRaw, valueText);
    }

    //==== Value texts (A6ValueText).
    static juce::String formatPanelDropdownValueText (const A6ParameterInfo& info, int raw)
    {
        return A6ValueText::formatPanelDropdownValueText (info, raw);
    }
    // Goes from the raw integer to display units; the functions below that take a displayValue
    // expect this side of the conversion.
    static double rawToParameterDisplayValue (const A6ParameterInfo& info, int raw)
    {
        return A6ValueText::rawToParameterDisplayValue (info, raw);
    }
    // Both arrays share N, so a table of three raw values with four labels does not compile. N is
    // deduced from std::array arguments; a plain C array or a braced list does not match.
    template <std::size_t N>
    static juce::String getClosestMappedText (int raw, const std::array<int, N>& rawValues,
                                              const std::array<const char*, N>& labels)
    {
        return A6ValueText::getClosestMappedText (raw, rawValues, labels);
    }
    static juce::String getTriggerSourceTextForRawValue (int raw)
    {
        return A6ValueText::getTriggerSourceTextForRawValue (raw);
    }
    static juce::String getLfoStepSizeText (int raw) { return A6ValueText::getLfoStepSizeText (raw); }
    static juce::String formatEnvelopeLoopCountText (const A6ParameterInfo& info, int raw)
    {
        return A6ValueText::formatEnvelopeLoopCountText (info, raw);
    }
    static juce::String formatKeyBaseText (int raw) { return A6ValueText::formatKeyBaseText (raw); }
    // Takes display units. A raw int passed by mistake would convert to double without an error.
    static juce::String formatLfoDelayTextBoxValue (double displayValue)
    {
        return A6ValueText::formatLfoDelayTextBoxValue (displayValue);
    }
    static juce::String formatParameterNrpnText (const A6ParameterInfo& info)
    {
        return A6ValueText::formatParameterNrpnText (info);
    }
    static juce::String formatParameterRangeDisplayValue (const A6ParameterInfo& info, double displayValue)
    {
        return A6ValueText::formatParameterRangeDisplayValue (info, displayValue);
    }
    // A plain int has no empty state, so what an id without an envelope yields is settled in
    // A6ValueText; look there before using the result as an array index. The LFO counterpart below
    // is the same.
    static int getEnvelopeIndexFromParameterId (const juce::String& id)
    {
        return A6ValueText::getEnvelopeIndexFromParameterId (id);
    }
    static int getLfoIndexFromParameterId (const juce::String& id)
    {
        return A6ValueText::getLfoIndexFromParameterId (id);
    }

    //==== Control-page targets, macro labels, the sidebar clipboard and document
    // numbers (A6MidiControlTargets, A6Macros, A6EditClipboard, JsonNumbers).
    static juce::String getMidiControlInterfaceTargetId (int nrpn)
    {
        return A6MidiControlTargets::getMidiControlInterfaceTargetId (nrpn);
    }
    // The result can be empty, so test it before reading the target.
    static std::optional<A6MidiControlTargets::ModTarget> getMidiControlModTarget (const juce::String& targetId)
    {
        return A6MidiControlTargets::getMidiControlModTarget (targetId);
    }
    // Test the optional itself, not the number: an optional holding NRPN 0 still counts as true,
    // and only an empty one as false.
    static std::optional<int> getNrpnForMidiControlInterfaceTargetId (const juce::String& targetId)
    {
        return A6MidiControlTargets::getNrpnForMidiControlInterfaceTargetId (targetId);
    }
    // Unlike the two lookups above, this returns a bare int, so a missing match cannot show as an
    // empty optional.
    static int getMacroIndexForMidiControlTargetId (const juce::String& targetId)
    {
        return A6MidiControlTargets::getMacroIndexForMidiControlTargetId (targetId);
    }
    static juce::String formatMacroSidebarLabelText (const juce::String& name)
    {
        return A6Macros::formatMacroSidebarLabelText (name);
    }
    // The one forward whose name differs from its owner's: searching for this name does not lead
    // to documentMatchesTool.
    static bool sidebarSettingsClipboardMatchesTool (const juce::var& clipboardDocument, int toolId)
    {
        return A6EditClipboard::documentMatchesTool (clipboardDocument, toolId);
    }
    static juce::String getJsonString (const juce::DynamicObject* object, const char* key,
                                       const juce::String& fallback)
    {
        return JsonNumbers::getJsonString (object, key, fallback);
    }
    // Works in double throughout: an integer fallback is widened on the way in, and a caller that
    // needs an int has to narrow and range-check the result itself.
    static double getJsonNumber (const juce::DynamicObject* object, const char* key, double fallback)
    {
        return JsonNumbers::getJsonNumber (object, key, fallback);
    }
};
