#pragma once

#include "analysis/analysisworkerthread.h"
#include "core/threadhandoff.h"

#include <QEventLoop>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <initializer_list>

class AnalysisTableModel;
class AnalysisTableView;
class ProgressDialog;
class ToggleButton;
class Worker;

// What the table tabs of the data-analysis panel that wait for their worker share: the
// worker's thread and cancel flag, the progress dialog and the local loop a request waits in,
// and the look of the button bar above the result table. Its destructor stops the worker
// before anything else of the tab is gone for good and ends a request still waiting, so a
// tab destroyed during a wait is neither read from nor answered.
class AnalysisTab : public QWidget
{
    Q_OBJECT

public:
    ~AnalysisTab() override;

public Q_SLOTS:
    void updateProgress(float fraction);
    void onProgressUpdateCanceled();

protected:
    // The workers' results arrive here; see ThreadHandoff.
    bool event(QEvent *event) override;
    explicit AnalysisTab(QWidget *parent);

    static QFont scaledFont(const QFont &base, float points);

    // A flat button of the button bar in the bar's font; a click runs slot.
    template<typename Tab> QPushButton *createButton(void (Tab::*slot)())
    {
        QPushButton *button = createBarButton();
        connect(button, &QPushButton::clicked, static_cast<Tab *>(this), slot);
        return button;
    }
    // A flat, titled box of the button bar holding a Layout.
    template<typename Layout>
    QGroupBox *createGroupBox(Layout *&layout, Qt::Alignment alignment = Qt::AlignHCenter)
    {
        QGroupBox *box = createBarBox(alignment);
        layout = new Layout(box);
        layout->setSpacing(6);
        return box;
    }
    // The five buttons of the per-column tabs' Copy and Refresh boxes, each running the tab's
    // slot of that name.
    template<typename Tab>
    void createColumnButtons(QPushButton *&wholeTable, QPushButton *&selectedValues,
                             QPushButton *&sameColumns, QPushButton *&selectedColumns,
                             QPushButton *&allColumns)
    {
        wholeTable = createButton(&Tab::onCopyAllButtonClicked);
        selectedValues = createButton(&Tab::onCopySelectedButtonClicked);
        sameColumns = createButton(&Tab::onRefreshSameColsButtonClicked);
        selectedColumns = createButton(&Tab::onRefreshSelColsButtonClicked);
        allColumns = createButton(&Tab::onRefreshAllColsButtonClicked);
    }
    // The Options box: each toggle made in it 25 px high, stacked above a stretch. Their texts
    // are the tab's own, set when it translates.
    QGroupBox *createOptionsBox(std::initializer_list<ToggleButton **> toggles,
                                Qt::Alignment alignment = Qt::AlignHCenter);
    // The bar of the given boxes, width pixels wide (at least that outside English), then the
    // tab's layout: the bar above the result table's holder.
    void setTabLayout(std::initializer_list<QGroupBox *> boxes, int width, QWidget *tableHolder);
    // The result table in the tabs' fonts.
    static void setResultFonts(AnalysisTableView *view, AnalysisTableModel *model);
    // A result table of fixed-size sections, rows rows labelled down its side, in the tabs'
    // fonts; returns the holder that setTabLayout puts under the bar.
    QWidget *createResultTable(int rows, const QStringList &labels, AnalysisTableModel *&model,
                               AnalysisTableView *&view);
    // After a change of language: the boxes and the bar as wide as their new texts ask.
    void fitBarToTexts(std::initializer_list<QGroupBox *> boxes);

    // Moves the worker, made with this tab's flag and mutex, to the tab's thread; its progress
    // goes to the dialog.
    void startWorker(Worker *worker);
    // A worker of type W made with this tab's flag and mutex, its compute slot fed by the tab's
    // request signal and its finished signal answered by the tab's onFinished, then started.
    template<typename W, typename Tab, typename Request, typename Compute, typename Finished,
             typename OnFinished>
    W *startJobWorker(Request request, Compute compute, Finished finished, OnFinished onFinished)
    {
        W *made = new W(jobs.cancelFlag(), jobs.cancelMutex());
        // Both ways cross threads with a copy of the request or the results.
        ThreadHandoff::connectQueued(static_cast<Tab *>(this), request, made, compute);
        ThreadHandoff::connectQueued(made, finished, static_cast<Tab *>(this), onFinished);
        startWorker(made);
        return made;
    }
    // Clears the flag, opens the progress dialog (label), lets the user's input reach only the
    // dialog, sends the request and waits until endSignal or the tab's destruction. Once it
    // returns, the caller must not touch a tab that may be gone.
    // The texts are the tab's own, translated in its context.
    template<typename Tab>
    void waitForResult(const QString &label, const QString &cancelText, void (Tab::*endSignal)(),
                       const std::function<void()> &send)
    {
        QEventLoop loop;
        connect(static_cast<Tab *>(this), endSignal, &loop, &QEventLoop::quit);
        waitInLoop(loop, label, cancelText, send);
    }
    void closeProgressDialog();

    AnalysisWorkerThread jobs;
    QPointer<ProgressDialog> progressDialog;
    QWidget *buttonBar = nullptr;

private:
    QPushButton *createBarButton();
    QGroupBox *createBarBox(Qt::Alignment alignment);
    void waitInLoop(QEventLoop &loop, const QString &label, const QString &cancelText,
                    const std::function<void()> &send);

    QPointer<QEventLoop> waiting;
};
