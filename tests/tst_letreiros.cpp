// The words drawn in the pictures, in every language: each set as the English picture sets
// it, each within its room at scales 1 and 1.75 (outline and shadow included), the pictures
// the program carries are the ones its translations give, and the player's language's are
// the ones shown.
#include "letreiros.h"
#include "plataforma/desenho/desenho_svg.h"
#include "plataforma/imagens/imagens.h"
#include "plataforma/sistema/idioma.h"

#include <QFile>
#include <QRegularExpression>
#include <QResource>
#include <QSvgRenderer>
#include <QTest>

namespace {

QByteArray le(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QHash<QString, QByteArray> modelos()
{
    QHash<QString, QByteArray> m;
    for (const QString &f : letreiros::figuras())
        m.insert(f, le(QStringLiteral(TWINFOLD_RAIZ "/assets/%1.svg").arg(f)));
    return m;
}

letreiros::Traducoes traducoes(const QString &idioma)
{
    return idioma.isEmpty() ? letreiros::Traducoes()
                            : letreiros::le_traducoes(QStringLiteral(TWINFOLD_RAIZ "/traducoes/twinfold_%1.ts").arg(idioma));
}

QImage desenho(const QByteArray &svg, QSize logico, qreal dpr)
{
    QSvgRenderer r(svg);
    QImage img = desenha_svg(r, QSize(qRound(logico.width() * dpr), qRound(logico.height() * dpr)));
    img.setDevicePixelRatio(dpr);
    return img;
}

} // namespace

class tst_letreiros : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { idioma::instala({}); }

    // The recipes are the English pictures' own: drawn in their English words, the pictures
    // come back byte for byte, so a translation is set in the same font, size, outline and place.
    void recetas_do_ingles()
    {
        const QHash<QString, QByteArray> m = modelos();
        QStringList relatorio;
        for (const letreiros::Desenho &d : letreiros::desenha_idioma(m, {}, &relatorio)) {
            QVERIFY2(d.erro.isEmpty(), qPrintable(d.erro));
            QVERIFY2(d.svg == m.value(d.figura), qPrintable(d.figura));
        }
        QVERIFY2(relatorio.isEmpty(), qPrintable(relatorio.join(u'\n')));
    }

    // Every picture with words, in English and every language: the words stay in their
    // rooms at scales 1 and 1.75, and the program carries exactly the pictures the
    // translations give (a .ts changed without a rebuild shows here).
    void cabem_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::newRow("English") << QString();
        for (const QString &l : idioma::disponiveis())
            QTest::newRow(qPrintable(l)) << l;
    }

    void cabem()
    {
        QFETCH(QString, idioma);
        const QHash<QString, QByteArray> m = modelos();
        QStringList relatorio;
        const letreiros::Traducoes t = traducoes(idioma);
        const QList<letreiros::Desenho> desenhos = letreiros::desenha_idioma(m, t, &relatorio);
        QCOMPARE(desenhos.size(), letreiros::figuras().size());
        QVERIFY2(relatorio.isEmpty(), qPrintable(relatorio.join(u'\n')));
        int mudadas = 0;
        for (const letreiros::Desenho &d : desenhos) {
            QVERIFY2(d.cabe && d.erro.isEmpty(), qPrintable(d.figura + u' ' + d.erro));
            if (idioma.isEmpty())
                continue;
            const QString recurso = QStringLiteral(":/letreiros/%1/%2.svg").arg(idioma, d.figura);
            const QResource r(recurso);
            QVERIFY2(r.isValid(), qPrintable(recurso));
            QVERIFY2(r.uncompressedData() == d.svg, qPrintable(recurso + QStringLiteral(" is not what the .ts gives")));
            // A picture changes exactly where one of its words does.
            bool outras_palavras = false;
            for (const letreiros::Letreiro &l : letreiros::tabela())
                outras_palavras |= l.figura == d.figura && letreiros::palavras(l, t) != l.ingles;
            QVERIFY2((d.svg != m.value(d.figura)) == outras_palavras, qPrintable(d.figura));
            mudadas += outras_palavras;
        }
        // Most pictures change in every language (some country names stay as they are).
        if (!idioma.isEmpty())
            QVERIFY2(mudadas > letreiros::figuras().size() / 2, qPrintable(QString::number(mudadas)));
    }

    // The four player plates lie over each other and side by side: one size for all.
    void placas_iguais_data() { cabem_data(); }

    void placas_iguais()
    {
        QFETCH(QString, idioma);
        static const QRegularExpression tamanho(QStringLiteral("font-size=\"([0-9.]+)\""));
        QSet<QString> tamanhos;
        for (const char *placa : {"jog1", "vez1", "jog2", "vez2"}) {
            const QByteArray svg = le(idioma.isEmpty() ? QStringLiteral(":/%1.svg").arg(QLatin1String(placa))
                                                       : QStringLiteral(":/letreiros/%1/%2.svg").arg(idioma, QLatin1String(placa)));
            QVERIFY(!svg.isEmpty());
            for (auto it = tamanho.globalMatch(QString::fromUtf8(svg)); it.hasNext();)
                tamanhos << it.next().captured(1);
        }
        QCOMPARE(tamanhos.size(), 1);
    }

    // A room is measured, not assumed: a word longer than its room is caught, and an
    // alternative layout is taken only where the first has no room.
    void palavra_longa_nao_cabe()
    {
        const QHash<QString, QByteArray> m = modelos();
        letreiros::Traducoes t;
        t.insert({QStringLiteral("EXIT"), QStringLiteral("tool image")}, QStringLiteral("ABANDONAR"));
        t.insert({QStringLiteral("TIME"), QStringLiteral("scoreboard")}, QStringLiteral("ZEIT"));
        t.insert({QStringLiteral("Brazil"), QStringLiteral("flag")}, QStringLiteral("Brasil (República Federativa)"));
        QStringList relatorio;
        QHash<QString, letreiros::Desenho> d;
        for (const letreiros::Desenho &x : letreiros::desenha_idioma(m, t, &relatorio))
            d.insert(x.figura, x);
        QVERIFY(!d["btnsair"].cabe);
        QVERIFY(!d["f82"].cabe);
        QVERIFY(d["lbltempo"].cabe);
        QVERIFY(d["lbltempo"].svg.contains("<circle"));  // ZEIT stands beside the clock
        QCOMPARE(relatorio.size(), 4);                    // two pictures, two scales each
        QVERIFY(relatorio.first().contains(QStringLiteral("ABANDONAR")));
    }

    // The player's language's pictures are the ones shown, pre-rendered or drawn at any
    // ratio; a picture without words and English show the English drawing.
    void mostra_o_idioma_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QSize>("tamanho");
        QTest::addColumn<qreal>("dpr");
        QTest::newRow("tool image, ratio 1") << "btnnovo" << QSize() << 1.0;
        QTest::newRow("plate, ratio 2") << "vez2" << QSize() << 2.0;
        QTest::newRow("logo stretched") << "logo" << QSize(202, 74) << 1.0;
        QTest::newRow("Top 10, window size") << "top10fundo" << QSize(755, 349) << 2.0;
        QTest::newRow("About, from its SVG") << "sobre" << QSize() << 1.0;
        QTest::newRow("flag, ratio 2") << "f85" << QSize() << 2.0;
        QTest::newRow("ratio 3, from the SVG") << "lblpares" << QSize() << 3.0;
    }

    void mostra_o_idioma()
    {
        QFETCH(QString, nome);
        QFETCH(QSize, tamanho);
        QFETCH(qreal, dpr);
        const QSize logico = tamanho.isValid() ? tamanho : imagens::tamanho_natural(nome);
        const QImage ingles = imagens::figura(nome, tamanho, dpr).toImage();
        QVERIFY(idioma::instala(QStringLiteral("de")));
        QCOMPARE(imagens::idioma(), QStringLiteral("de"));
        const QImage alemao = imagens::figura(nome, tamanho, dpr).toImage();
        const QByteArray svg = le(QStringLiteral(":/letreiros/de/%1.svg").arg(nome));
        QVERIFY(!svg.isEmpty());
        QCOMPARE(alemao.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 desenho(svg, logico, dpr).convertToFormat(QImage::Format_ARGB32_Premultiplied));
        QVERIFY(alemao != ingles);
        // No words, no second drawing.
        QCOMPARE(imagens::figura(QStringLiteral("btnhelp")).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 desenho(le(QStringLiteral(":/btnhelp.svg")), QSize(70, 102), 1.0));
        QVERIFY(idioma::instala({}));
        QCOMPARE(imagens::figura(nome, tamanho, dpr).toImage(), ingles);
    }
};

QTEST_MAIN(tst_letreiros)
#include "tst_letreiros.moc"
