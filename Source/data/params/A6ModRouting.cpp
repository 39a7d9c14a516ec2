/*
 * Translates the settings of a modulation tab between menu ids, display texts and raw 0..4095
 * values. A tab arrives by name; for destinations kindOf reduces the name to a kind, and that kind
 * selects the texts, the number of bands and the raw coding. Sources are coded in two ways: the
 * sample-and-hold tab spreads one running index over the raw range, while the other tabs go
 * through shared helpers. Each coding has a forward and a reverse function that must change
 * together, or a received value will select a different item from the one sent. The tables are
 * constant and no call leaves state behind.
 */
#include "data/params/A6ModRouting.h"

#include "data/util/TextMatching.h"

#include "data/params/A6ModSources.h"
#include "data/params/A6ValueCurves.h"

#include <cmath>
#include <cstdlib>

namespace A6ModRouting
{
// The order carries meaning: tabSets refers to these names by position, and getTabIndex returns
// that position. The texts matter too, because kindOf compares against its own copies of them; a
// name changed only here would be treated as DestinationKind::other.
constinit const std::array<const char*, tabCount> tabNames = {
    // oscillators
    "OSC1 MOD1",
    "OSC1 MOD2",
    "OSC1 MOD3",
    "OSC1 PWM",
    "OSC1 OSC2FM",
    "OSC2 MOD1",
    "OSC2 MOD2",
    "OSC2 MOD3",
    "OSC2 PWM",
    // LFOs
    "LFO 1 MOD",
    "LFO 2 MOD",
    "LFO 3 MOD",
    "S&H MOD",
    // pre-filter mix
    "OSC 1 LEVEL MOD",
    "OSC 2 LEVEL MOD",
    "RING MOD LEVEL MOD",
    "SUB OSC 1 LEVEL MOD",
    "SUB OSC 2 LEVEL MOD",
    "NOISE/EXTERNAL LEVEL MOD",
    // filters
    "FILTER 1 MOD 1",
    "FILTER 1 MOD 2",
    "FILTER 1 MOD 3",
    "FILTER 2 MOD 1",
    "FILTER 2 MOD 2",
    "FILTER 2 MOD 3",
    // post-filter mix
    "FILTER 1 HIGH PASS MOD",
    "FILTER 1 BAND PASS MOD",
    "PRE FILTER MOD",
    "FILTER 1 LOW PASS MOD",
    "FILTER 2 LOW PASS MOD",
    "FILTER 1 MIX LEVEL MOD",
    // envelopes
    "ENV 1 MOD 1",
    "ENV 1 MOD 2",
    "ENV 1 MOD 3",
    "ENV 2 MOD 1",
    "ENV 2 MOD 2",
    "ENV 2 MOD 3",
    "ENV 3 MOD 1",
    "ENV 3 MOD 2",
    "ENV 3 MOD 3",
    // effects
    "VOICE MIX MOD",
    "ANALOG DISTORTION MOD",
    "DIGITAL EFFECTS MOD",
    // performance
    "CLOCK MOD",
    "ARP MOD",
    "PORTAMENTO MOD",
    "SEQUENCER MOD",
};

namespace
{
// Indexed by the TabSet values, so the rows must stay in that enum's order. Each row gives a
// title, the first tab and the number of tabs: the LFO row 9, 4 covers tabs 9 to 12, and the next
// row therefore starts at 13.
constexpr std::array<TabSetInfo, tabSetCount> tabSets{{
    {"OSCILLATOR MODS", 0, 9},
    {"LFO MODS", 9, 4},
    {"PRE FILTER MIX MODS", 13, 6},
    {"FILTER MODS", 19, 6},
    {"POST FILTER MIX MODS", 25, 6},
    {"ENV 1 MODS", 31, 3},
    {"ENV 2 MODS", 34, 3},
    {"ENV 3 MODS", 37, 3},
    {"EFFECTS MODS", 40, 3},
    {"PERFORMANCE MODS", 43, 4},
}};

// Walks the rows with the tab expected next, so a gap, an overlap or an empty row fails the build.
// It checks positions only; whether the names at those positions belong to the group is not
// tested.
constexpr bool tabSetsCoverEveryTabOnce()
{
    int next = 0;
    for (const auto& set : tabSets)
    {
        if (set.firstTab != next || set.tabCount <= 0)
            return false;
        next += set.tabCount;
    }
    return next == tabCount;
}
static_assert (tabSetsCoverEveryTabOnce());

// The header repeats these two counts as constants of its own. The sample-and-hold coding divides
// by sourceCount, so a count that drifted from the source table would shift its bands.
static_assert (sourceCategoryCount == A6ModSources::categoryCount && sourceCount == A6ModSources::sourceCount);

// Ids are 1-based; juce::isPositiveAndNotGreaterThan would let 0 through.
bool isOneBasedIdUpTo (int id, int last) { return id >= 1 && id <= last; }

constexpr int fullScale = 4095;

// k * 4095 / n taken to the next integer upwards: where the k-th of n equal
// bands of the raw range starts.
int bandStart (int k, int n) { return (n - 1 + k * fullScale) / n; }

//==============================================================================
// The tabs sharing one destination list, in the order the lookups test them.
enum class DestinationKind
{
    osc1Osc2Fm,
    osc1Pwm,
    osc2Pwm,
    osc1Mod,
    osc2Mod,
    filter1,
    filter2,
    envelope1,
    envelope2,
    envelope3,
    voiceMix,
    analogDistortion,
    digitalEffects,
    lfo,
    sampleHold,
    // Takes in every name that kindOf does not recognise, including the mix level, clock and
    // portamento tabs. Their single destination text is derived from the tab name itself.
    other,
};

using TextMatching::isOneOf;

// The filter and envelope tests match a prefix that ends in a space after MOD, so one test serves
// all three slots. "FILTER 1 MIX LEVEL MOD" does not begin with "FILTER 1 MOD " and so ends up as
// other.
DestinationKind kindOf (const juce::String& tab)
{
    if (tab == "OSC1 OSC2FM")
        return DestinationKind::osc1Osc2Fm;
    if (tab == "OSC1 PWM")
        return DestinationKind::osc1Pwm;
    if (tab == "OSC2 PWM")
        return DestinationKind::osc2Pwm;
    if (isOneOf (tab, {"OSC1 MOD1", "OSC1 MOD2", "OSC1 MOD3"}))
        return DestinationKind::osc1Mod;
    if (isOneOf (tab, {"OSC2 MOD1", "OSC2 MOD2", "OSC2 MOD3"}))
        return DestinationKind::osc2Mod;
    if (tab.startsWith ("FILTER 1 MOD "))
        return DestinationKind::filter1;
    if (tab.startsWith ("FILTER 2 MOD "))
        return DestinationKind::filter2;
    if (tab.startsWith ("ENV 1 MOD "))
        return DestinationKind::envelope1;
    if (tab.startsWith ("ENV 2 MOD "))
        return DestinationKind::envelope2;
    if (tab.startsWith ("ENV 3 MOD "))
        return DestinationKind::envelope3;
    if (tab == "VOICE MIX MOD")
        return DestinationKind::voiceMix;
    if (tab == "ANALOG DISTORTION MOD")
        return DestinationKind::analogDistortion;
    if (tab == "DIGITAL EFFECTS MOD")
        return DestinationKind::digitalEffects;
    if (isOneOf (tab, {"LFO 1 MOD", "LFO 2 MOD", "LFO 3 MOD"}))
        return DestinationKind::lfo;
    if (tab == sampleHoldTabName)
        return DestinationKind::sampleHold;
    return DestinationKind::other;
}

// A text's position plus one is its destination id, so both variants must list the same eight
// stages in the same order; forDetails changes only the wording of id 7.
juce::StringArray envelopeDestinations (int envelope, bool forDetails)
{
    const auto prefix = "ENV " + juce::String (envelope) + " ";
    juce::StringArray texts;
    for (const auto* stage :
         {"DELAY TIME", "ATTACK TIME", "DECAY 1 TIME", "DECAY 2 TIME", "RELEASE 1 TIME", "RELEASE 2 TIME"})
        texts.add (prefix + stage);
    // The synth's own name for the seventh destination is the decay 2 level;
    // the menu keeps the shorter name its front panel prints.
    texts.add (prefix + (forDetails ? "DECAY 2 LEVEL" : "LEVEL"));
    texts.add (prefix + "SUSTAIN LEVEL");
    return texts;
}

// Gives "OSC 1 LEVEL" for "OSC 1 LEVEL MOD". The match is case-sensitive, and a name without "
// MOD" comes back whole.
juce::String nameUpToLastMod (const juce::String& tab) { return tab.upToLastOccurrenceOf (" MOD", false, false); }

// The order of each list defines the ids 1, 2 and so on. Where a kind has proportional bands, the
// list length must equal the count in getProportionalModDestinationCount, and the FM list must
// match osc2FmDestinationRawValues; no assertion ties them together. Only the other kind reads the
// tab argument.
juce::StringArray menuTexts (DestinationKind kind, const juce::String& tab)
{
    switch (kind)
    {
        case DestinationKind::osc1Osc2Fm:
            return {"OSC2 to OSC1 Linear FM Amount", "OSC2 to OSC1 Exponential FM Amount", "OSC2 to OSC1 PWM Amount"};
        case DestinationKind::osc1Pwm:
            return {"OSC1 Pulse Width"};
        case DestinationKind::osc2Pwm:
            return {"OSC2 Pulse Width"};
        case DestinationKind::osc1Mod:
            return {"OSC1 Frequency",
                    "OSC1 Square Wave Level",
                    "OSC1 Pulse Width",
                    "OSC2 to OSC1 PWM Amount",
                    "OSC2 to OSC1 Linear FM Amount",
                    "OSC2 to OSC1 Exponential FM Amount",
                    "NZEXT to OSC1 Pulse Width",
                    "NZEXT to OSC1 Linear FM",
                    "NZEXT to OSC1 Exponential FM"};
        case DestinationKind::osc2Mod:
            return {"OSC2 Frequency", "OSC2 Square Wave Level", "OSC2 Pulse Width", "NZEXT to OSC2 Pulse Width",
                    "NZEXT to OSC2 Exponential FM"};
        case DestinationKind::filter1:
            return {"FILTER 1 FREQUENCY", "FILTER 1 RESONANCE"};
        case DestinationKind::filter2:
            return {"FILTER 2 FREQUENCY", "FILTER 2 RESONANCE"};
        case DestinationKind::envelope1:
            return envelopeDestinations (1, false);
        case DestinationKind::envelope2:
            return envelopeDestinations (2, false);
        case DestinationKind::envelope3:
            return envelopeDestinations (3, false);
        case DestinationKind::voiceMix:
            return {"MAIN OUT PAN", "AUX OUT PAN"};
        case DestinationKind::analogDistortion:
            return {"DISTORTION SEND"};
        case DestinationKind::digitalEffects:
            return {"DFX SEND LEFT", "DFX SEND RIGHT", "DFX SEND L&R", "DFX PAN"};
        case DestinationKind::lfo:
            return {"FREQUENCY", "DELAY", "AMPLITUDE", "PHASE", "PULSE WIDTH", "OFFSET"};
        case DestinationKind::sampleHold:
            return {"RATE"};
        case DestinationKind::other:
            break;
    }
    return {nameUpToLastMod (tab)};
}

// Only the tabs whose details name a destination by a plain list; the others
// have rules of their own in getModDestinationTextForId.
juce::StringArray detailsList (DestinationKind kind)
{
    switch (kind)
    {
        case DestinationKind::envelope1:
            return envelopeDestinations (1, true);
        case DestinationKind::envelope2:
            return envelopeDestinations (2, true);
        case DestinationKind::envelope3:
            return envelopeDestinations (3, true);
        case DestinationKind::osc1Osc2Fm:
        case DestinationKind::osc1Mod:
        case DestinationKind::osc2Mod:
        case DestinationKind::digitalEffects:
        case DestinationKind::lfo:
        {
            // An empty tab name is enough, because none of the kinds in this group reaches the
            // fallback that derives a text from it.
            auto texts = menuTexts (kind, {});
            for (auto& text : texts)
                text = text.toUpperCase();
            return texts;
        }
        // getModDestinationTextForId answers for the remaining kinds before it asks for a list, so
        // this empty result is not indexed there.
        default:
            return {};
    }
}

// These values are not the starts of equal thirds, which would be 0, 1365 and 2730. That is why
// the tab reports no proportional count and is read back by nearest value.
constexpr std::array<int, 3> osc2FmDestinationRawValues{0, 1350, 2737};
} // namespace

//==============================================================================
int getTabIndex (const juce::String& tabName)
{
    for (int i = 0; i < tabCount; ++i)
        if (tabName == tabNames[(size_t) i])
            return i;
    return -1;
}

TabSetInfo getTabSet (int tabSet)
{
    if (juce::isPositiveAndBelow (tabSet, tabSetCount))
        return tabSets[(size_t) tabSet];
    // Keeps the oscillator range but a different title, so the result always names a valid run of
    // tabs.
    return {"MODS", tabSets[0].firstTab, tabSets[0].tabCount};
}

juce::String getControlFieldName (ControlField field)
{
    switch (field)
    {
        case ControlField::enable:
            return "enable";
        case ControlField::source:
            return "source";
        case ControlField::destination:
            return "destination";
        case ControlField::level:
            return "level";
        case ControlField::offset:
            return "offset";
    }
    // Reached when a stored number outside 1..5 has been cast to the enum.
    return {};
}

//==============================================================================
juce::String getSourceCategoryName (int category) { return A6ModSources::getCategoryName (category); }

int getSourceTypeCount (int category) { return A6ModSources::getTypeCount (category); }

juce::String getModSourceText (int category, int type)
{
    const auto name = A6ModSources::getCategoryName (category);
    if (name.isEmpty() || !isOneBasedIdUpTo (type, maxSourceTypeCount))
        return "UNKNOWN";
    const auto* source = A6ModSources::findSource (category, type);
    return source != nullptr ? juce::String (source->name) : name;
}

std::optional<int> getSourceIndex (int category, int type)
{
    // A category outside the range has a type count of 0, so this one test rejects a bad category
    // as well as a bad type.
    if (!isOneBasedIdUpTo (type, getSourceTypeCount (category)))
        return std::nullopt;
    // Counts the types of all earlier categories and adds the zero-based type: category 3, type 2
    // gives the counts of categories 1 and 2 plus 1.
    int index = type - 1;
    for (int before = 1; before < category; ++before)
        index += getSourceTypeCount (before);
    return index;
}

std::pair<int, int> getSourceIdsForIndex (int index)
{
    // Undoes getSourceIndex by subtracting category sizes until the remainder falls inside one. An
    // index beyond either end is first held to the first or last source.
    index = juce::jlimit (0, sourceCount - 1, index);
    for (int category = 1; category <= sourceCategoryCount; ++category)
    {
        const auto count = getSourceTypeCount (category);
        if (index < count)
            return {category, index + 1};
        index -= count;
    }
    return {sourceCategoryCount, getSourceTypeCount (sourceCategoryCount)};
}

std::optional<int> getSampleHoldModSourceRawValue (int category, int type)
{
    const auto index = getSourceIndex (category, type);
    if (!index.has_value())
        return std::nullopt;
    // Sends the lowest raw value of the source's band. Index 1 gives (78 + 4095) / 79 = 52, and
    // index 78 gives 4044.
    return *index == 0 ? 0 : bandStart (juce::jmin (*index, sourceCount - 1), sourceCount);
}

std::pair<int, int> getSampleHoldModSourceIdsForRawValue (int raw)
{
    const auto index =
        raw < 0 ? 0 : juce::jmin (sourceCount - 1, juce::jmin (raw, fullScale) * sourceCount / fullScale);
    return getSourceIdsForIndex (index);
}

std::optional<int> getModSourceRawValue (const juce::String& tabName, int category, int type)
{
    if (tabName == sampleHoldTabName)
        return getSampleHoldModSourceRawValue (category, type);
    const auto raw = getA6NormalModSourceRawValue (category, type);
    // The shared helper's negative result becomes an empty optional, so both codings report a
    // missing source in the same way.
    return raw >= 0 ? std::optional<int> (raw) : std::nullopt;
}

std::pair<int, int> getModSourceIdsForRawValue (const juce::String& tabName, int raw)
{
    if (tabName == sampleHoldTabName)
        return getSampleHoldModSourceIdsForRawValue (raw);
    return getA6NormalModSourceIdsForRawValue (raw);
}

//==============================================================================
int getProportionalModDestinationCount (const juce::String& tabName)
{
    // These counts set the width of the raw bands for sending and for receiving, so changing one
    // moves the later destinations of that tab. A result of 0 does not mean that the menu is
    // empty: the FM, pulse width, distortion and sample-and-hold tabs still list texts.
    switch (kindOf (tabName))
    {
        case DestinationKind::osc1Mod:
            return 9;
        case DestinationKind::osc2Mod:
            return 5;
        case DestinationKind::filter1:
        case DestinationKind::filter2:
        case DestinationKind::voiceMix:
            return 2;
        case DestinationKind::envelope1:
        case DestinationKind::envelope2:
        case DestinationKind::envelope3:
            return 8;
        case DestinationKind::digitalEffects:
            return 4;
        case DestinationKind::lfo:
            return 6;
        default:
            return 0;
    }
}

juce::StringArray getModDestinationMenuTexts (const juce::String& tabName)
{
    return menuTexts (kindOf (tabName), tabName);
}

int getModDestinationRawValue (const juce::String& tabName, int index)
{
    // Also protects the table access below, which subtracts 1 from the index.
    if (index <= 0)
        return -1;

    const auto kind = kindOf (tabName);
    if (kind == DestinationKind::osc1Osc2Fm)
        return index <= (int) osc2FmDestinationRawValues.size() ? osc2FmDestinationRawValues[(size_t) index - 1] : -1;
    if (kind == DestinationKind::osc1Pwm || kind == DestinationKind::osc2Pwm)
        return index == 1 ? 0 : -1;

    const auto count = getProportionalModDestinationCount (tabName);
    // Tabs without bands end here with -1 even though their menu shows one text, as with "RATE" on
    // the sample-and-hold tab.
    if (count <= 0 || index > count)
        return -1;
    if (count == 1)
        return 0;
    const auto k = juce::jmin (index - 1, count - 1);
    // On an LFO tab with six destinations, id 2 has k = 1 and sends (5 + 4095) / 6 = 683, the
    // first raw value that getModDestinationIdForRawValue reads back as id 2.
    return k == 0 ? 0 : bandStart (k, count);
}

juce::String getModDestinationTextForId (const juce::String& tabName, int index)
{
    const auto kind = kindOf (tabName);
    switch (kind)
    {
        case DestinationKind::osc1Pwm:
            return "OSC1 PULSE WIDTH";
        case DestinationKind::osc2Pwm:
            return "OSC2 PULSE WIDTH";
        case DestinationKind::filter1:
            // Testing only for 2 makes every other index, valid or not, show the first
            // destination.
            return index == 2 ? "FILTER 1 RESONANCE" : "FILTER 1 FREQUENCY";
        case DestinationKind::filter2:
            return index == 2 ? "FILTER 2 RESONANCE" : "FILTER 2 FREQUENCY";
        case DestinationKind::voiceMix:
            return index == 2 ? "AUX OUT PAN" : "MAIN OUT PAN";
        case DestinationKind::analogDistortion:
            return "DISTORTION SEND";
        case DestinationKind::sampleHold:
            return "RATE";
        case DestinationKind::other:
        {
            const auto name = nameUpToLastMod (tabName).trim().toUpperCase();
            // A name with nothing left before " MOD", or an empty one, still gets a visible label.
            return name.isNotEmpty() ? name : juce::String ("DESTINATION");
        }
        default:
            break;
    }

    // The kinds that reach this point all have a non-empty list, so the first text is there as the
    // fallback.
    const auto texts = detailsList (kind);
    return isOneBasedIdUpTo (index, texts.size()) ? texts[index - 1] : texts[0];
}

int getModDestinationIdForRawValue (const juce::String& tabName, int raw)
{
    raw = juce::jlimit (0, fullScale, raw);
    const auto count = getProportionalModDestinationCount (tabName);
    if (count == 1)
        return 1;
    // With two destinations, raw 2047 gives 4094 / 4095 = 0 and so id 1, while 2048 gives id 2.
    // Raw 4095 would land one past the last band and is held to it.
    if (count > 1)
        return juce::jmin (raw * count / fullScale, count - 1) + 1;

    // Tabs with a short fixed list: the nearest listed raw value, the lower
    // id winning a tie. The search runs past any list we have.
    constexpr int searchedIds = 32;
    // A distance of -1 marks that no candidate has been found yet. On a tab where every id gives
    // -1 the loop changes nothing and the answer stays id 1.
    int best = 1, bestDistance = -1;
    for (int id = 1; id <= searchedIds; ++id)
    {
        const auto value = getModDestinationRawValue (tabName, id);
        if (value < 0)
            continue;
        // For the FM tab, raw 2000 lies 2000, 650 and 737 away from the three values, so id 2 is
        // chosen.
        const auto distance = std::abs (value - raw);
        if (bestDistance < 0 || distance < bestDistance)
        {
            best = id;
            bestDistance = distance;
        }
    }
    return best;
}

juce::String getModDestinationTextForRawValue (const juce::String& tabName, int raw)
{
    return getModDestinationTextForId (tabName, getModDestinationIdForRawValue (tabName, raw));
}

//==============================================================================
int getModPercentRawValue (double percent, int scaleDivisor)
{
    // The divisor must be the one later used to read the value back; level and offset have
    // different ones, so mixing them can shift the displayed percentage.
    return a6BipolarPercentToRaw (percent, scaleDivisor);
}

int getModPercentHundredthsForRawValue (int raw, int scaleDivisor)
{
    // The result is a whole number of hundredths, so 12.5 percent is 1250; the inline wrappers in
    // the header divide by 100.
    return a6BipolarPercentHundredths (raw, scaleDivisor);
}
} // namespace A6ModRouting
