/*
 * Keeps a table from class names to functions that say how a widget of that class reads to
 * assistive technology, and serves it through one Qt accessibility factory. readAs fills the table
 * and installs the factory with its first entry. Qt then calls gameInterface for each object it
 * needs an interface for, and a registered class is wrapped in AccessibleControl, which asks its
 * function again on every query, so a widget's reading follows its current state.
 */
#include "controls/accessibility.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QWidget>

namespace {

using KindOf = AccessibleKind (*)(const QWidget*);

QHash<QString, KindOf>& kinds()
{
    // A function-local static, built on first use, so it is ready whenever readAs is first called.
    static QHash<QString, KindOf> table;
    return table;
}

class AccessibleControl : public QAccessibleWidget {
public:
    AccessibleControl(QWidget* control, KindOf kindOf)
        : QAccessibleWidget(control)
        , m_kindOf(kindOf)
    {
    }

    QAccessible::Role role() const override { return m_kindOf(widget()).role; }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // Offered while disabled too, where the control does nothing, as it does for a click.
        if (m_kindOf(widget()).press)
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& actionName) override
    {
        const AccessibleKind kind = m_kindOf(widget());
        // The press action runs the kind's own press; any other action, or a press on a kind
        // without one, goes to the widget's default handling.
        if (actionName == pressAction() && kind.press)
            kind.press(widget());
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    KindOf m_kindOf;
};

QAccessibleInterface* gameInterface(const QString& className, QObject* object)
{
    if (const KindOf kindOf = kinds().value(className))
        return new AccessibleControl(static_cast<QWidget*>(object), kindOf);
    // Below the game's own classes: a window made from a plain widget is a window.
    if (className == QLatin1String("QWidget") && static_cast<QWidget*>(object)->isWindow())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    // Null leaves the object to Qt's other factories and its built-in interfaces.
    return nullptr;
}

} // namespace

void readAs(const char* className, AccessibleKind (*kindOf)(const QWidget* control))
{
    // The factory is installed once, with the first entry; registering a name again replaces its
    // function.
    if (kinds().isEmpty())
        QAccessible::installFactory(gameInterface);
    kinds().insert(QString::fromLatin1(className), kindOf);
}
