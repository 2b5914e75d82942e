/*
 * Measures when windows paint and drives them with synthetic clicks and timers, as set by
 * environment variables. A caller registers a wait with espera_quadro, then triggers a change; an
 * event filter on the application delivers each frame event itself, takes the time, and fires the
 * waits whose window name and condition match. The first wait creates that filter, so a
 * QCoreApplication must exist by then. Results leave through escreve, one line at a time.
 */
#include "sonda.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <ctime>
#include <list>

namespace sonda {
namespace {

// One pending wait. It fires at most once and is erased just before feito runs; an empty condicao
// counts as true.
struct Espera {
    QString janela;
    std::function<bool()> condicao;
    std::function<void(qint64)> feito;
};

// Sees every Expose (first frame) and UpdateRequest (later frames) and
// delivers it itself, so the time taken after delivery is the time the frame
// was painted and handed to the window system. A delivery in which no widget
// painted is no frame: on some platforms the first Expose comes before the
// window can paint, and its first frame follows in an UpdateRequest.
class Quadros : public QObject
{
public:
    std::list<Espera> esperas;
    // Depth of deliveries in progress. One frame event can cause another while it is handled, and
    // only the outermost delivery is timed.
    int nivel = 0;
    quint64 pinturas = 0;

    bool eventFilter(QObject *obj, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) {
            ++pinturas;
            return false;
        }
        // With no wait pending, events take their normal route.
        if (esperas.empty() || (e->type() != QEvent::Expose && e->type() != QEvent::UpdateRequest))
            return false;
        QWidget *topo = qobject_cast<QWidget *>(obj);
        if (!topo) {
            auto *janela = qobject_cast<QWindow *>(obj);
            if (!janela)
                return false;
            // A frame event may be addressed to the QWindow instead of the widget, so the widget
            // that owns that window is looked up.
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->windowHandle() == janela)
                    topo = w;
        }
        if (!topo || !topo->isWindow())
            return false;
        const quint64 antes = pinturas;
        ++nivel;
        // The cast is needed because QWidget makes event() protected while QObject has it public.
        // Calling it directly does not pass through this filter again.
        const bool tratado = static_cast<QObject *>(obj)->event(e);
        --nivel;
        if (nivel > 0 || pinturas == antes)
            return true;
        const qint64 t = agora_ns();
        for (auto it = esperas.begin(); it != esperas.end();) {
            if (it->janela == topo->objectName() && (!it->condicao || it->condicao())) {
                // Moved out and erased first because feito may register new waits. Appending to a
                // std::list keeps the iterator valid, and the loop reaches the new entries in this
                // same pass.
                auto feito = std::move(it->feito);
                it = esperas.erase(it);
                feito(t);
            } else {
                ++it;
            }
        }
        (void)tratado;
        // The event was delivered above; returning true stops Qt from delivering it a second time.
        return true;
    }
};

Quadros &quadros()
{
    static Quadros *q = [] {
        auto *q = new Quadros;
        q->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(q);
        return q;
    }();
    return *q;
}

} // namespace

qint64 agora_ns()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

double ms(qint64 de, qint64 ate)
{
    // Subtracting as integers first keeps full precision: 1500000 ns apart gives 1.5.
    return double(ate - de) / 1e6;
}

QString cenario()
{
    return qEnvironmentVariable("TWINFOLD_BENCH");
}

int parametro(const char *nome, int padrao)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue((QByteArray("TWINFOLD_BENCH_") + nome).constData(), &ok);
    // An unset or non-numeric variable gives padrao, but an explicit 0 is returned as 0.
    return ok ? v : padrao;
}

void escreve(const QString &linha)
{
    const QString caminho = qEnvironmentVariable("TWINFOLD_BENCH_SAIDA");
    const QByteArray dados = (linha + QLatin1Char('\n')).toUtf8();
    if (caminho.isEmpty()) {
        std::fwrite(dados.constData(), 1, size_t(dados.size()), stderr);
        return;
    }
    // Opened and closed for each line, so lines already written stay if the program ends abruptly.
    // If the file cannot be opened, the line is dropped.
    QFile f(caminho);
    if (f.open(QIODevice::Append))
        f.write(dados);
}

void espera_quadro(const QString &janela, std::function<bool()> condicao,
                   std::function<void(qint64)> feito)
{
    quadros().esperas.push_back({janela, std::move(condicao), std::move(feito)});
}

// Both events are delivered synchronously, so the widget's handlers have finished when this
// returns.
void clica(QWidget *w)
{
    const QPointF local(w->width() / 2.0, w->height() / 2.0);
    const QPointF global = w->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, local, global, Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, local, global, Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

void depois(int ms_, std::function<void()> f)
{
    auto *t = new QTimer(QCoreApplication::instance());
    t->setSingleShot(true);
    t->setTimerType(Qt::PreciseTimer);
    QObject::connect(t, &QTimer::timeout, t, [t, f = std::move(f)] {
        // Deletion waits until control is back in the loop that fired the timer, so f and its
        // captures stay alive even if f runs a nested loop.
        t->deleteLater();
        f();
    });
    t->start(ms_);
}

void termina()
{
    // Through the loop, so the program ends as it does when the player closes it.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::exit(0); },
                              Qt::QueuedConnection);
}

void repouso_programado()
{
    const int quando = parametro("REPOUSO", -1);
    if (quando < 0)
        return;
    depois(quando, [] {
        QFile f(QStringLiteral("/proc/self/status"));
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            return;
        // Values follow the order of the keys below, not that of the file. A line such as "VmRSS:
        // 12345 kB" adds 12345; a key that is absent adds nothing.
        QString linha = QStringLiteral("repouso");
        const QList<QByteArray> linhas = f.readAll().split('\n');
        for (const char *chave : {"VmRSS:", "RssAnon:", "RssFile:", "RssShmem:"})
            for (const QByteArray &l : linhas)
                if (l.startsWith(chave))
                    linha += QLatin1Char(' ') + QString::fromLatin1(l.mid(qstrlen(chave)).trimmed().split(' ').value(0));
        escreve(linha);
    });
}

void fim_programado()
{
    // Unset or negative means no programmed end; 0 ends the program on the next pass of the timer.
    const int fim = parametro("FIM", -1);
    if (fim >= 0)
        depois(fim, termina);
}

} // namespace sonda
