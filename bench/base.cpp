// The floor the game is measured against: a bare Qt Widgets window of the
// game's client size, nothing loaded. The game's window is maximised, so its
// client area is the screen's available area (792 x 582 at the least), and so
// is this one's. The benchmark scenarios (see
// sonda_jogo.cpp) get the least Qt needs for the same steps: a child that
// hides on a click while an overlay shows for 150 ms, a bare dialog opened
// by a click, a label counting seconds with a 1000 ms timer.
#include "sonda.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <memory>

namespace {

class Clicavel : public QWidget
{
public:
    using QWidget::QWidget;
    // Empty until monta_cenario sets it. The release handler tests for that because calling an
    // empty std::function throws.
    std::function<void()> acao;

protected:
    // A mouse event that a widget ignores is passed on to its parent; accepting it stops it here.
    void mousePressEvent(QMouseEvent *e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        e->accept();
        if (acao)
            acao();
    }
};

// The result may be cast to Clicavel only when clicavel was true; otherwise it is a plain QWidget.
// The parent owns it.
QWidget *bloco(QWidget *pai, QRect r, QColor cor, bool clicavel = false)
{
    QWidget *w = clicavel ? new Clicavel(pai) : new QWidget(pai);
    w->setGeometry(r);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, cor);
    w->setPalette(p);
    // A child widget fills no background by default, so without this the palette colour would not
    // show.
    w->setAutoFillBackground(true);
    return w;
}

// Each pointer stays null unless monta_cenario builds its scenario, and janela owns what they
// point to as its children. The lambdas capture a reference to this object, so it has to stay in
// place while the event loop runs.
struct Base {
    QWidget janela;
    Clicavel *carta = nullptr;
    QWidget *sobreposicao = nullptr;
    QTimer virada;
    QLabel *relogio = nullptr;
    QTimer tique;
    int segundos = 0;
    Clicavel *botao = nullptr;
    QDialog *dialogo = nullptr;
};

void monta_cenario(Base &b, const QString &c)
{
    if (c == QLatin1String("cliques")) {
        b.carta = static_cast<Clicavel *>(bloco(&b.janela, {41, 88, 81, 70}, Qt::blue, true));
        b.sobreposicao = bloco(&b.janela, {49, 88, 57, 70}, Qt::red);
        // Without this it would appear together with the window, as the other children do.
        b.sobreposicao->hide();
        b.virada.setSingleShot(true);
        b.virada.setTimerType(Qt::PreciseTimer);
        b.virada.setInterval(150);
        QObject::connect(&b.virada, &QTimer::timeout, [&b] {
            b.sobreposicao->hide();
            b.carta->show();
        });
        // Both changes are made before control returns to the event loop, so a single frame can
        // show the state that clique waits for first.
        b.carta->acao = [&b] {
            b.carta->hide();
            b.sobreposicao->show();
            b.virada.start();
        };
    }
    // In fica the label exists only when RELOGIO is non-zero; primeiro_quadro tests the pointer to
    // learn that.
    if (c == QLatin1String("relogio") || (c == QLatin1String("fica") && sonda::parametro("RELOGIO", 0))) {
        b.relogio = new QLabel(QStringLiteral("0:00"), &b.janela);
        b.relogio->setGeometry(698, 537, 90, 40);
        b.tique.setTimerType(Qt::PreciseTimer);
        b.tique.setInterval(1000);
        QObject::connect(&b.tique, &QTimer::timeout, [&b] {
            ++b.segundos;
            // Only the seconds are padded: 5 ticks give 0:05 and 75 give 1:15.
            b.relogio->setText(QStringLiteral("%1:%2").arg(b.segundos / 60).arg(
                b.segundos % 60, 2, 10, QLatin1Char('0')));
        });
    }
    if (c == QLatin1String("temas")) {
        b.botao = static_cast<Clicavel *>(bloco(&b.janela, {221, 0, 100, 80}, Qt::green, true));
        b.dialogo = new QDialog(&b.janela);
        b.dialogo->setObjectName(QStringLiteral("temas"));
        b.dialogo->setFixedSize(576, 525);
        // exec runs a nested event loop, so this action, and the clica that set it off, return
        // only once the dialog is closed.
        b.botao->acao = [&b] { b.dialogo->exec(); };
    }
}

void abre_dialogo(Base &b, int vez)
{
    sonda::depois(vez == 1 ? 1000 : 500, [&b, vez] {
        const qint64 t0 = sonda::agora_ns();
        // Registered before the click, since clica does not return while the dialog is open.
        sonda::espera_quadro(QStringLiteral("temas"), [&b] { return b.dialogo->isVisible(); },
                             [&b, t0, vez](qint64 t) {
                                 sonda::escreve(QStringLiteral("temas%1 %2").arg(vez).arg(sonda::ms(t0, t)));
                                 // Queued because this callback runs while the dialog's frame is
                                 // still being handled. The dialog's own loop then runs the
                                 // rejection, which ends exec and lets clica return.
                                 QMetaObject::invokeMethod(b.dialogo, [&b] { b.dialogo->reject(); },
                                                           Qt::QueuedConnection);
                                 if (vez == 1)
                                     abre_dialogo(b, 2);
                                 else
                                     sonda::depois(300, sonda::termina);
                             });
        sonda::clica(b.botao);
    });
}

// Steps count from 0: with a total of 50, steps 0 to 49 click and step 50 ends the run 300 ms
// later.
void clique(Base &b, int i, int total)
{
    if (i >= total) {
        sonda::depois(300, sonda::termina);
        return;
    }
    const QString nome = QStringLiteral("base");
    const qint64 t0 = sonda::agora_ns();
    sonda::espera_quadro(nome, [&b] { return b.carta->isHidden() && b.sobreposicao->isVisible(); },
                         [t0](qint64 t) { sonda::escreve(QStringLiteral("resposta %1").arg(sonda::ms(t0, t))); });
    // This condition already holds here, but frames are looked at only after clica has shown the
    // overlay, so it waits for the frame that follows the end of virada.
    sonda::espera_quadro(nome, [&b] { return !b.sobreposicao->isVisible(); },
                         [t0](qint64 t) { sonda::escreve(QStringLiteral("virada %1").arg(sonda::ms(t0, t))); });
    sonda::clica(b.carta);
    // The turn takes 150 ms, which leaves about 50 ms for the card to be back and painted before
    // the next click.
    sonda::depois(200, [&b, i, total] { clique(b, i + 1, total); });
}

void observa_relogio(Base &b, qint64 t0, std::shared_ptr<QString> ultimo)
{
    sonda::espera_quadro(QStringLiteral("base"), [&b, ultimo] { return b.relogio->text() != *ultimo; },
                         [&b, t0, ultimo](qint64 t) {
                             *ultimo = b.relogio->text();
                             sonda::escreve(QStringLiteral("tique %1 %2").arg(*ultimo).arg(sonda::ms(t0, t)));
                             // *ultimo must be updated before this call: the new wait joins the
                             // list still being walked and is tested in the same pass, so with the
                             // old text it would fire again without end.
                             observa_relogio(b, t0, ultimo);
                         });
}

void primeiro_quadro(Base &b, qint64 t)
{
    const QString c = sonda::cenario();
    // An absolute clock reading in nanoseconds, unlike the lines that give milliseconds since t0.
    sonda::escreve(QStringLiteral("quadro %1").arg(t));
    if (c == QLatin1String("partida")) {
        sonda::termina();
        return;
    }
    sonda::fim_programado();
    sonda::repouso_programado();
    if (c == QLatin1String("fica") && b.relogio)
        sonda::depois(300, [&b] {
            b.tique.start();
            sonda::escreve(QStringLiteral("clique %1").arg(sonda::agora_ns()));
        });
    else if (c == QLatin1String("temas"))
        abre_dialogo(b, 1);
    else if (c == QLatin1String("cliques"))
        sonda::depois(1000, [&b] { clique(b, 0, sonda::parametro("CLIQUES", 50)); });
    else if (c == QLatin1String("relogio"))
        sonda::depois(500, [&b] {
            const int segundos = sonda::parametro("SEGUNDOS", 60);
            const qint64 t0 = sonda::agora_ns();
            b.tique.start();
            observa_relogio(b, t0, std::make_shared<QString>(b.relogio->text()));
            // The extra 500 ms puts the reading between two ticks: with 60 seconds it falls at
            // 60500 ms, when the label should show 1:00.
            sonda::depois(segundos * 1000 + 500, [&b, t0] {
                sonda::escreve(QStringLiteral("relogio %1 %2").arg(b.relogio->text()).arg(
                    sonda::ms(t0, sonda::agora_ns())));
                sonda::termina();
            });
        });
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Declared after app so that its widgets are destroyed first; they need a living QApplication.
    Base b;
    b.janela.setObjectName(QStringLiteral("base"));
    b.janela.setWindowTitle(QStringLiteral("Twinfold baseline"));
    b.janela.setMinimumSize(792, 582);
    b.janela.setWindowState(Qt::WindowMaximized);
    // Without a window manager nobody maximises: take the screen, as the game does.
    if (const QScreen *tela = b.janela.screen())
        b.janela.setGeometry(tela->availableGeometry());
    const QString c = sonda::cenario();
    if (!c.isEmpty()) {
        monta_cenario(b, c);
        // Registered before show, so that the first frame cannot be missed.
        sonda::espera_quadro(QStringLiteral("base"), [&b] { return b.janela.isVisible(); },
                             [&b](qint64 t) { primeiro_quadro(b, t); });
    }
    b.janela.show();
    return app.exec();
}
