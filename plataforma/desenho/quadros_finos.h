#pragma once
// The animations are also written at 2x and 4x their size, beside the 1x files the game
// checks for, so screens past ratio 1 get frames drawn for their pixels instead of frames
// scaled up: "ficha.avi" has "ficha@2x.avi" and "ficha@4x.avi" beside it. Same frames,
// same rate; the 1x file stays the one that counts.
#include <QString>

namespace quadros_finos {

inline constexpr int escalas[] = {2, 4};

// The file of `caminho`'s frames at `escala` times their size.
inline QString arquivo(const QString &caminho, int escala)
{
    const qsizetype ponto = caminho.lastIndexOf(QLatin1Char('.'));
    const qsizetype barra = caminho.lastIndexOf(QLatin1Char('/'));
    const QString sufixo = QStringLiteral("@%1x").arg(escala);
    if (ponto <= barra + 1)  // no extension (or a hidden file's leading dot)
        return caminho + sufixo;
    return caminho.left(ponto) + sufixo + caminho.mid(ponto);
}

} // namespace quadros_finos
