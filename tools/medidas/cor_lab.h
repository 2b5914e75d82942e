#pragma once
// sRGB and CIE Lab (D65) for the tools that measure how far apart two pictures look.
#include <algorithm>
#include <array>
#include <cmath>

namespace cor_lab {

using Lab = std::array<double, 3>;  // L, a, b

// An sRGB channel (0 to 1) as linear light.
inline double linear(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Linear light back to an 8-bit sRGB channel, kept in range.
inline int srgb8(double l)
{
    l = std::clamp(l, 0.0, 1.0);
    const double c = l <= 0.0031308 ? 12.92 * l : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
    return int(std::lround(c * 255));
}

// Linear RGB (sRGB primaries) in Lab, D65 white.
inline Lab de_linear(double r, double g, double b)
{
    const double x = 0.4124564 * r + 0.3575761 * g + 0.1804375 * b;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = 0.0193339 * r + 0.1191920 * g + 0.9503041 * b;
    const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    const double fx = f(x / 0.95047), fy = f(y), fz = f(z / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

// CIE76 difference.
inline double diferenca(const Lab &p, const Lab &q)
{
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

} // namespace cor_lab
