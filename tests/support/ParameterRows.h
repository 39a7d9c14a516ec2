#pragma once

#include "data/params/A6Parameters.h"

#include <gtest/gtest.h>

// Parameter-table rows by id for tests; a missing id fails the test that asks for it.
namespace ParameterRows
{
inline const A6ParameterInfo& row (const char* id)
{
    const auto* info = findA6ParameterById (id);
    EXPECT_NE (info, nullptr) << "no parameter row " << id;
    return info != nullptr ? *info : a6Parameters.front();
}
} // namespace ParameterRows
