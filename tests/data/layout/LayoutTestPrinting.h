#pragma once

#include "data/layout/LayoutRect.h"

#include <ostream>

// Lets failing layout expectations print the rectangles they compared.
inline std::ostream& operator<< (std::ostream& os, const LayoutRect& r)
{
    return os << "(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
}
