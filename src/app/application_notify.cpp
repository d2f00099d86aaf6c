#include "app/application.h"
#include "app/interactiontrace.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QThread>

Theme Application::menuTheme() const
{
    return theme.paletteName().isEmpty() ? settings.theme() : theme;
}

void Application::styleTextFieldMenu(QObject *receiver)
{
    auto *menu = qobject_cast<QMenu *>(receiver);
    if (!menu)
        return;
    for (QWidget *ancestor = menu->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (!qobject_cast<QLineEdit *>(ancestor) && !qobject_cast<QPlainTextEdit *>(ancestor)
            && !qobject_cast<QTextEdit *>(ancestor))
            continue;
        // Qt polishes a widget once, so each menu it builds for a text field is connected once.
        connect(menu, &QMenu::aboutToShow, menu, [this, menu] {
            menu->setStyleSheet(menuTheme().menuStyleSheet());
            menu->setFont(QApplication::font("QMenu"));
            for (QAction *action : menu->actions())
                action->setIconVisibleInMenu(false);
        });
        return;
    }
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    if (event->type() == QEvent::Polish)
        styleTextFieldMenu(receiver);
    InteractionTrace &trace = InteractionTrace::instance();
    if (!trace.enabled() || QThread::currentThread() != thread())
        return QApplication::notify(receiver, event);
    const InteractionTrace::Scope scope(trace, receiver, event);
    return QApplication::notify(receiver, event);
}
