/*
 * Forwards what assistive tools ask about a control to the interface Qt made for it, correcting
 * places, parents, stored names and text pieces on the way. de() obtains Qt's interface and wraps
 * it as the owner; embrulha() then wraps object-less children as they are reached, and remembers
 * them in m_partes. Methods reach Qt's side through dentro(), a lookup by id that may find
 * nothing, so they have an empty or neutral answer for that case. Positions going out pass through
 * acessivel::na_tela, and points coming in through acessivel::de_tela.
 */
#include "plataforma/acessibilidade/acessivel_embrulho.h"

#include "plataforma/acessibilidade/acessivel.h"
#include "plataforma/acessibilidade/fronteiras_texto.h"

#include <QSet>
#include <QVariant>
#include <QWidget>

namespace {

// The objects whose interface Qt's factory is making for a wrapper right now.
QSet<const QObject *> &em_feitura()
{
    // An object is in the set only between the insert and the remove in de(). It is a set and not
    // a flag, so a query for another object made meanwhile is still answered.
    static QSet<const QObject *> s;
    return s;
}

} // namespace

bool AcessivelEmbrulho::em_curso(const QObject *o)
{
    return em_feitura().contains(o);
}

AcessivelEmbrulho *AcessivelEmbrulho::de(QObject *o)
{
    // The em_curso() test ends the recursion: the query below may come back here for the same
    // object, and nullptr then leaves the making to Qt's own factory.
    if (!o || !o->isWidgetType() || em_curso(o))
        return nullptr;
    // Asked again while the game's factories keep out, the cache gets Qt's own interface for
    // `o`; this one, made after it, is the one the cache finds from then on.
    em_feitura().insert(o);
    QAccessibleInterface *qt = QAccessible::queryAccessibleInterface(o);
    em_feitura().remove(o);
    if (!qt)
        return nullptr;
    // The static_cast relies on the isWidgetType() test above. The wrapper is created as the
    // owner, so its destructor also deletes Qt's interface.
    return new AcessivelEmbrulho(qt, static_cast<QWidget *>(o), true);
}

void AcessivelEmbrulho::mostrado(QObject *o)
{
    // With no assistive tool active there is nothing to renew, and the query below would only
    // create interfaces for nobody.
    if (!QAccessible::isActive() || !o || em_curso(o))
        return;
    auto *e = dynamic_cast<AcessivelEmbrulho *>(QAccessible::queryAccessibleInterface(o));
    if (!e || e->m_partes.isEmpty())
        return;
    // Only the wrappers go; Qt's interfaces for the parts stay, since a part's wrapper does not
    // own its inner one. The next embrulha() finds no entry and registers a new wrapper, which has
    // a new id.
    for (QAccessible::Id parte : std::as_const(e->m_partes))
        QAccessible::deleteAccessibleInterface(parte);
    e->m_partes.clear();
}

// uniqueId() registers the interface in Qt's cache if it is not there yet, so the id kept here can
// be looked up later. `dono` is true for a control's own wrapper and false for a part's, which
// shares the control of its owner.
AcessivelEmbrulho::AcessivelEmbrulho(QAccessibleInterface *dentro, QWidget *controle, bool dono)
    : m_dentro(QAccessible::uniqueId(dentro)), m_controle(controle), m_dono(dono)
{
}

AcessivelEmbrulho::~AcessivelEmbrulho()
{
    // Parts' wrappers are registered in the cache by embrulha() and belong to this object.
    // Deleting one runs this same destructor for it, and so reaches any parts it wrapped in turn.
    for (QAccessible::Id parte : std::as_const(m_partes))
        QAccessible::deleteAccessibleInterface(parte);
    // Deleting an id already gone does nothing: the cache may have dropped Qt's first.
    if (m_dono)
        QAccessible::deleteAccessibleInterface(m_dentro);
}

QAccessibleInterface *AcessivelEmbrulho::dentro() const
{
    // Null once Qt has dropped the interface. Don't keep the result across calls that may change
    // the control: look it up again.
    return QAccessible::accessibleInterface(m_dentro);
}

QAccessibleInterface *AcessivelEmbrulho::embrulha(QAccessibleInterface *filho) const
{
    // A child with an object of its own is returned untouched, because its interface is found
    // through that object. A child that is already a wrapper is not wrapped twice.
    if (!filho || filho->object() || dynamic_cast<AcessivelEmbrulho *>(filho))
        return filho;
    const QAccessible::Id id = QAccessible::uniqueId(filho);
    // The same part must give the same wrapper each time, or a screen reader would see a new
    // object at every question. An unknown part gives id 0, and a wrapper already dropped gives an
    // id that finds nothing; both lead to a new one.
    if (QAccessibleInterface *feito = QAccessible::accessibleInterface(m_partes.value(id)))
        return feito;
    auto *novo = new AcessivelEmbrulho(filho, m_controle, false);
    // Registering hands the wrapper to Qt's cache, and the id kept here is what mostrado() and the
    // destructor delete it by. Inserting replaces an entry whose wrapper is gone.
    m_partes.insert(id, QAccessible::registerAccessibleInterface(novo));
    return novo;
}

QString AcessivelEmbrulho::todo_texto() const
{
    // The whole text is fetched because the boundary methods below search it themselves instead of
    // asking Qt. A control without text gives an empty string.
    QAccessibleTextInterface *t = dentro() ? dentro()->textInterface() : nullptr;
    return t ? t->text(0, t->characterCount()) : QString();
}

// --- QAccessibleInterface -----------------------------------------------------------------

bool AcessivelEmbrulho::isValid() const
{
    const QAccessibleInterface *d = dentro();
    // A control's wrapper also needs its widget alive. A part's validity rests on Qt's interface
    // for it alone.
    return d && d->isValid() && (!m_dono || m_controle);
}

QObject *AcessivelEmbrulho::object() const
{
    return dentro() ? dentro()->object() : nullptr;
}

QWindow *AcessivelEmbrulho::window() const
{
    return dentro() ? dentro()->window() : nullptr;
}

QList<QPair<QAccessibleInterface *, QAccessible::Relation>> AcessivelEmbrulho::relations(QAccessible::Relation r) const
{
    return dentro() ? dentro()->relations(r) : QList<QPair<QAccessibleInterface *, QAccessible::Relation>>();
}

QAccessibleInterface *AcessivelEmbrulho::focusChild() const
{
    return dentro() ? embrulha(dentro()->focusChild()) : nullptr;
}

QAccessibleInterface *AcessivelEmbrulho::childAt(int x, int y) const
{
    if (!dentro())
        return nullptr;
    // The point arrives in the screen's pixels, while Qt's interface works in its own coordinates,
    // so it is converted first. This is the opposite direction to rect().
    const QPoint p = acessivel::de_tela(m_controle, QPoint(x, y));
    return embrulha(dentro()->childAt(p.x(), p.y()));
}

QAccessibleInterface *AcessivelEmbrulho::parent() const
{
    // A control sits where the game's tree lists it (past containers left out of it).
    if (m_dono && m_controle)
        return QAccessible::queryAccessibleInterface(acessivel::pai(m_controle));
    // A part is not listed in the game's tree by itself, so Qt's answer stands.
    return dentro() ? dentro()->parent() : nullptr;
}

QAccessibleInterface *AcessivelEmbrulho::child(int indice) const
{
    return dentro() ? embrulha(dentro()->child(indice)) : nullptr;
}

int AcessivelEmbrulho::childCount() const
{
    return dentro() ? dentro()->childCount() : 0;
}

int AcessivelEmbrulho::indexOfChild(const QAccessibleInterface *filho) const
{
    QAccessibleInterface *d = dentro();
    // Returns -1, the usual answer for no such child, also when the part's inner interface has
    // gone by the time it is unwrapped below.
    if (!d || !filho)
        return -1;
    // Qt knows its own part, not the wrapper it was given.
    if (const auto *e = dynamic_cast<const AcessivelEmbrulho *>(filho); e && !e->m_dono)
        filho = e->dentro();
    return filho ? d->indexOfChild(filho) : -1;
}

QString AcessivelEmbrulho::text(QAccessible::Text t) const
{
    // A name or description given without telling anyone (acessivel::nomeia) comes first.
    if (m_dono && m_controle) {
        // A name set on the widget itself still wins: the stored one is used only while
        // accessibleName() is empty, and Qt's own answer serves when both are. The description
        // follows the same order.
        if (t == QAccessible::Name && m_controle->accessibleName().isEmpty())
            if (const QString n = acessivel::nome_guardado(m_controle); !n.isEmpty())
                return n;
        if (t == QAccessible::Description && m_controle->accessibleDescription().isEmpty())
            if (const QString d = acessivel::descricao_guardada(m_controle); !d.isEmpty())
                return d;
    }
    return dentro() ? dentro()->text(t) : QString();
}

void AcessivelEmbrulho::setText(QAccessible::Text t, const QString &texto)
{
    if (dentro())
        dentro()->setText(t, texto);
}

QRect AcessivelEmbrulho::rect() const
{
    // Qt's rectangle is moved into the screen's pixels using the control, which for a part is the
    // control it belongs to.
    return dentro() ? acessivel::na_tela(m_controle, dentro()->rect()) : QRect();
}

QAccessible::Role AcessivelEmbrulho::role() const
{
    return dentro() ? dentro()->role() : QAccessible::NoRole;
}

QAccessible::State AcessivelEmbrulho::state() const
{
    // A vanished interface is reported as invalid, so that a tool still holding this object does
    // not take a default state for a live control.
    if (!dentro()) {
        QAccessible::State s;
        s.invalid = true;
        return s;
    }
    return dentro()->state();
}

QColor AcessivelEmbrulho::foregroundColor() const
{
    return dentro() ? dentro()->foregroundColor() : QColor();
}

QColor AcessivelEmbrulho::backgroundColor() const
{
    return dentro() ? dentro()->backgroundColor() : QColor();
}

void *AcessivelEmbrulho::interface_cast(QAccessible::InterfaceType tipo)
{
    QAccessibleInterface *d = dentro();
    // The class inherits all the interfaces, but a control offers only those Qt gives it. Without
    // this test a push button, for instance, would claim to have editable text.
    if (!d || !d->interface_cast(tipo))
        return nullptr;
    // Each cast matters: the result travels as void*, and every base sits at its own address
    // inside this object, so returning plain `this` would hand out a wrong pointer.
    switch (tipo) {
    case QAccessible::ActionInterface:
        return static_cast<QAccessibleActionInterface *>(this);
    case QAccessible::TextInterface:
        return static_cast<QAccessibleTextInterface *>(this);
    case QAccessible::EditableTextInterface:
        return static_cast<QAccessibleEditableTextInterface *>(this);
    case QAccessible::ValueInterface:
        return static_cast<QAccessibleValueInterface *>(this);
    case QAccessible::ImageInterface:
        return static_cast<QAccessibleImageInterface *>(this);
    default:
        // Tables and the like, which no control of the game has: Qt's, as they are.
        return d->interface_cast(tipo);
    }
}

// --- Actions --------------------------------------------------------------------------------

#define ACAO(chamada, padrao)                                                   \
    QAccessibleActionInterface *a = dentro() ? dentro()->actionInterface() : nullptr; \
    return a ? a->chamada : padrao

// ACAO declares a local and returns, so it has to be the last thing in a body. With no action
// interface the second argument is the answer.
QStringList AcessivelEmbrulho::actionNames() const { ACAO(actionNames(), QStringList()); }
QString AcessivelEmbrulho::localizedActionName(const QString &acao) const { ACAO(localizedActionName(acao), QString()); }
QString AcessivelEmbrulho::localizedActionDescription(const QString &acao) const
{
    ACAO(localizedActionDescription(acao), QString());
}
QStringList AcessivelEmbrulho::keyBindingsForAction(const QString &acao) const
{
    ACAO(keyBindingsForAction(acao), QStringList());
}
void AcessivelEmbrulho::doAction(const QString &acao)
{
    if (QAccessibleActionInterface *a = dentro() ? dentro()->actionInterface() : nullptr)
        a->doAction(acao);
}
#undef ACAO

// --- Text -----------------------------------------------------------------------------------

#define TEXTO(chamada, padrao)                                                 \
    QAccessibleTextInterface *t = dentro() ? dentro()->textInterface() : nullptr; \
    return t ? t->chamada : padrao

void AcessivelEmbrulho::selection(int indice, int *inicio, int *fim) const
{
    *inicio = *fim = 0;
    // Both ends are already 0 here, so the caller reads an empty selection when there is no text
    // interface to fill them in.
    if (QAccessibleTextInterface *t = dentro() ? dentro()->textInterface() : nullptr)
        t->selection(indice, inicio, fim);
}
int AcessivelEmbrulho::selectionCount() const { TEXTO(selectionCount(), 0); }
// void() as the fallback gives both branches of the conditional the type void, which a void method
// may return. That lets the same macro serve setters and getters.
void AcessivelEmbrulho::addSelection(int inicio, int fim) { TEXTO(addSelection(inicio, fim), void()); }
void AcessivelEmbrulho::removeSelection(int indice) { TEXTO(removeSelection(indice), void()); }
void AcessivelEmbrulho::setSelection(int indice, int inicio, int fim) { TEXTO(setSelection(indice, inicio, fim), void()); }
int AcessivelEmbrulho::cursorPosition() const { TEXTO(cursorPosition(), 0); }
void AcessivelEmbrulho::setCursorPosition(int posicao) { TEXTO(setCursorPosition(posicao), void()); }
QString AcessivelEmbrulho::text(int inicio, int fim) const { TEXTO(text(inicio, fim), QString()); }
int AcessivelEmbrulho::characterCount() const { TEXTO(characterCount(), 0); }
void AcessivelEmbrulho::scrollToSubstring(int inicio, int fim) { TEXTO(scrollToSubstring(inicio, fim), void()); }
QString AcessivelEmbrulho::attributes(int posicao, int *inicio, int *fim) const
{
    *inicio = *fim = posicao;
    // The range was set to the empty one at `posicao` above, so it is defined even when there is
    // no text interface to ask.
    TEXTO(attributes(posicao, inicio, fim), QString());
}
#undef TEXTO

QString AcessivelEmbrulho::textBeforeOffset(int posicao, QAccessible::TextBoundaryType tipo, int *inicio, int *fim) const
{
    // This and the next two methods differ only in the Onde value: the piece before, after or at
    // the position. `inicio` and `fim` are handed on to responde(), along with the whole text.
    return fronteiras_texto::responde(todo_texto(), posicao, tipo, fronteiras_texto::Onde::antes, inicio, fim);
}

QString AcessivelEmbrulho::textAfterOffset(int posicao, QAccessible::TextBoundaryType tipo, int *inicio, int *fim) const
{
    return fronteiras_texto::responde(todo_texto(), posicao, tipo, fronteiras_texto::Onde::depois, inicio, fim);
}

QString AcessivelEmbrulho::textAtOffset(int posicao, QAccessible::TextBoundaryType tipo, int *inicio, int *fim) const
{
    return fronteiras_texto::responde(todo_texto(), posicao, tipo, fronteiras_texto::Onde::em, inicio, fim);
}

QRect AcessivelEmbrulho::characterRect(int posicao) const
{
    QAccessibleTextInterface *t = dentro() ? dentro()->textInterface() : nullptr;
    // Converted like rect(), so a character's place agrees with that of the control around it.
    return t ? acessivel::na_tela(m_controle, t->characterRect(posicao)) : QRect();
}

int AcessivelEmbrulho::offsetAtPoint(const QPoint &ponto) const
{
    QAccessibleTextInterface *t = dentro() ? dentro()->textInterface() : nullptr;
    // The inverse of characterRect(): the point goes from the screen's pixels to Qt's coordinates
    // before Qt looks for the character. -1 means there is no text to look in.
    return t ? t->offsetAtPoint(acessivel::de_tela(m_controle, ponto)) : -1;
}

// --- Editable text, value, image ------------------------------------------------------------

void AcessivelEmbrulho::deleteText(int inicio, int fim)
{
    // Edits are dropped silently when the control has no editable text; the same holds for the two
    // methods below.
    if (auto *e = dentro() ? dentro()->editableTextInterface() : nullptr)
        e->deleteText(inicio, fim);
}

void AcessivelEmbrulho::insertText(int posicao, const QString &texto)
{
    if (auto *e = dentro() ? dentro()->editableTextInterface() : nullptr)
        e->insertText(posicao, texto);
}

void AcessivelEmbrulho::replaceText(int inicio, int fim, const QString &texto)
{
    if (auto *e = dentro() ? dentro()->editableTextInterface() : nullptr)
        e->replaceText(inicio, fim, texto);
}

#define VALOR(chamada)                                                          \
    QAccessibleValueInterface *v = dentro() ? dentro()->valueInterface() : nullptr; \
    return v ? v->chamada : QVariant()

// Without a value interface these four return an invalid QVariant, which a caller can tell apart
// from a real value of 0.
QVariant AcessivelEmbrulho::currentValue() const { VALOR(currentValue()); }
QVariant AcessivelEmbrulho::maximumValue() const { VALOR(maximumValue()); }
QVariant AcessivelEmbrulho::minimumValue() const { VALOR(minimumValue()); }
QVariant AcessivelEmbrulho::minimumStepSize() const { VALOR(minimumStepSize()); }
#undef VALOR

void AcessivelEmbrulho::setCurrentValue(const QVariant &valor)
{
    if (QAccessibleValueInterface *v = dentro() ? dentro()->valueInterface() : nullptr)
        v->setCurrentValue(valor);
}

QString AcessivelEmbrulho::imageDescription() const
{
    auto *i = dentro() ? static_cast<QAccessibleImageInterface *>(dentro()->interface_cast(QAccessible::ImageInterface)) : nullptr;
    return i ? i->imageDescription() : QString();
}

QSize AcessivelEmbrulho::imageSize() const
{
    auto *i = dentro() ? static_cast<QAccessibleImageInterface *>(dentro()->interface_cast(QAccessible::ImageInterface)) : nullptr;
    // The size is converted as part of the full rectangle, because na_tela() works on rectangles;
    // only the converted size is kept.
    return i ? acessivel::na_tela(m_controle, QRect(i->imagePosition(), i->imageSize())).size() : QSize();
}

QPoint AcessivelEmbrulho::imagePosition() const
{
    auto *i = dentro() ? static_cast<QAccessibleImageInterface *>(dentro()->interface_cast(QAccessible::ImageInterface)) : nullptr;
    // The 1 by 1 size is there just to make a rectangle for na_tela(); only its top left corner is
    // used.
    return i ? acessivel::na_tela(m_controle, QRect(i->imagePosition(), QSize(1, 1))).topLeft() : QPoint();
}
