/*
 * Turns the filter 2 input choice into its row label and its raw value. Both switches leave off to
 * the return after them, so a new choice needs a case in each.
 */
#include "data/generator/A6BassDesign.h"

namespace A6BassGenerator
{
juce::String getFilter2InputLabel (Filter2Input input)
{
    switch (input)
    {
        case Filter2Input::mix: return "FILTER 2 INPUT MIX";
        case Filter2Input::notch: return "FILTER 2 INPUT NOTCH";
        case Filter2Input::off: break;
    }
    return "FILTER 2 INPUT OFF";
}

int getFilter2InputRawValue (Filter2Input input)
{
    switch (input)
    {
        case Filter2Input::mix: return 1025;
        case Filter2Input::notch: return 2051;
        case Filter2Input::off: break;
    }
    return 0;
}
} // namespace A6BassGenerator
