#include "SdkHost.h"
#include "SdkHostReading.h"

#include <gtest/gtest.h>

// A host may set a parameter between two of its steps: a lane drawn by hand
// between a choice's values, or a host's own smoothing between two points.
// The plug-in takes the nearest step, and the edit controller answers with
// that step too, so what the host reads, the project it saves and the
// plug-in's own state hold one value, whether the transport stands (the
// controller hands the value to the plug-in) or rolls (the process call
// does).
TEST (SdkHostSteppedValues, TheControllerAnswersWithTheStepThePluginHolds)
{
    using namespace SdkHostReading;
    struct Case
    {
        const char* parameterId;
        const char* targetId;
        double hostSets;
        // The plug-in's step nearest to it.
        double held;
    };
    const Case cases[] = {
        { "a6_osc_nzext_source", "osc.nzext.source", 0.308, 1.0 / 3.0 },
        { "a6_env3_trigger_polarity", "env3.triggerpolarity", 0.282, 0.2 },
        // A row of raw values has a step at each whole raw value.
        { "a6_filter1_resonance", "filter1.resonance", 0.50006, 2048.0 / 4095.0 },
        // The voice level's 30 % of earlier builds, raw 1228.5: the upper one.
        { "a6_fx_voice_level", "__interface:3072", 0.3, 1229.0 / 4095.0 },
    };

    for (const auto rolling : { false, true })
    {
        SCOPED_TRACE (rolling ? "the transport rolls" : "the transport stands");
        SdkHost host (ORVANE_VST3_BUNDLE);
        ASSERT_EQ (host.getLoadError(), "");
        host.startProcessing();
        host.setTransport (rolling);
        host.processBlock();

        for (const auto& c : cases)
        {
            SCOPED_TRACE (c.parameterId);
            const auto id = vstIdOf (c.parameterId);
            const auto& row = *rowOf (id);
            host.setParameterFromHost (id, c.hostSets);
            host.processBlock();
            host.processBlock();

            EXPECT_NEAR (host.readParameter (id), c.held, 1.0e-6) << "the controller answers with another value";
            const auto heldRaw = namedRaw (row, c.held, 0.0);
            EXPECT_EQ (windowRawIn (host.getComponentState(), c.targetId), heldRaw) << "the saved state holds another";

            const auto project = host.saveProject();
            for (const auto& [savedId, value] : project.values)
            {
                if (savedId == id)
                {
                    EXPECT_NEAR (value, c.held, 1.0e-6) << "the project keeps another value";
                }
            }
        }
    }
}
