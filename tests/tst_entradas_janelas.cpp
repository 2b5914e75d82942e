// Bad input through the windows themselves: score files whose name slots hold control
// characters and bytes Windows-1252 leaves unassigned, names typed with characters it
// lacks, and the maintenance Record boxes answered with blanks, signs, $ hex, numbers past
// 32 bits and Cancel. The rules behind them have their own tests; these check what the
// player sees and what gets stored.

// Clicks go through the window, so a card's place reaches the card.
#define QTEST_QPA_MOUSE_HANDLING
#include "janelas/memo/tmemoria.h"
#include "plataforma/controles/caixas.h"
#include "plataforma/controles/figura.h"
#include "plataforma/controles/painel.h"
#include "plataforma/controles/rotulo.h"
#include "janelas/sobre/tfrmsobre.h"
#include "janelas/temas/ttemas.h"
#include "regras/top10/nome.h"
#include "regras/top10/recordes.h"
#include "janelas/top10/tfrmtop10.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include "janelas_de_teste.h"

#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

NomeRecorde slot(const std::string &bytes)
{
    NomeRecorde s{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), s.size()), s.begin());
    return s;
}

bool caractere_de_controle(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029;
}

} // namespace

class tst_entradas_janelas : public QObject
{
    Q_OBJECT

    std::unique_ptr<JanelasDeTeste> janelas;
    QStringList mensagens;
    QStringList respostas;  // answers of the input boxes, in order; "<cancel>" cancels

    EstadoJogo &e() { return memoria->jogo().estado; }

    // The tables' name labels stay single lines on their own rows. (How far a long name
    // reaches to the right is the table's own design: 13 typed W's already pass the next
    // column's edge, so that is not checked here.)
    void confere_nomes_na_tabela(const QString &esperado)
    {
        for (int coluna : {0, 3}) {
            for (int r = 0; r < 10; ++r) {
                const Rotulo *l = frmTop10->Label[std::size_t(10 * coluna + r)];
                const Rotulo *vizinho = frmTop10->Label[std::size_t(10 * (coluna + 1) + r)];
                const QString t = l->texto();
                QCOMPARE(t, esperado);
                QVERIFY2(std::none_of(t.begin(), t.end(), caractere_de_controle), qPrintable(t));
                QCOMPARE(l->height(), QFontMetrics(l->font()).height());
                QCOMPARE(l->y(), vizinho->y() + 5);
            }
        }
    }

private slots:
    void init();
    void cleanup();
    void nomes_ilegiveis_na_tabela_data();
    void nomes_ilegiveis_na_tabela();
    void nome_digitado_fora_do_cp1252_data();
    void nome_digitado_fora_do_cp1252();
    void caixas_de_recorde_data();
    void caixas_de_recorde();
};

void tst_entradas_janelas::init()
{
    mensagens.clear();
    respostas.clear();
    responde_caixas([this](const PedidoCaixa &p) -> std::optional<QString> {
        if (p.tipo == PedidoCaixa::mensagem) {
            mensagens << p.texto;
            return std::nullopt;
        }
        return proxima_resposta(respostas);
    });
    janelas = std::make_unique<JanelasDeTeste>();
    QVERIFY(janelas->pronta());
}

void tst_entradas_janelas::cleanup()
{
    janelas.reset();
    responde_caixas({});
}

void tst_entradas_janelas::nomes_ilegiveis_na_tabela_data()
{
    QTest::addColumn<QByteArray>("bytes");   // every name slot of both tables
    QTest::addColumn<QString>("esperado");   // what each name label shows
    const QString x = QString(QChar(0xFFFD));
    QTest::newRow("line breaks, tab, escape, bell")
        << QByteArray("\r\n\t\x1b\x07\x0b\x0c\x08\x7f\r\n\t\x1b\x07\x0b\x0c", 16) << x.repeated(16);
    QTest::newRow("unassigned codes") << QByteArray("\x81\x8d\x8f\x90\x9d\x81\x8d\x8f\x90\x9d\x81\x8d\x8f\x90\x9d\x81", 16)
                                      << x.repeated(16);
    QTest::newRow("mixed with letters, cut by NUL") << QByteArray("A\r\nB\x81" "C\x1b[2J\0zzzzz", 16)
                                                    << QStringLiteral("A%1%1B%1C%1[2J").arg(x);
    QTest::newRow("widest assigned letters") << QByteArray(16, '\x97') << QString(16, QChar(0x2014));
}

void tst_entradas_janelas::nomes_ilegiveis_na_tabela()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, esperado);
    TRecordes r;
    preenche_padrao(r);
    for (std::size_t i = 1; i <= 10; ++i) {
        r.nomes_rapido[i] = slot(bytes.toStdString());
        r.nomes_pares[i] = slot(bytes.toStdString());
    }
    grava_recordes(r);

    no_modal([&](QWidget *m) {
        QCOMPARE(m, frmTop10);
        confere_nomes_na_tabela(esperado);
        QVERIFY(!frmTop10->grab().isNull());
    });
    QTest::mouseClick(memoria->btntop10(), Qt::LeftButton);
    QVERIFY(mensagens.isEmpty());
    // Showing the table changed nothing on disk.
    TRecordes lidos;
    le_recordes(lidos);
    QCOMPARE(lidos.nomes_rapido[3], r.nomes_rapido[3]);
}

void tst_entradas_janelas::nome_digitado_fora_do_cp1252_data()
{
    QTest::addColumn<QString>("digitado");
    QTest::newRow("emoji and accents") << QStringLiteral("Zo\u00eb\U0001F600\u00d1");
    QTest::newRow("CJK") << QStringLiteral("\u65e5\u672c\u8a9e\u306e\u540d\u524d");
    QTest::newRow("right-to-left mark and joiner") << QStringLiteral("\u200fAl\u200di");
    QTest::newRow("combining accent") << QStringLiteral("e\u0301e\u0301");
    QTest::newRow("euro and dashes stay") << QStringLiteral("\u20ac \u2013\u2014\u2026");
}

void tst_entradas_janelas::nome_digitado_fora_do_cp1252()
{
    QFETCH(QString, digitado);
    // A result entered by hand, typed name and all, as a player would.
    e().chave_manutencao = true;
    temas->senha->setText(QStringLiteral("ya"));
    respostas = {QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("0")};
    QString na_caixa;
    Classificacao pos;
    no_modal([&](QWidget *) {
        QVERIFY(!frmTop10->plname->isHidden());
        // Typed through the input method, as characters past the keyboard's own arrive.
        frmTop10->edname->setFocus();
        QInputMethodEvent texto;
        texto.setCommitString(digitado);
        QApplication::sendEvent(frmTop10->edname, &texto);
        na_caixa = frmTop10->edname->text();
        pos = frmTop10->posicoes();
        QTest::mouseClick(frmTop10->btnclose, Qt::LeftButton);
        // The tables now show the stored slot, in one line.
        QVERIFY(!frmTop10->Label[0]->texto().isEmpty());
    });
    QTest::keyClicks(memoria, QStringLiteral("r"));
    QVERIFY2(mensagens.isEmpty(), qPrintable(mensagens.join('|')));
    QVERIFY(!na_caixa.isEmpty());
    QCOMPARE(pos.pos_rapido, 1);

    // Stored as the Windows-1252 slot of what the box held, an accent typed apart composed
    // with its letter, nothing as '?'; shown back from that slot.
    TRecordes lidos;
    le_recordes(lidos);
    const NomeRecorde esperado = pega_nome(na_caixa.normalized(QString::NormalizationForm_C).toStdString());
    QCOMPARE(lidos.nomes_rapido[1], esperado);
    QVERIFY(std::find(esperado.begin(), esperado.end(), std::uint8_t('?')) == esperado.end());
    const QString mostrado = QString::fromStdString(texto_nome(esperado));
    QVERIFY2(std::none_of(mostrado.begin(), mostrado.end(), caractere_de_controle), qPrintable(mostrado));
    QVERIFY(mostrado.startsWith(QLatin1Char(' ')));
    QVERIFY(mostrado.size() <= 14);
}

void tst_entradas_janelas::caixas_de_recorde_data()
{
    QTest::addColumn<QStringList>("entradas");
    QTest::addColumn<QString>("erro");    // empty: the result reaches the ranking
    QTest::addColumn<int>("pares");       // pares_virados after the boxes (when an error stops them)
    QTest::addColumn<int>("tempo");       // row 1 of the fastest table afterwards
    QTest::newRow("blanks and signs") << QStringList{"  +12", "-0", " 7"} << "" << 12 << 7;
    QTest::newRow("$ hex") << QStringList{"$C", "$0", "$1e"} << "" << 12 << 30;
    QTest::newRow("negative minutes") << QStringList{"3", "-1", "5"} << "" << 3 << -95;
    QTest::newRow("largest numbers, time wraps, no crash")
        << QStringList{"2147483647", "$7FFFFFFF", "2147483647"} << "" << 2147483647 << valor_padrao_recorde;
    QTest::newRow("smallest numbers") << QStringList{"-2147483648", "$80000000", "-2147483648"} << ""
                                      << -2147483647 - 1 << int(std::uint32_t(0x80000000) * 100u + 0x80000000u);
    QTest::newRow("past 32 bits in the second box") << QStringList{"12", "2147483648"}
                                                    << "'2147483648' is not a valid integer value" << 12 << 0;
    QTest::newRow("nine hex digits") << QStringList{"$FFFFFFFFF"} << "'$FFFFFFFFF' is not a valid integer value"
                                     << 1 << 0;
    QTest::newRow("blanks only") << QStringList{"4", "   "} << "'   ' is not a valid integer value" << 4 << 0;
    QTest::newRow("cancel in the last box") << QStringList{"4", "2", "<cancel>"}
                                            << "'' is not a valid integer value" << 4 << 0;
}

void tst_entradas_janelas::caixas_de_recorde()
{
    QFETCH(QStringList, entradas);
    QFETCH(QString, erro);
    QFETCH(int, pares);
    QFETCH(int, tempo);
    // One attempt made, so a failing first box shows the counter kept at 1.
    clica_carta(0);
    clica_carta(1);
    e().pares_virados = 1;
    e().chave_manutencao = true;
    temas->senha->setText(QStringLiteral("ya"));
    respostas = entradas;
    bool ranking = false;
    QString placar;
    no_modal([&](QWidget *m) {
        ranking = m == frmTop10;
        placar = frmTop10->plplacar->texto();
    });
    QTest::keyClicks(memoria, QStringLiteral("r"));

    if (!erro.isEmpty()) {
        QCOMPARE(mensagens, QStringList{erro});
        QVERIFY(!ranking);
        QCOMPARE(e().pares_virados, pares);
        // The game goes on: the next attempt counts from the kept value.
        QVERIFY(espera_animacoes());
        clica_carta(2);
        clica_carta(3);
        QCOMPARE(e().pares_virados, pares + 1);
        return;
    }
    QVERIFY2(mensagens.isEmpty(), qPrintable(mensagens.join('|')));
    QVERIFY(ranking);
    QVERIFY2(placar.startsWith(QStringLiteral("You flipped %1 pairs in ").arg(pares)), qPrintable(placar));
    // Row 1 of the fastest table: the typed time when it ranks, else the default row stays.
    QCOMPARE(recordes.tempo_rapido[1], tempo);
    // A new deal follows.
    QCOMPARE(e().pares_virados, 0);
}

QTEST_MAIN(tst_entradas_janelas)
#include "tst_entradas_janelas.moc"
