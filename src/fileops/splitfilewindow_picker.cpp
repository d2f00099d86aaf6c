/*
 * Lets the user pick a column for the split from a popup launcher. openColumnLauncher fills and
 * shows it and starts watching the application's events; the response is looked up among the
 * model's column names and goes to the group or the separator column, depending on launcherTarget.
 * Closing, choosing and destruction all drop the launcher pointer and the event filter together,
 * so a new way of ending the picker has to do both as well.
 */
#include "fileops/splitfilewindow.h"

#include "core/optiondata.h"
#include "core/utilities_references.h"
#include "launcher/launcher.h"
#include "table/model/tablemodel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QShortcut>

#include <algorithm>

std::vector<OptionData> SplitFileWindow::columnLauncherOptions() const
{
    std::vector<OptionData> options;
    const TableModel *table = model();
    if (!table)
        return options;
    const QStringList names = table->getAllColumnNames();
    for (int column = 0; column < table->getVisibleColCount(); ++column) {
        const QString name = names.value(column);
        options.emplace_back(columnFieldText(column), QString(), name);
    }
    return options;
}

void SplitFileWindow::openColumnLauncher(int target)
{
    if (!model())
        return;
    // The launcher pointer can track one picker, so an earlier one is closed before launcherTarget
    // changes.
    closeColumnLauncher();
    launcherTarget = target;
    auto *opened = new Launcher(settings, this);
    opened->setPromptText(tr("Select Column"));
    opened->setPromptDescription(tr("Type the Name of the Column:"));
    opened->setOptions(columnLauncherOptions());
    opened->reapplyHeight();
    // Half the window's width, kept within 420 to 750: a window 1000 wide gives 500, one 600 wide
    // gives 420.
    opened->setFixedWidth(std::clamp(width() / 2, 420, 750));
    opened->move(mapToGlobal(QPoint((width() - opened->width()) / 2, 40)));
    opened->show();
    opened->raise();
    opened->putFocusInPromptEditor();
    launcher = opened;
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), opened);
    escape->setContext(Qt::ApplicationShortcut);
    // When another Escape shortcut competes, Qt emits activatedAmbiguously instead of activated,
    // so both lead to the close.
    connect(escape, &QShortcut::activated, this, &SplitFileWindow::closeColumnLauncher);
    connect(escape, &QShortcut::activatedAmbiguously, this, &SplitFileWindow::closeColumnLauncher);
    connect(opened, &Launcher::launcherResponseSignal, this,
            &SplitFileWindow::onColumnLauncherSelected);
    connect(opened, &QObject::destroyed, this, &SplitFileWindow::onColumnLauncherClosed);
    connect(opened, &Launcher::launcherClosedSignal, this,
            &SplitFileWindow::onColumnLauncherClosed);
    qApp->installEventFilter(this);
}

void SplitFileWindow::closeColumnLauncher()
{
    qApp->removeEventFilter(this);
    if (Launcher *open = launcher) {
        launcher = nullptr;
        // Forgotten here already; its later destruction must not reach a window going away.
        disconnect(open, nullptr, this, nullptr);
        open->closeLauncher();
    }
}

// May run twice for one picker, from its closed signal and from its destruction; both steps can be
// repeated without effect.
void SplitFileWindow::onColumnLauncherClosed()
{
    qApp->removeEventFilter(this);
    launcher = nullptr;
}

void SplitFileWindow::onColumnLauncherSelected(const QString &response)
{
    qApp->removeEventFilter(this);
    // The pointer is dropped and the signals are cut before the close, so closing does not lead
    // back into onColumnLauncherClosed for a picker already dealt with.
    if (Launcher *open = launcher) {
        launcher = nullptr;
        disconnect(open, nullptr, this, nullptr);
        open->closeLauncherAggresively();
    }
    const TableModel *table = model();
    if (response.isEmpty() || !table)
        return;
    const qsizetype found = table->getAllColumnNames().indexOf(response);
    if (found < 0)
        return;
    if (launcherTarget == 1)
        setGroupColumn(int(found));
    else
        setSeparatorColumn(int(found));
}

// Escape and presses outside the open picker close it; a press still reaches its widget.
bool SplitFileWindow::filterForLauncher(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::ShortcutOverride) {
        if (static_cast<QKeyEvent *>(event)->key() != Qt::Key_Escape)
            return false;
        closeColumnLauncher();
        event->accept();
        return true;
    }
    if (type != QEvent::MouseButtonPress)
        return false;
    const auto *press = static_cast<QMouseEvent *>(event);
    // The press is judged by the widget under the cursor, because the filter sits on the
    // application and sees events for many objects; the watched widget serves only where Qt finds
    // none at that point.
    QWidget *target = QApplication::widgetAt(press->globalPosition().toPoint());
    if (!target && watched->isWidgetType())
        target = static_cast<QWidget *>(watched);
    Launcher *open = launcher;
    if (!target || (target != open && !open->isAncestorOf(target)))
        closeColumnLauncher();
    return false;
}
