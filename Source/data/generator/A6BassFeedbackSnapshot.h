#pragma once

#include <juce_core/juce_core.h>

// What the window keeps of the last completed bass generation, so that the
// user's rating can be saved with it. Fields carry the names of the keys the
// feedback document writes them under (`valid` and `categoryIndex` are not
// written). Kept in memory only.
struct BassGenerationFeedbackSnapshot
{
    bool valid = false;
    int categoryIndex = 0; // 0 bass; picks the feedback folder
    juce::String category { "bass" };
    juce::String categoryLabel { "BASS" };
    juce::String generationId;
    juce::String generatedAt;
    juce::String seed;
    juce::String recipeId;
    juce::String recipeDescription;
    juce::String appProgramName;
    juce::String appBank;
    int appBankNumber = 0;
    int appProgram = 0;
    int channel = 1;
    int unisonVoices = 0;
    juce::String voiceModePreference;
    juce::String voiceModeUsed;
    double experimentalAmount = 0.0;
    bool experimentalEdgeAuditionMode = false;
    int parameterEditCount = 0;
    int interfaceEditCount = 0;
    int sendableNrpnCount = 0;
    int skippedCount = 0;
    double preFilterTotal = 0.0;
    double postFilterTotal = 0.0;
    bool analogDistortionAvailable = false;
    bool analogDistortionUsed = false;
    juce::String analogDistortionType;
    bool digitalEffectsAvailable = false;
    bool digitalEffectsUsed = false;
    juce::String digitalEffectName;
    juce::Array<juce::var> guardrailNotes;
    juce::Array<juce::var> generatedParameterEdits;
    juce::Array<juce::var> generatedInterfaceEdits;
};
