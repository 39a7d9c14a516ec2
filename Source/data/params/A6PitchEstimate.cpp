/*
 * Builds a pitch estimate from either a model prediction or the equal-temperament calculation,
 * then formats it as a short label or a multi-line tooltip. Both sources fill the same fields, so
 * the formatters need not know which one was used.
 */
#include "data/params/A6PitchEstimate.h"

#include "data/params/A6EqualTemperamentA4.h"

#include <cmath>

A6PitchEstimate makeA6PitchEstimate (double semitone, double cents, double fine, const A6A4EqualsPrediction& prediction)
{
    A6PitchEstimate estimate;
    estimate.semitone = semitone;
    estimate.cents = cents;
    estimate.fine = fine;
    // The display values are stored for the tooltip in both cases, but a model prediction alone
    // decides the pitch here.
    if (prediction.usedModel)
    {
        // The prediction counts hundredths of a hertz: 44000 is 440 Hz and 0 semitones, 88000 is
        // 880 Hz and 12.
        const auto hz = prediction.a4CentiHz / 100.0;
        estimate.effectiveSemitones = 12.0 * std::log2 (hz / 440.0);
        // The prediction carries a single frequency, so the unclamped and the estimated figures
        // are equal on this path.
        estimate.unclampedHz = hz;
        estimate.estimatedHz = hz;
        estimate.clampedLow = prediction.clampedLow;
        estimate.clampedHigh = prediction.clampedHigh;
        return estimate;
    }
    const auto tempered = a6EqualTemperamentA4 (semitone, cents, fine);
    estimate.effectiveSemitones = tempered.effectiveSemitones;
    estimate.unclampedHz = tempered.unclampedHz;
    estimate.estimatedHz = tempered.hz;
    estimate.clampedLow = tempered.clampedLow;
    estimate.clampedHigh = tempered.clampedHigh;
    return estimate;
}

juce::String formatPitchEstimate (const juce::String& label, const A6PitchEstimate& estimate)
{
    auto text = label + " estimated A4: " + juce::String (estimate.estimatedHz, 2) + " Hz";
    // The high flag is tested first and wins if both are set; the tooltip keeps the same order.
    if (estimate.clampedHigh)
        text << "  MAX";
    else if (estimate.clampedLow)
        text << "  MIN";
    return text;
}

juce::String formatPitchEstimateTooltip (const juce::String& label, const A6PitchEstimate& estimate)
{
    juce::String text;
    text << label << "\nEstimated A4: " << juce::String (estimate.estimatedHz, 2) << " Hz"
         << "\nEffective semitones: " << juce::String (estimate.effectiveSemitones, 3) << " st"
         << "\nUnclamped Hz: " << juce::String (estimate.unclampedHz, 2) << " Hz"
         << "\nSemitone: " << juce::String (estimate.semitone, 2) << "\nCents: " << juce::String (estimate.cents, 2)
         << "\nFine: " << juce::String (estimate.fine, 2);
    if (estimate.clampedHigh)
        text << "\nStatus: clamped high";
    else if (estimate.clampedLow)
        text << "\nStatus: clamped low";
    return text;
}
