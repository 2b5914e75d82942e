#pragma once
// A font by the name the windows use ("MS Sans Serif", "Arial", "Arial Black": mapped to
// installed faces by Aplicacao::prepara_fontes) at a size in pixels, as the layouts give it.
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
