// The pieces of a text a screen reader asks for: every kind, at, before and after every
// position (the end, an empty text and positions outside it included), against the pieces
// each text is written to be cut into. A question that never returned hangs this test.
#include "plataforma/acessibilidade/fronteiras_texto.h"

#include <QTest>

using fronteiras_texto::Onde;
using fronteiras_texto::Trecho;

Q_DECLARE_METATYPE(QAccessible::TextBoundaryType)

namespace {

constexpr QAccessible::TextBoundaryType tipos[] = {
    QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
    QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary,
};

const char *nome(QAccessible::TextBoundaryType t)
{
    switch (t) {
    case QAccessible::CharBoundary: return "char";
    case QAccessible::WordBoundary: return "word";
    case QAccessible::SentenceBoundary: return "sentence";
    case QAccessible::ParagraphBoundary: return "paragraph";
    case QAccessible::LineBoundary: return "line";
    default: return "none";
    }
}

// Where each piece lies, from the pieces written out one after another.
QList<Trecho> lugares(const QStringList &pecas)
{
    QList<Trecho> r;
    int p = 0;
    for (const QString &s : pecas) {
        r.append({p, p + int(s.size())});
        p += int(s.size());
    }
    return r;
}

} // namespace

class tst_fronteiras_texto : public QObject
{
    Q_OBJECT

private slots:
    void cada_posicao_data();
    void cada_posicao();
    void fim_do_texto_data();
    void fim_do_texto();
    void responde_como_a_interface();
    void linhas_da_tela();
};

// Each text with the pieces of one kind it is cut into. A text ending with a line break has
// an empty last line, written here as "".
void tst_fronteiras_texto::cada_posicao_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QAccessible::TextBoundaryType>("tipo");
    QTest::addColumn<QStringList>("pecas");

    const QString zoe = QStringLiteral("Zo\u00eb \u00d1and\u00fa");
    // The same name with its accents as marks of their own: still one character each.
    const QString zoe_marcas = QStringLiteral("Zoe\u0308 N\u0303andu\u0301");
    const QString frases = QStringLiteral("One, two. Three!\nFour\n");

    struct Linha {
        QString texto;
        QAccessible::TextBoundaryType tipo;
        QStringList pecas;
    };
    const QList<Linha> linhas = {
        {"a", QAccessible::CharBoundary, {"a"}},
        {"a", QAccessible::WordBoundary, {"a"}},
        {"a", QAccessible::SentenceBoundary, {"a"}},
        {"a", QAccessible::ParagraphBoundary, {"a"}},
        {"a", QAccessible::LineBoundary, {"a"}},
        {"a", QAccessible::NoBoundary, {"a"}},
        {"ab cd", QAccessible::CharBoundary, {"a", "b", " ", "c", "d"}},
        {"ab cd", QAccessible::WordBoundary, {"ab ", "cd"}},
        {"  ab", QAccessible::WordBoundary, {"  ", "ab"}},
        {"  ab", QAccessible::CharBoundary, {" ", " ", "a", "b"}},
        {"ab cd", QAccessible::SentenceBoundary, {"ab cd"}},
        {"ab cd", QAccessible::ParagraphBoundary, {"ab cd"}},
        {"ab cd", QAccessible::LineBoundary, {"ab cd"}},
        {"ab cd", QAccessible::NoBoundary, {"ab cd"}},
        {zoe, QAccessible::CharBoundary,
         {"Z", "o", "\u00eb", " ", "\u00d1", "a", "n", "d", "\u00fa"}},
        {zoe, QAccessible::WordBoundary, {"Zo\u00eb ", "\u00d1and\u00fa"}},
        {zoe, QAccessible::SentenceBoundary, {zoe}},
        {zoe, QAccessible::ParagraphBoundary, {zoe}},
        {zoe, QAccessible::LineBoundary, {zoe}},
        {zoe, QAccessible::NoBoundary, {zoe}},
        {zoe_marcas, QAccessible::CharBoundary,
         {"Z", "o", "e\u0308", " ", "N\u0303", "a", "n", "d", "u\u0301"}},
        {zoe_marcas, QAccessible::WordBoundary, {"Zoe\u0308 ", "N\u0303andu\u0301"}},
        {zoe_marcas, QAccessible::LineBoundary, {zoe_marcas}},
        {frases, QAccessible::WordBoundary, {"One, ", "two. ", "Three!\n", "Four\n"}},
        {frases, QAccessible::SentenceBoundary, {"One, two. ", "Three!\n", "Four\n"}},
        {frases, QAccessible::ParagraphBoundary, {"One, two. Three!\n", "Four\n", ""}},
        {frases, QAccessible::LineBoundary, {"One, two. Three!\n", "Four\n", ""}},
        {frases, QAccessible::NoBoundary, {frases}},
    };
    for (QAccessible::TextBoundaryType t : tipos)
        QTest::addRow("empty %s", nome(t)) << QString() << t << QStringList();
    for (const Linha &l : linhas)
        QTest::addRow("%s %s", qPrintable(QString(l.texto).replace(QLatin1Char('\n'), QLatin1String("\\n"))), nome(l.tipo))
            << l.texto << l.tipo << l.pecas;
}

void tst_fronteiras_texto::cada_posicao()
{
    QFETCH(QString, texto);
    QFETCH(QAccessible::TextBoundaryType, tipo);
    QFETCH(QStringList, pecas);
    QCOMPARE(pecas.join(QString()), texto);
    const int n = int(texto.size());
    QList<Trecho> onde = lugares(pecas);
    // At the end no character stands.
    if (tipo == QAccessible::CharBoundary && n > 0)
        onde.append({n, n});

    for (int p = -3; p <= n + 2; ++p) {
        // -1 and the positions past the end are the end; the others before 0 are 0.
        const int q = p == -1 || p > n ? n : std::max(p, 0);
        Trecho em{0, 0}, antes{0, 0}, depois{n, n};
        for (qsizetype i = 0; i < onde.size(); ++i) {
            const Trecho t = onde.at(i);
            const bool aqui = (q >= t.inicio && q < t.fim) || (q == n && i == onde.size() - 1);
            if (!aqui)
                continue;
            em = t;
            if (i > 0)
                antes = onde.at(i - 1);
            if (i + 1 < onde.size() && onde.at(i + 1).inicio < n)
                depois = onde.at(i + 1);
            break;
        }
        const QByteArray em_que = QByteArray("at position ") + QByteArray::number(p);
        QVERIFY2(fronteiras_texto::trecho(texto, p, tipo, Onde::em) == em, em_que + " (at)");
        QVERIFY2(fronteiras_texto::trecho(texto, p, tipo, Onde::antes) == antes, em_que + " (before)");
        QVERIFY2(fronteiras_texto::trecho(texto, p, tipo, Onde::depois) == depois, em_que + " (after)");
    }
}

// What a screen reader asks where the caret is at the end, written out: the case that hung.
void tst_fronteiras_texto::fim_do_texto_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QAccessible::TextBoundaryType>("tipo");
    QTest::addColumn<QString>("em");
    QTest::addColumn<QString>("antes");
    QTest::addColumn<QString>("depois");
    QTest::newRow("word") << "ab cd" << QAccessible::WordBoundary << "cd" << "ab " << "";
    QTest::newRow("char") << "ab cd" << QAccessible::CharBoundary << "" << "d" << "";
    QTest::newRow("sentence") << "ab cd" << QAccessible::SentenceBoundary << "ab cd" << "" << "";
    QTest::newRow("line") << "ab cd" << QAccessible::LineBoundary << "ab cd" << "" << "";
    QTest::newRow("name") << "Ana" << QAccessible::WordBoundary << "Ana" << "" << "";
    QTest::newRow("trailing space") << "ab " << QAccessible::WordBoundary << "ab " << "" << "";
    QTest::newRow("empty") << "" << QAccessible::WordBoundary << "" << "" << "";
}

void tst_fronteiras_texto::fim_do_texto()
{
    QFETCH(QString, texto);
    QFETCH(QAccessible::TextBoundaryType, tipo);
    QFETCH(QString, em);
    QFETCH(QString, antes);
    QFETCH(QString, depois);
    const int n = int(texto.size());
    int i = -1, f = -1;
    QCOMPARE(fronteiras_texto::responde(texto, n, tipo, Onde::em, &i, &f), em);
    QCOMPARE(f, n);
    QCOMPARE(i, n - int(em.size()));
    QCOMPARE(fronteiras_texto::responde(texto, n, tipo, Onde::antes, &i, &f), antes);
    QCOMPARE(fronteiras_texto::responde(texto, n, tipo, Onde::depois, &i, &f), depois);
    QCOMPARE(i, n);
    QCOMPARE(f, n);
}

// The text of the piece is the text between the offsets given, and null pointers are fine.
void tst_fronteiras_texto::responde_como_a_interface()
{
    const QString t = QStringLiteral("Zo\u00eb \u00d1and\u00fa");
    int i = -1, f = -1;
    QCOMPARE(fronteiras_texto::responde(t, 5, QAccessible::WordBoundary, Onde::em, &i, &f),
             QStringLiteral("\u00d1and\u00fa"));
    QCOMPARE(i, 4);
    QCOMPARE(f, 9);
    QCOMPARE(fronteiras_texto::responde(t, 5, QAccessible::WordBoundary, Onde::antes, nullptr, nullptr),
             QStringLiteral("Zo\u00eb "));
    QCOMPARE(fronteiras_texto::responde(t, 0, QAccessible::CharBoundary, Onde::depois, &i, &f), QStringLiteral("o"));
    QCOMPARE(i, 1);
    QCOMPARE(f, 2);
}

// The lines of a paragraph as the screen wraps it: each line from its start to the next one's,
// the end on the last, in whatever order the starts come; repeated ones and ones out of the
// text are left out.
void tst_fronteiras_texto::linhas_da_tela()
{
    using fronteiras_texto::linha;
    const QList<int> inicios{6, 13};   // "first wrapped line" as "first " "wrapped " "line"
    const int n = 17;
    for (int p = -1; p <= n + 1; ++p) {
        const int q = p == -1 || p > n ? n : p;
        const Trecho esperada = q < 6 ? Trecho{0, 6} : q < 13 ? Trecho{6, 13} : Trecho{13, n};
        QCOMPARE(linha(n, inicios, p, Onde::em), esperada);
    }
    QCOMPARE(linha(n, inicios, 7, Onde::antes), (Trecho{0, 6}));
    QCOMPARE(linha(n, inicios, 7, Onde::depois), (Trecho{13, n}));
    QCOMPARE(linha(n, inicios, 2, Onde::antes), (Trecho{0, 0}));
    QCOMPARE(linha(n, inicios, n, Onde::depois), (Trecho{n, n}));
    QCOMPARE(linha(n, {13, 6, 6, 40, 0}, 8, Onde::em), (Trecho{6, 13}));
    QCOMPARE(linha(n, {}, 8, Onde::em), (Trecho{0, n}));
    QCOMPARE(linha(0, {}, 0, Onde::em), (Trecho{0, 0}));
}

QTEST_GUILESS_MAIN(tst_fronteiras_texto)
#include "tst_fronteiras_texto.moc"
