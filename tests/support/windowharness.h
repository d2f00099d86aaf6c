#pragma once

#include "core/filedialoghelper.h"
#include "launcher/launcher.h"
#include "launcher/prevoptionwidget.h"
#include "mainwindow/mainwindow.h"
#include "panes/paneview.h"
#include "platform/platformdesktop.h"
#include "support/preferenceroot.h"
#include "ui/msgbox.h"

#include <QLineEdit>
#include <QMetaObject>
#include <QPointer>
#include <QTest>

#include <memory>

// A shown main window with the built-in commands in a run root of its own, its message boxes,
// file dialogs and desktop calls scripted, for driving command slots and answering their
// prompts as a user would. A suite that watches the window from inside names its own window
// class.
template<class Window> class WindowHarnessOf
{
public:
    explicit WindowHarnessOf(int width = 1100, int height = 700)
    {
        MsgBox::enableTestSeam({});
        FileDialogHelper::enableTestSeam({});
        PlatformDesktop::setTestHook([](const PlatformDesktop::Call &) { return true; });
        shown = std::make_unique<Shown>(width, height);
        shown->window.activateWindow();
    }
    ~WindowHarnessOf()
    {
        shown.reset();
        PlatformDesktop::setTestHook({});
        FileDialogHelper::disableTestSeam();
        MsgBox::disableTestSeam();
    }

    // Generous for the same reason as a table's load: a busy sanitizer run can be slow to show it.
    bool ready() { return root.isValid() && QTest::qWaitForWindowActive(&shown->window, 30000); }
    Window &window() { return shown->window; }
    const PreferenceRoot &runRoot() const { return root; }

    // Calls the slot by name, with the path when one is given; whether the slot said it acted.
    bool invoke(const char *slot, const QString &path = QString())
    {
        bool result = false;
        const bool called = path.isEmpty()
            ? QMetaObject::invokeMethod(&shown->window, slot, Qt::DirectConnection,
                                        Q_RETURN_ARG(bool, result))
            : QMetaObject::invokeMethod(&shown->window, slot, Qt::DirectConnection,
                                        Q_RETURN_ARG(bool, result), Q_ARG(QString, path));
        return called && result;
    }

    // The launcher the active pane shows now; null when none.
    Launcher *presented() const
    {
        PaneView *pane = shown->window.activePaneView();
        return pane ? pane->hostedLauncher() : nullptr;
    }

    // Types the text into the presented launcher and presses Return, as the user would.
    bool answer(const QString &text)
    {
        Launcher *launcher = presented();
        if (!launcher)
            return false;
        launcher->promptEditor()->setText(text);
        QTest::keyClick(launcher->promptEditor(), Qt::Key_Return);
        return true;
    }

    // The window behaves as while a script command runs with this answer supplied: the
    // launchers it shows from now on are counted and take the answers by their titles.
    void queueScriptedAnswer(const QString &question, const QString &text)
    {
        MainWindow &window = shown->window;
        window.scriptCommandRunning = true;
        window.scriptLauncherAnswers[MainWindow::scriptAnswerKey(question)].append(text);
    }

    // "question answer" of each breadcrumb over the active pane, top first.
    QStringList breadcrumbTexts() const
    {
        QStringList texts;
        PaneView *pane = shown->window.activePaneView();
        if (!pane)
            return texts;
        for (PrevOptionWidget *crumb : pane->prevOptionList())
            texts << crumb->titleText() + QLatin1Char(' ') + crumb->optionText();
        return texts;
    }

private:
    struct Shown
    {
        Window window;
        Shown(int width, int height)
        {
            window.setAttribute(Qt::WA_DeleteOnClose, false);
            window.resize(width, height);
            window.show();
        }
    };
    PreferenceRoot root;
    std::unique_ptr<Shown> shown;
};

using WindowHarness = WindowHarnessOf<MainWindow>;

// The next message boxes answered by the buttons of these texts (without their "&"), in order.
inline void scriptMessageAnswers(const QStringList &buttons)
{
    QList<MsgBox::Answer> answers;
    for (const QString &text : buttons)
        answers.append({ QMessageBox::NoButton, text });
    MsgBox::enableScriptedAnswers(answers);
}

// The texts of the message boxes shown since the last call.
inline QStringList takeMessageTexts()
{
    QStringList texts;
    for (const MsgBox::Request &request : MsgBox::takeTestRequests())
        texts << request.text;
    return texts;
}
