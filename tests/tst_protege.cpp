// The error boundary and the two boxes: an exception from a click, a key or a
// timer shows one message box with its text and the program goes on.
#include "plataforma/sistema/aplicacao.h"
#include "plataforma/controles/caixas.h"
#include "plataforma/controles/figura.h"
#include "plataforma/sistema/protege.h"
#include "plataforma/sistema/temporizador.h"

#include <QDialogButtonBox>
#include <QEventLoop>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <stdexcept>

namespace {

// A window whose key handler goes through the boundary, as every window's does.
class JanelaTeclas : public QWidget
{
public:
    // Goes up before the throw in the handler, so a key that fails is still counted: 'r' and then
    // 'p' gives 2.
    int teclas = 0;

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        // The throw stays inside the call to protege. Qt does not support exceptions that travel
        // out of an event handler through its own event delivery.
        protege([&] {
            ++teclas;
            if (e->text() == "r")
                throw std::invalid_argument("'x' is not a valid integer value");
        });
    }
};

// Runs `f` on the modal box as soon as it is open.
void quando_abrir(std::function<void(QWidget *)> f)
{
    // Must be called before the statement that opens the box, because that statement blocks until
    // the box closes. The helper has returned by then, so the timer lives on the heap and holds
    // its own copy of `f`.
    auto *t = new QTimer;
    t->setInterval(10);
    QObject::connect(t, &QTimer::timeout, [t, f] {
        if (QWidget *w = QApplication::activeModalWidget()) {
            // The timer stops before `f` runs, since `f` may process events and another tick would
            // call it a second time. deleteLater is needed because this lambda, which holds `f`,
            // belongs to the timer that is still emitting.
            t->stop();
            t->deleteLater();
            f(w);
        }
    });
    t->start();
}

} // namespace

// QTest runs init before and cleanup after each test function and each data row, all on one
// object. What a test leaves in the members or in the installed answerer would otherwise reach the
// next one.
class tst_protege : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void clique_tecla_e_timer();
    void outros_erros();
    void caixa_de_mensagem_real();
    void caixa_de_entrada_real_data();
    void caixa_de_entrada_real();
    void caixa_de_entrada_respondida();
    void pedido_de_fim();
    void diretorio_midia();

private:
    // Texts of the message requests in the order they came, filled by the answerer that init
    // installs. It gets nothing once a test replaces that answerer.
    QStringList m_mostradas;
};

void tst_protege::init()
{
    m_mostradas.clear();
    // Stands in for the real boxes, so a test is not blocked by a modal loop. Returning nullopt
    // gives no answer; input requests are not recorded here.
    responde_caixas([this](const PedidoCaixa &p) -> std::optional<QString> {
        if (p.tipo == PedidoCaixa::mensagem)
            m_mostradas << p.texto;
        return std::nullopt;
    });
}

void tst_protege::cleanup()
{
    // The answerer captures `this` or a test's locals by reference, so it must not outlive the
    // test.
    responde_caixas({});
}

void tst_protege::clique_tecla_e_timer()
{
    JanelaTeclas janela;
    janela.resize(200, 200);
    Figura f(&janela);
    f.setGeometry(0, 0, 50, 50);
    int cliques = 0;
    liga(&f, &Figura::clicado, &janela, [&] {
        ++cliques;  // state reached before the error stays
        // Only the first click fails. The second proves that the connection survived the
        // exception: `cliques` reaches 2 while the message list stays at 1.
        if (cliques == 1)
            throw std::runtime_error("File not found");
    });
    Temporizador t;
    t.define_intervalo(10);
    t.define_acao([&] {
        // Switched off before the throw, as nothing after the throw would run. Left on, it would
        // fire every 10 ms and push the count past the 3 expected below.
        t.define_ligado(false);
        throw std::runtime_error("I/O error 103");
    });
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));

    QTest::mouseClick(&f, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(m_mostradas, QStringList{"File not found"});
    QTest::mouseClick(&f, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(cliques, 2);
    QCOMPARE(m_mostradas.size(), 1);

    QTest::keyClick(&janela, 'r');
    QCOMPARE(m_mostradas.last(), QString("'x' is not a valid integer value"));
    QTest::keyClick(&janela, 'p');
    QCOMPARE(janela.teclas, 2);
    QCOMPARE(m_mostradas.size(), 2);

    // Started only now, so its message cannot mix with the counts checked for the clicks and keys.
    // QTRY_COMPARE runs the event loop until the tick arrives.
    t.define_ligado(true);
    QTRY_COMPARE(m_mostradas.size(), 3);
    QCOMPARE(m_mostradas.last(), QString("I/O error 103"));
}

void tst_protege::outros_erros()
{
    bool depois = false;
    // An int has no what(), so the boundary has to fall back to a fixed text.
    protege([] { throw 42; });
    protege([&] { depois = true; });
    QVERIFY(depois);
    QCOMPARE(m_mostradas, QStringList{"Unknown error"});
}

// The real box: caption "Twinfold", the text, one button; timers keep firing.
void tst_protege::caixa_de_mensagem_real()
{
    // Removes the recorder from init, so that a real box opens.
    responde_caixas({});
    Temporizador relogio;
    int ticks = 0;
    relogio.define_intervalo(10);
    relogio.define_acao([&] { ++ticks; });
    relogio.define_ligado(true);
    QString titulo, texto;
    int botoes = 0, ticks_com_caixa = 0;
    Qt::TextFormat formato = Qt::AutoText;
    // Prepared first because protege returns only after the box closes. The results are copied to
    // outer variables, as the box is no longer there to ask when they are compared.
    quando_abrir([&](QWidget *w) {
        auto *caixa = qobject_cast<QMessageBox *>(w);
        QVERIFY(caixa);
        titulo = caixa->windowTitle();
        texto = caixa->text();
        formato = caixa->textFormat();
        botoes = int(caixa->buttons().size());
        const int antes = ticks;
        // `caixa` and `antes` are captured by value because they are locals of the outer lambda,
        // which has ended when this runs 100 ms later. With 4 ticks at opening and 13 now, the
        // difference is 9. The click then closes the box.
        QTimer::singleShot(100, caixa, [&, caixa, antes] {
            ticks_com_caixa = ticks - antes;
            caixa->buttons().first()->click();
        });
    });
    bool seguiu = false;
    protege([] { throw std::runtime_error("Missing Files - Reinstall Twinfold"); });
    seguiu = true;
    QVERIFY(seguiu);
    QCOMPARE(titulo, QString("Twinfold"));
    QCOMPARE(texto, QString("Missing Files - Reinstall Twinfold"));
    QCOMPARE(botoes, 1);
    QCOMPARE(formato, Qt::PlainText);  // a quoted '<b>' typed by the player shows as typed
    // Ten ticks would fit in the 100 ms, but one is enough, so a slow machine does not fail the
    // test.
    QVERIFY(ticks_com_caixa > 0);
}

void tst_protege::caixa_de_entrada_real_data()
{
    // Each row types "12"; `confirma` decides whether that text or the default comes back.
    // Cancelling with default "abc" must give "abc", not "12".
    QTest::addColumn<bool>("confirma");
    QTest::addColumn<QString>("padrao");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("confirmed") << true << "" << "12";
    QTest::newRow("cancelled, empty default") << false << "" << "";
    QTest::newRow("cancelled, default kept") << false << "abc" << "abc";
}

void tst_protege::caixa_de_entrada_real()
{
    QFETCH(bool, confirma);
    QFETCH(QString, padrao);
    QFETCH(QString, esperado);
    responde_caixas({});
    QString titulo, prompt, inicial;
    quando_abrir([&](QWidget *w) {
        auto *caixa = qobject_cast<QInputDialog *>(w);
        QVERIFY(caixa);
        titulo = caixa->windowTitle();
        prompt = caixa->labelText();
        auto *edit = caixa->findChild<QLineEdit *>();
        QVERIFY(edit);
        // Read before the clear, to see the default the box opened with. Without the clear, the
        // typed text would be added to it, as in "abc12".
        inicial = edit->text();
        edit->clear();
        QTest::keyClicks(edit, "12");
        if (confirma)
            caixa->accept();
        else
            caixa->reject();
    });
    const QString r = caixa_entrada("Record", "Entre com minutos", padrao);
    QCOMPARE(titulo, QString("Record"));
    QCOMPARE(prompt, QString("Entre com minutos"));
    QCOMPARE(inicial, padrao);
    QCOMPARE(r, esperado);
}

void tst_protege::caixa_de_entrada_respondida()
{
    QList<PedidoCaixa> pedidos;
    responde_caixas([&](const PedidoCaixa &p) -> std::optional<QString> {
        pedidos << p;
        // The request is stored first, so the size is 1 on the first call, which answers "7". On
        // the second it is 2, and nullopt makes caixa_entrada return its default "x".
        return pedidos.size() == 1 ? std::optional<QString>("7") : std::nullopt;
    });
    QCOMPARE(caixa_entrada("Record", "Entre com pares virados", ""), QString("7"));
    QCOMPARE(caixa_entrada("Record", "Entre com minutos", "x"), QString("x"));
    QCOMPARE(pedidos.size(), 2);
    QCOMPARE(pedidos[1].tipo, PedidoCaixa::entrada);
    QCOMPARE(pedidos[1].titulo, QString("Record"));
    QCOMPARE(pedidos[1].texto, QString("Entre com minutos"));
}

// The request does not end anything at once; the loop that runs next ends.
void tst_protege::pedido_de_fim()
{
    Aplicacao::pede_fim();
    bool ainda_aqui = true;
    QTimer guarda;
    guarda.setSingleShot(true);
    // If the request were lost, exec would return 7 after five seconds instead of hanging the
    // test.
    connect(&guarda, &QTimer::timeout, qApp, [] { QCoreApplication::exit(7); });
    guarda.start(5000);
    QVERIFY(ainda_aqui);
    QCOMPARE(QApplication::exec(), 0);
    // A guard still running shows that the request ended the loop, not the timeout.
    QVERIFY(guarda.isActive());

    // A box shown after the request takes it, and the main loop still ends.
    Aplicacao::pede_fim();
    QEventLoop caixa;
    QTimer::singleShot(3000, &caixa, [&] { caixa.exit(5); });
    QCOMPARE(caixa.exec(), 0);
    // The inner loop has already ended on this request, yet the main loop must end on it too,
    // again with 0.
    QCOMPARE(Aplicacao::exec(), 0);
    QVERIFY(guarda.isActive());
}

void tst_protege::diretorio_midia()
{
    const QString exe = Aplicacao::caminho_executavel();
    QVERIFY(QFileInfo(exe).isFile());
    // The path must already be absolute and free of symbolic links, since canonicalFilePath leaves
    // it unchanged.
    QCOMPARE(QFileInfo(exe).canonicalFilePath(), exe);
    QCOMPARE(Aplicacao::diretorio_midia(), QFileInfo(exe).path());
    QCOMPARE(Aplicacao::instancia(), nullptr);  // a plain QApplication here
}

QTEST_MAIN(tst_protege)
#include "tst_protege.moc"
