// Loaded into the real game (LD_PRELOAD) by tst_wayland, which runs it under a headless
// Wayland compositor. Once the main window has shown its first frame it says so and waits
// for the test (which takes the compositor's screenshot meanwhile) to create the file named
// by TWINFOLD_SINAL; then it turns a card with input delivered through the window system,
// as the compositor's would be, sees the card come back with its face, and ends the game
// through EXIT.
//
// Output lines, on standard output:
//   plataforma: <name>   the platform the game chose
//   quadro               the main window is exposed and painted
//   virou                the card turned and shows a picture other than the back
//   fim                  EXIT clicked
//   falha: <what>        the session could not go on
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include "passo_observador.h"
#include <cstdio>

namespace {

void escreve(const QString &linha)
{
    std::fprintf(stdout, "%s\n", linha.toUtf8().constData());
    std::fflush(stdout);
}

QWidget *principal()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("memoria"))
            return w;
    return nullptr;
}

// Counts the main window's paints, so the first frame is one that was drawn.
class ContaPinturas : public QObject
{
public:
    using QObject::QObject;
    int pinturas = 0;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::UpdateRequest || e->type() == QEvent::Paint)
            ++pinturas;
        return QObject::eventFilter(o, e);
    }
};

// A click as the window system delivers it: through the QWindow, not to a widget.
void clica_pela_janela(QWidget *alvo)
{
    QWidget *janela = alvo->window();
    const QPoint ponto = alvo->mapTo(janela, alvo->rect().center());
    QTest::mouseClick(janela->windowHandle(), Qt::LeftButton, {}, ponto);
}

enum Etapa { espera_quadro, espera_sinal, espera_volta, encerrado };

struct Sessao
{
    Etapa etapa = espera_quadro;
    QElapsedTimer desde;
    ContaPinturas *contador = nullptr;
    QPointer<QWidget> carta;
    QImage verso;
};

Sessao &sessao()
{
    static Sessao s;
    return s;
}

void falha(const QString &o_que)
{
    escreve(QStringLiteral("falha: ") + o_que);
    sessao().etapa = encerrado;
    QCoreApplication::exit(3);
}

void passo()
{
    Sessao &s = sessao();
    QWidget *m = principal();
    if (s.etapa == encerrado)
        return;
    if (s.desde.elapsed() > 30000) {
        falha(QStringLiteral("timed out"));
        return;
    }
    if (!m)
        return;
    switch (s.etapa) {
    case espera_quadro:
        if (!s.contador) {
            s.contador = new ContaPinturas(m);
            m->installEventFilter(s.contador);
        }
        if (!m->windowHandle() || !m->windowHandle()->isExposed() || s.contador->pinturas == 0)
            return;
        escreve(QStringLiteral("plataforma: ") + QGuiApplication::platformName());
        escreve(QStringLiteral("quadro"));
        s.etapa = espera_sinal;
        return;
    case espera_sinal:
        if (!QFile::exists(qEnvironmentVariable("TWINFOLD_SINAL")))
            return;
        s.carta = m->findChild<QWidget *>(QStringLiteral("ficha23"));
        if (!s.carta) {
            falha(QStringLiteral("no card ficha23"));
            return;
        }
        s.verso = s.carta->grab().toImage();
        clica_pela_janela(s.carta);
        if (!s.carta->isHidden()) {
            falha(QStringLiteral("the click did not turn the card"));
            return;
        }
        s.etapa = espera_volta;
        return;
    case espera_volta:
        if (s.carta->isHidden())
            return;
        if (s.carta->grab().toImage() == s.verso) {
            falha(QStringLiteral("the card came back with its back"));
            return;
        }
        escreve(QStringLiteral("virou"));
        s.etapa = encerrado;
        escreve(QStringLiteral("fim"));
        if (QWidget *sair = m->findChild<QWidget *>(QStringLiteral("btnsair")))
            QTimer::singleShot(0, qApp, [p = QPointer<QWidget>(sair)] { if (p) clica_pela_janela(p); });
        else
            falha(QStringLiteral("no EXIT"));
        return;
    case encerrado:
        return;
    }
}

void inicia()
{
    liga_passos(sessao().desde, passo);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(inicia)
