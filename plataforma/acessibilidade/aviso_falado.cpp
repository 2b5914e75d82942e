#include "plataforma/acessibilidade/aviso_falado.h"

#include "plataforma/acessibilidade/acessivel.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <utility>

namespace {
// Lines in flight at once; a screen reader reads one long before this many follow.
constexpr int total_linhas = 8;
// Longest wait for the window once it shows, where nothing activates it (no window manager).
constexpr int prazo_ms = 1000;
} // namespace

LinhaAviso::LinhaAviso(QWidget *pai)
    : QWidget(pai)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    resize(0, 0);
    // Hidden until it has something to say: a window that shows tells assistive tools of
    // every child that shows with it, and a screen reader would read them all.
    hide();
}

void LinhaAviso::diz(const QString &texto)
{
    m_texto = texto;
    // The renaming makes a screen reader forget the text it read here before; showing up is
    // what makes it speak (Qt tells that itself of a line shown now).
    acessivel::avisa(this, QAccessible::NameChanged);
    if (isHidden())
        show();
    else
        acessivel::avisa(this, QAccessible::ObjectShow);
}

AvisoFalado::AvisoFalado(QWidget *pai)
    : QWidget(pai), m_prazo(new QTimer(this))
{
    // Nothing to see or click: no size, and clicks go through.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    resize(0, 0);
    // Unnamed, so a screen reader says no word of its own before each line.
    acessivel::descreve(this, tr("Announcements"));
    for (int i = 0; i < total_linhas; ++i)
        m_linhas.append(new LinhaAviso(this));
    m_prazo->setSingleShot(true);
    m_prazo->setInterval(prazo_ms);
    connect(m_prazo, &QTimer::timeout, this, [this] { solta(); });
    window()->installEventFilter(this);
    // The window is active for a screen reader once the display's focus is on it; Qt counts a
    // window active again as soon as a dialog over it closes, before the display says so.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *w) {
        if (m_espera.isEmpty() || !w || w != window()->windowHandle())
            return;
        // After what the activation itself tells: the window, then its focus, which a board
        // tells from the loop (Tabuleiro).
        QMetaObject::invokeMethod(
            this, [this] { QMetaObject::invokeMethod(this, [this] { solta(); }, Qt::QueuedConnection); },
            Qt::QueuedConnection);
    });
}

bool AvisoFalado::ativa() const
{
    const QWindow *w = window()->windowHandle();
    return w && w == QGuiApplication::focusWindow() && window()->isActiveWindow();
}

void AvisoFalado::anuncia(const QString &texto)
{
    m_texto = texto;
    m_espera.append(texto);
    if (ativa()) {
        // Said from the loop, after what the event that made it tells of the focus (a board
        // taking the focus tells its cell from the loop): a screen reader speaks the last
        // thing it is told, cutting off what came before.
        if (!m_agendada) {
            m_agendada = true;
            QMetaObject::invokeMethod(this, [this] { solta(); }, Qt::QueuedConnection);
        }
        return;
    }
    if (window()->isVisible() && !m_prazo->isActive())
        m_prazo->start();
}

void AvisoFalado::diz(const QString &texto)
{
    LinhaAviso *l = m_linhas.at(m_proxima);
    m_proxima = (m_proxima + 1) % total_linhas;
    l->diz(texto);
}

void AvisoFalado::solta()
{
    m_agendada = false;
    m_prazo->stop();
    for (const QString &t : std::exchange(m_espera, {}))
        diz(t);
}

bool AvisoFalado::eventFilter(QObject *o, QEvent *e)
{
    if (o != window())
        return QWidget::eventFilter(o, e);
    if (e->type() == QEvent::Hide) {
        // Shown again with the window, the lines said would all be read again.
        for (LinhaAviso *l : std::as_const(m_linhas))
            l->hide();
    } else if (!m_espera.isEmpty() && e->type() == QEvent::Show && !m_prazo->isActive()) {
        m_prazo->start();
    }
    return QWidget::eventFilter(o, e);
}
