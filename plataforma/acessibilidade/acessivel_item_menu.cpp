/*
 * Describes a menu's items to assistive tools straight from the QAction and the QMenu showing it,
 * and keeps the reader informed as menus open and submenus close. abre_no_primeiro() marks the
 * first item in a property of the menu; text() reads that mark to give the menu's name as the
 * item's description, and signal handlers clear it. The menu is held weakly, so it may vanish
 * before the action does, and the methods that use it check for that.
 */
#include "plataforma/acessibilidade/acessivel_item_menu.h"

#include "plataforma/acessibilidade/acessivel.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

AcessivelItemMenu::AcessivelItemMenu(QAction *acao, QMenu *menu)
    : QAccessibleObject(acao), m_menu(menu)
{
}

QMenu *AcessivelItemMenu::menu_de(QAction *acao)
{
    // An action can be attached to other widgets too, such as a window; the first QMenu among them
    // is taken.
    for (QObject *o : acao->associatedObjects())
        if (auto *m = qobject_cast<QMenu *>(o))
            return m;
    return nullptr;
}

QString AcessivelItemMenu::teclas(const QAction *acao)
{
    QString r;
    for (const QKeySequence &k : acao->shortcuts()) {
        const QString t = k.toString(QKeySequence::NativeText);
        if (t.isEmpty())
            continue;
        // Joined from the left: "Pause" alone, then "Pause or F3" once F3 follows. Passing both to
        // one arg() call keeps a "%" in a key's text from being read as a placeholder.
        r = r.isEmpty() ? t : QCoreApplication::translate("AcessivelItemMenu", "%1 or %2").arg(r, t);
    }
    return r;
}

namespace {
const char *const propriedade_anuncio = "twinfold_item_com_nome_do_menu";
} // namespace

void AcessivelItemMenu::abre_no_primeiro(QMenu *menu)
{
    // Connected once per menu, however often it opens; otherwise the handlers would pile up.
    if (!menu->property("twinfold_anuncio_ligado").toBool()) {
        menu->setProperty("twinfold_anuncio_ligado", true);
        // Once the keys move on, the items are said as they are.
        QObject::connect(menu, &QMenu::hovered, menu, [menu](QAction *a) {
            if (menu->property(propriedade_anuncio).value<QObject *>() != a)
                menu->setProperty(propriedade_anuncio, QVariant());
        });
        QObject::connect(menu, &QMenu::aboutToHide, menu, [menu] { menu->setProperty(propriedade_anuncio, QVariant()); });
    }
    QAction *primeira = menu->actions().value(0);
    // The mark is set before the item becomes active, so a reader told of the new item finds the
    // description ready. A hovered signal for this same item leaves the mark in place. In an empty
    // menu the item is nullptr, and no item matches the mark.
    menu->setProperty(propriedade_anuncio, QVariant::fromValue(static_cast<QObject *>(primeira)));
    menu->setActiveAction(primeira);
}

void AcessivelItemMenu::submenu_fechado(QMenu *submenu)
{
    QAction *item = submenu->menuAction();
    QMenu *menu = item ? menu_de(item) : nullptr;
    if (!menu)
        return;
    // From the event loop: the menu closing whole hides its submenu first.
    QMetaObject::invokeMethod(
        menu, [menu, item = QPointer<QAction>(item)] {
            // Everything is checked again because this runs later: the item may be gone, the menu
            // closed, another item active or the submenu open again. In those cases the focus is
            // not on this item and nothing is told.
            if (item && menu->isVisible() && menu->activeAction() == item && item->menu() && !item->menu()->isVisible()) {
                QAccessibleEvent foco(item, QAccessible::Focus);
                QAccessible::updateAccessibility(&foco);
            }
        },
        Qt::QueuedConnection);
}

QAction *AcessivelItemMenu::acao() const
{
    return static_cast<QAction *>(object());
}

bool AcessivelItemMenu::isValid() const
{
    // Both lives count: the base class checks the action, and m_menu turns null with the menu.
    return QAccessibleObject::isValid() && m_menu;
}

QWindow *AcessivelItemMenu::window() const
{
    return m_menu ? m_menu->windowHandle() : nullptr;
}

QAccessibleInterface *AcessivelItemMenu::parent() const
{
    return QAccessible::queryAccessibleInterface(m_menu.data());
}

QAccessibleInterface *AcessivelItemMenu::child(int indice) const
{
    return indice == 0 && childCount() == 1 ? QAccessible::queryAccessibleInterface(acao()->menu()) : nullptr;
}

int AcessivelItemMenu::childCount() const
{
    return acao() && acao()->menu() ? 1 : 0;
}

int AcessivelItemMenu::indexOfChild(const QAccessibleInterface *filho) const
{
    // Compared by object, not by interface pointer, so whichever interface stands for the submenu
    // is recognised.
    return filho && childCount() == 1 && filho->object() == acao()->menu() ? 0 : -1;
}

QString AcessivelItemMenu::text(QAccessible::Text t) const
{
    if (!acao())
        return {};
    switch (t) {
    case QAccessible::Name: {
        // The text without its access key's mark ("&&" is a plain "&").
        QString nome = acao()->text();
        // After a removal the loop steps past the character that moved into place, which is how a
        // doubled mark survives: "A && &B" loses the first "&" and skips the second, then loses
        // the one before B, giving "A & B".
        for (qsizetype i = 0; i < nome.size(); ++i)
            if (nome.at(i) == QLatin1Char('&'))
                nome.remove(i, 1);
        return nome;
    }
    case QAccessible::Accelerator:
        return teclas(acao());
    case QAccessible::Description:
        if (m_menu && m_menu->property(propriedade_anuncio).value<QObject *>() == acao())
            if (QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(m_menu.data()))
                return menu->text(QAccessible::Name);
        return {};
    default:
        return {};
    }
}

QRect AcessivelItemMenu::rect() const
{
    if (!acao() || !m_menu || !m_menu->isVisible())
        return {};
    const QRect r = m_menu->actionGeometry(acao());
    // actionGeometry() is relative to the menu, so the corner is mapped to global coordinates
    // before the conversion to the screen's pixels.
    return acessivel::na_tela(m_menu, QRect(m_menu->mapToGlobal(r.topLeft()), r.size()));
}

QAccessible::Role AcessivelItemMenu::role() const
{
    return acao() && acao()->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
}

QAccessible::State AcessivelItemMenu::state() const
{
    QAccessible::State s;
    const QAction *a = acao();
    if (!a || !m_menu) {
        s.invalid = true;
        return s;
    }
    if (!m_menu->isVisible() || !a->isVisible())
        s.invisible = true;
    // A separator can be invisible but takes no focus, selection or check mark.
    if (a->isSeparator())
        return s;
    s.focusable = true;
    s.selectable = true;
    if (m_menu->activeAction() == a) {
        s.focused = true;
        s.selected = true;
        s.hotTracked = true;
    }
    s.hasPopup = a->menu() != nullptr;
    if (a->isCheckable()) {
        s.checkable = true;
        s.checked = a->isChecked();
    }
    // Kept apart from focusable, so an unavailable item can still be reached and read.
    s.disabled = !a->isEnabled();
    return s;
}

void *AcessivelItemMenu::interface_cast(QAccessible::InterfaceType tipo)
{
    if (tipo == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
}

QStringList AcessivelItemMenu::actionNames() const
{
    // Listed even while unavailable: a screen reader reads the item's keys from its first
    // action.
    if (!acao() || acao()->isSeparator())
        return {};
    return {pressAction()};
}

void AcessivelItemMenu::doAction(const QString &nome)
{
    QAction *a = acao();
    // An unavailable item lists its press action but is refused here.
    if (nome != pressAction() || !a || !a->isEnabled() || !m_menu)
        return;
    // As a click on the item: the menu closes, then the action runs.
    m_menu->hide();
    acessivel::clica_depois(a, [a = QPointer<QAction>(a)] {
        if (a)
            a->trigger();
    });
}

QStringList AcessivelItemMenu::keyBindingsForAction(const QString &nome) const
{
    // Read by AT-SPI as mnemonic, shortcut and accelerator: a menu's keys are the last.
    const QString k = nome == pressAction() && acao() ? teclas(acao()) : QString();
    if (k.isEmpty())
        return {};
    // For a "Ctrl+N" item the list is two empty strings and then "Ctrl+N": the empty ones hold the
    // first two places.
    return {QString(), QString(), k};
}
