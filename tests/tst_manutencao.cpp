// The maintenance keys of the main window: locked until both conditions hold,
// "r" entering a result through three boxes, "p" resetting the tables, "v"
// showing the faces for as long as its message box is open.
#define QTEST_QPA_MOUSE_HANDLING
#include "janelas/memo/tmemoria.h"
#include "plataforma/controles/caixas.h"
#include "plataforma/controles/figura.h"
#include "plataforma/imagens/imagens.h"
#include "plataforma/controles/painel.h"
#include "plataforma/controles/rotulo.h"
#include "plataforma/sistema/temporizador.h"
#include "janelas/sobre/tfrmsobre.h"
#include "regras/temas/catalogo.h"
#include "janelas/temas/ttemas.h"
#include "janelas/top10/tfrmtop10.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include "janelas_de_teste.h"

#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

class tst_manutencao : public QObject
{
    Q_OBJECT

    std::unique_ptr<JanelasDeTeste> janelas;
    QList<PedidoCaixa> pedidos;
    QStringList respostas;                 // answers of the input boxes, in order; "<cancel>" cancels
    std::function<void()> ao_mostrar;      // runs while a message box would be open

    EstadoJogo &e() { return memoria->jogo().estado; }

    void destrava()
    {
        e().chave_manutencao = true;
        temas->senha->setText(QStringLiteral("ya"));
    }

    void tecla(const char *t) { QTest::keyClicks(memoria, QString::fromLatin1(t)); }

    void clica(int celula) { clica_carta(celula); }

    int celula_de(int valor, int vez)
    {
        for (int c = 0; c < total_celulas; ++c)
            if (e().cartas[std::size_t(c)] == valor && vez-- == 0)
                return c;
        return -1;
    }

    qint64 chave_face(int c)
    {
        const int slot = slot_face(tema, e().cartas[std::size_t(c)]);
        return imagens::figura(QString::fromStdString(figuras().at(std::size_t(slot))), QSize(), memoria->devicePixelRatioF()).cacheKey();
    }

    // Closes the next modal window once it is open, noting what it was.
    QWidget *modal_visto = nullptr;
    bool vitoria_no_modal = false;   // exibindo_vitoria while the modal window was open
    void fecha_modal()
    {
        auto *t = new QTimer(memoria);
        t->setInterval(10);
        connect(t, &QTimer::timeout, t, [this, t] {
            if (QWidget *m = QApplication::activeModalWidget()) {
                t->stop();
                t->deleteLater();
                modal_visto = m;
                vitoria_no_modal = frmTop10->exibindo_vitoria();
                m->close();
            }
        });
        t->start();
    }

    QStringList prompts() const
    {
        QStringList r;
        for (const PedidoCaixa &p : pedidos)
            if (p.tipo == PedidoCaixa::entrada)
                r << p.texto;
        return r;
    }
    QStringList mensagens() const
    {
        QStringList r;
        for (const PedidoCaixa &p : pedidos)
            if (p.tipo == PedidoCaixa::mensagem)
                r << p.texto;
        return r;
    }

private slots:
    void init();
    void cleanup();

    void travado_data();
    void travado();
    void r_entra_resultado_data();
    void r_entra_resultado();
    void r_falha_data();
    void r_falha();
    void p_zera_tabelas();
    void v_mostra_faces();
};

void tst_manutencao::init()
{
    pedidos.clear();
    respostas.clear();
    ao_mostrar = nullptr;
    modal_visto = nullptr;
    vitoria_no_modal = false;
    responde_caixas([this](const PedidoCaixa &p) -> std::optional<QString> {
        pedidos << p;
        if (p.tipo == PedidoCaixa::mensagem) {
            if (ao_mostrar)
                ao_mostrar();
            return std::nullopt;
        }
        return proxima_resposta(respostas);
    });

    janelas = std::make_unique<JanelasDeTeste>();
    QVERIFY(janelas->pronta());
}

void tst_manutencao::cleanup()
{
    janelas.reset();
    responde_caixas({});
}

void tst_manutencao::travado_data()
{
    QTest::addColumn<bool>("chave");
    QTest::addColumn<QString>("senha");
    QTest::addColumn<QString>("teclas");
    QTest::newRow("neither") << false << "" << "rpv";
    QTest::newRow("About switch only") << true << "" << "rpv";
    QTest::newRow("code only") << false << "ya" << "rpv";
    QTest::newRow("code with a blank") << true << "ya " << "rpv";
    QTest::newRow("code in capitals") << true << "YA" << "rpv";
    QTest::newRow("unlocked, capital keys") << true << "ya" << "RPV";
    QTest::newRow("unlocked, other keys") << true << "ya" << "x1 ";
}

void tst_manutencao::travado()
{
    QFETCH(bool, chave);
    QFETCH(QString, senha);
    QFETCH(QString, teclas);
    e().chave_manutencao = chave;
    temas->senha->setText(senha);
    const std::array<std::int32_t, 54> cartas = e().cartas;
    QTest::keyClicks(memoria, teclas);
    QVERIFY(pedidos.isEmpty());
    QVERIFY(!QFile::exists(QStringLiteral("top10.dat")));
    QVERIFY(!frmTop10->exibindo_vitoria());
    QVERIFY(e().cartas == cartas);
    for (Figura *f : std::as_const(memoria->fundo()->matriz()))
        QCOMPARE(f->figura().cacheKey(), memoria->fundo()->padrao()->figura().cacheKey());
}

void tst_manutencao::r_entra_resultado_data()
{
    QTest::addColumn<bool>("um_jogador");
    QTest::addColumn<QString>("placar");
    QTest::newRow("one player") << true << "You flipped 12 pairs in 3:75";
    QTest::newRow("two players") << false << "Player1: 1  x  Player2: 0";
}

void tst_manutencao::r_entra_resultado()
{
    QFETCH(bool, um_jogador);
    QFETCH(QString, placar);
    if (!um_jogador)
        QTest::mouseClick(memoria->btnarcade(), Qt::LeftButton);
    destrava();
    // A game under way: one pair found, and the clock past an hour.
    const int a = celula_de(0, 0), b = celula_de(0, 1);
    clica(a);
    clica(b);
    QVERIFY(espera_animacoes());
    e().horas = 2;

    respostas = {QStringLiteral("12"), QStringLiteral("3"), QStringLiteral("75")};
    QString placar_visto;
    fecha_modal();
    connect(frmTop10, &QDialog::finished, this, [&] { placar_visto = frmTop10->plplacar->texto(); });
    tecla("r");

    QCOMPARE(prompts(), (QStringList{"Entre com pares virados", "Entre com minutos", "Entre com segundos"}));
    for (const PedidoCaixa &p : std::as_const(pedidos)) {
        QCOMPARE(p.titulo, QStringLiteral("Record"));
        QCOMPARE(p.padrao, QString());
    }
    QCOMPARE(modal_visto, frmTop10);
    QVERIFY(vitoria_no_modal);
    // Closed, the result is done (the one-player one saved as Close saves it): the Top 10
    // button reads the file again.
    QVERIFY(!frmTop10->exibindo_vitoria());
    QCOMPARE(placar_visto, placar);
    if (um_jogador) {
        // The typed minutes are the whole time: the hours the clock had are not added.
        QCOMPARE(recordes.tempo_rapido[1], 375);
        QCOMPARE(recordes.pares_pares[1], 12);
    }
    // A new deal follows.
    QCOMPARE(e().pares_virados, 0);
    QCOMPARE(e().acertos, 0);
    QVERIFY(!memoria->fundo()->matriz().at(a)->isHidden());
}

void tst_manutencao::r_falha_data()
{
    QTest::addColumn<QStringList>("entradas");
    QTest::addColumn<QString>("erro");
    QTest::addColumn<int>("pares");
    QTest::addColumn<int>("minutos");
    QTest::newRow("third box fails") << QStringList{"12", "3", "x"} << "'x' is not a valid integer value"
                                     << 12 << 3;
    QTest::newRow("first box cancelled") << QStringList{"<cancel>"} << "'' is not a valid integer value"
                                         << 1 << 0;
}

void tst_manutencao::r_falha()
{
    QFETCH(QStringList, entradas);
    QFETCH(QString, erro);
    QFETCH(int, pares);
    QFETCH(int, minutos);
    destrava();
    // One attempt made: the counter reads 1 before the key.
    clica(celula_de(1, 0));
    clica(celula_de(2, 0));
    QVERIFY(espera_animacoes());
    QCOMPARE(e().pares_virados, 1);

    respostas = entradas;
    tecla("r");
    QCOMPARE(mensagens(), QStringList{erro});
    QCOMPARE(e().pares_virados, pares);
    QCOMPARE(e().minutos, minutos);
    QVERIFY(!frmTop10->exibindo_vitoria());
    QVERIFY(frmTop10->isHidden());
    // The game goes on from the stored values.
    QVERIFY(memoria->relogio()->ligado());
    clica(celula_de(3, 0));
    clica(celula_de(4, 0));
    QCOMPARE(e().pares_virados, pares + 1);
    QCOMPARE(memoria->placar1ouARC()->texto(), QString::number(pares + 1));
}

void tst_manutencao::p_zera_tabelas()
{
    destrava();
    // A file with other rows is reset to the defaults and saved at once.
    TRecordes r;
    preenche_padrao(r);
    r.tempo_rapido[1] = 5;
    grava_recordes(r);
    tecla("p");
    QVERIFY(pedidos.isEmpty());
    TRecordes lidos;
    le_recordes(lidos);
    QCOMPARE(lidos.tempo_rapido[1], valor_padrao_recorde);
    QCOMPARE(lidos.pares_pares[10], valor_padrao_recorde);
}

void tst_manutencao::v_mostra_faces()
{
    destrava();
    // One pair removed, the first card of the next attempt face-up.
    const int a = celula_de(0, 0), b = celula_de(0, 1), c = celula_de(1, 0);
    clica(a);
    clica(b);
    clica(c);
    QVERIFY(espera_animacoes());

    int faces_vistas = 0;
    bool removidas_ocultas = false;
    ao_mostrar = [&] {
        for (int x = 0; x < total_celulas; ++x)
            faces_vistas += memoria->fundo()->matriz().at(x)->figura().cacheKey() == chave_face(x);
        removidas_ocultas = memoria->fundo()->matriz().at(a)->isHidden() && memoria->fundo()->matriz().at(b)->isHidden();
    };
    tecla("v");
    QCOMPARE(mensagens(), QStringList{"viu ?"});
    QCOMPARE(faces_vistas, total_celulas);
    QVERIFY(removidas_ocultas);
    // Afterwards every image holds the back; nothing was shown or hidden.
    for (int x = 0; x < total_celulas; ++x) {
        QCOMPARE(memoria->fundo()->matriz().at(x)->figura().cacheKey(), memoria->fundo()->padrao()->figura().cacheKey());
        QCOMPARE(memoria->fundo()->matriz().at(x)->isHidden(), x == a || x == b);
    }
    // The game still counts c face-up: the next card completes the attempt.
    QCOMPARE(e().selecao, 1);
    clica(celula_de(2, 0));
    QCOMPARE(e().pares_virados, 2);
}

QTEST_MAIN(tst_manutencao)
#include "tst_manutencao.moc"
