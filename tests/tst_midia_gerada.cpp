// The ten media files the build writes beside the executable: the sounds are
// playable 16-bit PCM with sane length and level and no click at either end;
// the animations parse with the game's reader and have the frames the windows
// play.
#include "plataforma/leitor_avi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>

namespace {

QString caminho_midia(const QString &nome)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(nome);
}

uint32_t u32(const QByteArray &b, int pos)
{
    const auto *d = reinterpret_cast<const uint8_t *>(b.constData() + pos);
    return d[0] | (d[1] << 8) | (d[2] << 16) | (uint32_t(d[3]) << 24);
}

uint16_t u16(const QByteArray &b, int pos)
{
    const auto *d = reinterpret_cast<const uint8_t *>(b.constData() + pos);
    return uint16_t(d[0] | (d[1] << 8));
}

// Peak of |sample| over [inicio, fim), in dBFS (-inf for silence).
double pico_dbfs(const QByteArray &b, int taxa, double inicio, double fim)
{
    const int n = (b.size() - 44) / 2;
    const int i0 = std::clamp(int(inicio * taxa), 0, n), i1 = std::clamp(int(fim * taxa), 0, n);
    int pico = 0;
    for (int i = i0; i < i1; ++i)
        pico = std::max(pico, std::abs(int(int16_t(u16(b, 44 + 2 * i)))));
    return 20.0 * std::log10(pico / 32768.0);
}

uint32_t rgb(uint32_t pixel) { return pixel & 0xffffffu; }

} // namespace

class tst_midia_gerada : public QObject {
    Q_OBJECT

private slots:
    void wav_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<double>("duracao_maxima");
        const char *curtos[] = {"explosao.wav", "vira.wav", "acertou.wav", "tramboli.wav",
                                "alarme.wav", "gongo.wav"};
        for (const char *n : curtos)
            QTest::newRow(n) << QString::fromLatin1(n) << 1.5;
        QTest::newRow("palmas.wav") << QStringLiteral("palmas.wav") << 3.0;
    }

    void wav()
    {
        QFETCH(QString, nome);
        QFETCH(double, duracao_maxima);
        QFile f(caminho_midia(nome));
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
        const QByteArray b = f.readAll();

        // Canonical header: RIFF/WAVE, a 16-byte PCM fmt chunk, then data.
        QVERIFY(b.size() > 44);
        QCOMPARE(b.left(4), QByteArray("RIFF"));
        QCOMPARE(u32(b, 4), uint32_t(b.size() - 8));
        QCOMPARE(b.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(u32(b, 16), 16u);
        QCOMPARE(u16(b, 20), uint16_t(1));   // PCM
        QCOMPARE(u16(b, 22), uint16_t(1));   // mono
        const int taxa = int(u32(b, 24));
        QVERIFY2(taxa == 22050 || taxa == 44100, qPrintable(QString::number(taxa)));
        QCOMPARE(u32(b, 28), uint32_t(taxa * 2));
        QCOMPARE(u16(b, 32), uint16_t(2));
        QCOMPARE(u16(b, 34), uint16_t(16));
        QCOMPARE(b.mid(36, 4), QByteArray("data"));
        QCOMPARE(u32(b, 40), uint32_t(b.size() - 44));

        const double duracao = (b.size() - 44) / 2.0 / taxa;
        QVERIFY2(duracao >= 0.1 && duracao <= duracao_maxima, qPrintable(QString::number(duracao)));

        // Loud enough to hear, with headroom, never clipped.
        const double pico = pico_dbfs(b, taxa, 0, duracao);
        QVERIFY2(pico >= -3.0 && pico <= -1.0, qPrintable(QString::number(pico)));

        // Faded in and out: no step at either end that would click.
        const double inicio = pico_dbfs(b, taxa, 0, 0.001), fim = pico_dbfs(b, taxa, duracao - 0.005, duracao);
        QVERIFY2(inicio <= -20.0, qPrintable(QString::number(inicio)));
        QVERIFY2(fim <= -20.0, qPrintable(QString::number(fim)));
        QVERIFY(pico_dbfs(b, taxa, 0, 1.0 / taxa) <= -40.0);
        QVERIFY(pico_dbfs(b, taxa, duracao - 1.0 / taxa, duracao) <= -40.0);
    }

    void avi_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("quadros_minimos");
        QTest::addColumn<int>("largura");
        QTest::addColumn<int>("altura");
        QTest::addColumn<bool>("fundo_chave");  // else drawn on the About window's black
        QTest::newRow("ficha.avi") << QStringLiteral("ficha.avi") << 4 << 57 << 70 << true;
        QTest::newRow("quen417peq.avi") << QStringLiteral("quen417peq.avi") << 9 << 133 << 70 << false;
        QTest::newRow("tramboli.avi") << QStringLiteral("tramboli.avi") << 5 << 133 << 29 << false;
    }

    void avi()
    {
        QFETCH(QString, nome);
        QFETCH(int, quadros_minimos);
        QFETCH(int, largura);
        QFETCH(int, altura);
        QFETCH(bool, fundo_chave);

        FilmeAvi filme;
        try {
            filme = le_avi(caminho_midia(nome).toStdString());
        } catch (const std::exception &e) {
            QFAIL(e.what());
        }
        QCOMPARE(filme.largura, largura);
        QCOMPARE(filme.altura, altura);
        QVERIFY(int(filme.quadros.size()) >= quadros_minimos);
        QVERIFY(filme.microssegundos_por_quadro > 0);
        if (fundo_chave)  // the flip's four frames fit inside its 150 ms timer
            QVERIFY(4 * filme.microssegundos_por_quadro <= 150000);

        const uint32_t chave = 0x00ff00u;
        for (size_t q = 0; q < filme.quadros.size(); ++q) {
            const auto &px = filme.quadros[q];
            QCOMPARE(px.size(), size_t(largura) * size_t(altura));
            const QByteArray onde = nome.toLatin1() + " frame " + QByteArray::number(int(q) + 1);
            // The player keys out the top-left colour: green on the flip, and
            // black on the About window's animations, which sit on black.
            QVERIFY2(rgb(px[0]) == (fundo_chave ? chave : 0u), onde.constData());
            // Something is drawn in every frame: the middle column is not all
            // background (even the edge-on card shows its rim there).
            bool desenho = false;
            for (int y = 0; y < altura && !desenho; ++y)
                for (int x = largura / 2 - 2; x <= largura / 2 + 2; ++x)
                    desenho = desenho || rgb(px[size_t(y) * largura + x]) != rgb(px[0]);
            QVERIFY2(desenho, onde.constData());
            // It moves: no frame repeats the one before it.
            if (q > 0)
                QVERIFY2(px != filme.quadros[q - 1], onde.constData());
        }
    }
};

QTEST_MAIN(tst_midia_gerada)
#include "tst_midia_gerada.moc"
