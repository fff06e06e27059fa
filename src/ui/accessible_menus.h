// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QPointer>

class QAction;
class QMenu;
class QMenuBar;

namespace tolvanir {

// The accessible interfaces of menus, menu bars and their items, in place of
// Qt's own, which differ from them in one thing: an item that can be
// checked is told as a check box, with its state.
//
// Why: Qt 6.4 tells a checkable menu item to AT-SPI as a plain menu item
// with CHECKED when it is checked and nothing when it is not (its
// "checkable" state has no AT-SPI counterpart there), so Orca says
// "checked" on a checked item and nothing at all on an unchecked one: a
// listener moving through the station choice cannot tell the two apart.
// AT-SPI's check menu item role is not reachable from Qt's roles, and Qt's
// own menu interfaces count only items of the menu-item role as their
// children, so the three are made here together. Everything else follows
// Qt's own: names with the access key's "&" removed, the focused item, the
// submenu as an item's one child, the press and show-menu actions.
class AccessibleMenuItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    AccessibleMenuItem(QWidget* owner, QAction* action);

    // The item of `action` in `owner` (a menu or a menu bar): the one made
    // before for that action, else a new one, registered with Qt.
    static QAccessibleInterface* of(QWidget* owner, QAction* action);

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QRect rect() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QPointer<QAction> m_action;
    QPointer<QWidget> m_owner;
};

// A menu or a menu bar: its actions' items are its children, whatever
// their role.
class AccessibleItemHolder : public QAccessibleWidget {
public:
    AccessibleItemHolder(QWidget* holder, QAccessible::Role role) : QAccessibleWidget(holder, role) {}

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
};

// A menu that pops up.
class AccessibleMenu : public AccessibleItemHolder {
public:
    explicit AccessibleMenu(QMenu* menu);

    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;

private:
    QMenu* menu() const;
};

// A window's menu bar: its menus' titles are its children.
class AccessibleMenuBar : public AccessibleItemHolder {
public:
    explicit AccessibleMenuBar(QMenuBar* bar);
};

}  // namespace tolvanir
