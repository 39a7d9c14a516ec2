/*
 * Turns one stored effect byte into a grid cell in steps: find the mapping by effect and stored
 * position, copy its place and label, pick the curve family, read the byte back through that
 * curve, then lay the measured exceptions over the result. Later steps override earlier ones, so
 * their order decides the raw value.
 */
#include "data/effects/A6DigitalEffectStoredBytes.h"

#include "data/effects/A6DigitalEffects.h"
#include "data/effects/A6EffectValueCurves.h"

namespace A6DigitalEffectStoredBytes
{
namespace
{
constexpr int largePlate = 6;
constexpr int roomAndHall = 8;
constexpr int roomAndHallDecayNrpn = 3621;
} // namespace

Result decode (int effectIndex, int storedIndex, int storedByte)
{
    Result result;
    if (effectIndex < 0 || effectIndex >= A6DigitalEffects::numEffects || storedIndex < 0)
        return result;
    const auto* mapping = A6DigitalEffects::getDigitalEffectProgramStoredParameterMapping (effectIndex, storedIndex);
    if (mapping == nullptr || mapping->rowIndex < 0 || mapping->column < 0 || mapping->rowIndex > 5
        || mapping->column > 5)
        return result;

    auto& cell = result.cell;
    cell.row = mapping->rowIndex;
    cell.column = mapping->column;
    cell.nrpn = mapping->nrpn;
    cell.label = mapping->label;
    cell.family = a6DigitalEffectsCurveFamilyForParameter (effectIndex, cell.label, cell.nrpn);

    const auto isDecay = cell.label.equalsIgnoreCase ("DECAY");
    auto raw = A6DigitalEffectsProgramDecoder::visibleStateByteToNrpnRaw (cell.family.toStdString(), storedByte);
    // Set before the check below, so this byte decodes even when the curve gives no value for it.
    if (cell.family == "large-plate-decay" && storedByte == 50)
        raw = 2760;
    if (! raw.has_value())
    {
        // The cell already has its place, label and family here, but raw is still 0; only the
        // outcome tells the caller there is no value.
        result.outcome = Outcome::unsupported;
        return result;
    }

    if (effectIndex == roomAndHall && cell.nrpn == roomAndHallDecayNrpn && isDecay && storedByte == 61)
        raw = 2520;
    // Looked up last, so a known override wins over the curve and over both fixed values above.
    if (const auto measured =
            a6DigitalEffectsKnownProgramRawOverride (effectIndex, cell.label, cell.nrpn, storedByte))
        raw = measured;
    cell.raw = *raw;

    // Only the shown text changes here; the raw value stays as decided above.
    if (effectIndex == largePlate && isDecay && storedByte == 50)
        cell.valueTextOverride = juce::String (1.467, 3) + "s";
    else if (effectIndex == roomAndHall && cell.nrpn == roomAndHallDecayNrpn && isDecay && storedByte == 61)
        cell.valueTextOverride = juce::String (4.856, 3) + "s";

    result.outcome = Outcome::applied;
    return result;
}
} // namespace A6DigitalEffectStoredBytes
