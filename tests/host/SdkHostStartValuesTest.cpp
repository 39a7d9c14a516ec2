#include "SdkHost.h"

#include <gtest/gtest.h>

// A host that is not built on JUCE may read the edit controller of a new
// instance before it hands it any state, and keep what it reads in its
// project. What it reads must be what the window starts with: the values the
// component's own state gives the controller.
TEST (SdkHostStartValues, ANewControllerReadsWhatTheComponentsOwnStateGivesIt)
{
    SdkHost host (ORVANE_VST3_BUNDLE);
    ASSERT_EQ (host.getLoadError(), "");
    const auto parameters = host.getParameters();
    const auto first = host.readEveryParameter();
    ASSERT_EQ (first.size(), parameters.size());
    ASSERT_GT (parameters.size(), 495u);

    host.giveControllerComponentState (host.getComponentState());
    const auto synchronised = host.readEveryParameter();
    ASSERT_EQ (synchronised.size(), parameters.size());

    juce::StringArray differing, defaultsElsewhere;
    for (size_t i = 0; i < parameters.size(); ++i)
    {
        const auto& p = parameters[i];
        if (std::abs (first[i] - synchronised[i]) > 1.0e-6)
            differing.add (p.title + ": " + juce::String (first[i]) + " before, " + juce::String (synchronised[i]) + " after");
        // A host that resets a parameter to its default puts it where the
        // window starts; a default is also always a value the parameter has.
        if (std::abs (p.defaultValue - synchronised[i]) > 1.0e-6 || p.defaultValue < 0.0 || p.defaultValue > 1.0)
            defaultsElsewhere.add (p.title + ": default " + juce::String (p.defaultValue));
    }
    EXPECT_EQ (differing.size(), 0) << differing.joinIntoString ("\n");
    EXPECT_EQ (defaultsElsewhere.size(), 0) << defaultsElsewhere.joinIntoString ("\n");
}
