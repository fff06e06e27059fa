// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessible_menus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QWindow>

namespace tolvanir {
namespace {

// Where the access key's "&" stands: the first "&" not doubled, with a
// character after it; -1 when there is none.
qsizetype accessKeyMark(const QString& caption)
{
    // The scan skips each "&&" pair whole: in "A&&B&C" the "&" at 1 is followed by "&", so the
    // search resumes at 3, finds the "&" at 4 followed by "C", and returns 4.
    qsizetype at = 0;
    while ((at = caption.indexOf(QLatin1Char('&'), at)) != -1) {
        // A lone "&" as the last character marks no key, so "Save&" gives -1.
        if (at + 1 >= caption.size())
            return -1;
        if (caption.at(at + 1) != QLatin1Char('&'))
            return at;
        at += 2;
    }
    return -1;
}

// "Alt+X" for an item whose caption marks X.
QString accessKeyBinding(const QString& caption)
{
    const qsizetype mark = accessKeyMark(caption);
    if (mark < 0)
        return QString();
    // The key is the character just after the mark, appended to the native name of the Alt
    // modifier; a caption with no mark gives an empty binding.
    return QKeySequence(Qt::ALT).toString(QKeySequence::NativeText) + caption.at(mark + 1);
}

// A menu item's name as Qt gives it: the access key's "&" removed, "&&"
// read as "&" ("中国国際放送(&C)" is said "中国国際放送(C)"). Not the
// program's withoutAccessKey(), which drops a Japanese "(&C)" whole: what
// screen readers heard of the menus stays as it was.
QString menuItemName(const QString& caption)
{
    QString name = caption;
    const qsizetype mark = accessKeyMark(name);
    // Only the marking "&" is removed here, and doubled ones are folded afterwards: "A&&B&C"
    // becomes "A&&BC", then "A&BC".
    if (mark >= 0)
        name.remove(mark, 1);
    return name.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

QRect globalGeometry(QWidget* owner, QAction* action)
{
    // Qt gives an action's geometry relative to its bar or menu; moving it by the owner's top-left
    // in screen coordinates gives the global rectangle. Any other owner gives an empty one.
    QRect rect;
    if (auto* bar = qobject_cast<QMenuBar*>(owner))
        rect = bar->actionGeometry(action);
    else if (auto* menu = qobject_cast<QMenu*>(owner))
        rect = menu->actionGeometry(action);
    else
        return QRect();
    return rect.translated(owner->mapToGlobal(QPoint(0, 0)));
}

QAction* activeActionOf(QWidget* owner)
{
    // The highlighted action of the bar or menu; state() compares it with the item's action to set
    // focused.
    if (auto* bar = qobject_cast<QMenuBar*>(owner))
        return bar->activeAction();
    if (auto* menu = qobject_cast<QMenu*>(owner))
        return menu->activeAction();
    return nullptr;
}

}  // namespace

// ---- the item ----

AccessibleMenuItem::AccessibleMenuItem(QWidget* owner, QAction* action) : m_action(action), m_owner(owner) {}

QAccessibleInterface* AccessibleMenuItem::of(QWidget* owner, QAction* action)
{
    // Looking the action up first hands back the interface registered for it earlier, so repeated
    // child() calls give the same item; a new one is registered so the next query finds it.
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(action);
    if (!item) {
        item = new AccessibleMenuItem(owner, action);
        QAccessible::registerAccessibleInterface(item);
    }
    return item;
}

bool AccessibleMenuItem::isValid() const
{
    // Both are QPointer and turn null when their object is destroyed, so the item is valid only
    // while the action and its menu or bar both exist.
    return m_action && m_owner;
}

QObject* AccessibleMenuItem::object() const
{
    return m_action;
}

QWindow* AccessibleMenuItem::window() const
{
    // Null when the owner is gone or its top-level widget has no native window.
    QWidget* top = m_owner ? m_owner->window() : nullptr;
    return top ? top->windowHandle() : nullptr;
}

QAccessibleInterface* AccessibleMenuItem::parent() const
{
    return QAccessible::queryAccessibleInterface(m_owner);
}

QAccessibleInterface* AccessibleMenuItem::child(int index) const
{
    // Only an action that opens a submenu has a child, at index 0: the submenu's own interface.
    if (index == 0 && m_action && m_action->menu())
        return QAccessible::queryAccessibleInterface(m_action->menu());
    return nullptr;
}

int AccessibleMenuItem::childCount() const
{
    return m_action && m_action->menu() ? 1 : 0;
}

int AccessibleMenuItem::indexOfChild(const QAccessibleInterface* child) const
{
    // Matching both role and object gives 0 only for the interface of this action's own submenu.
    if (child && m_action && child->role() == QAccessible::PopupMenu && child->object() == m_action->menu())
        return 0;
    return -1;
}

QAccessibleInterface* AccessibleMenuItem::childAt(int x, int y) const
{
    // The point is in global coordinates, as rect() reports them; only the submenu can be found
    // under it.
    QAccessibleInterface* submenu = child(0);
    return submenu && submenu->rect().contains(x, y) ? submenu : nullptr;
}

QAccessible::Role AccessibleMenuItem::role() const
{
    if (!m_action)
        return QAccessible::MenuItem;
    // The order decides the role: a separator stays a separator even if checkable, and a checkable
    // action that opens a submenu stays a menu item, so only plain checkable entries become check
    // boxes.
    if (m_action->isSeparator())
        return QAccessible::Separator;
    if (m_action->isCheckable() && !m_action->menu())
        return QAccessible::CheckBox;
    return QAccessible::MenuItem;
}

QAccessible::State AccessibleMenuItem::state() const
{
    QAccessible::State state;
    // Returning at once keeps every line below from reaching a destroyed action or owner.
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    // Hidden when the owner has not been shown or the action itself is hidden.
    if (!m_owner->testAttribute(Qt::WA_WState_Visible) || !m_action->isVisible())
        state.invisible = true;
    if (activeActionOf(m_owner) == m_action)
        state.focused = true;
    // Hot tracking follows the owner's style: whether hovering the mouse highlights items.
    if (m_owner->style()->styleHint(QStyle::SH_Menu_MouseTracking))
        state.hotTracked = true;
    // Separators are always reported disabled, as are disabled actions.
    if (m_action->isSeparator() || !m_action->isEnabled())
        state.disabled = true;
    // Both flags are set for every item, so an unchecked check box is told as checkable with
    // checked false rather than with nothing.
    state.checkable = m_action->isCheckable();
    state.checked = m_action->isChecked();
    return state;
}

QString AccessibleMenuItem::text(QAccessible::Text t) const
{
    if (!m_action)
        return QString();
    switch (t) {
    case QAccessible::Name:
        return menuItemName(m_action->text());
    case QAccessible::Accelerator: {
        const QKeySequence shortcut = m_action->shortcut();
        // A shortcut set on the action wins; without one the caption's access key is offered, so
        // "&Open" gives the Alt binding for "O".
        return shortcut.isEmpty() ? accessKeyBinding(m_action->text()) : shortcut.toString();
    }
    default:
        return QString();
    }
}

// The name always comes from the action's text, so setting text through this interface changes
// nothing.
void AccessibleMenuItem::setText(QAccessible::Text, const QString&) {}

QRect AccessibleMenuItem::rect() const
{
    return isValid() ? globalGeometry(m_owner, m_action) : QRect();
}

void* AccessibleMenuItem::interface_cast(QAccessible::InterfaceType type)
{
    // Only the action interface is offered; any other type gives null.
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QStringList AccessibleMenuItem::actionNames() const
{
    if (!m_action || m_action->isSeparator())
        return {};
    // One action per item: show-menu for an item that opens a submenu, press for the rest;
    // separators have none.
    return {m_action->menu() ? showMenuAction() : pressAction()};
}

void AccessibleMenuItem::doAction(const QString& actionName)
{
    // A destroyed or disabled item does nothing, whatever the action asked.
    if (!isValid() || !m_action->isEnabled())
        return;
    if (actionName == pressAction()) {
        m_action->trigger();
        return;
    }
    if (actionName != showMenuAction())
        return;
    // Show-menu toggles: an open submenu is hidden, otherwise the action is made the active one of
    // its menu or bar.
    if (m_action->menu() && m_action->menu()->isVisible())
        m_action->menu()->hide();
    else if (auto* bar = qobject_cast<QMenuBar*>(m_owner))
        bar->setActiveAction(m_action);
    else if (auto* menu = qobject_cast<QMenu*>(m_owner))
        menu->setActiveAction(m_action);
}

// Key bindings are given through text(Accelerator) instead.
QStringList AccessibleMenuItem::keyBindingsForAction(const QString&) const
{
    return {};
}

// ---- menus and bars ----

int AccessibleItemHolder::childCount() const
{
    // Every action counts, separators and hidden ones included, so child indexes match
    // widget()->actions() one to one.
    return int(widget()->actions().size());
}

QAccessibleInterface* AccessibleItemHolder::child(int index) const
{
    const QList<QAction*> actions = widget()->actions();
    if (index < 0 || index >= actions.size())
        return nullptr;
    // Items are made or reused through of(), with this menu or bar as their owner.
    return AccessibleMenuItem::of(widget(), actions.at(index));
}

int AccessibleItemHolder::indexOfChild(const QAccessibleInterface* child) const
{
    if (!child)
        return -1;
    // A child whose object is not one of these actions, or not an action at all (qobject_cast then
    // gives null), gets -1.
    return int(widget()->actions().indexOf(qobject_cast<QAction*>(child->object())));
}

AccessibleMenu::AccessibleMenu(QMenu* menu) : AccessibleItemHolder(menu, QAccessible::PopupMenu) {}

QMenu* AccessibleMenu::menu() const
{
    return qobject_cast<QMenu*>(object());
}

QAccessibleInterface* AccessibleMenu::childAt(int x, int y) const
{
    // The global point is mapped into the menu; a separator under it gives no child, though
    // childCount() still counts it.
    QAction* action = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
    if (!action || action->isSeparator())
        return nullptr;
    return AccessibleMenuItem::of(menu(), action);
}

// The item that opens it, in the menu or bar that holds that item.
QAccessibleInterface* AccessibleMenu::parent() const
{
    if (QAction* opener = menu()->menuAction()) {
        // The opener may sit in the menu's parent widget or in any object associated with its
        // action; the first menu or bar that really holds it gives the parent item.
        QList<QObject*> holders{menu()->parentWidget()};
        holders += opener->associatedObjects();
        for (QObject* holder : holders) {
            if (!qobject_cast<QMenu*>(holder) && !qobject_cast<QMenuBar*>(holder))
                continue;
            auto* widget = static_cast<QWidget*>(holder);
            if (widget->actions().contains(opener))
                return AccessibleMenuItem::of(widget, opener);
        }
    }
    // A menu whose opener is held by no menu or bar falls back to Qt's own widget parent.
    return QAccessibleWidget::parent();
}

QString AccessibleMenu::text(QAccessible::Text t) const
{
    const QString text = QAccessibleWidget::text(t);
    // A menu with no name of its own is named by its window title.
    if (text.isEmpty() && t == QAccessible::Name)
        return menu()->windowTitle();
    return text;
}

AccessibleMenuBar::AccessibleMenuBar(QMenuBar* bar) : AccessibleItemHolder(bar, QAccessible::MenuBar) {}

}  // namespace tolvanir
