#pragma once

#include <array>

// The literal rows of the two mapping checklists (generated; see
// tools/gen_capture_checklists.py).
namespace A6CaptureChecklists
{
struct ChecklistRow
{
    const char* id;
    const char* group;
    const char* target;
    const char* instruction;
    int nrpn;
};

// A filter modulation route, captured switched on and then off.
struct ChecklistRoute
{
    const char* id;
    const char* group;
    const char* target;
    int nrpn;
};

extern const std::array<ChecklistRow, 7> effectVoiceMixRows;
extern const std::array<ChecklistRow, 10> effectAnalogDistortionRows;
extern const std::array<ChecklistRow, 10> effectDigitalConfigRows;
extern const std::array<ChecklistRow, 20> effectModulationRows;
extern const std::array<ChecklistRow, 4> filterPostFilterMixRows;
extern const std::array<ChecklistRoute, 12> filterRoutes;
} // namespace A6CaptureChecklists
