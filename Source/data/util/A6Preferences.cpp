/*
 * Turns stored settings text into menu values that lie within their lists, and writes them back
 * under the same limits. On reading, a value passes through readInt and then a clamp, a two-way
 * choice or a non-zero test. The sidebar tools are checked against the diagnostic flag as well,
 * and read() also passes them through resolveSidebarDefaults so that the two differ. No state is
 * kept between calls; the store belongs to the caller.
 */
#include "data/util/A6Preferences.h"

#include "data/util/JsonNumbers.h"

namespace A6Preferences
{
namespace
{
// The fallback serves a null store or an absent key only. A key that is present without leading
// digits reads as 0, and the caller's clamp decides from there: a defaultPage of "abc" becomes 1,
// not the default 5.
int readInt (const juce::PropertySet* store, const char* key, int fallback)
{
    if (store == nullptr || ! store->containsKey (key))
        return fallback;
    // The settings file is text any program may have written: a long digit
    // run saturates instead of wrapping round to another setting's value.
    return JsonNumbers::leadingInteger (store->getValue (key));
}

int clampTo (int value, int low, int high)
{
    return juce::jlimit (low, high, value);
}

// Lists with two items where anything from the second item up means the second.
int twoWay (int value)
{
    return value >= 2 ? 2 : 1;
}

// An id that is not allowed is replaced, not clamped: 9 outside diagnostic mode gives the
// fallback, not 7.
int validSidebarToolOr (int id, bool diagnosticMode, int fallback)
{
    return isValidDefaultSidebarTool (id, diagnosticMode) ? id : fallback;
}
} // namespace

bool isValidDefaultSidebarTool (int id, bool diagnosticMode)
{
    // Relies on the enum's order: 1 to 7 are open to both modes, 8 to 10 need diagnostic mode, and
    // 11 is refused in both. A tool added to the enum must keep these ranges unbroken.
    return id >= parameterDetailsTool && id <= (diagnosticMode ? parameterPropertiesTool : midiControlTool);
}

SidebarPair resolveSidebarDefaults (int top, int bottom, bool diagnosticMode, bool topWins)
{
    // Both sides are made valid before they are compared, because a fallback can itself cause a
    // clash: top 2 with bottom 99 becomes 2 and 2, and the bottom then moves to 1 when the top
    // wins.
    SidebarPair pair { validSidebarToolOr (top, diagnosticMode, parameterDetailsTool),
                       validSidebarToolOr (bottom, diagnosticMode, monitorTool) };
    if (pair.top == pair.bottom)
    {
        // The side that moves gets tool 1 or 2, both valid in either mode, so the result needs no
        // second check.
        if (topWins)
            pair.bottom = pair.top == monitorTool ? parameterDetailsTool : monitorTool;
        else
            pair.top = pair.bottom == parameterDetailsTool ? monitorTool : parameterDetailsTool;
    }
    return pair;
}

int clampChannel (int channel)
{
    return channel < 1 ? 0 : juce::jmin (16, channel);
}

MenuPreferences read (const juce::PropertySet* store)
{
    MenuPreferences p;
    p.inputListenChannel = clampChannel (readInt (store, Keys::inputListenChannel, 0));
    p.outputSendChannel = clampChannel (readInt (store, Keys::outputSendChannel, 0));
    p.controllerListenChannel = clampChannel (readInt (store, Keys::controllerListenChannel, 0));
    p.controllerDecodeMode = clampTo (readInt (store, Keys::controllerDecodeMode, 1), 1, 5);
    // Any non-zero number counts as true, here and for the other flags; the writer stores it as 1.
    p.oscSquareWidthCenter52 = readInt (store, Keys::oscSquareWidthCenter52, 0) != 0;
    p.envelopeTimeResponsiveness = clampTo (readInt (store, Keys::envelopeTimeResponsiveness, 3), 1, 3);
    p.defaultPage = clampTo (readInt (store, Keys::defaultPage, 5), 1, 6);
    // Must be read before the sidebar tools below, whose allowed range depends on it.
    p.diagnosticMode = readInt (store, Keys::diagnosticMode, 0) != 0;
    p.digitalEffectParameterVisibility = twoWay (readInt (store, Keys::digitalEffectParameterVisibility, 1));
    p.layoutColor = clampTo (readInt (store, Keys::layoutColor, 1), 1, 3);
    p.defaultLedColor = clampTo (readInt (store, Keys::defaultLedColor, 1), 1, 4);
    // Must be read before the two colours that fall back on it. They inherit the clamped value:
    // with only an lcdColor of 9 stored, all three become 3.
    p.lcdColor = clampTo (readInt (store, Keys::lcdColor, 1), 1, 3);
    p.lcdScreenType = twoWay (readInt (store, Keys::lcdScreenType, 2));
    // Files from before these two lists existed follow the LCD colour.
    p.valueBoxColor = clampTo (readInt (store, Keys::valueBoxColor, p.lcdColor), 1, 3);
    p.dropdownMenuColor = clampTo (readInt (store, Keys::dropdownMenuColor, p.lcdColor), 1, 3);
    p.programFont = clampTo (readInt (store, Keys::programFont, 1), 1, 3);
    p.unsavedProgramWarnings = readInt (store, Keys::unsavedProgramWarnings, 1) != 0;
    p.autoSaveTools = readInt (store, Keys::autoSaveTools, 0) != 0;

    p.sidebarDefaultsPending = store == nullptr || readInt (store, Keys::sidebarDefaultsApplied, 0) == 0;
    const auto top = p.sidebarDefaultsPending ? int (parameterDetailsTool)
                                              : validSidebarToolOr (readInt (store, Keys::defaultSidebarTop, 1),
                                                                    p.diagnosticMode, parameterDetailsTool);
    const auto bottom =
        validSidebarToolOr (readInt (store, Keys::defaultSidebarBottom, 2), p.diagnosticMode, monitorTool);
    // The top wins a clash between stored values: once the marker is set, 4 and 4 become 4 and 2.
    const auto pair = resolveSidebarDefaults (top, bottom, p.diagnosticMode, true);
    p.defaultSidebarTop = pair.top;
    p.defaultSidebarBottom = pair.bottom;
    return p;
}

// The fields are plain integers that a caller may set to anything, so the limits are applied again
// here. The two sidebar tools are checked one by one but not made different; a caller that changes
// one should run resolveSidebarDefaults first.
void writeMenuPreferences (juce::PropertySet& store, const MenuPreferences& p)
{
    store.setValue (Keys::oscSquareWidthCenter52, p.oscSquareWidthCenter52 ? 1 : 0);
    store.setValue (Keys::envelopeTimeResponsiveness, clampTo (p.envelopeTimeResponsiveness, 1, 3));
    store.setValue (Keys::defaultPage, clampTo (p.defaultPage, 1, 6));
    // Judged by the diagnostic flag being stored in this same call: with the flag off, a top tool
    // of 9 is stored as 1.
    store.setValue (Keys::defaultSidebarTop, validSidebarToolOr (p.defaultSidebarTop, p.diagnosticMode, 1));
    store.setValue (Keys::defaultSidebarBottom, validSidebarToolOr (p.defaultSidebarBottom, p.diagnosticMode, 2));
    store.setValue (Keys::digitalEffectParameterVisibility, twoWay (p.digitalEffectParameterVisibility));
    store.setValue (Keys::layoutColor, clampTo (p.layoutColor, 1, 3));
    store.setValue (Keys::defaultLedColor, clampTo (p.defaultLedColor, 1, 4));
    store.setValue (Keys::lcdColor, clampTo (p.lcdColor, 1, 3));
    store.setValue (Keys::lcdScreenType, twoWay (p.lcdScreenType));
    store.setValue (Keys::dropdownMenuColor, clampTo (p.dropdownMenuColor, 1, 3));
    store.setValue (Keys::valueBoxColor, clampTo (p.valueBoxColor, 1, 3));
    store.setValue (Keys::programFont, clampTo (p.programFont, 1, 3));
    store.setValue (Keys::diagnosticMode, p.diagnosticMode ? 1 : 0);
    store.setValue (Keys::unsavedProgramWarnings, p.unsavedProgramWarnings ? 1 : 0);
    store.setValue (Keys::autoSaveTools, p.autoSaveTools ? 1 : 0);
    store.setValue (Keys::inputListenChannel, clampChannel (p.inputListenChannel));
    store.setValue (Keys::outputSendChannel, clampChannel (p.outputSendChannel));
    store.setValue (Keys::controllerListenChannel, clampChannel (p.controllerListenChannel));
    store.setValue (Keys::controllerDecodeMode, clampTo (p.controllerDecodeMode, 1, 5));
}
} // namespace A6Preferences
