// Writes the help prose review sheet: every help record's facts (range texts, labels, value
// texts, NRPNs, mod destinations, effect cells) beside its description, tips and details,
// with the rules it breaks. For the reader of a prose batch; the sheet is not committed.
//
//     orvane_help_review_sheet [OUTPUT]     (default: help-review-sheet.txt in the working folder)

#include "HelpProseFacts.h"

#include <juce_core/juce_core.h>

#include <iostream>

int main (int argc, char* argv[])
{
    const auto target =
        juce::File::getCurrentWorkingDirectory().getChildFile (argc > 1 ? argv[1] : "help-review-sheet.txt");
    const auto records = HelpProseFacts::buildRecords();
    int broken = 0;
    for (const auto& record : records)
        broken += HelpProseFacts::checkRecord (record).size();
    if (! target.replaceWithText (HelpProseFacts::formatReviewSheet (records)))
    {
        std::cerr << "Cannot write " << target.getFullPathName() << "\n";
        return 1;
    }
    std::cout << "Wrote " << target.getFullPathName() << ": " << records.size() << " records, " << broken
              << " broken rules.\n";
    return broken == 0 ? 0 : 2;
}
