/*
 * Runs the pop-up launchers of a text editor widget, which come in two kinds. The command and
 * go-to-file launchers are built here, and their answers are handled on a later turn of the event
 * loop. A presented launcher is handed in through setLauncher and may stand below a column of
 * breadcrumbs for the earlier steps. Opening one of either kind first closes the command and
 * go-to-file launchers. Both kinds take x and width from launcherPlacement, and
 * repositionLaunchers places them anew after a geometry change.
 */
#include "texteditor/abstracttexteditorwidget.h"

#include "commands/command.h"
#include "launcher/launcher.h"
#include "launcher/prevoptionwidget.h"
#include "texteditor/codeeditor.h"
#include "texteditor/texteditortools.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

#include <algorithm>

namespace {

const QLatin1String mainWindowResponse("main_window|");
constexpr int minimumLauncherWidth = 400;
constexpr int maximumLauncherWidth = 750;
constexpr int breadcrumbExtraHeight = 20;
constexpr int breadcrumbGap = 10;

// The window class lives above the editors, so it is known here by name only.
bool isMainWindow(const QWidget *widget)
{
    return widget && widget->inherits("MainWindow");
}

void closeIfOpen(Launcher *launcher)
{
    if (launcher)
        launcher->closeLauncher();
}

} // namespace

QString AbstractTextEditorWidget::commandLauncherPrompt() const
{
    return tr("Text Editor Command:");
}

QString AbstractTextEditorWidget::goToLauncherPrompt() const
{
    return tr("Go to File:");
}

bool AbstractTextEditorWidget::handleCommandLauncherResponse(const QString &)
{
    return false;
}

bool AbstractTextEditorWidget::handleGoToLauncherResponse(const QString &)
{
    return false;
}

// Walks up the parents first, so an editor inside a main window finds its own one even while
// another is active. Elsewhere it takes the active main window, then a visible one, and otherwise
// returns null.
QWidget *AbstractTextEditorWidget::findMainWindow() const
{
    for (QWidget *each = parentWidget(); each; each = each->parentWidget()) {
        if (isMainWindow(each))
            return each;
    }
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (QWidget *top : tops) {
        if (isMainWindow(top) && top->isActiveWindow())
            return top;
    }
    for (QWidget *top : tops) {
        if (isMainWindow(top) && top->isVisible())
            return top;
    }
    return nullptr;
}

void AbstractTextEditorWidget::closeOwnLaunchers()
{
    closeIfOpen(commandLauncher);
    closeIfOpen(goToLauncher);
}

void AbstractTextEditorWidget::showCommandLauncher()
{
    closeOwnLaunchers();
    auto *launcher = new Launcher(settings, this);
    commandLauncher = launcher;
    launcher->setPromptText(commandLauncherPrompt());

    std::vector<OptionData> options = extraCommandLauncherOptions();
    const std::vector<OptionData> registered = commandLauncherOptions();
    options.insert(options.end(), registered.begin(), registered.end());
    if (QWidget *window = findMainWindow()) {
        std::vector<OptionData> windowOptions;
        // The method is called by name, directly because a queued call could not bring back a
        // return value. If the window has no such method, windowOptions stays empty and the
        // launcher opens with the other options.
        QMetaObject::invokeMethod(window, "editorLauncherCommandOptions", Qt::DirectConnection,
                                  Q_RETURN_ARG(std::vector<OptionData>, windowOptions));
        options.insert(options.end(), windowOptions.begin(), windowOptions.end());
    }
    if (tools) {
        const std::vector<OptionData> toolOptions = tools->commandOptions();
        options.insert(options.end(), toolOptions.begin(), toolOptions.end());
    }
    launcher->setOptions(std::move(options));
    positionLauncher(launcher);

    connect(launcher, &Launcher::launcherResponseSignal, this, [this](const QString &response) {
        // After the launcher's own signal has returned, by when it has closed.
        QTimer::singleShot(0, this,
                           [this, response] { dispatchCommandLauncherResponse(response); });
    });
    launcher->show();
    launcher->raise();
    launcher->putFocusInPromptEditor();
}

// Offers the answer to one receiver after another until one claims it:
// handleCommandLauncherResponse, the registered commands, the main window, and last the tools. The
// window is asked only about answers that begin with its prefix, and one it does not claim still
// goes on to the tools.
void AbstractTextEditorWidget::dispatchCommandLauncherResponse(const QString &response)
{
    if (handleCommandLauncherResponse(response))
        return;
    if (triggerRegisteredCommand(response))
        return;
    if (response.startsWith(mainWindowResponse)) {
        bool triggered = false;
        if (QWidget *window = findMainWindow())
            QMetaObject::invokeMethod(window, "triggerEditorLauncherCommandOption",
                                      Qt::DirectConnection, Q_RETURN_ARG(bool, triggered),
                                      Q_ARG(QString, response), Q_ARG(QWidget *, this));
        if (triggered)
            return;
    }
    // Answers the tools do not know either are dropped.
    if (tools)
        tools->executeCommand(response);
}

// The whole answer is compared with each id in turn and the first match decides, so a later entry
// with the same id is not reached.
bool AbstractTextEditorWidget::triggerRegisteredCommand(const QString &response)
{
    for (const CommandEntry &entry : commandEntries) {
        if (entry.id != response)
            continue;
        // A disabled command still ends here: its answer must not reach another command.
        if (entry.action && entry.action->isEnabled())
            entry.action->activate(QAction::Trigger);
        return true;
    }
    return false;
}

void AbstractTextEditorWidget::goToFile()
{
    showGoToLauncher();
}

void AbstractTextEditorWidget::showGoToLauncher()
{
    closeOwnLaunchers();
    // An empty list ends the call with no launcher shown, though the earlier ones have been told
    // to close by then.
    std::vector<OptionData> options = goToLauncherOptions();
    if (options.empty())
        return;
    auto *launcher = new Launcher(settings, this);
    goToLauncher = launcher;
    launcher->setPromptText(goToLauncherPrompt());
    launcher->setOptions(std::move(options));
    positionLauncher(launcher);
    connect(launcher, &Launcher::launcherResponseSignal, this, [this](const QString &response) {
        QTimer::singleShot(0, this, [this, response] { handleGoToLauncherResponse(response); });
    });
    launcher->show();
    launcher->raise();
    launcher->putFocusInPromptEditor();
}

// Works in the coordinates of this widget, not the editor's. On false, x and width are left
// untouched; true also means that editor is not null, which positionLauncher and
// layoutPresentedLauncher rely on.
bool AbstractTextEditorWidget::launcherPlacement(int &x, int &width) const
{
    const int editorWidth = editor ? editor->width() : 0;
    if (editorWidth <= 0)
        return false;
    // An editor 1200 wide gives 960, cut to 750; one 600 wide gives 480; one 300 wide gives 240,
    // raised to 400, and the launcher then starts 50 to the left of the editor.
    width = std::max(minimumLauncherWidth, std::min(maximumLauncherWidth, int(editorWidth * 0.8)));
    // Narrower than the launcher, the editor has it overhang equally on both sides.
    x = (editorWidth - width) / 2 + editor->mapTo(this, QPoint(0, 0)).x();
    return true;
}

void AbstractTextEditorWidget::positionLauncher(Launcher *launcher)
{
    int x = 0;
    int width = 0;
    if (!launcher || !launcherPlacement(x, width))
        return;
    launcher->setFixedWidth(width);
    launcher->reapplyHeight();
    launcher->move(x, editor->mapTo(this, QPoint(0, 0)).y());
    launcher->raise();
}

void AbstractTextEditorWidget::setLauncher(Launcher *launcher)
{
    if (!launcher)
        return;
    closeOwnLaunchers();
    if (presentedLauncher && presentedLauncher != launcher)
        presentedLauncher->closeLauncher();
    presentedLauncher = launcher;
    // Qt hides a widget that is given a parent, so the show() below is needed even for a launcher
    // that was visible before.
    launcher->setParent(this);

    QPointer<Launcher> guarded(launcher);
    connect(launcher, &Launcher::launcherAboutToCloseSignal, this, [this, guarded] {
        // A later step presented meanwhile keeps the focus.
        if (!guarded || presentedLauncher != guarded)
            return;
        QTimer::singleShot(0, this, [this] {
            if (editor)
                editor->setFocus(Qt::OtherFocusReason);
        });
    });
    connect(launcher, &Launcher::launcherClosedSignal, this,
            &AbstractTextEditorWidget::closePrevOptionWidgets);
    // Going back acts as if the newest breadcrumb had been chosen: its goHereSignal is sent, which
    // leads to onPrevOptionGoHere. Only a breadcrumb already in the list is wired, so
    // addLauncherPrevOption has to come before setLauncher.
    if (!prevOptionWidgets.isEmpty() && prevOptionWidgets.constLast()) {
        if (auto *last = qobject_cast<PrevOptionWidget *>(prevOptionWidgets.constLast().data()))
            connect(launcher, &Launcher::goBackSignal, last, &PrevOptionWidget::goHereSignal);
    }

    layoutPresentedLauncher();
    launcher->show();
    launcher->raise();
    launcher->putFocusInPromptEditor();
    // Whatever handled the step before may still move the focus in this round and the next.
    QTimer::singleShot(0, launcher, &Launcher::putFocusInPromptEditor);
    QTimer::singleShot(50, launcher, &Launcher::putFocusInPromptEditor);
}

// Stacks the breadcrumbs downwards from the editor's top, oldest first, and puts the launcher
// under them. With the top at 40, an editor height of 600 and two breadcrumbs 50 high, y goes from
// 40 to 100 to 160, which leaves 480 for the launcher. Without a presented launcher the
// breadcrumbs are neither placed nor shown.
void AbstractTextEditorWidget::layoutPresentedLauncher()
{
    int x = 0;
    int width = 0;
    if (!presentedLauncher || !launcherPlacement(x, width))
        return;
    const int editorTop = editor->mapTo(this, QPoint(0, 0)).y();
    int y = editorTop;
    for (const QPointer<QWidget> &widget : std::as_const(prevOptionWidgets)) {
        if (!widget)
            continue;
        if (auto *breadcrumb = qobject_cast<PrevOptionWidget *>(widget.data()))
            breadcrumb->adjustHeight(breadcrumbExtraHeight);
        widget->setGeometry(x, y, width, widget->height());
        widget->show();
        widget->raise();
        y += widget->height() + breadcrumbGap;
    }
    presentedLauncher->resize(width, presentedLauncher->height());
    const int available = editor->height() + editorTop - y;
    // A launcher with no room left below its breadcrumbs keeps its own height rule.
    if (available > 0)
        presentedLauncher->adjustMaxHeight(available);
    else
        presentedLauncher->reapplyHeight();
    presentedLauncher->move(x, y);
    presentedLauncher->raise();
}

void AbstractTextEditorWidget::addLauncherPrevOption(QWidget *breadcrumb)
{
    if (!breadcrumb)
        return;
    prevOptionWidgets.append(breadcrumb);
    breadcrumb->setParent(this);
    if (auto *prevOption = qobject_cast<PrevOptionWidget *>(breadcrumb)) {
        // Turns null if the breadcrumb is destroyed; onPrevOptionGoHere then only lays out again.
        QPointer<QWidget> guarded(breadcrumb);
        connect(prevOption, &PrevOptionWidget::goHereSignal, this,
                [this, guarded] { onPrevOptionGoHere(guarded); });
    }
    layoutPresentedLauncher();
}

// Returns to an earlier step. With breadcrumbs A, B and C, choosing B keeps A in the list, closes
// C, makes B emit expandThisSignal and then closes B. For a breadcrumb that is no longer in the
// list, only the layout is done again.
void AbstractTextEditorWidget::onPrevOptionGoHere(QWidget *breadcrumb)
{
    const qsizetype at = breadcrumb ? prevOptionWidgets.indexOf(breadcrumb) : -1;
    if (at >= 0) {
        const QList<QPointer<QWidget>> later = prevOptionWidgets.mid(at + 1);
        // Cut before anything is closed, so code that runs during the closing sees the shortened
        // list.
        prevOptionWidgets.resize(at);
        for (const QPointer<QWidget> &widget : later) {
            if (widget)
                widget->close();
        }
        if (auto *prevOption = qobject_cast<PrevOptionWidget *>(breadcrumb))
            Q_EMIT prevOption->expandThisSignal();
        breadcrumb->close();
    }
    layoutPresentedLauncher();
}

void AbstractTextEditorWidget::closePrevOptionWidgets()
{
    // The list is emptied before the first close, so a nested call finds nothing left to close.
    const QList<QPointer<QWidget>> widgets = std::exchange(prevOptionWidgets, {});
    for (const QPointer<QWidget> &widget : widgets) {
        if (widget)
            widget->close();
    }
}

void AbstractTextEditorWidget::closeLauncher()
{
    if (presentedLauncher)
        presentedLauncher->closeLauncher();
}

// Destroyed breadcrumbs are left out, so positions here can differ from those in
// prevOptionWidgets.
QList<QWidget *> AbstractTextEditorWidget::launcherPrevOptions() const
{
    QList<QWidget *> list;
    for (const QPointer<QWidget> &widget : prevOptionWidgets) {
        if (widget)
            list.append(widget);
    }
    return list;
}

void AbstractTextEditorWidget::repositionLaunchers()
{
    positionLauncher(commandLauncher);
    positionLauncher(goToLauncher);
    layoutPresentedLauncher();
}
