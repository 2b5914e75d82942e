#pragma once
// A file's bytes read and written whole, for the score-file tests.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

// Everything the file holds, or "(unreadable)".
inline QByteArray le(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

inline void escreve(const QString &caminho, const QByteArray &bytes)
{
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}
