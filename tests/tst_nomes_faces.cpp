// The spoken names of the faces: one per face, distinct within a theme, in the
// theme's own order, and matching what the pictures show where they say it.
#include "regras/temas/catalogo.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

class tst_nomes_faces : public QObject {
    Q_OBJECT
private slots:
    void distintos_em_cada_tema();
    void letras_e_cores_na_ordem();
    void paises_como_nas_legendas();
    void slots_sem_face_data();
    void slots_sem_face();
};

void tst_nomes_faces::distintos_em_cada_tema()
{
    for (int base : bases_temas) {
        QSet<QString> nomes;
        for (int v = 0; v < 27; ++v) {
            const QString nome = QString::fromUtf8(nome_falado(slot_face(base, v)));
            QVERIFY2(!nome.trimmed().isEmpty(), qPrintable(QString::fromStdString(nome_face(slot_face(base, v)))));
            QCOMPARE(nome, nome.trimmed());
            nomes.insert(nome);
        }
        QVERIFY2(nomes.size() == 27, qPrintable(QStringLiteral("theme at slot %1").arg(base)));
    }
}

// Both themes follow a rule: the letters A to Z then the emblem; nine colours in a
// fixed order, each as a circle, a square and a triangle.
void tst_nomes_faces::letras_e_cores_na_ordem()
{
    for (int v = 0; v < 26; ++v)
        QCOMPARE(QString::fromUtf8(nome_falado(slot_face(tema_letras, v))),
                 QStringLiteral("letter %1").arg(QChar(u'A' + v)));
    QVERIFY(!QString::fromUtf8(nome_falado(slot_face(tema_letras, 26))).startsWith("letter"));
    const QStringList cores = {"blue", "white", "orange", "green", "black",
                               "yellow", "red", "magenta", "grey"};
    const QStringList formas = {"circle", "square", "triangle"};
    for (int v = 0; v < 27; ++v)
        QCOMPARE(QString::fromUtf8(nome_falado(slot_face(tema_cores, v))),
                 cores[v / 3] + ' ' + formas[v % 3]);
}

// Each flag carries its country's name; the spoken name is that caption written out.
void tst_nomes_faces::paises_como_nas_legendas()
{
    const QHash<QString, QString> por_extenso = {{"USA", "United States"},
                                                 {"S. Korea", "South Korea"},
                                                 {"S. Arabia", "Saudi Arabia"},
                                                 {"U.K.", "United Kingdom"}};
    static const QRegularExpression legenda(QStringLiteral("<text[^>]*>([^<]+)</text>"));
    for (int v = 0; v < 27; ++v) {
        const int slot = slot_face(tema_paises, v);
        QFile svg(QStringLiteral(":/%1.svg").arg(QString::fromStdString(nome_face(slot))));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const auto m = legenda.match(QString::fromUtf8(svg.readAll()));
        QVERIFY2(m.hasMatch(), qPrintable(svg.fileName()));
        const QString texto = m.captured(1);
        QCOMPARE(QString::fromUtf8(nome_falado(slot)), por_extenso.value(texto, texto));
    }
}

void tst_nomes_faces::slots_sem_face_data()
{
    QTest::addColumn<int>("slot");
    QTest::newRow("between Letters and Colors") << 54;
    QTest::newRow("before the table") << -1;
    QTest::newRow("after the table") << total_slots;
}

void tst_nomes_faces::slots_sem_face()
{
    QFETCH(int, slot);
    QVERIFY(nome_falado(slot) != nullptr);
    QCOMPARE(QString::fromUtf8(nome_falado(slot)), QString());
    // Its neighbours do hold faces.
    QVERIFY(slot < 0 || *nome_falado(slot - 1) != '\0');
}

QTEST_MAIN(tst_nomes_faces)
#include "tst_nomes_faces.moc"
