#pragma once
// The four windows as the program makes them, in a temporary working directory of their
// own (where top10.dat goes), the main window shown; all undone on destruction.
#include "janelas/acessiveis.h"
#include "janelas/memo/mesa.h"
#include "janelas/memo/tmemoria.h"
#include "plataforma/sistema/temporizador.h"
#include "plataforma/controles/caixas.h"
#include "janelas/sobre/tfrmsobre.h"
#include "janelas/temas/ttemas.h"
#include "janelas/top10/tfrmtop10.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The two cells of a pair value on the board dealt.
struct Par {
    int a, b;
};

// The two cells of every pair value of the main window's board.
inline std::vector<Par> pares()
{
    std::vector<Par> p(total_pares, Par{-1, -1});
    for (int c = 0; c < total_celulas; ++c) {
        Par &v = p[std::size_t(memoria->jogo().estado.cartas[std::size_t(c)])];
        (v.a < 0 ? v.a : v.b) = c;
    }
    return p;
}

// A left click in the middle of the main window's card `celula`.
inline void clica_carta(int celula)
{
    QTest::mouseClick(memoria->fundo(), Qt::LeftButton, {}, memoria->fundo()->matriz().at(celula)->geometry().center());
}

// Whether a card animation (a flip or a turn-back) is running on the main window.
inline bool animando()
{
    return memoria->fundo()->animtimer()->ligado() || memoria->fundo()->desviratimer()->ligado();
}

// Waits (up to 10 s, for a busy machine) for the main window's animations to stop; whether they did.
inline bool espera_animacoes()
{
    QElapsedTimer t;
    t.start();
    while (animando() && t.elapsed() < 10000)
        QTest::qWait(10);
    return !animando();
}

// The next answer typed into an input box, in order; "<cancel>", or none left, cancels.
inline std::optional<QString> proxima_resposta(QStringList &respostas)
{
    const QString r = respostas.isEmpty() ? QStringLiteral("<cancel>") : respostas.takeFirst();
    if (r == QLatin1String("<cancel>"))
        return std::nullopt;
    return r;
}

// Runs `f` inside the next modal window's own loop (the Top 10 window, the picker, a box),
// then closes that window if it is still open.
inline void no_modal(std::function<void(QWidget *)> f)
{
    auto *t = new QTimer(memoria);
    t->setInterval(10);
    QObject::connect(t, &QTimer::timeout, t, [t, f] {
        QWidget *m = QApplication::activeModalWidget();
        if (!m)
            return;
        t->stop();
        t->deleteLater();
        if (!QTest::qWaitForWindowExposed(m))
            qWarning("modal window not exposed");
        f(m);
        if (m->isVisible())
            m->close();
    });
    t->start();
}

class JanelasDeTeste {
public:
    // `outras` false leaves the other three windows to the main window, as the program does;
    // `mostra` false keeps the main window from being shown (no first frame).
    explicit JanelasDeTeste(bool outras = true, bool mostra = true) : dir_original(QDir::currentPath())
    {
        QDir::setCurrent(trabalho.path());
        // As main() does, once the application object exists.
        acessiveis::instala();
        memoria = new Tmemoria;
        if (outras) {
            FrmSobre = new TFrmSobre(memoria);
            temas = new Ttemas(memoria);
            frmTop10 = new TfrmTop10(memoria);
            frmTop10->define_origem(memoria->cliente());
        }
        if (mostra)
            memoria->show();
    }
    ~JanelasDeTeste()
    {
        delete memoria;  // the other windows are its children
        memoria = nullptr;
        FrmSobre = nullptr;
        temas = nullptr;
        frmTop10 = nullptr;
        tema = 0;
        QDir::setCurrent(dir_original);
    }
    // For QVERIFY in the test's init().
    bool pronta() const
    {
        return trabalho.isValid() && QDir::currentPath() == QDir(trabalho.path()).canonicalPath()
               && QTest::qWaitForWindowExposed(memoria);
    }
    QString diretorio() const { return trabalho.path(); }

private:
    QTemporaryDir trabalho;
    QString dir_original;
};

// The windows as the program makes them, the main one shown and active, every box answered
// and its text noted in `mensagens`.
inline std::unique_ptr<JanelasDeTeste> janelas_anotando(QStringList &mensagens)
{
    mensagens.clear();
    responde_caixas([&mensagens](const PedidoCaixa &p) -> std::optional<QString> {
        mensagens << p.texto;
        return std::nullopt;
    });
    auto janelas = std::make_unique<JanelasDeTeste>();
    memoria->activateWindow();
    return janelas;
}

