#include "plataforma/controles/anel_foco.h"

#include "plataforma/controles/acionavel.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QPainter>
#include <QPointer>

namespace {

const QColor cor_fora(0, 40, 160);
const QColor cor_dentro(255, 255, 255);
const char *const propriedade_margem = "twinfold_margem_anel";

bool teclado = false;

QList<AnelFoco *> &aneis()
{
    static QList<AnelFoco *> lista;
    return lista;
}

AnelFoco *anel_de(const QWidget *w)
{
    if (!w)
        return nullptr;
    const QWidget *janela = w->window();
    for (AnelFoco *a : aneis())
        if (a->parentWidget() == janela)
            return a;
    return nullptr;
}

// The game's own controls that take the focus; Qt's draw their own mark.
bool leva_anel(const QWidget *w)
{
    return qobject_cast<const Acionavel *>(w) && (w->focusPolicy() & Qt::TabFocus);
}

// Watches every event of the application for the few that move or show a ring: keys and
// clicks switch all rings on and off, focus and geometry changes move the ring of their window.
class Vigia : public QObject
{
public:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress:
            muda_modo(true);
            // Where the key moved the focus, once it is handled: a window that is not the
            // active one (no window manager gave it back after a dialog) moves its focus
            // without focus events.
            if (o->isWidgetType())
                QMetaObject::invokeMethod(
                    this, [w = QPointer<QWidget>(static_cast<QWidget *>(o))] {
                        if (w)
                            AnelFoco::atualiza(w);
                    },
                    Qt::QueuedConnection);
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            muda_modo(false);
            break;
        case QEvent::Show:
        case QEvent::Hide:
            // A modal window coming or going hides or shows the ring of the window under it,
            // once the modal state has followed.
            if (o->isWidgetType() && static_cast<QWidget *>(o)->isWindow())
                QMetaObject::invokeMethod(this, [] { atualiza_todos(); }, Qt::QueuedConnection);
            Q_FALLTHROUGH();
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::Move:
        case QEvent::Resize:
            if (o->isWidgetType() && !qobject_cast<AnelFoco *>(o))
                AnelFoco::atualiza(static_cast<QWidget *>(o));
            break;
        default:
            break;
        }
        return false;
    }

private:
    static void atualiza_todos()
    {
        for (AnelFoco *a : aneis())
            AnelFoco::atualiza(a->parentWidget());
    }

    static void muda_modo(bool ligado)
    {
        if (teclado == ligado)
            return;
        teclado = ligado;
        atualiza_todos();
    }
};

void vigia_aplicacao()
{
    static QPointer<Vigia> vigia;
    if (vigia || !qApp)
        return;
    vigia = new Vigia;
    vigia->setParent(qApp);
    qApp->installEventFilter(vigia);
}

} // namespace

AnelFoco::AnelFoco(QWidget *j)
    : QFocusFrame(j), m_janela(j)
{
    setObjectName(QStringLiteral("anel_foco"));
    hide();
    aneis().append(this);
    vigia_aplicacao();
}

AnelFoco::~AnelFoco()
{
    aneis().removeOne(this);
}

bool AnelFoco::modo_teclado()
{
    return teclado;
}

void AnelFoco::define_margem(QWidget *alvo, int margem)
{
    alvo->setProperty(propriedade_margem, margem);
    atualiza(alvo);
}

void AnelFoco::atualiza(QWidget *w)
{
    if (AnelFoco *a = anel_de(w))
        a->reposiciona();
}

QWidget *AnelFoco::alvo() const
{
    QWidget *f = m_janela->focusWidget();
    if (!teclado || !f || f == this || !leva_anel(f) || !f->isVisible() || f->window() != m_janela)
        return nullptr;
    // Under a modal window the keys go there, and so does the only ring.
    const QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal != m_janela)
        return nullptr;
    return f;
}

void AnelFoco::reposiciona()
{
    QWidget *f = alvo();
    if (!f) {
        if (!isHidden())
            hide();
        return;
    }
    QRect r = static_cast<const Acionavel *>(f)->area_anel();
    const int m = f->property(propriedade_margem).toInt();
    r.adjust(-m, -m, m, m);
    r.moveTopLeft(f->mapTo(m_janela, r.topLeft()));
    // Only what shows of it: a picture cut off at the top of the window keeps its ring inside.
    for (QWidget *p = f->parentWidget(); p; p = p->isWindow() ? nullptr : p->parentWidget())
        r &= QRect(p->mapTo(m_janela, QPoint(0, 0)), p->size());
    if (r.isEmpty()) {
        hide();
        return;
    }
    if (geometry() != r)
        setGeometry(r);
    if (m_janela->children().last() != this)
        raise();
    if (isHidden())
        show();
}

void AnelFoco::pinta(QPainter &p, const QRect &r)
{
    const auto faixa = [&](QRect q, int largura, const QColor &cor) {
        p.fillRect(QRect(q.left(), q.top(), q.width(), largura), cor);
        p.fillRect(QRect(q.left(), q.bottom() - largura + 1, q.width(), largura), cor);
        p.fillRect(QRect(q.left(), q.top(), largura, q.height()), cor);
        p.fillRect(QRect(q.right() - largura + 1, q.top(), largura, q.height()), cor);
    };
    faixa(r, 2, cor_fora);
    faixa(r.adjusted(2, 2, -2, -2), 1, cor_dentro);
}

void AnelFoco::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    pinta(p, rect());
}
