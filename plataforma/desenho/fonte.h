#pragma once
// A font by the name the windows use ("MS Sans Serif", "Arial", "Arial Black": mapped to
// installed faces by prepara_substituicoes) at a size in pixels, as the layouts give it.
#include <QFont>
#include <QString>

inline QFont fonte(const QString &familia, int pixels, bool negrito = false, bool italico = false)
{
    QFont f(familia);
    f.setPixelSize(pixels);
    f.setBold(negrito);
    f.setItalic(italico);
    return f;
}

// The windows' own face.
inline QFont fonte_janela(int pixels, bool negrito = false)
{
    return fonte(QStringLiteral("MS Sans Serif"), pixels, negrito);
}

// Maps the names the windows use to installed faces (the game and the build's
// pre-drawn texts must agree on them).
inline void prepara_substituicoes()
{
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Arial Black"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
}
