#pragma once
// How far a Colors shape stands off the golden disc, by colour and not by its
// outline alone. The face marks its shape as the group id="figura"; in it the element
// id="forma" carries the shape's colour and an optional id="placa" the light plate the
// shape lies on. Measured at 1x, as mean CIE76 differences per pixel:
//   forma_fundo  the shape's colour against what lies outside its edge, past the
//                outline, in rings one pixel wide from 1.5 to 4 px: the weakest ring
//                (the plate, or the disc where the plate is narrower or missing);
//   placa_disco  the plate's colour against the disc 1.5 to 4 px outside the plate;
//   forma_disco  the shape's colour against the bare disc beneath it (the face drawn
//                without its figure), for comparison: the plate exists because some
//                colours cannot stand off the gold by themselves under every vision.
#include <QByteArray>
#include <QColor>
#include <array>
#include <optional>

struct FormaNoDisco {
    std::array<double, 4> forma_fundo{}, placa_disco{}, forma_disco{}; // per vision
    bool tem_placa = false;

    // The weaker of the two edges a player sees: shape to plate, plate to disc.
    double contra_disco(size_t visao) const
    {
        return tem_placa ? std::min(forma_fundo[visao], placa_disco[visao]) : forma_fundo[visao];
    }
};

// Empty when the SVG cannot be read or marks no shape.
std::optional<FormaNoDisco> mede_forma_no_disco(const QByteArray &svg, QColor mesa);
