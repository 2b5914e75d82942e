// The ten media files the build writes beside the executable: the sounds are
// playable 16-bit PCM with sane length, balanced loudness under a true-peak
// ceiling and no click at either end, the gong in a small speaker's range (read with the build's own loudness meter,
// itself checked against reference signals); the animations parse with the
// game's reader, have the frames the windows play, start the flip from the whole
// card back, borders and all, and keep the About window's letters inside; the
// animations' finer files beside them hold the same frames at 2x and 4x.
#include "plataforma/som/tocador_som.h"
#include "plataforma/imagens/leitor_avi.h"
#include "plataforma/desenho/quadros_finos.h"
#include "sonoridade.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <exception>
#include <limits>
#include <utility>
#include <vector>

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

// The level of a stretch of the file, by its mean square (a peak there swings with beats).
double rms_dbfs(const QByteArray &b, int taxa, double inicio, double fim)
{
    const int n = (b.size() - 44) / 2;
    const int i0 = std::clamp(int(inicio * taxa), 0, n), i1 = std::clamp(int(fim * taxa), 0, n);
    double soma = 0;
    for (int i = i0; i < i1; ++i) {
        const double v = int16_t(u16(b, 44 + 2 * i)) / 32768.0;
        soma += v * v;
    }
    return i1 > i0 ? 10.0 * std::log10(soma / (i1 - i0) + 1e-30) : -300.0;
}

uint32_t rgb(uint32_t pixel) { return pixel & 0xffffffu; }

// The samples of a canonical 16-bit mono file, in [-1, 1).
std::vector<double> amostras(const QByteArray &b)
{
    std::vector<double> a(size_t(std::max(0, (int(b.size()) - 44) / 2)));
    for (size_t i = 0; i < a.size(); ++i)
        a[i] = int16_t(u16(b, 44 + 2 * int(i))) / 32768.0;
    return a;
}

QByteArray le_midia(const QString &nome)
{
    QFile f(caminho_midia(nome));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

FilmeAvi le_filme(const QString &nome)
{
    try {
        return le_avi(caminho_midia(nome).toStdString());
    } catch (const std::exception &e) {
        qWarning("%s", e.what());
        return {};
    }
}

// A frame as the player shows it on a board of colour `fundo`: the key colour
// (the first frame's top-left pixel) lets the board through.
QImage no_tabuleiro(const FilmeAvi &f, size_t quadro, QRgb fundo)
{
    QImage img(f.largura, f.altura, QImage::Format_RGB32);
    const uint32_t chave = rgb(f.quadros[0][0]);
    for (int y = 0; y < f.altura; ++y)
        for (int x = 0; x < f.largura; ++x) {
            const uint32_t px = rgb(f.quadros[quadro][size_t(y) * size_t(f.largura) + size_t(x)]);
            img.setPixel(x, y, px == chave ? fundo : (px | 0xff000000u));
        }
    return img;
}

// First and last column holding anything but the key colour; (-1, -1) for none.
std::pair<int, int> colunas_desenhadas(const FilmeAvi &f, size_t quadro)
{
    const uint32_t chave = rgb(f.quadros[0][0]);
    int primeira = -1, ultima = -1;
    for (int x = 0; x < f.largura; ++x)
        for (int y = 0; y < f.altura; ++y)
            if (!(x == 0 && y == 0) && rgb(f.quadros[quadro][size_t(y) * size_t(f.largura) + size_t(x)]) != chave) {
                if (primeira < 0)
                    primeira = x;
                ultima = x;
                break;
            }
    return {primeira, ultima};
}

// `segundos` of a sine of `freq` Hz and peak `dbfs` at 44.1 kHz, from phase `fase`.
std::vector<double> seno(double segundos, double freq, double dbfs, double fase = 0)
{
    std::vector<double> a(size_t(segundos * 44100));
    const double amp = std::pow(10.0, dbfs / 20.0);
    for (size_t i = 0; i < a.size(); ++i)
        a[i] = amp * std::sin(2 * M_PI * freq * double(i) / 44100 + fase);
    return a;
}

std::vector<double> junta(std::vector<double> a, const std::vector<double> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The share of a sound's energy between `de` and `ate` Hz (its whole length, zero-padded,
// through a radix-2 FFT).
double parte_da_energia(const std::vector<double> &a, int taxa, double de, double ate)
{
    std::size_t n = 1;
    while (n < a.size())
        n <<= 1;
    std::vector<std::complex<double>> x(a.begin(), a.end());
    x.resize(n);
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(x[i], x[j]);
    }
    for (std::size_t m = 2; m <= n; m <<= 1) {
        const std::complex<double> w = std::polar(1.0, -2 * M_PI / double(m));
        for (std::size_t i = 0; i < n; i += m) {
            std::complex<double> r = 1;
            for (std::size_t k = 0; k < m / 2; ++k, r *= w) {
                const std::complex<double> u = x[i + k], v = x[i + k + m / 2] * r;
                x[i + k] = u + v;
                x[i + k + m / 2] = u - v;
            }
        }
    }
    double dentro = 0, total = 0;
    for (std::size_t k = 1; k < n / 2; ++k) {
        const double f = double(k) * taxa / double(n), e = std::norm(x[k]);
        total += e;
        if (f >= de && f < ate)
            dentro += e;
    }
    return total > 0 ? dentro / total : 0;
}

constexpr QRgb cor_tabuleiro = 0xffffffcc;  // the board panel, pale yellow

} // namespace

Q_DECLARE_METATYPE(std::vector<double>)

class tst_midia_gerada : public QObject {
    Q_OBJECT

private slots:
    // The build's meter against signals whose loudness is known: a sine of 1 kHz reads
    // 3.01 dB under its peak (mono), a quieter part 20 LU down falls under the
    // relative gate, a sound shorter than a block has no gated loudness but a
    // momentary one, and a sine at a quarter of the rate sampled 45 degrees off
    // its crests has its true peak 3 dB over its highest sample.
    void medidor_data()
    {
        QTest::addColumn<std::vector<double>>("sinal");
        QTest::addColumn<double>("integrada");
        QTest::addColumn<double>("momentanea");
        QTest::addColumn<double>("pico");
        const double nada = -std::numeric_limits<double>::infinity();
        QTest::newRow("1 kHz at -20 dBFS") << seno(10, 1000, -20) << -23.01 << -23.01 << -20.0;
        QTest::newRow("quiet part gated out")
            << junta(seno(10, 1000, -20), seno(10, 1000, -40)) << -23.01 << -23.01 << -20.0;
        QTest::newRow("silence gated out")
            << junta(seno(10, 1000, -20), std::vector<double>(441000, 0.0)) << -23.01 << -23.01 << -20.0;
        QTest::newRow("shorter than a block") << seno(0.1, 1000, -20) << nada << -29.03 << -20.0;
        // (No loudness reference for a tone this high: only its peak is checked.)
        QTest::newRow("peak between samples") << seno(10, 11025, -6.02, M_PI / 4) << qQNaN() << qQNaN() << -6.02;
    }

    void medidor()
    {
        QFETCH(std::vector<double>, sinal);
        QFETCH(double, integrada);
        QFETCH(double, momentanea);
        QFETCH(double, pico);
        const Sonoridade s = mede_sonoridade(sinal, 44100);
        const auto perto = [](double lido, double esperado) {
            return std::isinf(esperado) ? lido == esperado : std::abs(lido - esperado) <= 0.1;
        };
        if (!std::isnan(integrada))
            QVERIFY2(perto(s.integrada, integrada), qPrintable(QString::number(s.integrada)));
        if (!std::isnan(momentanea))
            QVERIFY2(perto(s.momentanea_max, momentanea), qPrintable(QString::number(s.momentanea_max)));
        QVERIFY2(perto(s.pico_real, pico), qPrintable(QString::number(s.pico_real)));
    }

    void wav_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<double>("duracao_maxima");
        QTest::addColumn<bool>("curto");       // read by its loudest 400 ms, not gated
        QTest::addColumn<double>("alvo_lufs");
        // The cues alike; the gong of every deal a little under them, the flip, heard a
        // hundred times a game, well under.
        const char *deixas[] = {"explosao.wav", "acertou.wav", "tramboli.wav", "alarme.wav"};
        for (const char *n : deixas)
            QTest::newRow(n) << QString::fromLatin1(n) << 1.5 << false << -18.0;
        QTest::newRow("palmas.wav") << QStringLiteral("palmas.wav") << 3.0 << false << -18.0;
        QTest::newRow("gongo.wav") << QStringLiteral("gongo.wav") << 2.1 << false << -21.0;
        QTest::newRow("vira.wav") << QStringLiteral("vira.wav") << 0.3 << true << -24.0;
    }

    void wav()
    {
        QFETCH(QString, nome);
        QFETCH(double, duracao_maxima);
        QFETCH(bool, curto);
        QFETCH(double, alvo_lufs);
        const QByteArray b = le_midia(nome);

        // Canonical header: RIFF/WAVE, a 16-byte PCM fmt chunk, then data.
        QVERIFY2(b.size() > 44, qPrintable(nome));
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

        // Balanced by loudness, within 2 LU of its level, with its true peak
        // at least 1 dB under full scale.
        const Sonoridade s = mede_sonoridade(amostras(b), taxa);
        const double lido = curto ? s.momentanea_max : s.integrada;
        QVERIFY2(std::abs(lido - alvo_lufs) <= 2.0, qPrintable(QString::number(lido)));
        QVERIFY2(s.pico_real <= -1.0, qPrintable(QString::number(s.pico_real)));

        // Faded in and out: no step at either end that would click.
        const double inicio = pico_dbfs(b, taxa, 0, 0.001), fim = pico_dbfs(b, taxa, duracao - 0.005, duracao);
        QVERIFY2(inicio <= -20.0, qPrintable(QString::number(inicio)));
        QVERIFY2(fim <= -20.0, qPrintable(QString::number(fim)));
        QVERIFY(pico_dbfs(b, taxa, 0, 1.0 / taxa) <= -40.0);
        QVERIFY(pico_dbfs(b, taxa, duracao - 1.0 / taxa, duracao) <= -40.0);
    }

    // The gong rings out: its own decay has taken it more than 55 dB under its strike before
    // the end, and nothing cuts it short there: its last 30 ms are no more than 6 dB under the
    // 30 ms before them (a fade over them would take 10 dB or more; the ring loses about 3).
    void gongo_esvai()
    {
        const QByteArray b = le_midia(QStringLiteral("gongo.wav"));
        QVERIFY(b.size() > 44);
        const int taxa = int(u32(b, 24));
        const double duracao = (b.size() - 44) / 2.0 / taxa;
        const double golpe = pico_dbfs(b, taxa, 0, 0.2);
        const double antes = rms_dbfs(b, taxa, duracao - 0.06, duracao - 0.03);
        const double fim = rms_dbfs(b, taxa, duracao - 0.03, duracao);
        QVERIFY2(antes <= golpe - 55.0, qPrintable(QStringLiteral("%1 %2").arg(golpe).arg(antes)));
        QVERIFY2(fim >= antes - 6.0, qPrintable(QStringLiteral("%1 %2").arg(antes).arg(fim)));
    }

    // The gong of every deal is short and plays on a laptop's speakers: nearly all of it
    // between 300 Hz and 4 kHz, with the crown of upper partials that makes it metal (more
    // than a tenth of it above 1.5 kHz) but its body below, and some 3 LU under the chime of
    // a pair found.
    void gongo_para_alto_falantes_pequenos()
    {
        const QByteArray b = le_midia(QStringLiteral("gongo.wav")), acertou = le_midia(QStringLiteral("acertou.wav"));
        QVERIFY(b.size() > 44 && acertou.size() > 44);
        const int taxa = int(u32(b, 24));
        const double duracao = (b.size() - 44) / 2.0 / taxa;
        QVERIFY2(duracao >= 1.8 && duracao <= 2.1, qPrintable(QString::number(duracao)));
        const double banda = parte_da_energia(amostras(b), taxa, 300, 4000);
        const double coroa = parte_da_energia(amostras(b), taxa, 1500, 4000);
        QVERIFY2(banda >= 0.9, qPrintable(QString::number(banda)));
        QVERIFY2(coroa >= 0.1 && coroa <= 0.4, qPrintable(QString::number(coroa)));
        const double abaixo = mede_sonoridade(amostras(acertou), int(u32(acertou, 24))).integrada
                              - mede_sonoridade(amostras(b), taxa).integrada;
        QVERIFY2(abaixo >= 2.0 && abaixo <= 4.0, qPrintable(QString::number(abaixo)));
    }

    void avi_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("quadros_minimos");
        QTest::addColumn<int>("largura");
        QTest::addColumn<int>("altura");
        QTest::addColumn<bool>("fundo_chave");  // else drawn on the About window's black
        QTest::addColumn<int>("meio");          // the column the drawing turns about
        // The card's middle is 32.5 px into the flip overlay, which starts 8 px into the card.
        QTest::newRow("ficha.avi") << QStringLiteral("ficha.avi") << 4 << 57 << 70 << true << 32;
        QTest::newRow("quen417peq.avi") << QStringLiteral("quen417peq.avi") << 9 << 133 << 70 << false << 66;
        QTest::newRow("tramboli.avi") << QStringLiteral("tramboli.avi") << 5 << 133 << 29 << false << 66;
    }

    void avi()
    {
        QFETCH(QString, nome);
        QFETCH(int, quadros_minimos);
        QFETCH(int, largura);
        QFETCH(int, altura);
        QFETCH(bool, fundo_chave);
        QFETCH(int, meio);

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
            // background (even the edge-on card shows its edge there).
            bool desenho = false;
            for (int y = 0; y < altura && !desenho; ++y)
                for (int x = meio - 2; x <= meio + 2; ++x)
                    desenho = desenho || rgb(px[size_t(y) * largura + x]) != rgb(px[0]);
            QVERIFY2(desenho, onde.constData());
            // It moves: no frame repeats the one before it.
            if (q > 0)
                QVERIFY2(px != filme.quadros[q - 1], onde.constData());
        }
    }

    void avi_fino_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("escala");
        for (const char *nome : {"ficha.avi", "quen417peq.avi", "tramboli.avi"})
            for (int escala : quadros_finos::escalas)
                QTest::addRow("%s at %dx", nome, escala) << QString::fromLatin1(nome) << escala;
    }

    // Each finer file is its film drawn finer: as many frames, exactly the scale's size,
    // the same rate and key colour, and each frame, averaged back down to the film's
    // pixels, the film's own frame within a little antialiasing (mean difference per
    // channel).
    void avi_fino()
    {
        QFETCH(QString, nome);
        QFETCH(int, escala);
        const FilmeAvi filme = le_filme(nome);
        const FilmeAvi fino = le_filme(quadros_finos::arquivo(nome, escala));
        QVERIFY(!filme.quadros.empty());
        QCOMPARE(fino.quadros.size(), filme.quadros.size());
        QCOMPARE(fino.largura, filme.largura * escala);
        QCOMPARE(fino.altura, filme.altura * escala);
        QCOMPARE(fino.microssegundos_por_quadro, filme.microssegundos_por_quadro);
        const uint32_t chave = rgb(filme.quadros[0][0]);
        QCOMPARE(rgb(fino.quadros[0][0]), chave);
        for (size_t q = 0; q < filme.quadros.size(); ++q) {
            // As the player shows them: the flip's key lets the board through, the About
            // window's films are opaque.
            const QRgb fundo = nome == "ficha.avi" ? cor_tabuleiro : chave;
            const QImage grande = no_tabuleiro(fino, q, fundo), pequeno = no_tabuleiro(filme, q, fundo);
            double soma = 0;
            for (int y = 0; y < filme.altura; ++y)
                for (int x = 0; x < filme.largura; ++x) {
                    int r = 0, g = 0, b = 0;
                    for (int dy = 0; dy < escala; ++dy)
                        for (int dx = 0; dx < escala; ++dx) {
                            const QRgb c = grande.pixel(x * escala + dx, y * escala + dy);
                            r += qRed(c), g += qGreen(c), b += qBlue(c);
                        }
                    const int n = escala * escala;
                    const QRgb c = pequeno.pixel(x, y);
                    soma += std::abs(r / n - qRed(c)) + std::abs(g / n - qGreen(c)) + std::abs(b / n - qBlue(c));
                }
            const double media = soma / (3.0 * filme.largura * filme.altura);
            // Measured: 1.6 at most; a frame drawn at the wrong size or place differs
            // by tens.
            QVERIFY2(media <= 4.0, qPrintable(QStringLiteral("frame %1: %2").arg(q + 1).arg(media)));
        }
    }

    // The flip starts from the whole card back: the overlay is narrower than the
    // card, so frame 1 shows the back already turning, its chequered borders on both
    // sides and its near edge at full height, over nearly the overlay's width. Then
    // the card narrows to its edge on the card's own middle line and widens again,
    // turning in place.
    void ficha_parte_do_verso()
    {
        const FilmeAvi f = le_filme(QStringLiteral("ficha.avi"));
        QVERIFY(f.quadros.size() >= 4 && f.largura == 57 && f.altura == 70);

        const QImage quadro = no_tabuleiro(f, 0, cor_tabuleiro);
        const auto [primeira, ultima] = colunas_desenhadas(f, 0);
        QVERIFY2(primeira >= 0 && primeira <= 6 && ultima >= 52,
                 qPrintable(QStringLiteral("%1..%2").arg(primeira).arg(ultima)));
        // The dashed border's orange (#F2B23A), within the outer columns of each side
        // (measured: 154 and 71 pixels; the flat back cut to the overlay had 40 and
        // 27, the top and bottom borders' ends).
        const auto borda_em = [&](int x0, int x1) {
            int n = 0;
            for (int x = x0; x <= x1; ++x)
                for (int y = 0; y < 70; ++y) {
                    const QRgb c = quadro.pixel(x, y);
                    n += std::abs(qRed(c) - 0xf2) + std::abs(qGreen(c) - 0xb2) + std::abs(qBlue(c) - 0x3a) <= 60;
                }
            return n;
        };
        const int esquerda = borda_em(primeira, primeira + 7), direita = borda_em(ultima - 5, ultima);
        QVERIFY2(esquerda >= 100 && direita >= 50, qPrintable(QStringLiteral("%1 %2").arg(esquerda).arg(direita)));
        // The near edge at full height: the card's left rim reaches the top and bottom rows.
        int alto = 70, baixo = -1;
        for (int y = 0; y < 70; ++y)
            for (int x = primeira; x <= primeira + 3; ++x)
                if (!(x == 0 && y == 0) && rgb(f.quadros[0][size_t(y) * 57 + size_t(x)]) != rgb(f.quadros[0][0])) {
                    alto = std::min(alto, y);
                    baixo = std::max(baixo, y);
                }
        QVERIFY2(alto <= 2 && baixo >= 67, qPrintable(QStringLiteral("%1..%2").arg(alto).arg(baixo)));

        int larguras[4];
        for (size_t q = 0; q < 4; ++q) {
            const auto [de, ate] = colunas_desenhadas(f, q);
            QVERIFY(de >= 0);
            larguras[q] = ate - de + 1;
            if (q == 2)  // edge-on, on the card's middle line
                QVERIFY2(std::abs((de + ate + 1) / 2.0 - 32.5) <= 1.0,
                         qPrintable(QStringLiteral("%1..%2").arg(de).arg(ate)));
        }
        QVERIFY2(larguras[0] > larguras[1] && larguras[1] > larguras[2] && larguras[2] <= 6
                     && larguras[3] > larguras[2] && larguras[3] < 57,
                 qPrintable(QStringLiteral("%1 %2 %3 %4").arg(larguras[0]).arg(larguras[1]).arg(larguras[2]).arg(larguras[3])));
    }

    // The About window's tumbling letters stay inside their frame (nothing on
    // its outer rows and columns, which would show a letter cut off), and
    // tramboli.wav, heard a cut's delay after the animation starts (it always
    // cuts explosao.wav short), knocks first on frame 2, where the first letters
    // land, and ends with the animation's five frames.
    void tramboli_dentro_do_quadro()
    {
        const FilmeAvi f = le_filme(QStringLiteral("tramboli.avi"));
        QVERIFY(f.quadros.size() >= 5);
        for (size_t q = 0; q < 5; ++q) {
            const auto fundo = [&](int x, int y) { return rgb(f.quadros[q][size_t(y) * size_t(f.largura) + size_t(x)]) == 0; };
            for (int x = 0; x < f.largura; ++x)
                QVERIFY2(fundo(x, 0) && fundo(x, f.altura - 1), qPrintable(QStringLiteral("frame %1 column %2").arg(q + 1).arg(x)));
            for (int y = 0; y < f.altura; ++y)
                QVERIFY2(fundo(0, y) && fundo(f.largura - 1, y), qPrintable(QStringLiteral("frame %1 row %2").arg(q + 1).arg(y)));
        }
        const QByteArray b = le_midia(QStringLiteral("tramboli.wav"));
        QVERIFY(b.size() > 44);
        const int taxa = int(u32(b, 24));
        const double atraso = ms_atraso_corte / 1000.0;
        const double som = (b.size() - 44) / 2.0 / taxa + atraso, animacao = 5 * f.microssegundos_por_quadro / 1e6;
        QVERIFY2(som >= animacao && som <= animacao + 0.1, qPrintable(QStringLiteral("%1 %2").arg(som).arg(animacao)));
        const std::vector<double> a = amostras(b);
        const auto batida = std::find_if(a.begin(), a.end(), [](double v) { return std::abs(v) >= 0.03; });
        QVERIFY(batida != a.end());
        const double ouvida = double(batida - a.begin()) / taxa + atraso, quadro_2 = f.microssegundos_por_quadro / 1e6;
        QVERIFY2(std::abs(ouvida - quadro_2) <= 0.012, qPrintable(QStringLiteral("%1 %2").arg(ouvida).arg(quadro_2)));
    }
};

QTEST_MAIN(tst_midia_gerada)
#include "tst_midia_gerada.moc"
