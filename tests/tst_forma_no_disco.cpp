// The measure of how far a Colors shape stands off the gold disc: the faces as drawn pass
// under every vision, and it falls when the plate is left out or takes the gold's colour.
#include "forma_no_disco.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

// Both data-driven tests hand SVG bytes to mede_forma_no_disco with the same mesa colour: mede
// expects a measure and checks its values, sem_figura expects no measure at all.
class tst_forma_no_disco : public QObject {
    Q_OBJECT

    static QByteArray face(const char *nome)
    {
        QFile f(QStringLiteral(":/%1.svg").arg(QLatin1String(nome)));
        // A face that cannot be opened comes back as an empty array, which gives no measure, so
        // mede stops at its first check.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static constexpr double alvo = 20.0;
    const QColor mesa{255, 255, 204};

private slots:
    void mede_data()
    {
        QTest::addColumn<QByteArray>("svg");
        QTest::addColumn<bool>("firme");   // >= 20 under all four visions
        QTest::addColumn<bool>("tem_placa");
        const QByteArray laranja = face("f61");
        QVERIFY(laranja.contains("id=\"placa\""));
        QTest::newRow("orange on its plate") << laranja << true << true;
        QTest::newRow("white on its plate") << face("f58") << true << true;
        QTest::newRow("yellow on its plate") << face("f72") << true << true;
        // The pattern needs id to be the tag's first attribute, and [^>]* stops at that tag's own
        // end, so the rest of the drawing stays.
        const QByteArray sem_placa = QString::fromUtf8(laranja)
                                         .remove(QRegularExpression(QStringLiteral("<\\w+ id=\"placa\"[^>]*>")))
                                         .toUtf8();
        QVERIFY(!sem_placa.contains("placa"));
        QTest::newRow("orange on bare gold") << sem_placa << false << false;
        QByteArray placa_ouro = laranja;
        placa_ouro.replace("stroke=\"#A8C8F0\"", "stroke=\"#E3A22E\"");
        // replace() changes nothing when the stroke is spelled differently; without this check the
        // row would hold the untouched face.
        QVERIFY(placa_ouro != laranja);
        QTest::newRow("plate of the gold's colour") << placa_ouro << false << true;
    }
    void mede()
    {
        QFETCH(QByteArray, svg);
        QFETCH(bool, firme);
        QFETCH(bool, tem_placa);
        const auto m = mede_forma_no_disco(svg, mesa);
        // A failed check returns from the method, so m is not dereferenced when empty.
        QVERIFY(m);
        QCOMPARE(m->tem_placa, tem_placa);
        double pior = 1e9;
        for (size_t v = 0; v < 4; ++v) {
            pior = std::min(pior, m->contra_disco(v));
            QVERIFY(m->contra_disco(v) <= m->forma_fundo[v]);
        }
        // The equality tests both ways: a worst value of 20 passes a firm row and fails a weak
        // one, and 19.9 does the reverse.
        QVERIFY2(firme == (pior >= alvo), qPrintable(QString::number(pior)));
    }

    // The colour itself cannot stand off the gold under every vision: what the plate is for.
    void laranja_no_ouro_fraca()
    {
        const auto m = mede_forma_no_disco(face("f61"), mesa);
        QVERIFY(m);
        QVERIFY(m->forma_disco[0] >= alvo);              // normal vision
        QVERIFY(m->forma_disco[1] < alvo && m->forma_disco[2] < alvo);  // protanopia, deuteranopia
    }

    void sem_figura_data()
    {
        QTest::addColumn<QByteArray>("svg");
        QByteArray sem_id = face("f61");
        // Only the mark goes; the element itself stays in the drawing.
        sem_id.replace("id=\"figura\"", "");
        QTest::newRow("no figure marked") << sem_id;
        QByteArray sem_forma = face("f61");
        sem_forma.replace("id=\"forma\"", "");
        QTest::newRow("no shape colour marked") << sem_forma;
        QTest::newRow("cut short") << face("f61").left(400);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("a face of another theme") << face("f109");
        // Both marks are present here, so the absent width, height and viewBox are what this row
        // tests.
        QTest::newRow("no size") << QByteArray("<svg><g id=\"figura\"><rect id=\"forma\"/></g></svg>");
    }
    void sem_figura()
    {
        QFETCH(QByteArray, svg);
        QVERIFY(!mede_forma_no_disco(svg, mesa));
    }
};

QTEST_MAIN(tst_forma_no_disco)
#include "tst_forma_no_disco.moc"
