#include "plataforma/acessibilidade/acessivel.h"

#include "plataforma/acessibilidade/acessivel_aviso.h"
#include "plataforma/acessibilidade/acessivel_celula.h"
#include "plataforma/acessibilidade/acessivel_embrulho.h"
#include "plataforma/acessibilidade/acessivel_figura.h"
#include "plataforma/acessibilidade/acessivel_item_menu.h"
#include "plataforma/acessibilidade/acessivel_linha_pagina.h"
#include "plataforma/acessibilidade/acessivel_na_tela.h"
#include "plataforma/acessibilidade/acessivel_pagina.h"
#include "plataforma/acessibilidade/acessivel_tabuleiro.h"
#include "plataforma/acessibilidade/acessivel_texto.h"
#include "plataforma/acessibilidade/aviso_falado.h"
#include "plataforma/acessibilidade/linha_pagina.h"
#include "plataforma/controles/figura.h"
#include "plataforma/controles/pagina_texto.h"
#include "plataforma/controles/rotulo.h"
#include "plataforma/controles/tabuleiro.h"
#include "plataforma/imagens/animacao.h"
#include "plataforma/sistema/escala.h"

#include <QAction>
#include <QDialog>
#include <QFocusEvent>
#include <QFocusFrame>
#include <QApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QSet>
#include <QTabBar>
#include <QWidget>
#include <cmath>

namespace {

const char *const propriedade_fora = "twinfold_fora_da_arvore";
const char *const propriedade_mostrada = "twinfold_janela_ja_mostrada";

// The controls Qt's own factory makes an interface for (besides QDialog and QWidget, which the
// game's are): each is wrapped, so it reports where it is drawn and answers every question
// about its text.
bool do_qt(const QString &classe)
{
    static const QSet<QString> classes = {
        QStringLiteral("QLineEdit"),        QStringLiteral("QComboBox"),      QStringLiteral("QAbstractSpinBox"),
        QStringLiteral("QSpinBox"),         QStringLiteral("QDoubleSpinBox"), QStringLiteral("QScrollBar"),
        QStringLiteral("QAbstractSlider"),  QStringLiteral("QSlider"),        QStringLiteral("QToolButton"),
        QStringLiteral("QCheckBox"),        QStringLiteral("QRadioButton"),   QStringLiteral("QPushButton"),
        QStringLiteral("QAbstractButton"),  QStringLiteral("QMessageBox"),    QStringLiteral("QMainWindow"),
        QStringLiteral("QLabel"),           QStringLiteral("QLCDNumber"),     QStringLiteral("QGroupBox"),
        QStringLiteral("QStatusBar"),       QStringLiteral("QProgressBar"),   QStringLiteral("QToolBar"),
        QStringLiteral("QMenuBar"),         QStringLiteral("QMenu"),          QStringLiteral("QTreeView"),
        QStringLiteral("QTableView"),       QStringLiteral("QListView"),      QStringLiteral("QTabBar"),
        QStringLiteral("QSizeGrip"),        QStringLiteral("QSplitter"),      QStringLiteral("QSplitterHandle"),
        QStringLiteral("QTextEdit"),        QStringLiteral("QPlainTextEdit"), QStringLiteral("QTipLabel"),
        QStringLiteral("QFrame"),           QStringLiteral("QStackedWidget"), QStringLiteral("QToolBox"),
        QStringLiteral("QMdiArea"),         QStringLiteral("QMdiSubWindow"),  QStringLiteral("QDialogButtonBox"),
        QStringLiteral("QDial"),            QStringLiteral("QRubberBand"),    QStringLiteral("QTextBrowser"),
        QStringLiteral("QAbstractScrollArea"), QStringLiteral("QScrollArea"), QStringLiteral("QCalendarWidget"),
        QStringLiteral("QDockWidget"),      QStringLiteral("QWindowContainer"),
    };
    return classes.contains(classe);
}

// Asked with the class names of an object from the most derived up, so a Tabuleiro is
// answered as such before its Painel base is asked for.
QAccessibleInterface *fabrica(const QString &classe, QObject *o)
{
    // Qt's own interface is being made for a wrapper: Qt answers alone.
    if (!o || AcessivelEmbrulho::em_curso(o))
        return nullptr;
    if (classe == QLatin1String("QAction"))
        if (QMenu *m = AcessivelItemMenu::menu_de(static_cast<QAction *>(o)))
            return new AcessivelItemMenu(static_cast<QAction *>(o), m);
    if (classe == QLatin1String("LinhaPagina"))
        return new AcessivelLinhaPagina(static_cast<LinhaPagina *>(o));
    if (!o->isWidgetType())
        return nullptr;
    if (classe == QLatin1String("PaginaTexto"))
        return new AcessivelPagina(static_cast<PaginaTexto *>(o));
    if (do_qt(classe))
        return AcessivelEmbrulho::de(o);
    auto *w = static_cast<QWidget *>(o);
    if (classe == QLatin1String("Figura"))
        return new AcessivelFigura(static_cast<Figura *>(o));
    if (classe == QLatin1String("Tabuleiro"))
        return new AcessivelTabuleiro(static_cast<Tabuleiro *>(o));
    if (classe == QLatin1String("Painel"))
        return new AcessivelTexto<Painel>(static_cast<Painel *>(o));
    if (classe == QLatin1String("Rotulo"))
        return new AcessivelTexto<Rotulo>(static_cast<Rotulo *>(o));
    if (classe == QLatin1String("LinhaAviso"))
        return new AcessivelAviso(static_cast<LinhaAviso *>(o));
    if (classe == QLatin1String("AvisoFalado"))
        return new AcessivelNaTela(w, QAccessible::StatusBar);
    // A plain one, neither picture nor text: a row of a list, a board's cell.
    if (classe == QLatin1String("Acionavel"))
        return new AcessivelCelula(static_cast<Acionavel *>(o));
    if (classe == QLatin1String("Animacao"))
        return new AcessivelNaTela(w, QAccessible::Animation);
    // The game's dialogs (and the message and input boxes) as Qt lists them, in screen pixels.
    if (classe == QLatin1String("QDialog"))
        return new AcessivelNaTela(w, QAccessible::Dialog);
    // Plain containers: the sheets of the picker, the main window's client area.
    if (classe == QLatin1String("QWidget"))
        return new AcessivelNaTela(w);
    return nullptr;
}

// The scale between Qt's pixels and the desktop's. On X11 every factor Qt applies makes screen
// pixels; elsewhere the screen's own ratio is the compositor's, and only the game's and the
// user's factors are Qt's.
qreal escala_tela(const QWidget *w)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return w->devicePixelRatioF();
    return escala::fator_qt();
}

// Watches the application's events for two things. Which windows have been shown (see
// acessivel::avisa), and which tab rows (whose tabs then get new objects). And an edit field taking the focus: it tells of its caret as it takes it,
// and Qt tells of the focus only after that, so a screen reader that hears of the caret first
// takes the field for the focus without a word, and then hears nothing new; the field takes its
// focus (and selects its text, and moves its caret) a moment later, from the event loop, once
// Qt has told of it.
class FocoAdiado : public QFocusEvent
{
public:
    using QFocusEvent::QFocusEvent;
};

class Vigia : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Which windows have been shown, for acessivel::avisa; the parts of Qt's controls anew.
        if (e->type() == QEvent::Show && o->isWidgetType()) {
            if (static_cast<QWidget *>(o)->isWindow())
                o->setProperty(propriedade_mostrada, true);
            else if (qobject_cast<QTabBar *>(o))
                AcessivelEmbrulho::mostrado(o);
        }
        // A submenu closed: the keys are on its item again.
        if (e->type() == QEvent::Hide && QAccessible::isActive())
            if (auto *m = qobject_cast<QMenu *>(o))
                AcessivelItemMenu::submenu_fechado(m);
        if (e->type() != QEvent::FocusIn || !QAccessible::isActive() || dynamic_cast<FocoAdiado *>(e))
            return false;
        auto *campo = qobject_cast<QLineEdit *>(o);
        if (!campo)
            return false;
        const Qt::FocusReason motivo = static_cast<QFocusEvent *>(e)->reason();
        QMetaObject::invokeMethod(
            campo, [campo, motivo] {
                // Gone again meanwhile: the field never had it.
                if (campo->hasFocus()) {
                    FocoAdiado foco(QEvent::FocusIn, motivo);
                    QCoreApplication::sendEvent(campo, &foco);
                }
            },
            Qt::QueuedConnection);
        return true;
    }
};

} // namespace

void acessivel::instala()
{
    static const bool instalada = [] {
        QAccessible::installFactory(fabrica);
        qApp->installEventFilter(new Vigia(qApp));
        return true;
    }();
    (void)instalada;
}

void acessivel::avisa(QObject *o, QAccessible::Event evento)
{
    // Nobody listening: nothing is made (an interface would be built for the object).
    if (!QAccessible::isActive())
        return;
    // A renaming in a window never shown yet is no news: nobody can know the control, and a
    // screen reader that hears of it keeps it as not visible, out of its flat review later.
    if ((evento == QAccessible::NameChanged || evento == QAccessible::DescriptionChanged) && o->isWidgetType()
        && !static_cast<QWidget *>(o)->window()->property(propriedade_mostrada).toBool())
        return;
    QAccessibleEvent e(o, evento);
    QAccessible::updateAccessibility(&e);
}

QStringList acessivel::teclas(Acionamento a)
{
    if (a == Acionamento::nenhum)
        return {};
    // Named as Qt names keys, in the player's language (traducoes/textos_qt.cpp).
    return {QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText)};
}

void acessivel::clica_depois(QObject *alvo, std::function<void()> clique)
{
    QMetaObject::invokeMethod(alvo, std::move(clique), Qt::QueuedConnection);
}

QRect acessivel::na_tela(const QWidget *w, const QRect &r)
{
    if (!w || r.isNull())
        return r;
    const qreal f = escala_tela(w);
    if (qFuzzyCompare(f, 1.0))
        return r;
    // Qt keeps a screen's top-left corner in both measures and scales from there. Both
    // corners are scaled, so cells side by side stay side by side.
    const QScreen *tela = w->screen();
    const QPointF origem = tela ? QPointF(tela->geometry().topLeft()) : QPointF();
    const auto escala = [&](QPointF p) {
        const QPointF q = origem + (p - origem) * f;
        return QPoint(int(std::lround(q.x())), int(std::lround(q.y())));
    };
    const QPoint a = escala(QPointF(r.topLeft()));
    const QPoint b = escala(QPointF(r.topLeft()) + QPointF(r.width(), r.height()));
    return QRect(a, QSize(b.x() - a.x(), b.y() - a.y()));
}

QPoint acessivel::de_tela(const QWidget *w, QPoint p)
{
    if (!w)
        return p;
    const qreal f = escala_tela(w);
    if (qFuzzyCompare(f, 1.0))
        return p;
    const QScreen *tela = w->screen();
    const QPointF origem = tela ? QPointF(tela->geometry().topLeft()) : QPointF();
    const QPointF q = origem + (QPointF(p) - origem) / f;
    return QPoint(int(std::floor(q.x())), int(std::floor(q.y())));
}

void acessivel::nomeia(QWidget *w, const QString &nome)
{
    w->setProperty("twinfold_nome", nome);
}

void acessivel::descreve(QWidget *w, const QString &descricao)
{
    w->setProperty("twinfold_descricao", descricao);
}

QString acessivel::nome_guardado(const QWidget *w)
{
    return w ? w->property("twinfold_nome").toString() : QString();
}

QString acessivel::descricao_guardada(const QWidget *w)
{
    return w ? w->property("twinfold_descricao").toString() : QString();
}

void acessivel::define_papel(QWidget *w, QAccessible::Role papel)
{
    w->setProperty("twinfold_papel", int(papel));
}

QAccessible::Role acessivel::papel(const QWidget *w, QAccessible::Role padrao)
{
    const QVariant v = w->property("twinfold_papel");
    return v.isValid() ? QAccessible::Role(v.toInt()) : padrao;
}

void acessivel::define_rotulo_de(QWidget *rotulo, QWidget *controle)
{
    rotulo->setProperty("twinfold_rotulo_de", QVariant::fromValue(static_cast<QObject *>(controle)));
}

QWidget *acessivel::rotulo_de(const QWidget *rotulo)
{
    return qobject_cast<QWidget *>(rotulo->property("twinfold_rotulo_de").value<QObject *>());
}

void acessivel::fora_da_arvore(QWidget *w)
{
    w->setProperty(propriedade_fora, true);
}

bool acessivel::listado(const QWidget *w)
{
    return !w->property(propriedade_fora).toBool();
}

QList<QWidget *> acessivel::filhos(const QWidget *w)
{
    // As Qt lists a widget's children (windows and focus frames aside), with the unlisted
    // ones replaced by theirs.
    QList<QWidget *> lista;
    for (QObject *o : w->children()) {
        auto *c = qobject_cast<QWidget *>(o);
        if (!c || qobject_cast<QFocusFrame *>(c))
            continue;
        // A menu open over the window is part of it, as it is to Qt's own menus: a screen
        // reader stays in the window, and does not say its title again when the menu closes.
        if (c->isWindow()) {
            if (c->windowType() == Qt::Popup && c->isVisible())
                lista.append(c);
            continue;
        }
        if (listado(c))
            lista.append(c);
        else
            lista.append(filhos(c));
    }
    return lista;
}

QObject *acessivel::pai(const QWidget *w)
{
    // A submenu is its item's, as with Qt's own menus.
    if (const auto *m = qobject_cast<const QMenu *>(w))
        if (QAction *item = m->menuAction(); item && AcessivelItemMenu::menu_de(item))
            return item;
    // A menu is its window's while it is open (as filhos lists it), the application's after.
    if (w->isWindow() && !(w->windowType() == Qt::Popup && w->parentWidget() && w->isVisible()))
        return qApp;
    QWidget *p = w->parentWidget();
    while (p && !p->isWindow() && !listado(p))
        p = p->parentWidget();
    return p;
}
