#pragma once

#include <cmath>

namespace kd::Twips {

// Geometry given in twips: 15 twips are one pixel at 96 dpi.
inline constexpr int perPixel = 15;

inline int toPixels(int twips)
{
    return int(std::lround(double(twips) / perPixel));
}

inline constexpr int fromPixels(int pixels)
{
    return pixels * perPixel;
}

} // namespace kd::Twips
