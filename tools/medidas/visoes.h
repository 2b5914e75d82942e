#pragma once
// Normal vision and the three dichromacies, as the colour measures simulate them.
#include "cor_lab.h"

#include <QRgb>
#include <algorithm>
#include <array>

namespace visoes {

using Mat3 = std::array<std::array<double, 3>, 3>;
using Rgb = std::array<double, 3>;

struct Visao {
    const char *nome;
    Mat3 m; // applied to linear RGB
};

// Machado, Oliveira and Fernandes (2009), dichromacy at severity 1.0.
inline const std::array<Visao, 4> todas{{
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia", {{{0.152286, 1.052583, -0.204868},
                     {0.114503, 0.786281, 0.099216},
                     {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia", {{{0.367322, 0.860646, -0.227968},
                       {0.280085, 0.672501, 0.047413},
                       {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia", {{{1.255528, -0.076749, -0.178779},
                     {-0.078411, 0.930809, 0.147602},
                     {0.004733, 0.691367, 0.303900}}}},
}};

// Linear RGB as seen through `m`, kept inside the display's gamut.
inline Rgb simula(const Mat3 &m, const Rgb &c)
{
    Rgb s{};
    for (size_t i = 0; i < 3; ++i)
        s[i] = std::clamp(m[i][0] * c[0] + m[i][1] * c[1] + m[i][2] * c[2], 0.0, 1.0);
    return s;
}

inline Rgb linear(QRgb px)
{
    return {cor_lab::linear(qRed(px) / 255.0), cor_lab::linear(qGreen(px) / 255.0),
            cor_lab::linear(qBlue(px) / 255.0)};
}

// An opaque pixel in Lab as vision `v` sees it.
inline cor_lab::Lab lab(QRgb px, size_t v)
{
    const Rgb s = simula(todas[v].m, linear(px));
    return cor_lab::de_linear(s[0], s[1], s[2]);
}

} // namespace visoes
