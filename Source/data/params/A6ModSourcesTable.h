#pragma once

#include "data/params/A6ModSources.h"

// The menus around a6NormalModSources, generated with it by
// tools/gen_mod_sources.py from tools/tables/mod-sources.txt. Read through
// A6ModSources.
namespace A6ModSourcesTable
{
extern const std::array<const char*, A6ModSources::categoryCount> categoryNames;

inline constexpr int maxArpeggiatorTypeCount = 10;
struct ArpeggiatorCategory
{
    int category;
    int typeCount;
    std::array<int, maxArpeggiatorTypeCount> types; // standard type ids, rising
};
inline constexpr int arpeggiatorCategoryCount = 6;
extern const std::array<ArpeggiatorCategory, arpeggiatorCategoryCount> arpeggiatorCategories;

struct RawOverride
{
    const char* name;
    int raw;
};
inline constexpr int arpeggiatorRawOverrideCount = 1;
extern const std::array<RawOverride, arpeggiatorRawOverrideCount> arpeggiatorRawOverrides;
} // namespace A6ModSourcesTable
