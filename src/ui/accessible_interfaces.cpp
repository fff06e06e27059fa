// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessible_interfaces.h"

#include "ui/accessible_line_edit.h"
#include "ui/accessible_menus.h"

#include <QAccessible>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

namespace tolvanir {
namespace {

// Asked by Qt for each class of an object, the most derived first: a class
// of Qt's with an interface of its own (a spin box's editor) keeps Qt's.
QAccessibleInterface* programInterface(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("QLineEdit")) {
        // A spin box reads its editor's text as its own value.
        if (object->objectName() == QLatin1String("qt_spinbox_lineedit"))
            return nullptr;
        return new AccessibleLineEdit(static_cast<QLineEdit*>(object));
    }
    if (className == QLatin1String("QMenu"))
        return new AccessibleMenu(static_cast<QMenu*>(object));
    if (className == QLatin1String("QMenuBar"))
        return new AccessibleMenuBar(static_cast<QMenuBar*>(object));
    return nullptr;
}

}  // namespace

void installAccessibleInterfaces()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(&programInterface);
}

}  // namespace tolvanir
