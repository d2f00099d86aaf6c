/*
 * Handles the window's events: activation, drops, Escape, clicks on the status labels, and
 * closing. Escape arrives by two routes: the application-wide eventFilter takes it while the
 * active pane hosts a launcher, and keyPressEvent gets it when no focused widget has used it. Both
 * end in closeLauncher, which the close path uses too. While launcherWaitDepth is above zero,
 * closeEvent refuses to close, sets closePending and closes the launcher; finishLauncherWait then
 * schedules runDeferredClose once the last wait has ended.
 */
#include "mainwindow/mainwindow.h"

#include "core/pluginpackage.h"
#include "find/findreplacewidget.h"
#include "find/findresultswidget.h"
#include "launcher/launcher.h"
#include "panes/panecontainer.h"
#include "panes/paneview.h"
#include "panes/sidebar/sidebar.h"
#include "scripting/macrorecorder/macrorecorder.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "texteditor/abstracttexteditorwidget.h"
#include "texteditor/texteditorpanelwidget.h"
#include "ui/msgbox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

void MainWindow::changeEvent(QEvent *event)
{
    // During teardown the members used below may already be gone, so only the base class sees the
    // event.
    if (destroying) {
        QMainWindow::changeEvent(event);
        return;
    }
    const QEvent::Type type = event->type();
    if (type == QEvent::ActivationChange && isActiveWindow())
        Q_EMIT mainWindowFocusChangedSignal();
    if (type == QEvent::LanguageChange)
        retranslateUi();
    if (type == QEvent::ThemeChange)
        onSystemThemeChanged();
    // Runs on gaining and on losing activation, as returnFocusOnActivation has work for both; the
    // signal above is for gaining only.
    if (type == QEvent::ActivationChange)
        returnFocusOnActivation();
    QMainWindow::changeEvent(event);
}

// On activation, gives the keyboard to the launcher's prompt or to the current table; on
// deactivation, finishes a drag selection left open. A focused text editor keeps its focus, and
// then neither part runs.
void MainWindow::returnFocusOnActivation()
{
    TableView *table = activePane ? activePane->currentTableView() : nullptr;
    if (!table)
        return;
    QWidget *focus = focusWidget();
    // isAncestorOf is false for a null widget, so a window without a focus widget passes this
    // test.
    if (textEditorPanel && (textEditorPanel->hasFocus() || textEditorPanel->isAncestorOf(focus)))
        return;
    if (findAbstractTextEditorWidget(focus))
        return;
    if (isActiveWindow()) {
        if (Launcher *launcher = activePane->hostedLauncher()) {
            launcher->putFocusInPromptEditor();
            return;
        }
        if (!table->hasFocus())
            table->setFocusPermit(true);
        table->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A drag selection whose button the user releases in another application ends here.
    const TableModel *model = table->tableModel();
    // A start of -1 in both row and column means that no drag selection is pending.
    if (model && (model->pendingSelectionAnchor.startRow != -1
                  || model->pendingSelectionAnchor.startCol != -1)) {
        const QPoint at = table->viewport()->mapFromGlobal(QCursor::pos());
        // The table never receives the real release, so one is made up at the cursor's current
        // position. sendEvent delivers it before returning, which is why the event may live on the
        // stack.
        QMouseEvent release(QEvent::MouseButtonRelease, at, table->viewport()->mapToGlobal(at),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(table->viewport(), &release);
    }
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (!data || !data->hasUrls()) {
        event->ignore();
        return;
    }
    // The pane under the cursor is made active first, so it is the active one when the files are
    // opened. A drop outside the panes leaves the active pane as it is.
    if (QWidget *under = childAt(event->position().toPoint())) {
        if (PaneView *pane = paneForWidget(under))
            setActivePane(pane);
    }
    QStringList paths;
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    // The list may be empty when the drop held only web links; nothing is opened then, though the
    // drop is still accepted.
    handleDroppedPaths(paths);
    event->setDropAction(event->proposedAction());
    event->accept();
}

// Sorts the paths into three kinds. Given a folder, a plug-in package and a table file, the folder
// opens in the side bar at once, during the loop, then the file is opened, and the package goes
// out last with the signal.
void MainWindow::handleDroppedPaths(const QStringList &paths)
{
    QStringList packages;
    QStringList files;
    for (const QString &path : paths) {
        if (QFileInfo(path).isDir()) {
            if (sideBar)
                sideBar->openFolder(path, -1, QString());
        } else if (isPluginPackagePath(path)) {
            packages << path;
        } else {
            files << path;
        }
    }
    // The router, when set, returns the files that are left for this window; an empty answer means
    // there is nothing to open here.
    if (!files.isEmpty() && droppedFileRouter)
        files = droppedFileRouter(files);
    if (!files.isEmpty())
        openFiles(files);
    // The plug-ins page cannot take the request yet: the application installs from the signal.
    if (!packages.isEmpty())
        Q_EMIT pluginInstallRequestedSignal(packages);
}

// The window may sit inside a frame, in which case window() returns the frame for it and its
// children alike; comparing with both covers the framed and the plain case. Objects that are not
// widgets never count.
bool MainWindow::isOwnWidget(QObject *object) const
{
    const auto *widget = qobject_cast<const QWidget *>(object);
    if (!widget)
        return false;
    const QWidget *top = widget->window();
    return top == this || top == window();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Every event of the program passes here, for each window: the type decides first.
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The filter is installed on the application, so each main window sees the key.
        // isOwnWidget keeps Escape in one window from closing the launcher of another, and Escape
        // with a modifier passes through.
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && activePane
            && activePane->hostedLauncher() && isOwnWidget(watched)) {
            closeLauncher();
            event->accept();
            // Returning true stops the event here, so the focused widget never sees this Escape.
            return true;
        }
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        if (filterStatusLabelPress(watched, event))
            return true;
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool MainWindow::filterStatusLabelPress(QObject *watched, QEvent *event)
{
    // The second test matters before the label exists: a null watched object would otherwise equal
    // the null label.
    if (watched == macroRecordingLabel && macroRecordingLabel) {
        // Press and release are both consumed, but the question is asked on the release of the
        // left button. The other labels act on the press, with any button.
        if (event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            confirmStopMacroRecording();
        event->accept();
        return true;
    }
    // The remaining prompts concern the active table, so without one the click passes through.
    if (event->type() != QEvent::MouseButtonPress || !active || !watched)
        return false;
    const std::pair<QLabel *, std::function<void()>> prompts[] = {
        { fileModeLabel, [this] { onFileModeOptionsPrompt(); } },
        { encodingLabel, [this] { onEncodingOptionsPrompt(); } },
        { lineEndingLabel, [this] { onLineEndingOptionsPrompt(); } },
        { delimiterLabel, [this] { onDelimiterOptionsPrompt(); } },
        { filtersLabel, [this] { onFiltersOptionsPrompt(); } },
        { tableSizeLabel, [this] { onTableDimensionsOptionsPrompt(); } },
    };
    for (const auto &[label, open] : prompts) {
        if (watched != label)
            continue;
        // The size of a table that cannot be written is only shown.
        if (label == tableSizeLabel && (context & READ_ONLY_CONTEXT))
            return false;
        open();
        event->accept();
        return true;
    }
    return false;
}

void MainWindow::confirmStopMacroRecording()
{
    // The recording may have ended before the click was handled; there is nothing to ask then.
    if (!MacroRecorder::instance().isRecording())
        return;
    MsgBox box(this);
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(tr("Macro Recording"));
    box.setStyledText(tr("Stop recording the current macro?"));
    QPushButton *stop = box.addStyledButton(tr("Stop Recording"), QMessageBox::AcceptRole);
    QPushButton *keep = box.addStyledButton(tr("Continue Recording"), QMessageBox::RejectRole);
    box.setDefaultButton(stop);
    box.setEscapeButton(keep);
    box.styleButtons();
    box.exec();
    // Escape counts as the button that continues, so only an explicit choice of stop goes on.
    if (box.clickedButton() != stop)
        return;
    if (!triggerStopMacroRecordingCommand()) {
        MsgBox::showMessage(this, tr("Macro Recording"),
                            tr("The Stop Recording Macro command is not available."),
                            QMessageBox::Ok);
    }
}

// Each Escape undoes one thing, the first that applies: launcher, cell edit, find bar, then a
// selection of several cells. With the find bar open over such a selection, the first press closes
// the bar and the second reduces the selection to the main cell. If none applies, the base class
// gets the key.
void MainWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Escape) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    // Masking with both flags and comparing with both demands that both are set. The next branch
    // has an empty body because its condition does the work: closeLauncher returns true if it
    // closed something and lets the chain go on if not.
    if ((context & (LAUNCHER_OPEN_CONTEXT | TABLE_NAVIGATION_CONTEXT))
        == (LAUNCHER_OPEN_CONTEXT | TABLE_NAVIGATION_CONTEXT)) {
        closeLauncher();
    } else if (closeLauncher()) {
    } else if ((context & (READ_ONLY_CONTEXT | CELL_EDITING_CONTEXT)) == CELL_EDITING_CONTEXT
               && active) {
        // Here the mask holds two flags but the comparison names one, so editing must be set and
        // read-only clear.
        active->stopEditing(true);
    } else if ((context & (LAUNCHER_OPEN_CONTEXT | FIND_BAR_CONTEXT | TABLE_NAVIGATION_CONTEXT))
               == (FIND_BAR_CONTEXT | TABLE_NAVIGATION_CONTEXT)) {
        closeFindReplace();
    } else if ((context
                & (LAUNCHER_OPEN_CONTEXT | FIND_BAR_CONTEXT | MULTI_CELL_SELECTION_CONTEXT
                   | TABLE_NAVIGATION_CONTEXT))
                   == (MULTI_CELL_SELECTION_CONTEXT | TABLE_NAVIGATION_CONTEXT)
               && active) {
        // Reached only with the launcher and find bar flags both clear, as the mask includes them
        // and the comparison does not.
        active->deselectAllButMainCell();
        removeContext(MULTI_CELL_SELECTION_CONTEXT);
    } else {
        QMainWindow::keyPressEvent(event);
        return;
    }
    event->accept();
}

// Closes the launcher in the text editor and in every pane that hosts one. The result tells
// whether any was open, which keyPressEvent uses to decide if Escape has been spent.
bool MainWindow::closeLauncher()
{
    bool closed = false;
    if (launcherHostEditor && launcherHostEditor->hasLauncher()) {
        launcherHostEditor->closePrevOptionWidgets();
        launcherHostEditor->closeLauncher();
        closed = true;
    }
    for (const QPointer<PaneView> &pane : std::as_const(panes)) {
        if (!pane || !pane->hostedLauncher())
            continue;
        // The focus goes back to the table the user works in, not to this pane's own.
        if (pane != activePane && active)
            pane->setLauncherFocusReturn(active);
        pane->clearPrevOptionList();
        pane->closeLauncher();
        closed = true;
    }
    if (!closed)
        return false;
    // Highlights are cleared only after a launcher was really closed; otherwise the early return
    // above leaves them in place.
    if (active) {
        active->clearHighlights();
        active->clearHighlightedRows();
        active->clearHighlightedColumns();
    }
    return true;
}

void MainWindow::closeFindReplace()
{
    if (paneContainer) {
        paneContainer->findResultsWidget()->hide();
        paneContainer->findReplaceWidget()->hide();
    }
    removeContext(FIND_BAR_CONTEXT);
}

// Ends one level of nested waiting. With depth 2 and a close pending, the first call leaves 1 and
// does nothing more; the second leaves 0 and schedules the close. A negative depth is left
// untouched.
void MainWindow::finishLauncherWait()
{
    if (launcherWaitDepth < 0)
        return;
    if (launcherWaitDepth > 0)
        --launcherWaitDepth;
    if (launcherWaitDepth == 0 && closePending) {
        closePending = false;
        // Posted to the event loop rather than called, so the code that was waiting can return
        // before the window closes.
        QTimer::singleShot(0, this, &MainWindow::runDeferredClose);
    }
}

void MainWindow::runDeferredClose()
{
    // A new wait may have begun between the scheduling and this call, so the close is put off once
    // more.
    if (launcherWaitDepth > 0) {
        closePending = true;
        closeLauncher();
        return;
    }
    // Through the frame, when there is one, so that the frame goes with the window.
    QWidget *top = window();
    if (top == this)
        close();
    else
        top->close();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A window destroyed under a nested wait would pull the stack from under it.
    if (launcherWaitDepth > 0) {
        // Remembers the request, since this event is refused; closing the launcher is meant to let
        // the wait end, and finishLauncherWait picks the request up.
        closePending = true;
        closeLauncher();
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}
