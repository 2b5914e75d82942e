// Texts drawn at build time, so the main window can show its first frame
// before the font database is read: reading it costs more than building the
// whole window. While they are switched on, a label whose font and text were
// drawn by the build shows that picture; when they are switched off, such
// labels measure and draw with the real fonts again.
#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QFont>
#include <QImage>
#include <QString>

namespace texto_pronto {

// The picture name of a pre-drawn text. The build names its files the same
// way (assets/CMakeLists.txt): the start of the SHA-1 of
// "family|pixel size|weight|italic|text".
inline QString nome(const QFont &fonte, const QString &texto)
{
    const QString chave = QStringLiteral("%1|%2|%3|%4|%5")
                              .arg(fonte.family())
                              .arg(fonte.pixelSize())
                              .arg(int(fonte.weight()))
                              .arg(fonte.italic() ? 1 : 0)
                              .arg(texto);
    const QByteArray h = QCryptographicHash::hash(chave.toUtf8(), QCryptographicHash::Sha1).toHex();
    return QStringLiteral("txt") + QString::fromLatin1(h.left(16));
}

// Labels may show pre-drawn texts from now on.
void liga();
// No more: labels showing one lay out and paint with the fonts again.
void desliga();
bool ligado();

// The pre-drawn text at this device pixel ratio, its coverage in the alpha
// channel (the label's own size times the ratio, ratio set; from the nearest
// ratio the build drew, 1 or 2, scaled smoothly); a null image when switched
// off or when the build drew no such text.
QImage procura(const QFont &fonte, const QString &texto, qreal dpr);

} // namespace texto_pronto
