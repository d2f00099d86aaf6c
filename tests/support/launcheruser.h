#pragma once

#include "launcher/launcher.h"
#include "launcher/prevoptionwidget.h"
#include "mainwindow/mainwindow.h"
#include "panes/paneview.h"

#include <QLineEdit>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>
#include <utility>

// What a user does with one launcher.
using LauncherStep = std::function<void(Launcher *)>;

inline LauncherStep typedAnswer(const QString &text)
{
    return [text](Launcher *launcher) {
        launcher->promptEditor()->setText(text);
        QTest::keyClick(launcher->promptEditor(), Qt::Key_Return);
    };
}

inline void pressLauncherEsc(Launcher *launcher)
{
    QTest::keyClick(launcher->promptEditor(), Qt::Key_Escape);
}

// Answers each new launcher with the next step, from whichever event loop waits for it, and
// dismisses any launcher past the last step; what each launcher asked and the breadcrumbs
// of the active pane shown with it are kept. The launcher looked at is the active pane's
// unless another place is given.
class LauncherUser : public QObject
{
public:
    using Where = std::function<Launcher *()>;

    LauncherUser(MainWindow &window, QList<LauncherStep> steps, Where where = {})
        : window(window)
        , steps(std::move(steps))
        , where(std::move(where))
    {
        connect(&poll, &QTimer::timeout, this, [this] { look(); });
        poll.start(5);
    }

    QStringList prompts;
    QList<QStringList> breadcrumbs;

private:
    Launcher *current() const
    {
        if (where)
            return where();
        PaneView *pane = window.activePaneView();
        return pane ? pane->hostedLauncher() : nullptr;
    }

    void look()
    {
        Launcher *launcher = current();
        if (!launcher || launcher == last || !launcher->isVisible())
            return;
        // Answered already (by a script, say) and on its way out.
        if (!launcher->property(macroResponseHistoryProperty).toStringList().isEmpty())
            return;
        last = launcher;
        prompts << launcher->promptText();
        QStringList crumbs;
        if (PaneView *pane = window.activePaneView()) {
            for (PrevOptionWidget *crumb : pane->prevOptionList())
                crumbs << crumb->titleText() + QLatin1Char(' ') + crumb->optionText();
        }
        breadcrumbs << crumbs;
        // A question the test did not expect is dismissed rather than left waiting.
        if (steps.isEmpty())
            pressLauncherEsc(launcher);
        else
            steps.takeFirst()(launcher);
    }

    MainWindow &window;
    QList<LauncherStep> steps;
    Where where;
    QTimer poll;
    QPointer<Launcher> last;
};
