/*
 * Hosts a launcher prompt in the pane, together with the widgets that stand for its earlier steps,
 * and positions both from geometry that placeLauncher computes. setLauncher adopts the widget,
 * wires its closing and destruction, and then either schedules an answer held by a script or lays
 * the prompt out and focuses it. Two members track it: launcher is the prompt in use, while
 * hostedLauncherObject tells whether a destroyed signal still matters, so a replaced launcher that
 * dies late changes nothing. Focus goes back through handBackFocus, first when the launcher is
 * about to close and again once it is destroyed.
 */
#include "panes/paneview.h"

#include "launcher/launcher.h"
#include "launcher/prevoptionwidget.h"
#include "panes/launcherlayout.h"
#include "table/model/tablemodel.h"
#include "table/view/headerview.h"
#include "table/view/tableview.h"

#include <QApplication>
#include <QHeaderView>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QTimer>

#include <memory>
#include <optional>

namespace {

void clearPreview(TableView *view)
{
    // Callers pass current as it stands, and a pane may have no current table.
    if (!view)
        return;
    view->clearHighlights();
}

// The answer a running script holds for the prompt, if it holds one.
std::optional<QString> takeScriptedAnswer(QWidget *top, const QString &title)
{
    QString reply;
    // The method is looked up by name at run time, so a window that lacks it makes this call fail
    // and the prompt carries on for the user. A direct connection is needed because reply must be
    // filled before the call returns.
    if (!QMetaObject::invokeMethod(top, "pluginScriptTakeLauncherAnswer", Qt::DirectConnection,
                                   Q_RETURN_ARG(QString, reply), Q_ARG(QString, title)))
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(reply.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    if (!object.value(QStringLiteral("has_answer")).toBool(false))
        return std::nullopt;
    // A missing or non-string response becomes an empty string but still counts as an answer:
    // {"has_answer": true} returns an engaged optional, not nullopt.
    return object.value(QStringLiteral("response")).toString();
}

} // namespace

void PaneView::setLauncher(Launcher *newLauncher)
{
    if (!newLauncher)
        return;
    if (launcher) {
        clearPreview(current);
        launcher->closeLauncher();
    }
    Q_EMIT addContextSignal(LAUNCHER_OPEN_CONTEXT);
    launcher = newLauncher;
    hostedLauncherObject = newLauncher;
    // The pane now owns the launcher, and releaseLaunchers can find it among the direct children.
    // setParent also hides a widget, so nothing shows until layoutLauncher runs.
    newLauncher->setParent(this);
    connect(newLauncher, &QObject::destroyed, this, &PaneView::onLauncherDestroyed);
    QPointer<Launcher> guarded(newLauncher);
    connect(newLauncher, &Launcher::launcherAboutToCloseSignal, this, [this, guarded] {
        // A later step of the prompt is hosted by now: it keeps the focus.
        if (launcher && launcher != guarded)
            return;
        // Kept for the destruction that follows, which would otherwise hand the focus to
        // this pane's own table.
        handBackFocus(false);
    });
    connect(newLauncher, &Launcher::launcherClosedSignal, this, &PaneView::clearPrevOptionList);
    connect(newLauncher, &Launcher::launcherClosedSignal, this, [this] { clearPreview(current); });
    // Going back from this prompt acts as a click on the newest earlier step, so that step has to
    // be in the list before setLauncher is called.
    if (!prevOptionWidgets.isEmpty())
        connect(newLauncher, &Launcher::goBackSignal, prevOptionWidgets.last().data(),
                &PrevOptionWidget::goHereSignal);
    // This runs for each launcher set, and without UniqueConnection the splitter would gather one
    // more layout call every time.
    connect(contentSplitter, &QSplitter::splitterMoved, this, &PaneView::layoutLauncher,
            Qt::UniqueConnection);

    QWidget *top = window();
    if (top && top != this) {
        const QString title = newLauncher->promptText();
        QMetaObject::invokeMethod(top, "pluginScriptLauncherCreated", Qt::DirectConnection,
                                  Q_ARG(QString, title));
        // Shared between two lambdas that outlive this function: the response handler sets it and
        // the destruction handler reports it. The title is likewise captured by value, since the
        // prompt text can't be read from a destroyed launcher.
        auto answered = std::make_shared<bool>(false);
        connect(newLauncher, &Launcher::launcherResponseSignal, this,
                [answered] { *answered = true; });
        QPointer<QWidget> guardedTop(top);
        connect(newLauncher, &QObject::destroyed, this, [guardedTop, title, answered] {
            if (guardedTop)
                QMetaObject::invokeMethod(guardedTop, "pluginScriptLauncherDestroyed",
                                          Qt::DirectConnection, Q_ARG(QString, title),
                                          Q_ARG(bool, *answered));
        });
        if (const std::optional<QString> response = takeScriptedAnswer(top, title)) {
            // Applying the answer on the next event loop turn lets the caller finish first. The
            // launcher may be gone by then, and selectOption may end it too, so guarded is tested
            // both before and after.
            QTimer::singleShot(0, this, [this, guarded, text = *response] {
                if (!guarded)
                    return;
                guarded->selectOption(text);
                // A launcher that refused the answer waits for the user, so it has to be
                // seen and reachable.
                if (guarded && launcher == guarded) {
                    layoutLauncher();
                    guarded->putFocusInPromptEditor();
                }
            });
            return;
        }
    }
    layoutLauncher();
    newLauncher->putFocusInPromptEditor();
    // Asks for the focus a second time after the pending events, in case one of them moved it.
    // With the launcher as context object, the call is dropped if it dies first.
    QTimer::singleShot(0, newLauncher, &Launcher::putFocusInPromptEditor);
}

// Picks the remembered widget, else the current table, else the pane itself. Closing calls this
// with forget false, so that the destruction which follows finds the same target and only then
// drops it.
void PaneView::handBackFocus(bool forget)
{
    // The answer may have run a command that gave the keyboard to what it opened (an editor,
    // a panel, another pane's table): the prompt's end must not take it back.
    const QWidget *focused = QApplication::focusWidget();
    if (focused && focused != this && !isAncestorOf(focused)) {
        if (forget)
            launcherFocusReturn = nullptr;
        return;
    }
    if (launcherFocusReturn) {
        // Copied first, because forget clears the member before the widget is used.
        QWidget *target = launcherFocusReturn;
        if (forget)
            launcherFocusReturn = nullptr;
        if (auto *view = qobject_cast<TableView *>(target))
            view->setFocusPermit(true);
        target->setFocus(Qt::OtherFocusReason);
    } else if (current) {
        current->setFocusPermit(true);
        current->setFocus(Qt::OtherFocusReason);
    } else {
        setFocus(Qt::OtherFocusReason);
    }
}

// Cuts the connections from launchers to this pane, including the lambdas that have it as context,
// so a launcher deleted later no longer runs pane code. Launchers already replaced but not yet
// deleted are still children and are covered as well.
void PaneView::releaseLaunchers()
{
    const QList<Launcher *> hosted = findChildren<Launcher *>(Qt::FindDirectChildrenOnly);
    for (Launcher *each : hosted)
        disconnect(each, nullptr, this, nullptr);
    hostedLauncherObject = nullptr;
}

// Returns true only if it ended a prompt. One that is answering or closing is left alone, as is
// any prompt while onPrevOptionGoHere reopens a step.
bool PaneView::endLauncherBeforeTableChange()
{
    if (!launcher || launcher->isAnswering() || launcher->isClosing() || reopeningStep)
        return false;
    Launcher *ending = launcher;
    // Not hosted from here on: the window must neither focus it nor report it open, though it
    // is deleted only later.
    launcher = nullptr;
    columnLookupActive = false;
    ending->dismiss();
    // Sent now, without waiting for the deletion. hostedLauncherObject stays set, so
    // onLauncherDestroyed still hands back the focus later unless setLauncher has hosted another
    // prompt by then.
    Q_EMIT removeContextSignal(LAUNCHER_OPEN_CONTEXT);
    return true;
}

void PaneView::onLauncherDestroyed()
{
    // The launcher a later step replaced goes unnoticed.
    if (!hostedLauncherObject || sender() != hostedLauncherObject)
        return;
    hostedLauncherObject = nullptr;
    launcher = nullptr;
    columnLookupActive = false;
    Q_EMIT removeContextSignal(LAUNCHER_OPEN_CONTEXT);
    handBackFocus(true);
}

void PaneView::closeLauncher()
{
    if (!launcher)
        return;
    clearPreview(current);
    // launcher isn't reset here; onLauncherDestroyed does that and signals the context change.
    launcher->closeLauncher();
    columnLookupActive = false;
}

void PaneView::addPrevOptionWidget(PrevOptionWidget *widget)
{
    if (!widget)
        return;
    prevOptionWidgets.append(widget);
    widget->setParent(this);
    // Disconnecting first keeps a single connection if the same widget is added again.
    disconnect(widget, &PrevOptionWidget::goHereSignal, this, &PaneView::onPrevOptionGoHere);
    connect(widget, &PrevOptionWidget::goHereSignal, this, &PaneView::onPrevOptionGoHere);
}

QList<PrevOptionWidget *> PaneView::prevOptionList() const
{
    QList<PrevOptionWidget *> list;
    for (const QPointer<PrevOptionWidget> &widget : prevOptionWidgets) {
        if (widget)
            list.append(widget);
    }
    return list;
}

void PaneView::clearPrevOptionList()
{
    // The loop walks a copy, so a close() that leads back to prevOptionWidgets can't disturb it.
    const QList<QPointer<PrevOptionWidget>> widgets = prevOptionWidgets;
    for (const QPointer<PrevOptionWidget> &widget : widgets) {
        if (widget)
            widget->close();
    }
    prevOptionWidgets.clear();
}

// Rewinds the prompt to the chosen step. With steps 0 to 4 and a click on 2, steps 3 and 4 are
// closed, resize(2) keeps 0 and 1, and step 2 is expanded and then closed. A sender that isn't in
// the list only causes a new layout.
void PaneView::onPrevOptionGoHere()
{
    auto *sender = qobject_cast<PrevOptionWidget *>(QObject::sender());
    const qsizetype at = sender ? prevOptionWidgets.indexOf(sender) : -1;
    if (at >= 0) {
        for (qsizetype i = at + 1; i < prevOptionWidgets.size(); ++i) {
            if (prevOptionWidgets.at(i))
                prevOptionWidgets.at(i)->close();
        }
        prevOptionWidgets.resize(at);
        // Set only while the step expands, so that a table change it triggers doesn't end the
        // launcher through endLauncherBeforeTableChange.
        const QScopedValueRollback<bool> reopening(reopeningStep, true);
        Q_EMIT sender->expandThisSignal();
        sender->close();
    }
    layoutLauncher();
}

void PaneView::onCloseLauncherAggresively()
{
    if (launcher)
        launcher->closeLauncherAggresively();
}

void PaneView::setLauncherFocusReturn(QWidget *widget)
{
    launcherFocusReturn = widget;
}

void PaneView::setColumnLookupActive(bool on)
{
    columnLookupActive = on;
}

void PaneView::layoutLauncher()
{
    if (!launcher)
        return;
    const int splitterY = contentSplitter->y();
    const QHeaderView *header = current ? current->horizontalHeaderView() : nullptr;
    const int startTop = launcherStartTop(splitterY, header ? header->height() : -1);
    QList<int> heights;
    QList<PrevOptionWidget *> crumbs = prevOptionList();
    for (PrevOptionWidget *crumb : crumbs) {
        // Heights are adjusted before they are read, because placement is computed from them. The
        // heights keep the order of crumbs, which lets breadcrumbTops be read with the same index
        // below.
        crumb->adjustHeight(20);
        heights.append(crumb->height());
    }
    // The lower limit in pane coordinates: a table viewport 400 high whose top lies at y 60 gives
    // 460. Without a table the content area serves, and failing that the pane's own height.
    int bottom = height();
    if (current && current->viewport())
        bottom = current->viewport()->mapTo(this, QPoint(0, current->viewport()->height())).y();
    else if (contentArea)
        bottom = contentArea->mapTo(this, QPoint(0, contentArea->height())).y();
    const LauncherPlacement placement = placeLauncher(width(), height(), startTop, heights, bottom);
    for (qsizetype i = 0; i < crumbs.size(); ++i) {
        PrevOptionWidget *crumb = crumbs.at(i);
        crumb->setGeometry(placement.x, placement.breadcrumbTops.at(i), placement.width,
                           crumb->height());
        crumb->raise();
        crumb->show();
    }
    // The width is set first so that the height is worked out at the final width; setGeometry then
    // reads the resulting height.
    launcher->resize(placement.width, launcher->height());
    if (placement.room <= 0)
        launcher->reapplyHeight();
    else
        launcher->adjustMaxHeight(placement.room);
    launcher->setGeometry(placement.x, placement.top, placement.width, launcher->height());
    launcher->raise();
    launcher->show();
    // Raised last, so that the cover of an inactive pane stays above the launcher and its earlier
    // steps.
    if (dimmingOverlay && dimmingOverlay->isVisible())
        dimmingOverlay->raise();
}
