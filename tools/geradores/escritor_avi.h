#pragma once
// Writes frames as an uncompressed AVI: 24-bit DIB frames, bottom-up rows
// padded to four bytes, one video stream, with an idx1 index. This is the
// plain layout every AVI reader accepts.
#include <QImage>
#include <QList>
#include <QString>

// Throws std::runtime_error when the file cannot be written or the frames
// are empty or of different sizes.
void escreve_avi(const QString &caminho, const QList<QImage> &quadros,
                 int microssegundos_por_quadro);
