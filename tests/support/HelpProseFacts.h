#pragma once

#include "data/help/ParameterHelp.h"

#include <juce_core/juce_core.h>

#include <set>
#include <vector>

// What each help record's prose must agree with, taken from the value model, the mod
// routing tables, the effect catalogue and the details-text formatters; and the rules that
// hold the prose to those facts. The accuracy test runs the rules; the review sheet tool
// prints the facts beside the prose for a reader.
namespace HelpProseFacts
{
enum class RecordKind
{
    parameter,      // a row of the parameter table
    interfaceValue, // a setting addressed by NRPN or by name alone
    modTab,
    family, // the help shared by one kind of digital-effect parameter
};

struct Record
{
    const ParameterHelpContent* help = nullptr;
    RecordKind kind = RecordKind::parameter;
    // Texts the details must contain, compared ignoring case and runs of blanks.
    juce::StringArray requiredTexts;
    // At least one of these texts must be in the details (a family's range texts).
    juce::StringArray requiredOneOf;
    // Labels the details must name, as whole words in the window's own spelling.
    juce::StringArray requiredLabels;
    // Every text whose numbers the prose may quote with a unit: range texts, labels, value
    // texts at the range ends, section names.
    juce::StringArray facts;
    // The NRPNs the record may name.
    std::set<int> ownNrpns;
    // Families: the effects that have a cell of the family.
    juce::StringArray effectNames;
    // What the facts describe, for the review sheet.
    juce::StringArray notes;
    // A committed exception to one of the rules, with its reason; empty for none.
    juce::String exception;
    // False for a record whose id is neither a table parameter, an interface value, a mod
    // tab nor a family: nothing could be checked.
    bool hasFacts = true;
};

// All 409 records: the 355 help entries and the 54 family entries.
std::vector<Record> buildRecords();

// The rules a record breaks, each as "rule: what is wrong"; empty when it keeps all.
juce::StringArray checkRecord (const Record& record);

// Every record's facts beside its three fields and the rules it breaks, for review.
juce::String formatReviewSheet (const std::vector<Record>& records);
} // namespace HelpProseFacts
