// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menu_items.h"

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
        if (hint == SH_Menu_AllowActiveAndDisabled)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

class SpaceSwitchesItems : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Space || key->modifiers() != Qt::NoModifier)
            return false;
        auto* menu = qobject_cast<QMenu*>(watched);
        QAction* item = menu ? menu->activeAction() : nullptr;
        if (!item || !item->isCheckable() || !item->isEnabled() || item->menu())
            return false;
        if (!key->isAutoRepeat())
            item->trigger();
        return true;
    }
};

}  // namespace

void letKeysReachDisabledItems(QMenu* menu)
{
    auto* style = new DisabledItemsReachable;
    style->setParent(menu);
    menu->setStyle(style);
}

void letSpaceSwitchItems(QMenu* menu)
{
    menu->installEventFilter(new SpaceSwitchesItems(menu));
}

}  // namespace tolvanir
