#pragma once

#include "launcher/prevoptionwidget.h"
#include "launcher/scriptedlauncherquery.h"
#include "settings/settings.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <optional>
#include <vector>

class Launcher;
class PaneView;
class QEventLoop;
class TableView;

// Walks the user through a plug-in's questions, one launcher each: checks every answer, asks
// again after a refusal, picks the next question from the answer, keeps breadcrumbs to go
// back, and waits in a local loop until the chain is finished or cancelled.
class ScriptedLauncherController : public QObject
{
    Q_OBJECT

public:
    using Validator = std::function<std::optional<QString>(const QString &, const QString &)>;
    using PresentFunction = std::function<void(Launcher *)>;
    using BreadcrumbFunction = std::function<void(PrevOptionWidget *)>;
    using Answers = std::map<QString, QString>;

    // Empty functions mean the pane; the guard's destruction ends the chain as cancelled.
    ScriptedLauncherController(PaneView *pane, TableView *view, Settings settings,
                               Validator validator, QObject *guard = nullptr,
                               PresentFunction presentLauncherFunction = {},
                               BreadcrumbFunction addBreadcrumbFunction = {});
    ~ScriptedLauncherController() override;

    // The accepted answers by query id, or none when the chain was cancelled.
    std::optional<Answers> run(std::vector<ScriptedLauncherQuery> newQueries);

    // The branch target that named no query, when that is what ended the chain.
    std::optional<QString> missingBranchId() const { return missingBranch; }
    Launcher *currentLauncher() const;
    const std::vector<QPointer<PrevOptionWidget>> &breadcrumbWidgets() const { return breadcrumbs; }
    bool isCancelled() const { return cancelled; }
    bool isCompleted() const { return completed; }

    // The message a refused answer of the query gets from the input type alone; empty when
    // it passes.
    QString inputTypeError(const ScriptedLauncherQuery &query, const QString &answer) const;
    QString entryFeedback(const ScriptedLauncherQuery &query, const QString &text) const;

Q_SIGNALS:
    void queriesCompletedSignal();
    void queriesCancelledSignal();

public Q_SLOTS:
    void onLauncherResponse(QString response);
    void onLauncherClosed();
    void onPromptEdited(QString text);
    void onSelectionChanged(QString response_str);

private:
    enum class HighlightKind { None, Cell, Row, Column, Untouched };

    bool validIndex(int index) const;
    void presentCurrentQuery();
    void bringLauncherToFront();
    void refuse(const QString &response, const QString &message);
    void cancel();
    void advance(const QString &response);
    void addBreadcrumb(const ScriptedLauncherQuery &query, const QString &response);
    void goBackTo(int position);
    void clearHighlights();
    void clearPaneBreadcrumbs();
    void updateHighlight(const QString &text);
    void highlightCell(const QString &text);
    void highlightColumn(const QString &text);
    void highlightRow(const QString &text);
    HighlightKind highlightKind(const ScriptedLauncherQuery &query) const;
    bool letters() const;
    NumberFormatType numberFormat() const;
    void setFeedback(const QString &text);

    QPointer<PaneView> pane;
    QPointer<TableView> view;
    Settings settings;
    Validator validator;
    PresentFunction presentLauncherFunction;
    BreadcrumbFunction addBreadcrumbFunction;
    QPointer<Launcher> launcher;
    QPointer<QEventLoop> eventLoop;
    std::vector<ScriptedLauncherQuery> queries;
    Answers answers;
    Answers invalidResponses;
    // Guarded: the container that shows them deletes them.
    std::vector<QPointer<PrevOptionWidget>> breadcrumbs;
    std::vector<int> history;
    int currentIndex = 0;
    bool cancelled = false;
    bool completed = false;
    bool awaitingResponse = false;
    std::optional<QString> missingBranch;
};
