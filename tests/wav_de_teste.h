#pragma once
// WAV files as the tests need them: a format chunk, optional chunks before the samples,
// the samples, optional bytes after.
#include <QByteArray>
#include <QFile>
#include <QString>

inline void poe32(QByteArray &b, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xff));
}

inline void poe16(QByteArray &b, quint16 v)
{
    b.append(char(v & 0xff));
    b.append(char(v >> 8));
}

inline QByteArray pedaco_wav(const char *marca, const QByteArray &corpo)
{
    QByteArray b(marca, 4);
    poe32(b, quint32(corpo.size()));
    b += corpo;
    if (corpo.size() % 2)
        b.append('\0');
    return b;
}

inline QByteArray formato_wav(int canais, int taxa, int bits, int etiqueta = 1)
{
    QByteArray f;
    poe16(f, quint16(etiqueta));
    poe16(f, quint16(canais));
    poe32(f, quint32(taxa));
    poe32(f, quint32(taxa * canais * bits / 8));
    poe16(f, quint16(canais * bits / 8));
    poe16(f, quint16(bits));
    return f;
}

inline QByteArray wav(int canais, int taxa, int bits, const QByteArray &amostras,
                      const QByteArray &antes = {}, const QByteArray &depois = {})
{
    const QByteArray corpo = pedaco_wav("fmt ", formato_wav(canais, taxa, bits)) + antes
                             + pedaco_wav("data", amostras);
    QByteArray b("RIFF");
    poe32(b, quint32(4 + corpo.size()));
    return b + "WAVE" + corpo + depois;
}

// `quadros` frames of 8-bit mono at 8000 Hz, each byte its frame number (mod 256).
inline QByteArray wav_curto(int quadros)
{
    QByteArray a;
    for (int i = 0; i < quadros; ++i)
        a.append(char(i & 0xff));
    return wav(1, 8000, 8, a);
}

inline bool grava_arquivo(const QString &caminho, const QByteArray &conteudo)
{
    QFile f(caminho);
    return f.open(QIODevice::WriteOnly) && f.write(conteudo) == conteudo.size();
}

// A fingerprint of sample bytes (64-bit FNV-1a), continued over several pieces.
inline constexpr quint64 impressao_inicial = 0xcbf29ce484222325ULL;
inline quint64 impressao(const unsigned char *p, std::size_t n, quint64 h = impressao_inicial)
{
    for (std::size_t i = 0; i < n; ++i)
        h = (h ^ p[i]) * 0x100000001b3ULL;
    return h;
}
