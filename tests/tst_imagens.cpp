// Every picture the windows ask for exists, has the size its control expects
// and renders to something; the cache hands back the very same pixmaps.
#include "plataforma/desenho/desenho_svg.h"
#include "plataforma/imagens/imagens.h"
#include "depois_dos_timers.h"
#include "regras/temas/catalogo.h"
#include "plataforma/imagens/paginas.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QResource>
#include <QSvgRenderer>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace {

// Whether the page holding `p` is mapped into this process now (/proc/self/pagemap's
// "present" bit), as opposed to merely cached by the system.
bool pagina_presente(const void *p)
{
    const long tamanho = sysconf(_SC_PAGESIZE);
    const int fd = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    std::uint64_t entrada = 0;
    const off_t onde = off_t(reinterpret_cast<std::uintptr_t>(p) / std::uintptr_t(tamanho) * 8);
    const bool lido = fd >= 0 && pread(fd, &entrada, sizeof entrada, onde) == ssize_t(sizeof entrada);
    if (fd >= 0)
        close(fd);
    return lido && (entrada >> 63);
}

quint64 soma(const uchar *d, qint64 n)
{
    quint64 s = 0;
    for (qint64 i = 0; i < n; ++i)
        s = s * 131 + d[i];
    return s;
}

} // namespace

class tst_imagens : public QObject {
    Q_OBJECT

private:
    // Rows of the size table: name, size, the colour the picture's corners
    // must have (invalid: not checked) and how many top rows the main window
    // cuts off (those must hold nothing but the window grey).
    static void tabela_de_figuras()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QSize>("tamanho");
        QTest::addColumn<QColor>("fundo");
        QTest::addColumn<int>("cortadas");
        // Theme faces of every theme in the table: the hidden theme's f02..f27 share the
        // card size 81 x 70; the others are 80 x 70.
        for (const Tema &tema : temas_fixos)
            for (int k = 0; k < faces_por_tema; ++k) {
                const int i = tema.primeira_face + k;
                const QString n = QStringLiteral("f%1").arg(i, 2, 10, QLatin1Char('0'));
                const QSize t = (tema.oculto && k >= 1) ? QSize(81, 70) : QSize(80, 70);
                QTest::newRow(qPrintable(n)) << n << t << QColor() << 0;
            }
        const QColor cinza(153, 153, 153); // the main window's colour
        const struct { const char *nome; int l, a; QColor fundo; int cortadas; } nomeadas[] = {
            {"btnnovo", 105, 83, cinza, 5},    {"btnarcade", 113, 88, cinza, 17},
            {"btnversus", 113, 88, cinza, 16}, {"btntema", 105, 90, cinza, 16},
            {"btntop10", 103, 97, cinza, 19},  {"btnhelp", 70, 102, cinza, 21},
            {"btnsair", 106, 102, cinza, 20},  {"logo", 206, 80, cinza, 0},
            {"lblpares", 122, 26, cinza, 0},   {"lbltempo", 70, 31, cinza, 0},
            {"jog1", 107, 31, cinza, 0},       {"jog2", 105, 33, cinza, 0},
            {"vez1", 107, 31, cinza, 0},       {"vez2", 105, 33, cinza, 0},
            {"verso", 81, 70, QColor(), 0},    {"icone", 256, 256, QColor(), 0},
            {"top10fundo", 600, 334, QColor(192, 192, 192), 0},
            {"sobre", 516, 272, QColor(Qt::black), 0},
        };
        for (const auto &f : nomeadas)
            QTest::newRow(f.nome) << QString::fromLatin1(f.nome) << QSize(f.l, f.a)
                                  << f.fundo << f.cortadas;
    }

    // True when some pixel of the central half differs from the corner pixel.
    static bool tem_desenho_no_meio(const QImage &img)
    {
        const QRgb fundo = img.pixel(0, 0);
        const int w = img.width(), h = img.height();
        for (int y = h / 4; y < 3 * h / 4; ++y)
            for (int x = w / 4; x < 3 * w / 4; ++x)
                if (img.pixel(x, y) != fundo)
                    return true;
        return false;
    }

private slots:
    void existe_e_renderiza_no_tamanho_data() { tabela_de_figuras(); }
    void existe_e_renderiza_no_tamanho()
    {
        QFETCH(QString, nome);
        QFETCH(QSize, tamanho);
        QFETCH(QColor, fundo);
        QFETCH(int, cortadas);
        QVERIFY2(imagens::existe(nome), qPrintable(nome));
        QCOMPARE(imagens::tamanho_natural(nome), tamanho);
        const QPixmap pm = imagens::figura(nome);
        QCOMPARE(pm.size(), tamanho);
        QCOMPARE(pm.devicePixelRatio(), 1.0);
        const QImage img = pm.toImage();
        QVERIFY2(tem_desenho_no_meio(img), "the picture is blank in the middle");
        // Window pictures fill their whole rectangle with the colour around
        // them (alpha included), so no seam shows where they meet the window.
        if (fundo.isValid()) {
            const int w = tamanho.width() - 1, h = tamanho.height() - 1;
            for (const QPoint c : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)})
                QCOMPARE(img.pixelColor(c), fundo);
        }
        for (int y = 0; y < cortadas; ++y)
            for (int x = 0; x < tamanho.width(); ++x)
                if (img.pixelColor(x, y) != fundo)
                    QFAIL(qPrintable(QStringLiteral("drawing at %1,%2 lies above the window").arg(x).arg(y)));
    }

    void mesmo_pedido_mesmo_pixmap()
    {
        const QPixmap a = imagens::figura("verso");
        const QPixmap b = imagens::figura("verso", QSize(81, 70), 1.0);
        QCOMPARE(a.cacheKey(), b.cacheKey());
        QVERIFY(imagens::preparada("verso"));
        const QPixmap outro = imagens::figura("verso", QSize(40, 35));
        QVERIFY(outro.cacheKey() != a.cacheKey());
        QCOMPARE(outro.size(), QSize(40, 35));
    }

    void esticada_ao_tamanho_pedido()
    {
        // The About button stretches the 206 x 80 logo to its 202 x 74.
        const QPixmap pm = imagens::figura("logo", QSize(202, 74));
        QCOMPARE(pm.size(), QSize(202, 74));
        QCOMPARE(imagens::tamanho_natural("logo"), QSize(206, 80));
    }

    void dpr_dois_dobra_os_pixels_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QSize>("pedido");
        QTest::addColumn<QSize>("logico");
        QTest::newRow("own size") << "verso" << QSize() << QSize(81, 70);
        QTest::newRow("stretched") << "logo" << QSize(202, 74) << QSize(202, 74);
    }
    void dpr_dois_dobra_os_pixels()
    {
        QFETCH(QString, nome);
        QFETCH(QSize, pedido);
        QFETCH(QSize, logico);
        const QPixmap pm = imagens::figura(nome, pedido, 2.0);
        QCOMPARE(pm.size(), logico * 2);
        QCOMPARE(pm.devicePixelRatio(), 2.0);
        QCOMPARE(pm.deviceIndependentSize().toSize(), logico);
        const QPixmap um = imagens::figura(nome, pedido, 1.0);
        QVERIFY(um.cacheKey() != pm.cacheKey());
        QCOMPARE(um.size(), logico);
    }

    void nome_desconhecido_lanca_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::newRow("absent") << "nao_existe_tal";
        int depois = 0;
        for (const Tema &t : temas_fixos)
            depois = std::max(depois, t.primeira_face + faces_por_tema);
        QTest::newRow("face past the end") << QStringLiteral("f%1").arg(depois);
        QTest::newRow("empty") << "";
        QTest::newRow("path") << "../assets/verso";
    }
    void nome_desconhecido_lanca()
    {
        QFETCH(QString, nome);
        QVERIFY(!imagens::existe(nome));
        try {
            imagens::figura(nome);
            QFAIL("no exception for an unknown picture");
        } catch (const std::runtime_error &e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains(nome), e.what());
        }
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, imagens::tamanho_natural(nome));
    }

    // The pictures come from the build's pre-rendered pixels, and those
    // match what the SVG renders now: a stale or mixed-up PNG would show here.
    void pre_renderizada_igual_ao_svg_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QSize>("tamanho");
        QTest::addColumn<qreal>("dpr");
        const struct { const char *nome; QSize tamanho; } casos[] = {
            {"btnnovo", {}}, {"btnarcade", {}}, {"btnversus", {}}, {"btntema", {}},
            {"btntop10", {}}, {"btnhelp", {}}, {"btnsair", {}}, {"lblpares", {}},
            {"lbltempo", {}}, {"jog1", {}}, {"jog2", {}}, {"vez1", {}}, {"vez2", {}},
            {"verso", {}}, {"logo", {202, 74}}, {"icone", {16, 16}}, {"icone", {32, 32}},
            {"icone", {64, 64}},
            {"top10fundo", {755, 349}}, {"f01", {}}, {"f54", {}}, {"f109", {}}, {"f162", {}},
        };
        for (const auto &c : casos)
            for (qreal dpr : {1.0, 2.0})
                QTest::addRow("%s %s @%g", c.nome,
                              c.tamanho.isEmpty() ? "own size"
                                                  : qPrintable(QStringLiteral("%1x%2").arg(c.tamanho.width()).arg(c.tamanho.height())),
                              dpr)
                    << QString::fromLatin1(c.nome) << c.tamanho << dpr;
    }
    void pre_renderizada_igual_ao_svg()
    {
        QFETCH(QString, nome);
        QFETCH(QSize, tamanho);
        QFETCH(qreal, dpr);
        QVERIFY(imagens::pre_renderizada(nome, tamanho, dpr));
        const QSize logico = tamanho.isEmpty() ? imagens::tamanho_natural(nome) : tamanho;
        const QImage pre = imagens::figura(nome, tamanho, dpr).toImage()
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // The icon's smallest sizes are drawn by hand on their own pixels.
        const QSize pixels = logico * dpr;
        const QString a_mao = QStringLiteral(PASTA_ASSETS "/%1/%1%2.svg").arg(nome).arg(pixels.width());
        const bool desenhada = pixels.width() == pixels.height() && QFile::exists(a_mao);
        QCOMPARE(desenhada, nome == QLatin1String("icone") && pixels.width() <= 32);
        QSvgRenderer svg(desenhada ? a_mao : QStringLiteral(":/%1.svg").arg(nome));
        const QImage agora = desenha_svg(svg, pixels);
        QCOMPARE(pre.size(), agora.size());
        // Same drawing code, same fonts: nothing beyond rounding may differ.
        int pior = 0;
        for (int y = 0; y < pre.height(); ++y)
            for (int x = 0; x < pre.width(); ++x) {
                const QRgb a = pre.pixel(x, y), b = agora.pixel(x, y);
                pior = std::max({pior, qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)),
                             qAbs(qBlue(a) - qBlue(b)), qAbs(qAlpha(a) - qAlpha(b))});
            }
        QVERIFY2(pior <= 2, qPrintable(QStringLiteral("a pixel differs by %1").arg(pior)));
    }

    void sem_pre_renderizacao_usa_o_svg_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QSize>("tamanho");
        QTest::addColumn<qreal>("dpr");
        QTest::newRow("face at ratio 2.5") << "f30" << QSize() << 2.5;
        QTest::newRow("ratio 2.25") << "btnnovo" << QSize() << 2.25;
        QTest::newRow("size not made") << "logo" << QSize(100, 40) << 1.0;
        QTest::newRow("own size not made") << "sobre" << QSize() << 1.0;
    }
    void sem_pre_renderizacao_usa_o_svg()
    {
        QFETCH(QString, nome);
        QFETCH(QSize, tamanho);
        QFETCH(qreal, dpr);
        QVERIFY(!imagens::pre_renderizada(nome, tamanho, dpr));
        const QSize logico = tamanho.isEmpty() ? imagens::tamanho_natural(nome) : tamanho;
        const QPixmap pm = imagens::figura(nome, tamanho, dpr);
        QCOMPARE(pm.size(), QSize(qRound(logico.width() * dpr), qRound(logico.height() * dpr)));
        QSvgRenderer svg(QStringLiteral(":/%1.svg").arg(nome));
        QImage feita = pm.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        feita.setDevicePixelRatio(1.0);
        QCOMPARE(feita, desenha_svg(svg, pm.size()));
    }

    // Between ratios 1 and 2 the ratio-2 picture is scaled down: the same drawing at the
    // screen's pixels, only softened at the edges, never shifted or stretched.
    void entre_razoes_reduz_a_de_dois_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QSize>("tamanho");
        QTest::addColumn<qreal>("dpr");
        QTest::newRow("face 1.25") << "f110" << QSize() << 1.25;
        QTest::newRow("card back 1.75") << "verso" << QSize() << 1.75;
        QTest::newRow("tool 1.5") << "btnsair" << QSize() << 1.5;
        QTest::newRow("stretched logo 1.875") << "logo" << QSize(202, 74) << 1.875;
    }
    void entre_razoes_reduz_a_de_dois()
    {
        QFETCH(QString, nome);
        QFETCH(QSize, tamanho);
        QFETCH(qreal, dpr);
        QVERIFY(!imagens::pre_renderizada(nome, tamanho, dpr));
        QVERIFY(imagens::pre_renderizada(nome, tamanho, 2.0));
        const QSize logico = tamanho.isEmpty() ? imagens::tamanho_natural(nome) : tamanho;
        const QPixmap pm = imagens::figura(nome, tamanho, dpr);
        QCOMPARE(pm.devicePixelRatio(), dpr);
        QCOMPARE(pm.size(), QSize(qRound(logico.width() * dpr), qRound(logico.height() * dpr)));
        const QImage feita = pm.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QSvgRenderer svg(QStringLiteral(":/%1.svg").arg(nome));
        const QImage direta = desenha_svg(svg, pm.size());
        double soma = 0;
        for (int y = 0; y < feita.height(); ++y)
            for (int x = 0; x < feita.width(); ++x) {
                const QRgb a = feita.pixel(x, y), b = direta.pixel(x, y);
                soma += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b))
                        + qAbs(qAlpha(a) - qAlpha(b));
            }
        const double media = soma / (4.0 * feita.width() * feita.height());
        QVERIFY2(media < 4.0, qPrintable(QStringLiteral("mean difference %1").arg(media)));
    }

    // For a first frame past ratio 2: the ratio-2 pre-render scaled up, said to be
    // provisional and kept out of the cache; at the ratios the build covers, figura() itself.
    void figura_rapida_data()
    {
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<bool>("exata");
        QTest::newRow("ratio 1") << 1.0 << true;
        QTest::newRow("ratio 1.75") << 1.75 << true;
        QTest::newRow("ratio 2") << 2.0 << true;
        QTest::newRow("ratio 2.625") << 2.625 << false;
    }
    void figura_rapida()
    {
        QFETCH(qreal, dpr);
        QFETCH(bool, exata);
        bool disse = !exata;
        const QPixmap pm = imagens::figura_rapida(QStringLiteral("vez2"), QSize(), dpr, &disse);
        QCOMPARE(disse, exata);
        QCOMPARE(pm.devicePixelRatio(), dpr);
        const QSize logico = imagens::tamanho_natural(QStringLiteral("vez2"));
        QCOMPARE(pm.size(), QSize(qRound(logico.width() * dpr), qRound(logico.height() * dpr)));
        QCOMPARE(imagens::preparada(QStringLiteral("vez2"), QSize(), dpr), exata);
        if (exata)
            QCOMPARE(pm.cacheKey(), imagens::figura(QStringLiteral("vez2"), QSize(), dpr).cacheKey());
    }

    void face_nao_em_branco()
    {
        // The middle of a face is its motif, never the pale card colour.
        const QImage img = imagens::figura("f30").toImage();
        const QRgb fundo = img.pixel(3, 35);
        QVERIFY(tem_desenho_no_meio(img));
        QVERIFY(img.pixel(40, 35) != fundo);
    }

    // A picture's bytes in the program go back to the system and come back, the same, when
    // read again; bytes anywhere else are never touched.
    void paginas_do_programa()
    {
        const QResource r(QStringLiteral(":/pre/j1/btnnovo@1.argb"));  // stored raw
        QCOMPARE(r.compressionAlgorithm(), QResource::NoCompression);
        const uchar *d = r.data();
        const qint64 n = r.size();
        QVERIFY(n > 3 * sysconf(_SC_PAGESIZE));
        QVERIFY(paginas::segmento(d, std::size_t(n)));
        const quint64 antes = soma(d, n);
        const uchar *meio = d + n / 2;
        QVERIFY(pagina_presente(meio));
        QVERIFY(paginas::solta(d, std::size_t(n)) > 0);
        QVERIFY(!pagina_presente(meio));
        QCOMPARE(soma(d, n), antes);
        QVERIFY(pagina_presente(meio));

        // The heap: not a segment of a file, left alone.
        QByteArray heap(1 << 16, 'x');
        QVERIFY(!paginas::segmento(heap.constData(), std::size_t(heap.size())));
        QCOMPARE(paginas::solta(heap.constData(), std::size_t(heap.size())), std::size_t(0));
        QCOMPARE(heap.count('x'), heap.size());
        // A range reaching past its segment is not one either.
        QVERIFY(!paginas::segmento(d, std::size_t(1) << 40));
    }

    // A picture shown straight from the program's pages (ratio 1) draws the same after the
    // pages have gone back, and a picture scaled from one owns its pixels.
    void figuras_depois_das_paginas()
    {
        const QImage direta = imagens::figura(QStringLiteral("btnsair")).toImage();
        const QImage escalada = imagens::figura(QStringLiteral("btntop10"), QSize(), 1.5).toImage();
        const QImage copia_direta = direta.copy(), copia_escalada = escalada.copy();
        imagens::solta_paginas();
        QVERIFY(!pagina_presente(direta.constBits() + direta.sizeInBytes() / 2));
        QVERIFY(!paginas::segmento(escalada.constBits(), std::size_t(escalada.sizeInBytes())));
        QCOMPARE(imagens::figura(QStringLiteral("btnsair")).toImage(), copia_direta);
        QCOMPARE(imagens::figura(QStringLiteral("btntop10"), QSize(), 1.5).toImage(), copia_escalada);
    }

    void prepara_sem_bloquear()
    {
        const QStringList nomes{"btnnovo", "nao_existe_tal", "btnsair", "btntema",
                                "btntop10", "btnhelp", "lblpares"};
        const qreal dpr = 3.0; // a ratio no other test asks for
        imagens::prepara_em_segundo_plano(nomes, dpr);
        // Nothing is rendered before the event loop gets its turn.
        QVERIFY(!imagens::preparada("btnnovo", QSize(), dpr));
        // A bad name in the list does not stop the ones after it.
        QTRY_VERIFY_WITH_TIMEOUT(imagens::preparada("lblpares", QSize(), dpr), 5000);
        for (const QString &n : nomes) {
            if (!imagens::existe(n))
                continue;
            QVERIFY2(imagens::preparada(n, QSize(), dpr), qPrintable(n));
        }
        const QPixmap pm = imagens::figura("btnnovo", QSize(), dpr);
        QCOMPARE(pm.size(), QSize(315, 249));
        QCOMPARE(pm.devicePixelRatio(), dpr);

        // At a pre-rendered ratio nothing is drawn ahead: those load when asked for.
        imagens::prepara_em_segundo_plano({"f77", "f12"}, 2.0);
        QVERIFY(depois_dos_timers(50));  // idle slices, had any been queued
        QVERIFY(!imagens::preparada("f77", QSize(), 2.0));
        QVERIFY(!imagens::preparada("f12", QSize(), 2.0));
    }
};

QTEST_MAIN(tst_imagens)
#include "tst_imagens.moc"
