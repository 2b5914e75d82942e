// The About window: the cues and animations of one opening, replays,
// the timer after an early close, the maintenance switch, broken files.
#include "plataforma/som/toca_som.h"
#include "plataforma/imagens/animacao.h"
#include "plataforma/sistema/aplicacao.h"
#include "plataforma/controles/caixas.h"
#include "plataforma/controles/rotulo.h"
#include "plataforma/sistema/temporizador.h"
#include "janelas/sobre/tfrmsobre.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

class tst_sobre : public QObject {
    Q_OBJECT

    int pedidos = 0;  // of the maintenance switch
    QStringList mensagens;
    // Frames put on show, in order, with the cue current at that moment.
    struct Quadro {
        int quadro;
        QString som;
        bool anim2_visivel;
    };
    QList<Quadro> quadros1, quadros2;

    static QString nome_som() { return QFileInfo(som_atual()).fileName(); }
    static void silencia() { toca_som("nenhum_som.wav"); }  // no current cue after it

    void limpa_registro()
    {
        quadros1.clear();
        quadros2.clear();
    }

    // Frame numbers in order; setting a file also shows frame 1, so a
    // repeat in a row is dropped.
    static QList<int> numeros(const QList<Quadro> &qs)
    {
        QList<int> r;
        for (const Quadro &q : qs)
            if (r.isEmpty() || r.last() != q.quadro)
                r.append(q.quadro);
        return r;
    }

    // The frames shown while the second player was in view.
    static QList<Quadro> visiveis(const QList<Quadro> &qs)
    {
        QList<Quadro> r;
        for (const Quadro &q : qs)
            if (q.anim2_visivel)
                r.append(q);
        return r;
    }

    // Shows the window and waits for its activation: the first animation
    // puts frame 1 on show (a play left from an early close never does).
    void abre()
    {
        limpa_registro();
        FrmSobre->show();
        QVERIFY(quadros1.isEmpty());  // activation comes after the showing
        QTRY_VERIFY(numeros(quadros1).contains(1));
    }

private slots:
    void initTestCase() { Aplicacao::prepara_fontes(); }

    void init()
    {
        pedidos = 0;
        mensagens.clear();
        responde_caixas([this](const PedidoCaixa &p) -> std::optional<QString> {
            mensagens.append(p.texto);
            return std::nullopt;
        });
        FrmSobre = new TFrmSobre;
        connect(FrmSobre, &TFrmSobre::chave_pedida, this, [this] { ++pedidos; });
        limpa_registro();
        connect(FrmSobre->Animate1, &Animacao::mostrou, this, [this](int q) {
            quadros1.append({q, nome_som(), FrmSobre->Animate2->isVisibleTo(FrmSobre)});
        });
        connect(FrmSobre->Animate2, &Animacao::mostrou, this, [this](int q) {
            quadros2.append({q, nome_som(), FrmSobre->Animate2->isVisibleTo(FrmSobre)});
        });
        silencia();
    }

    void cleanup()
    {
        delete FrmSobre;
        FrmSobre = nullptr;
        TFrmSobre::define_diretorio_midia(QString());
        responde_caixas({});
    }

    void uma_abertura_em_ordem()
    {
        abre();
        const QString dir = QCoreApplication::applicationDirPath();
        QCOMPARE(FrmSobre->Animate1->arquivo(), dir + "/quen417peq.avi");
        QCOMPARE(FrmSobre->Animate2->arquivo(), dir + "/tramboli.avi");
        QCOMPARE(nome_som(), QStringLiteral("explosao.wav"));
        QVERIFY(FrmSobre->Animate1->tocando());
        QVERIFY(!FrmSobre->Animate2->isVisibleTo(FrmSobre));
        QVERIFY(FrmSobre->Timer->restante() > 0);
        QVERIFY(FrmSobre->Timer->restante() <= 1000);
        QCOMPARE(quadros1.first().quadro, 1);
        QVERIFY(!quadros1.first().anim2_visivel);

        // One second later: the cue, then the second animation, shown only now.
        QTRY_VERIFY_WITH_TIMEOUT(!visiveis(quadros2).isEmpty(), 3000);
        QCOMPARE(visiveis(quadros2).first().quadro, 1);
        QCOMPARE(visiveis(quadros2).first().som, QStringLiteral("tramboli.wav"));
        QVERIFY(!FrmSobre->Timer->ligado());

        QTRY_VERIFY_WITH_TIMEOUT(!FrmSobre->Animate1->tocando() && !FrmSobre->Animate2->tocando(),
                                 3000);
        QCOMPARE(numeros(quadros1), QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9}));
        QCOMPARE(numeros(visiveis(quadros2)), QList<int>({1, 2, 3, 4, 5}));
        QCOMPARE(FrmSobre->Animate1->quadro_atual(), 9);
        QCOMPARE(FrmSobre->Animate2->quadro_atual(), 5);
        QVERIFY(FrmSobre->isVisible());
        QVERIFY(mensagens.isEmpty());
    }

    void reabrir_recomeca_do_primeiro_quadro()
    {
        abre();
        // The timer's moment, without waiting the second out.
        QVERIFY(FrmSobre->Timer->ligado());
        FrmSobre->TimerTimer();
        QTRY_VERIFY_WITH_TIMEOUT(!FrmSobre->Animate1->tocando() && !FrmSobre->Animate2->tocando(),
                                 3000);
        QCOMPARE(FrmSobre->Animate1->quadro_atual(), 9);
        QTest::mouseClick(FrmSobre->Label5, Qt::LeftButton);
        QVERIFY(!FrmSobre->isVisible());

        silencia();
        abre();
        QCOMPARE(quadros1.first().quadro, 1);
        QVERIFY(!FrmSobre->Animate2->isVisibleTo(FrmSobre));
        QCOMPARE(nome_som(), QStringLiteral("explosao.wav"));
        FrmSobre->TimerTimer();
        QCOMPARE(visiveis(quadros2).first().quadro, 1);
        QVERIFY(FrmSobre->Animate2->isVisible());
        QCOMPARE(nome_som(), QStringLiteral("tramboli.wav"));
    }

    void timer_dispara_depois_de_fechar_cedo()
    {
        abre();
        QTest::mouseClick(FrmSobre->Label5, Qt::LeftButton);
        QVERIFY(!FrmSobre->isVisible());
        QVERIFY(FrmSobre->Timer->ligado());
        QTRY_VERIFY_WITH_TIMEOUT(!FrmSobre->Timer->ligado(), 3000);
        QCOMPARE(nome_som(), QStringLiteral("tramboli.wav"));
        QVERIFY(FrmSobre->Animate2->isVisibleTo(FrmSobre));  // inside the closed window
        QCOMPARE(visiveis(quadros2).first().quadro, 1);

        // The next opening hides it again until its second.
        abre();
        QVERIFY(!FrmSobre->Animate2->isVisibleTo(FrmSobre));
    }

    void traco_liga_a_chave_de_manutencao()
    {
        abre();
        QCOMPARE(pedidos, 0);  // opening alone does not ask for it
        for (int i = 0; i < 3; ++i) {
            silencia();
            QTest::mouseClick(FrmSobre->Label1, Qt::LeftButton);
            QCOMPARE(nome_som(), QStringLiteral("vira.wav"));
            QCOMPARE(pedidos, i + 1);
            QVERIFY(FrmSobre->isVisible());
        }
        QTest::mouseClick(FrmSobre->Label5, Qt::LeftButton);
        abre();
        QCOMPARE(pedidos, 3);
    }

    void animacao_que_nao_abre_data()
    {
        QTest::addColumn<QString>("estragado");
        QTest::addColumn<bool>("ausente");
        QTest::newRow("first broken") << "quen417peq.avi" << false;
        QTest::newRow("second broken") << "tramboli.avi" << false;
        QTest::newRow("first missing") << "quen417peq.avi" << true;
    }
    void animacao_que_nao_abre()
    {
        QFETCH(QString, estragado);
        QFETCH(bool, ausente);
        QTemporaryDir pasta;
        QVERIFY(pasta.isValid());
        const QDir origem(QCoreApplication::applicationDirPath());
        for (const char *nome : {"quen417peq.avi", "tramboli.avi"}) {
            const QString n = QString::fromLatin1(nome);
            if (n != estragado)
                QVERIFY(QFile::copy(origem.filePath(n), pasta.filePath(n)));
            else if (!ausente) {
                QFile f(pasta.filePath(n));
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write("RIFF\x10\0\0\0AVI LIST", 16);
            }
        }
        TFrmSobre::define_diretorio_midia(pasta.path());

        FrmSobre->show();
        QTRY_COMPARE(mensagens.size(), 1);
        QVERIFY2(mensagens.first().contains(estragado), qPrintable(mensagens.first()));
        // The rest of that activation did not run; the window stays open.
        QVERIFY(!FrmSobre->Animate1->tocando());
        QVERIFY(!FrmSobre->Animate2->isVisibleTo(FrmSobre));
        QVERIFY(!FrmSobre->Timer->ligado());
        QVERIFY(nome_som().isEmpty());
        QVERIFY(FrmSobre->isVisible());

        // The paths are built again at the next opening: with the files
        // beside the executable it plays.
        FrmSobre->close();
        TFrmSobre::define_diretorio_midia(QString());
        abre();
        QCOMPARE(FrmSobre->Animate1->arquivo(), origem.filePath("quen417peq.avi"));
        QVERIFY(FrmSobre->Animate1->tocando());
        QCOMPARE(mensagens.size(), 1);
    }
};

QTEST_MAIN(tst_sobre)
#include "tst_sobre.moc"
