/*
 * Builds the common parts of an analysis tab, a bar of option boxes above a result table, and runs
 * its background work. waitInLoop shows progress, sends a request and spins a nested event loop,
 * while startWorker hands a worker to jobs and routes its progress to updateProgress. Canceling
 * only sets a flag on jobs. The button bar is made by whichever of createBarBox and setTabLayout
 * needs it first.
 */
#include "analysis/analysistab.h"

#include "analysis/analysistablemodel.h"
#include "analysis/analysistableview.h"
#include "analysis/userinputblocker.h"
#include "core/utilities_fonts.h"
#include "core/utilities_numbers.h"
#include "core/worker.h"
#include "ui/progressdialog.h"
#include "ui/textfit.h"
#include "ui/titlefontgroupbox.h"
#include "ui/togglebutton.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

AnalysisTab::AnalysisTab(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground);
}

AnalysisTab::~AnalysisTab()
{
    jobs.stop();
    // A request still waiting returns; it no longer touches this tab.
    if (waiting)
        waiting->quit();
}

// The size is cut to a whole number: 9 points at a scale factor of 1.25 give 7.2, hence 7.
QFont AnalysisTab::scaledFont(const QFont &base, float points)
{
    QFont font = base;
    font.setPointSize(int(points / Utilities::screenScaleFactor()));
    return font;
}

QPushButton *AnalysisTab::createBarButton()
{
    auto *button = new QPushButton(this);
    button->setFixedSize(130, 24);
    button->setFont(scaledFont(QFont(uiFontFamily()), 9.0f));
    button->setFocusPolicy(Qt::ClickFocus);
    button->setFlat(true);
    return button;
}

QGroupBox *AnalysisTab::createBarBox(Qt::Alignment alignment)
{
    if (!buttonBar)
        buttonBar = new QWidget(this);
    auto *box = new TitleFontGroupBox(buttonBar);
    box->setFlat(true);
    box->setAlignment(alignment);
    return box;
}

// Meant to run once per tab, since Qt doesn't install a second layout on a widget that has one.
void AnalysisTab::setTabLayout(std::initializer_list<QGroupBox *> boxes, int width,
                               QWidget *tableHolder)
{
    if (!buttonBar)
        buttonBar = new QWidget(this);
    auto *barLayout = new QHBoxLayout(buttonBar);
    barLayout->setSpacing(12);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->addSpacing(10);
    for (QGroupBox *box : boxes)
        barLayout->addWidget(box);
    barLayout->addStretch();
    // English texts get a fixed width; in other languages width is only a minimum, so that longer
    // texts can widen the bar.
    if (isEnglishUiLanguage()) {
        buttonBar->setFixedSize(width, 125);
    } else {
        buttonBar->setMinimumWidth(width);
        buttonBar->setFixedHeight(125);
        buttonBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    auto *mainLayout = new QVBoxLayout(this);
    mainLayout->setSpacing(12);
    mainLayout->setContentsMargins(3, 3, 3, 3);
    mainLayout->addWidget(buttonBar, 0);
    mainLayout->addWidget(tableHolder, 1);
}

// Hands back the model and view through the reference parameters and returns the widget that holds
// the view. The table starts with its labeled rows and no columns.
QWidget *AnalysisTab::createResultTable(int rows, const QStringList &labels,
                                        AnalysisTableModel *&model, AnalysisTableView *&view)
{
    model = new AnalysisTableModel(this);
    view = new AnalysisTableView(this);
    view->setModel(model);
    view->setFocusPolicy(Qt::NoFocus);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

    model->setRowCount(rows);
    model->setColumnCount(0);
    model->setHeaderLabels(Qt::Vertical, labels);

    auto *holder = new QWidget(this);
    auto *holderLayout = new QVBoxLayout(holder);
    holderLayout->setSpacing(0);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    holderLayout->addWidget(view);
    holder->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

    setResultFonts(view, model);
    return holder;
}

// Lifts the maximum as well, because a width fixed earlier would keep the bar from growing. The
// boxes come first: the bar's own hint is computed from their minimum widths.
void AnalysisTab::fitBarToTexts(std::initializer_list<QGroupBox *> boxes)
{
    for (QGroupBox *box : boxes) {
        box->setMaximumWidth(QWIDGETSIZE_MAX);
        box->setMinimumWidth(box->minimumSizeHint().width());
    }
    buttonBar->setMaximumWidth(QWIDGETSIZE_MAX);
    buttonBar->setMinimumWidth(buttonBar->minimumSizeHint().width());
}

void AnalysisTab::setResultFonts(AnalysisTableView *view, AnalysisTableModel *model)
{
    const QFont headerFont = scaledFont(QFont(uiFontFamily()), 10.0f);
    view->horizontalHeader()->setFont(headerFont);
    view->verticalHeader()->setFont(headerFont);
    model->font = scaledFont(view->font(), 10.0f);
}

bool AnalysisTab::event(QEvent *event)
{
    // The handoff sees each event first, and QWidget still handles it afterwards.
    ThreadHandoff::receive(event);
    return QWidget::event(event);
}

void AnalysisTab::startWorker(Worker *worker)
{
    // Connected before the start, so that early progress isn't missed.
    connect(worker, &Worker::updateProgressSignal, this, &AnalysisTab::updateProgress);
    jobs.start(worker);
}

void AnalysisTab::waitInLoop(QEventLoop &loop, const QString &label, const QString &cancelText,
                             const std::function<void()> &send)
{
    // Clears a cancel left from an earlier run, which would otherwise still apply to this one.
    jobs.setCanceled(false);
    if (!progressDialog) {
        progressDialog = new ProgressDialog(label, cancelText, 0, 100, false, this);
        connect(progressDialog, &ProgressDialog::canceled, this,
                &AnalysisTab::onProgressUpdateCanceled, Qt::UniqueConnection);
    }
    // From the request on, not only once the delayed dialog shows: the worker reads the
    // table's storage without a lock, so the table must not change or close meanwhile.
    UserInputBlocker blocker;
    // Keeps the dialog's cancel button usable while other input is blocked.
    blocker.setAllowedWidget(progressDialog);
    waiting = &loop;
    // The loop isn't running yet, so a quit() called directly inside send() would have no effect;
    // the end of the wait has to come from an event handled in exec().
    send();
    // A tab destroyed during the wait quits the loop from its destructor; nothing of it is
    // touched after this.
    loop.exec();
}

// Clearing the pointer at once makes late progress harmless and lets the next wait build a dialog
// with its own texts. Deletion is deferred in case a signal of the dialog is still being handled.
void AnalysisTab::closeProgressDialog()
{
    if (progressDialog) {
        progressDialog->close();
        progressDialog->deleteLater();
        progressDialog = nullptr;
    }
}

// Maps 0 to 1 onto the dialog's 0 to 100, rounding down: 0.426 shows as 42.
void AnalysisTab::updateProgress(float fraction)
{
    if (progressDialog)
        progressDialog->setValue(int(fraction * 100));
}

void AnalysisTab::onProgressUpdateCanceled()
{
    jobs.setCanceled(true);
}

// Each entry is the address of a caller's pointer, which receives its new button. The box owns the
// buttons, and the closing stretch keeps them at the top.
QGroupBox *AnalysisTab::createOptionsBox(std::initializer_list<ToggleButton **> toggles,
                                         Qt::Alignment alignment)
{
    QVBoxLayout *layout = nullptr;
    QGroupBox *box = createGroupBox(layout, alignment);
    for (ToggleButton **toggle : toggles) {
        *toggle = new ToggleButton(QStringLiteral(" "), box);
        (*toggle)->setFixedHeight(25);
        layout->addWidget(*toggle);
    }
    layout->addStretch();
    return box;
}
