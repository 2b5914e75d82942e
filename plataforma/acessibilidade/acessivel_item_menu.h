#pragma once
// An item of a menu (a QAction shown in a QMenu) to assistive tools, in place of Qt's: named
// by its text, with the keys that do the same from the window as its accelerator (a screen
// reader says "New game, Ctrl+N"; Qt 6.4 gives none), unavailable while it cannot be chosen
// and still said then, and placed where the menu draws it, in the screen's pixels. An item
// that opens a submenu (Player 2) has that menu as its one child, as Qt's own items do.
#include <QAccessibleObject>
#include <QPointer>

class QAction;
class QMenu;

class AcessivelItemMenu : public QAccessibleObject, public QAccessibleActionInterface
{
public:
    AcessivelItemMenu(QAction *acao, QMenu *menu);

    // The menu an action is shown in, or nullptr.
    static QMenu *menu_de(QAction *acao);
    // The keys of `acao` as a player reads them: "Ctrl+N", "Pause or F3".
    static QString teclas(const QAction *acao);
    // Puts a menu just opened on its first item, as desktop menus opened by a key do, and
    // has that item say the menu's name until the keys move on: a screen reader names no
    // popup menu, and a name said apart would be cut off by the item's.
    static void abre_no_primeiro(QMenu *menu);
    // A submenu has closed (Left, Escape): the keys are back on its item, which Qt does not
    // tell of again, so a screen reader would say nothing; it is told as the focus.
    static void submenu_fechado(QMenu *submenu);

    bool isValid() const override;
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int indice) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *filho) const override;
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType tipo) override;

    QStringList actionNames() const override;
    void doAction(const QString &acao) override;
    QStringList keyBindingsForAction(const QString &acao) const override;

private:
    QAction *acao() const;
    QPointer<QMenu> m_menu;
};
