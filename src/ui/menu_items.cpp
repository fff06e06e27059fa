// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menu_items.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QProxyStyle>
#include <QStyleFactory>

namespace tolvanir {
namespace {

class DisabledItemsReachable : public QProxyStyle {
public:
    // Over a style of the application's kind, which it then owns.
    DisabledItemsReachable() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        // Only this hint is answered here: a nonzero value lets a disabled item become the menu's
        // active action, so the arrow keys and access keys can stop on it. Every other hint, and
        // the whole look of the menu, comes from the wrapped style.
        if (hint == SH_Menu_AllowActiveAndDisabled)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// An event filter for a QMenu. It takes an unmodified Space meant for an enabled, checkable item
// without a submenu, triggers that item itself and keeps the key from QMenu, so the menu stays
// open.
class SpaceSwitchesItems : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Key releases and all other events pass through untouched.
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Space with any modifier, Shift included, is left to the menu's own handling.
        if (key->key() != Qt::Key_Space || key->modifiers() != Qt::NoModifier)
            return false;
        // The watched object is cast, not assumed to be a menu: on any other object the cast gives
        // null and the key passes on.
        auto* menu = qobject_cast<QMenu*>(watched);
        QAction* item = menu ? menu->activeAction() : nullptr;
        // Submenu entries, plain entries and disabled entries (which letKeysReachDisabledItems
        // makes reachable) fall through to QMenu's default Space handling.
        if (!item || !item->isCheckable() || !item->isEnabled() || item->menu())
            return false;
        // An auto-repeated Space is swallowed without triggering, so holding the key switches the
        // item once instead of flipping it back and forth.
        if (!key->isAutoRepeat()) {
            item->trigger();
            tellCheckedChanged(menu, item);
        }
        return true;
    }

private:
    // Qt's menus tell screen readers nothing when an item is checked or
    // unchecked while they are open: without this, Space would be silent.
    static void tellCheckedChanged(QMenu* menu, QAction* item)
    {
        // The accessible child index is the item's position in menu->actions(); for example, the
        // third action gives 2. If the item is not found (-1) or no accessibility client is
        // active, no event is built.
        const qsizetype index = menu->actions().indexOf(item);
        if (index < 0 || !QAccessible::isActive())
            return;
        // Only the checked bit is marked, because the event tells which state changed, not its new
        // value.
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(menu, changed);
        event.setChild(int(index));
        QAccessible::updateAccessibility(&event);
    }
};

}  // namespace

// The style gets the menu as its parent so that it is deleted with the menu, since
// QWidget::setStyle does not take ownership. Each call makes a new style.
void letKeysReachDisabledItems(QMenu* menu)
{
    auto* style = new DisabledItemsReachable;
    style->setParent(menu);
    menu->setStyle(style);
}

void letSpaceSwitchItems(QMenu* menu)
{
    // The filter's parent is the menu, so it lives exactly as long as the menu does.
    menu->installEventFilter(new SpaceSwitchesItems(menu));
}

}  // namespace tolvanir
