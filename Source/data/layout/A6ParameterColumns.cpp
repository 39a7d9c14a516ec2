/*
 * Walks the parameter table and turns a page into a Plan: numbered banners, panels, bounds for
 * single controls and the list of controls that panels replace. Plan entries name controls by row
 * index, so a plan fits only the table it was made from. The layout functions cut an area from the
 * top down and draw banner numbers from a shared HeaderCounter, which makes the order of the calls
 * matter. The height functions use the same section tests but build no plan, so a new kind of
 * section belongs in both layoutParameterColumn and getPagePreferredHeight.
 */
#include "data/layout/A6ParameterColumns.h"

#include "data/layout/LayoutCuts.h"

#include <algorithm>

namespace A6ParameterColumns
{
using namespace LayoutCuts;

namespace
{
constexpr int bannerHeight = 30;
constexpr int tuningSectionHeight = 118;
constexpr int wavesPanelHeight = 128;
constexpr int envelopeToPitchSectionHeight = 84;

bool isValid (const Rows& rows, size_t index)
{
    return index < rows.size();
}

bool idIs (const Rows& rows, size_t index, const juce::String& id)
{
    // An index past the end gives false, so callers can ask about the row after the last one.
    return isValid (rows, index) && rows[index].id == id;
}

// Shared by the layout walk and the height walk so that both pass over the same rows. The row is
// read unchecked: `index` must be in range.
bool isSkippedInColumn (const Rows& rows, size_t index, int page, int selectedEnvelopeTab)
{
    const auto& row = rows[index];
    if (row.page != page || row.section == "Envelope Bridge")
        return true;
    if (page == 5 && ! isEnvelopeParameterInSelectedTab (rows, index, selectedEnvelopeTab))
        return true;
    return page == 0 && isPerformanceArpeggiatorBridgeParameter (rows, index);
}

// Where a section that replaces several controls ends: the named control,
// or the section's first control when the table has no such control.
size_t endOfSection (const Rows& rows, const juce::String& id, size_t start)
{
    // The result must not lie before `start`: the walks continue from it, and an earlier row would
    // bring them back to the same section forever. With `start` 5 and the named control at row 3
    // the result is 5.
    return std::max (start, findRow (rows, id).value_or (start));
}

void hide (Plan& plan, const Rows& rows, const juce::String& id)
{
    // An id the table lacks is passed over, so callers can list names without testing each one.
    if (const auto index = findRow (rows, id))
        plan.hidden.push_back (*index);
}

void place (Plan& plan, size_t index, LayoutRect bounds)
{
    plan.placed.push_back ({ index, bounds });
}

juce::String oscillatorTitlePrefix (int page)
{
    return page == 2 ? "OSC 2 " : "OSC 1 ";
}
} // namespace

// When an id occurs more than once, the first row wins.
std::optional<size_t> findRow (const Rows& rows, const juce::String& id)
{
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].id == id)
            return i;
    return std::nullopt;
}

// Any page other than 2 gets the first oscillator's prefix, which is why the section tests check
// for pages 1 and 2 themselves.
juce::String oscillatorPrefix (int page)
{
    return page == 2 ? "osc2." : "osc1.";
}

juce::String envelopeToPitchPrefix (int page)
{
    return page == 2 ? "osc2.env1pitch." : "osc1.env1pitch.";
}

bool isPerformanceArpeggiatorBridgeParameter (const Rows& rows, size_t index)
{
    if (! isValid (rows, index) || rows[index].page != 0)
        return false;
    // Either match is enough. The id test minds upper and lower case, the section test does not.
    return rows[index].id.startsWith ("performance.arp.") || rows[index].section.equalsIgnoreCase ("ARPEGGIATOR");
}

bool isEnvelopeParameterInSelectedTab (const Rows& rows, size_t index, int selectedEnvelopeTab)
{
    if (! isValid (rows, index))
        return false;
    const auto& row = rows[index];
    if (row.section == "Envelope Bridge" || row.page != 5)
        return false;
    // Tabs count from 0 but the names from 1: tab 0 looks for ids starting with "env1." or
    // sections starting with "ENV 1". The dot keeps the id test from accepting "env10.".
    const auto n = juce::String (selectedEnvelopeTab + 1);
    return row.id.startsWithIgnoreCase ("env" + n + ".") || row.section.startsWithIgnoreCase ("ENV " + n);
}

bool isOscTuningSectionStart (const Rows& rows, size_t index, int page)
{
    return (page == 1 || page == 2) && idIs (rows, index, oscillatorPrefix (page) + "semitone");
}

bool isOscWavesSectionStart (const Rows& rows, size_t index, int page)
{
    return (page == 1 || page == 2) && idIs (rows, index, oscillatorPrefix (page) + "square");
}

bool isOscEnvPitchSectionStart (const Rows& rows, size_t index, int page)
{
    return (page == 1 || page == 2) && idIs (rows, index, envelopeToPitchPrefix (page) + "enable");
}

// The sine control closes the waves section. Without it there is no end index, and the layout
// functions place no waves panel.
std::optional<size_t> getOscWavesEndIndex (const Rows& rows, int page)
{
    return findRow (rows, oscillatorPrefix (page) + "sine");
}

bool isCentsFinePairStart (const Rows& rows, size_t index, int page)
{
    // The two rows must be neighbours in the table, so the last row can never start a pair.
    if (! isValid (rows, index + 1))
        return false;
    const auto& first = rows[index];
    const auto& second = rows[index + 1];
    return first.page == page && second.page == page && first.id.endsWith (".cents") && second.id.endsWith (".fine");
}

bool isOscWaveLevelPairStart (const Rows& rows, size_t index, int page)
{
    const auto prefix = oscillatorPrefix (page);
    return (page == 1 || page == 2) && isValid (rows, index + 1) && rows[index].id == prefix + "pwm"
           && rows[index + 1].id == prefix + "env1level";
}

bool isFiltersPairStart (const Rows& rows, size_t index, int page)
{
    if (page != 3 || ! isValid (rows, index + 1))
        return false;
    const auto& a = rows[index].id;
    const auto& b = rows[index + 1].id;
    // The order counts: with the two ids swapped in the table, the rows are laid out singly, one
    // below the other.
    return (a == "prefilter.osc1" && b == "prefilter.subosc1") || (a == "prefilter.osc2" && b == "prefilter.subosc2")
           || (a == "prefilter.ringmod" && b == "prefilter.noiseext");
}

// The index may lie past the end of the table; the answer is then 5.
int getParameterRowGapAfter (const Rows& rows, size_t index, int page)
{
    // The tuning row runs straight into the cents and fine pair below it.
    if ((page == 1 || page == 2) && idIs (rows, index, oscillatorPrefix (page) + "semitone")
        && isCentsFinePairStart (rows, index + 1, page))
        return 0;
    return 5;
}

// A gap of 0 lets the tuning and envelope-to-pitch panels touch their banners.
int bannerGapAfter (const juce::String& title, int page)
{
    if ((title == "OSC 1 TUNING" && page == 1) || (title == "OSC 2 TUNING" && page == 2)
        || title.startsWith ("ENV 1 TO OSC"))
        return 0;
    return 6;
}

void layoutOscSectionHeader (Plan& plan, LayoutRect& area, int page, const juce::String& title, HeaderCounter& counter)
{
    // With no banner left the area is not cut either, so what follows moves up by the banner and
    // its gap, 36 where the gap is 6. The height functions count the banner all the same.
    if (counter.next >= counter.available)
        return;
    plan.banners.push_back ({ counter.next++, title, takeTop (area, bannerHeight) });
    skipTop (area, bannerGapAfter (title, page));
}

void layoutOscTuningSection (Plan& plan, const Rows& rows, LayoutRect& area, int page)
{
    const auto prefix = oscillatorPrefix (page);
    // The fine control stands for the whole section: without it no room is taken, no control is
    // hidden and no panel is added.
    if (! findRow (rows, prefix + "fine"))
        return;
    const auto strip = takeTop (area, tuningSectionHeight);
    for (const auto* name : { "semitone", "cents", "fine" })
        hide (plan, rows, prefix + name);
    if (page == 2)
        hide (plan, rows, "osc2.sync");
    plan.panels.push_back ({ Panel::tuning, page, strip });
}

void layoutOscEnvPitchSection (Plan& plan, const Rows& rows, LayoutRect& area, int page)
{
    const auto prefix = envelopeToPitchPrefix (page);
    // Here the offset control decides whether the section exists, as fine does for tuning.
    if (! findRow (rows, prefix + "offset"))
        return;
    const auto strip = takeTop (area, envelopeToPitchSectionHeight);
    for (const auto* name : { "enable", "amount", "offset" })
        hide (plan, rows, prefix + name);
    plan.panels.push_back ({ Panel::envelopeToPitch, page, strip });
}

void hideOscWavesBridgeControls (Plan& plan, const Rows& rows, int page)
{
    const auto prefix = oscillatorPrefix (page);
    // layoutParameterColumn jumps from square straight to sine. A control whose row lies between
    // them needs its name in this list, or it is neither placed nor hidden.
    for (const auto* name : { "square", "pwm", "env1level", "filterfm", "saw", "triangle", "sine" })
        hide (plan, rows, prefix + name);
}

void layoutParameterColumn (Plan& plan, const Rows& rows, LayoutRect area, int page, int selectedEnvelopeTab,
                            HeaderCounter& counter)
{
    juce::String lastTitle;
    for (size_t i = 0; i < rows.size(); ++i)
    {
        if (isSkippedInColumn (rows, i, page, selectedEnvelopeTab))
            continue;

        const auto& section = rows[i].section;
        // Compared with the last row that was not skipped. A section whose rows are split up by
        // another section gets a new banner for each run.
        if (section != lastTitle)
        {
            layoutOscSectionHeader (plan, area, page, section, counter);
            lastTitle = section;
        }

        // `end` is the last row this pass uses up. The gap below is asked for that row, and the
        // loop resumes after it.
        auto end = i;
        if (isOscTuningSectionStart (rows, i, page))
        {
            layoutOscTuningSection (plan, rows, area, page);
            end = endOfSection (rows, oscillatorPrefix (page) + "fine", i);
        }
        else if (isOscWavesSectionStart (rows, i, page))
        {
            if (const auto wavesEnd = getOscWavesEndIndex (rows, page))
            {
                const auto strip = takeTop (area, wavesPanelHeight);
                hideOscWavesBridgeControls (plan, rows, page);
                plan.panels.push_back ({ Panel::waves, page, strip });
                end = std::max (i, *wavesEnd);
            }
        }
        else if (isOscEnvPitchSectionStart (rows, i, page))
        {
            layoutOscEnvPitchSection (plan, rows, area, page);
            end = endOfSection (rows, envelopeToPitchPrefix (page) + "offset", i);
        }
        else if (isCentsFinePairStart (rows, i, page) || isOscWaveLevelPairStart (rows, i, page)
                 || isFiltersPairStart (rows, i, page))
        {
            // Both controls get the taller one's height. A strip of 501 splits into 245, a gap of
            // 10 and 246, so the odd pixel goes to the second.
            auto strip = takeTop (area, std::max (rows[i].preferredHeight, rows[i + 1].preferredHeight));
            place (plan, i, takeLeft (strip, std::min (strip.width, (strip.width - 10) / 2)));
            skipLeft (strip, 10);
            place (plan, i + 1, strip);
            end = i + 1;
        }
        else
        {
            place (plan, i, takeTop (area, rows[i].preferredHeight));
        }

        skipTop (area, getParameterRowGapAfter (rows, end, page));
        i = end;
    }
}

// Expects a column as high as getOscTopColumnPreferredHeight reports. With all controls present
// the cuts are 30 + 118 + 5 + 6 for tuning and 30 + 6 + 128 + 5 for waves, 328 in all. The column
// is a copy, so the caller's area does not shrink.
void layoutOscTopColumn (Plan& plan, const Rows& rows, LayoutRect column, int page, HeaderCounter& counter)
{
    const auto prefix = oscillatorPrefix (page);
    layoutOscSectionHeader (plan, column, page, oscillatorTitlePrefix (page) + "TUNING", counter);
    layoutOscTuningSection (plan, rows, column, page);
    // If fine is missing, the gap is asked for row 0. getOscTopColumnPreferredHeight uses the same
    // fallback, so both arrive at the same gap.
    skipTop (column, getParameterRowGapAfter (rows, findRow (rows, prefix + "fine").value_or (0), page));
    skipTop (column, 6);
    layoutOscSectionHeader (plan, column, page, oscillatorTitlePrefix (page) + "WAVES", counter);
    const auto wavesEnd = getOscWavesEndIndex (rows, page);
    if (wavesEnd.has_value())
    {
        const auto strip = takeTop (column, wavesPanelHeight);
        hideOscWavesBridgeControls (plan, rows, page);
        plan.panels.push_back ({ Panel::waves, page, strip });
    }
    skipTop (column, getParameterRowGapAfter (rows, wavesEnd.value_or (0), page));
}

void layoutOscEnvPitchColumn (Plan& plan, const Rows& rows, LayoutRect column, int page, HeaderCounter& counter)
{
    // Both titles get a banner gap of 0, so a complete column uses 30 + 84 + 5 = 119.
    layoutOscSectionHeader (plan, column, page, page == 2 ? "ENV 1 TO OSC 2 PITCH" : "ENV 1 TO OSC 1 PITCH", counter);
    layoutOscEnvPitchSection (plan, rows, column, page);
    skipTop (column, getParameterRowGapAfter (
                         rows, findRow (rows, envelopeToPitchPrefix (page) + "offset").value_or (0), page));
}

OscillatorsPagePlacement layoutOscillatorsPage (Plan& plan, const Rows& rows, LayoutRect& area, HeaderCounter& counter)
{
    OscillatorsPagePlacement p;

    // The taller oscillator sets the height for both columns, so the rows below start at one
    // common line.
    const auto top =
        takeTop (area, std::max (getOscTopColumnPreferredHeight (rows, 1), getOscTopColumnPreferredHeight (rows, 2)));
    const auto topColumns = splitWithGap (top, 16);
    // Left goes before right because each call draws two banner numbers: tuning and waves of
    // oscillator 1, then those of oscillator 2. The two envelope banners further down follow, so
    // they are the first to go without when the counter runs out.
    layoutOscTopColumn (plan, rows, topColumns.left, 1, counter);
    layoutOscTopColumn (plan, rows, topColumns.right, 2, counter);
    skipTop (area, 6);

    // The FM section takes five sixths of the row, the sync selector the rest.
    auto bannerRow = takeTop (area, bannerHeight);
    // The sixth is rounded down and the remainder goes to the FM side: a row of 1000 gives 988 -
    // 164 = 824, a gap of 12 and 164 for sync.
    const auto fmWidth = (bannerRow.width - 12) - (bannerRow.width - 12) / 6;
    // This row's banners are handed back in the placement and use up no number from the counter.
    p.fmBanner = takeLeft (bannerRow, fmWidth);
    skipLeft (bannerRow, 12);
    p.syncBanner = bannerRow;

    auto panelRow = takeTop (area, 84);
    for (const auto* id :
         { "osc2toosc1.softamount", "osc2toosc1.linfm", "osc2toosc1.expfm", "osc2toosc1.pwm", "osc2toosc1.assign" })
        hide (plan, rows, id);
    // The same `fmWidth` as in the banner row keeps each panel under its banner.
    p.fmPanel = takeLeft (panelRow, fmWidth);
    skipLeft (panelRow, 12);
    p.syncPanel = panelRow;

    const auto bottom = takeTop (
        area, std::max (getOscEnvPitchColumnPreferredHeight (rows, 1), getOscEnvPitchColumnPreferredHeight (rows, 2)));
    const auto bottomColumns = splitWithGap (bottom, 16);
    layoutOscEnvPitchColumn (plan, rows, bottomColumns.left, 1, counter);
    layoutOscEnvPitchColumn (plan, rows, bottomColumns.right, 2, counter);

    skipTop (area, 1);
    p.modulationBanner = takeTop (area, bannerHeight);
    for (const auto* id : { "osc.nzext.source", "osc.nzext.osc1linfm", "osc.nzext.osc1expfm", "osc.nzext.osc1pwm",
                            "osc.nzext.osc2expfm", "osc.nzext.osc2pwm" })
        hide (plan, rows, id);
    // 72 rather than 78: at 78 the page is 6 px taller than the page area at the
    // design size, and the page area keeps its height for so small an excess,
    // cutting the panel's bottom off. Its captions end at 65.
    p.modulationPanel = takeTop (area, 72);
    return p;
}

// All or nothing: if one of the four controls is missing, the section counts 0, not a part of 128.
int getOscWavesSectionPreferredHeight (const Rows& rows, int page)
{
    const auto prefix = oscillatorPrefix (page);
    for (const auto* name : { "square", "saw", "pwm", "env1level" })
        if (! findRow (rows, prefix + name))
            return 0;
    return wavesPanelHeight;
}

int getOscTopColumnPreferredHeight (const Rows& rows, int page)
{
    const auto fine = findRow (rows, oscillatorPrefix (page) + "fine").value_or (0);
    const auto wavesEnd = getOscWavesEndIndex (rows, page).value_or (0);
    // Has to follow the cuts in layoutOscTopColumn. The first 6 is the space between the two
    // sections, the second the gap under the waves banner; the tuning banner has none.
    return bannerHeight + tuningSectionHeight + getParameterRowGapAfter (rows, fine, page) + 6 + bannerHeight + 6
           + getOscWavesSectionPreferredHeight (rows, page) + getParameterRowGapAfter (rows, wavesEnd, page);
}

int getOscEnvPitchColumnPreferredHeight (const Rows& rows, int page)
{
    const auto offset = findRow (rows, envelopeToPitchPrefix (page) + "offset").value_or (0);
    return bannerHeight + envelopeToPitchSectionHeight + getParameterRowGapAfter (rows, offset, page);
}

// A page with one plain section and two rows of 40 measures 30 + 6 + 40 + 5 + 40 + 5 = 126, so the
// gap after the last row is included.
int getPagePreferredHeight (const Rows& rows, int page, int selectedEnvelopeTab)
{
    int total = 0;
    juce::String lastTitle;
    for (size_t i = 0; i < rows.size(); ++i)
    {
        if (isSkippedInColumn (rows, i, page, selectedEnvelopeTab))
            continue;

        const auto& section = rows[i].section;
        if (section != lastTitle)
        {
            // The extra 6 separates a section from the one above, so the first banner goes
            // without.
            if (total > 0)
                total += 6;
            total += bannerHeight + bannerGapAfter (section, page);
            lastTitle = section;
        }

        if (isOscTuningSectionStart (rows, i, page))
        {
            const auto end = endOfSection (rows, oscillatorPrefix (page) + "fine", i);
            total += tuningSectionHeight + getParameterRowGapAfter (rows, end, page);
            // Moves to the section's last row; the loop's own step then goes past it. The controls
            // in between are covered by the panel's height and must not be counted again.
            i = end;
        }
        else if (isOscWavesSectionStart (rows, i, page))
        {
            total += getOscWavesSectionPreferredHeight (rows, page);
            if (const auto end = getOscWavesEndIndex (rows, page))
                i = std::max (i, *end);
        }
        else if (isOscEnvPitchSectionStart (rows, i, page))
        {
            const auto end = endOfSection (rows, envelopeToPitchPrefix (page) + "offset", i);
            total += envelopeToPitchSectionHeight + getParameterRowGapAfter (rows, end, page);
            i = end;
        }
        else if (isCentsFinePairStart (rows, i, page) || isOscWaveLevelPairStart (rows, i, page)
                 || isFiltersPairStart (rows, i, page))
        {
            // The pair shares one strip, so only the taller row counts, and the gap is the one
            // after the second row.
            total += std::max (rows[i].preferredHeight, rows[i + 1].preferredHeight)
                     + getParameterRowGapAfter (rows, i + 1, page);
            ++i;
        }
        else
        {
            total += rows[i].preferredHeight + getParameterRowGapAfter (rows, i, page);
        }
    }
    return total;
}

int getDefaultPageContentHeight (const Rows& rows, int page, int selectedEnvelopeTab)
{
    switch (page)
    {
        case 0:
            return 656;
        case 1:
            // 223 is 6 + 30 + 84 + 1 + 30 + 72, the cuts layoutOscillatorsPage makes outside the
            // columns. With complete columns of 328 and 119 the page comes to 670.
            return std::max (getOscTopColumnPreferredHeight (rows, 1), getOscTopColumnPreferredHeight (rows, 2))
                   + std::max (getOscEnvPitchColumnPreferredHeight (rows, 1),
                               getOscEnvPitchColumnPreferredHeight (rows, 2))
                   + 223; // the strips below the columns, with the 72 px modulation panel
        // 629 is the sum of the cuts in A6PageLayouts::filtersPage with its pre-filter banner, and
        // 620 in the next case is that of lfoPage. A strip changed there needs a new number here.
        case 3:
            return 629;
        case 4:
            return 620;
        // 668 is what envelopePage cuts, its closing gap of 10 included. The measured part is the
        // column of the selected tab's remaining controls, so the height can change with the tab.
        case 5:
            return getPagePreferredHeight (rows, 5, selectedEnvelopeTab) + 668;
        case 6:
            return 590;
        // A page number that no row carries measures 0.
        default:
            return getPagePreferredHeight (rows, page, selectedEnvelopeTab);
    }
}

juce::String pageHeightKey (int pageTab)
{
    return "page" + juce::String (pageTab);
}
} // namespace A6ParameterColumns
