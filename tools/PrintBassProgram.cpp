// Prints what the bass generator makes of a seed and the GENERATION options, as the
// generation report starts it (channel 1, no MIDI output): header, design summary and
// notes. With --json it prints both edit lists, the notes and the totals as one line of
// JSON instead; --batch reads "seed experimental voice distortion effects" lines from
// standard input (the last two 0 or 1) and prints one such line per input line.
//
//     orvane_print_bass_program --seed 1700000000000 [--experimental 0.5] [--voice 0|1|2]
//                               [--no-distortion] [--no-effects] [--json]
//     orvane_print_bass_program --batch < options.txt

#include "data/generator/A6BassGenerator.h"
#include "data/generator/A6BassProgramApplication.h"

#include <iostream>
#include <string>

namespace
{
using namespace A6BassGenerator;

// Builds the result as one tree of var values. A var counts the references to the DynamicObject it
// holds, so each raw new is owned once it is wrapped: the entries on being added to their list,
// the outer object at the return.
juce::var programToJson (const BassProgram& program)
{
    auto* object = new juce::DynamicObject();
    // As text the seed keeps every digit. A JSON reader that stores numbers as doubles is exact
    // for all integers only up to 2 to the power of 53, which is 9007199254740992.
    object->setProperty ("seed", juce::String (program.seed));
    object->setProperty ("recipeId", program.recipeId);
    object->setProperty ("unisonVoices", program.unisonVoices);
    object->setProperty ("detune", program.detune);
    object->setProperty ("analogDistortion",
                         program.effects.distortionUsed ? program.effects.distortionTypeText : juce::String ("off"));
    object->setProperty ("digitalEffect",
                         program.effects.effectUsed ? program.effects.effectName : juce::String ("off"));

    juce::Array<juce::var> parameterEdits;
    for (const auto& edit : program.parameterEdits)
    {
        auto* entry = new juce::DynamicObject();
        entry->setProperty ("parameterId", edit.parameterId);
        entry->setProperty ("valueKind", edit.isRaw() ? "raw" : "display");
        entry->setProperty ("value", edit.value);
        parameterEdits.add (juce::var (entry));
    }
    juce::Array<juce::var> interfaceEdits;
    for (const auto& edit : program.interfaceEdits)
    {
        auto* entry = new juce::DynamicObject();
        entry->setProperty ("label", edit.label);
        entry->setProperty ("nrpn", edit.nrpn);
        entry->setProperty ("rawValue", edit.rawValue);
        interfaceEdits.add (juce::var (entry));
    }
    juce::Array<juce::var> notes;
    for (const auto& note : program.notes)
        notes.add (note);

    // The property receives a copy of the array as it is now, so the three lists have to be
    // complete before this point.
    object->setProperty ("parameterEdits", parameterEdits);
    object->setProperty ("interfaceEdits", interfaceEdits);
    object->setProperty ("notes", notes);
    object->setProperty ("preFilterTotal", program.preFilterTotal);
    object->setProperty ("postFilterTotal", program.postFilterTotal);
    return juce::var (object);
}

// Returns exit code 2 for main to end with. The text goes to the error stream, so a program that
// reads the output gets no help text mixed into it.
int usage()
{
    std::cerr << "usage: orvane_print_bass_program --seed N [--experimental X] [--voice 0|1|2] [--no-distortion]"
                 " [--no-effects] [--json]\n"
                 "       orvane_print_bass_program --batch\n";
    return 2;
}

// Stops at the first malformed line with exit code 2; the results of the lines before it have been
// printed by then.
int runBatch()
{
    std::string line;
    while (std::getline (std::cin, line))
    {
        // A blank line yields no fields and counts as malformed. So does a line with two spaces in
        // a row, as the gap makes an extra, empty field.
        const auto fields = juce::StringArray::fromTokens (juce::String (line), " ", "");
        if (fields.size() != 5)
        {
            std::cerr << "expected \"seed experimental voice distortion effects\", got: " << line << "\n";
            return 2;
        }
        // Made anew for each line, so no setting carries over from the line before.
        BassGenerationOptions options;
        options.experimentalAmount = fields[1].getDoubleValue();
        options.voiceModePreference = fields[2].getIntValue();
        options.analogDistortionAllowed = fields[3].getIntValue() != 0;
        options.digitalEffectsAllowed = fields[4].getIntValue() != 0;
        const auto program = generateBassProgram (options, fields[0].getLargeIntValue());
        std::cout << juce::JSON::toString (programToJson (program), true) << "\n";
    }
    return 0;
}
} // namespace

int main (int argc, char* argv[])
{
    BassGenerationOptions options;
    // Stays empty until --seed is seen, which keeps a missing seed apart from a seed of 0.
    std::optional<juce::int64> seed;
    bool json = false;

    for (int i = 1; i < argc; ++i)
    {
        const juce::String argument (argv[i]);
        // An option that needs a value but stands last fails its test below and ends in usage(),
        // instead of reading past the arguments.
        const auto hasValue = i + 1 < argc;
        // Takes effect at once: options to its left are dropped, as runBatch reads its own from
        // each line, and those to its right are not looked at.
        if (argument == "--batch")
            return runBatch();
        if (argument == "--seed" && hasValue)
            seed = juce::String (argv[++i]).getLargeIntValue();
        else if (argument == "--experimental" && hasValue)
            options.experimentalAmount = juce::String (argv[++i]).getDoubleValue();
        else if (argument == "--voice" && hasValue)
            options.voiceModePreference = juce::String (argv[++i]).getIntValue();
        else if (argument == "--no-distortion")
            options.analogDistortionAllowed = false;
        else if (argument == "--no-effects")
            options.digitalEffectsAllowed = false;
        else if (argument == "--json")
            json = true;
        else
            return usage();
    }
    if (! seed.has_value())
        return usage();

    const auto program = generateBassProgram (options, *seed);
    if (json)
        std::cout << juce::JSON::toString (programToJson (program), true) << "\n";
    else
        std::cout << makeBassGenerationReportHead (program, 1, false);
    return 0;
}
