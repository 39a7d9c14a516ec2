#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// Predicts the frequency at which an oscillator plays A4 from its three raw tuning values
// (semitone, cents, fine), through a measured model of the synth's pitch. The model is a
// binary resource ("A6A4EqualsModel.bin"); without a valid one every prediction is equal
// temperament from 440 Hz and says so through `usedModel`.

struct A6A4EqualsPrediction
{
    int a4CentiHz = 44000; // 44000 = 440.00 Hz
    int semitones = 0;
    int cents = 0;
    int fine = 0;
    int modelIndex = 32768; // 32768 when the model was not used
    int correction = 0;     // signed, in half index steps
    int source = 0;         // one of A6A4EqualsSource
    bool usedModel = false;
    bool clampedLow = false;
    bool clampedHigh = false;
};

// Which rule produced A6A4EqualsPrediction::a4CentiHz.
enum class A6A4EqualsSource : int
{
    equalTemperament = 0,
    modelOnly = 1,
    coarseCorrection = 2,
    signCorrection = 3,
    bandCorrection = 4,
    fullCorrection = 5,
    exactObservation = 6,
    manualCorrection = 7,
};

// A read-only view of a model resource. It points into the bytes it was built from and
// never copies them: those bytes must outlive the view (the embedded resource does).
class A6A4EqualsModel
{
public:
    struct ManualCorrection
    {
        int semitoneRaw;
        int centsRaw;
        int fineRaw;
        int a4CentiHz;
    };

    // Raw triples whose measured pitch no model rule reproduces.
    static const std::array<ManualCorrection, 6> manualCorrections;

    static constexpr const char* resourceName = "A6A4EqualsModel.bin";
    static constexpr std::size_t headerSize = 36;
    static constexpr std::size_t modelValueCount = 65536;

    // An invalid model: every prediction falls back to equal temperament.
    A6A4EqualsModel() = default;

    // Builds the view over a resource. Every section is checked against the size actually
    // given, so a short or hostile resource gives an invalid model, never a read past its end.
    static A6A4EqualsModel fromBytes (std::span<const std::uint8_t> bytes);

    bool isValid() const noexcept { return valid; }

    A6A4EqualsPrediction predict (int semitoneRaw, int centsRaw, int fineRaw) const;

private:
    struct Section
    {
        const std::uint8_t* data = nullptr;
        std::size_t count = 0;
    };

    Section modelValues, exactObservations, coarseCorrections, signCorrections, bandCorrections, fullCorrections;
    bool valid = false;
};

// Supplies the embedded model resource, or an empty span when there is none. The data layer
// cannot see the plug-in's binary resources, so the plug-in installs a provider at start-up.
using A6A4EqualsResourceProvider = std::span<const std::uint8_t> (*)();

// Install before the first prediction: the model is built once, on that first call, and kept.
void setA6A4EqualsResourceProvider (A6A4EqualsResourceProvider provider);

// Prediction through the model the provider supplied (built on first use, thread-safe),
// or equal temperament when there is none.
A6A4EqualsPrediction predictA6A4EqualsFromRaw (int semitoneRaw, int centsRaw, int fineRaw);
