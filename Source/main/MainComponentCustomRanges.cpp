#include "main/MainComponent.h"

// CLEAR KNOBS: one button over every custom knob range of the window, the
// continuous parameter controls' and every custom-range slider's of the
// panels and pages. The morph knob keeps its own range apart: it is never
// counted, never cleared and never wired.

namespace
{
bool hasCustomRange (const ParameterControl& control)
{
    return control.info.kind == static_cast<int> (A6ParameterKind::continuous) && control.hasCustomDisplayRange();
}

// A range kept for another tab or effect row counts as well.
bool hasCustomRange (const A6CustomRangeSlider& slider)
{
    return slider.hasCustomState() || ! slider.savedContextStates.empty();
}

// Depth first, each child before its own children; stops at the first
// slider for which `visit` answers true.
template <typename Visit>
bool visitCustomRangeSliders (juce::Component& root, const juce::Component* skipped, Visit&& visit)
{
    for (auto* child : root.getChildren())
    {
        if (auto* slider = dynamic_cast<A6CustomRangeSlider*> (child); slider != nullptr && slider != skipped)
            if (visit (*slider))
                return true;
        if (visitCustomRangeSliders (*child, skipped, visit))
            return true;
    }
    return false;
}
} // namespace

void MainComponent::configureClearKnobsButton()
{
    clearKnobsButton.setButtonText ("CLEAR KNOBS");
    clearKnobsButton.setEnabled (false);
    clearKnobsButton.onClick = [this] { showClearCustomKnobRangesPrompt(); };
}

bool MainComponent::hasAnyCustomKnobRangesExceptMorph()
{
    for (const auto& control : parameterControls)
        if (hasCustomRange (*control))
            return true;
    return visitCustomRangeSliders (*this, &morphKnob,
                                    [] (const A6CustomRangeSlider& slider) { return hasCustomRange (slider); });
}

std::function<void()> MainComponent::makeClearKnobsButtonRefresh()
{
    return [safeThis = juce::Component::SafePointer<MainComponent> (this)]
    {
        if (auto* window = safeThis.getComponent())
            window->refreshClearKnobsButton();
    };
}

void MainComponent::refreshClearKnobsButton()
{
    const auto enabled = hasAnyCustomKnobRangesExceptMorph();
    if (clearKnobsButton.isEnabled() != enabled)
        clearKnobsButton.setEnabled (enabled);
}

void MainComponent::configureCustomRangeChangeCallbacks()
{
    for (auto& control : parameterControls)
        control->onCustomRangeChanged = makeClearKnobsButtonRefresh();
    visitCustomRangeSliders (*this, &morphKnob,
                             [this] (A6CustomRangeSlider& slider)
                             {
                                 slider.onCustomRangeChanged = makeClearKnobsButtonRefresh();
                                 return false;
                             });
    refreshClearKnobsButton();
}

void MainComponent::showClearCustomKnobRangesPrompt()
{
    showA6Alert ("CLEAR KNOBS", "CLEAR ALL CUSTOM KNOB RANGES?", { { "CONFIRM", 1 }, { "CANCEL", 0 } },
                 [safeThis = juce::Component::SafePointer<MainComponent> (this)] (int result)
                 {
                     if (auto* window = safeThis.getComponent(); window != nullptr && result == 1)
                         window->clearAllCustomKnobRangesExceptMorph();
                 },
                 true);
}

// Nothing is sent or reported: a control's value is re-clamped into its
// restored range silently, a slider keeps its value.
void MainComponent::clearAllCustomKnobRangesExceptMorph()
{
    for (auto& control : parameterControls)
    {
        if (control->info.kind != static_cast<int> (A6ParameterKind::continuous))
            continue;
        const auto hadCustomRange = hasCustomRange (*control);
        control->customDisplayMin.reset();
        control->customDisplayMax.reset();
        control->customKnobCurve = A6KnobResponseCurve::linear;
        control->applyResolvedDisplayRange (false);
        if (hadCustomRange && control->onCustomRangeChanged)
            control->onCustomRangeChanged();
    }
    visitCustomRangeSliders (*this, &morphKnob,
                             [] (A6CustomRangeSlider& slider)
                             {
                                 slider.clearAllCustomRanges();
                                 return false;
                             });
    refreshClearKnobsButton();
    repaint();
}
