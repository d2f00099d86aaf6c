/*
 * Shows counts, lengths and value kinds per column in a table whose cells carry a ColumnAnalysis
 * record beside their displayed text. A request goes through refreshColumns into a
 * ColumnAnalysisParams, which waitForResult sends to the worker by signal.
 * onComputeAnalysisFinished takes the results back, writes one table column per result and then
 * ends the wait. Because the records stay in the cells under RecordRole, formatResultCells and
 * retranslateUi can later rewrite texts and names without another analysis. The constructor runs
 * setupUi, which creates the model, view and buttons that the other methods use unchecked.
 */
#include "analysis/columnanalysiswidget.h"

#include "analysis/analysistablemodel.h"
#include "analysis/analysistableview.h"
#include "analysis/analysisworkerthread.h"
#include "analysis/columnanalysiswidgetworker.h"
#include "core/utilities_numbers.h"
#include "table/model/tablemodel.h"
#include "ui/textfit.h"
#include "ui/togglebutton.h"

#include <QCloseEvent>
#include <QEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <array>

namespace {

// In ColumnAnalysisType order; also the row labels from row 1 down, translated with the
// disambiguation "ColumnAnalysisWidget" as well.
const std::array<const char *, 7> templateNames = {
    QT_TRANSLATE_NOOP("ColumnAnalysisWidget", "Number of Fields"),
    QT_TRANSLATE_NOOP("ColumnAnalysisWidget", "Number of Non-Empty Fields"),
    QT_TRANSLATE_NOOP("ColumnAnalysisWidget", "Number of Empty Fields"),
    QT_TRANSLATE_NOOP("ColumnAnalysisWidget", "Percent Non-Empty Fields"),
    QT_TRANSLATE_NOOP("ColumnAnalysisWidget", "Minimum Field Length"),
    QT_TRANSLATE_NOOP("ColumnAnalysisWidget", "Maximum Field Length"),
    QT_TRANSLATE_NOOP("ColumnAnalysisWidget", "Data Type"),
};

// The title row plus one row for each of the seven templateNames. A new analysis type needs a
// higher number here, a new name above and a new entry in the counts of fillResultColumn.
constexpr int resultRows = 8;

// The index is not checked: type must lie in 0 to 6, the range of ColumnAnalysisType.
QString translatedName(int type)
{
    return ColumnAnalysisWidget::tr(templateNames[std::size_t(type)], "ColumnAnalysisWidget");
}

// One decimal and always a point: the share reads the same under either number format.
QString percentText(double percent)
{
    // For example 1 of 3 fields arrives as 33.333 and reads "33.3%". The last percent sign has no
    // digit after it, so arg leaves it in place.
    return QStringLiteral("%1%").arg(QString::number(percent, 'f', 1));
}

// Tells a stored record from an empty or foreign variant by its exact type. Without this test
// value() would yield a default record, whose type 0 passes for the number of fields.
bool holdsRecord(const QVariant &value)
{
    return value.metaType() == QMetaType::fromType<ColumnAnalysis>();
}

} // namespace

ColumnAnalysisWidget::ColumnAnalysisWidget(TableModel *model, const Settings &settings,
                                           QWidget *parent)
    : AnalysisTab(parent)
    , model(model)
    , settings(settings)
{
    // The templates are built in type order and keep the untranslated source name;
    // fillResultColumn translates the name in its copy for the cell.
    for (int type = 0; type < int(templateNames.size()); ++type) {
        ColumnAnalysis analysis;
        analysis.type = type;
        analysis.name = QString::fromLatin1(templateNames[std::size_t(type)]);
        analysisTemplates.push_back(analysis);
    }
    setupUi();
}

void ColumnAnalysisWidget::setupUi()
{
    // Fills resultModel and resultView, which the calls further down need.
    QWidget *tableHolder = createResultTable(resultRows, rowLabels(), resultModel, resultView);

    createButtons();

    QVBoxLayout *copyLayout = nullptr;
    QVBoxLayout *refreshLayout = nullptr;
    copyGroupBox = createGroupBox(copyLayout);
    copyLayout->addWidget(wholeTableButton);
    copyLayout->addWidget(selectedValuesButton);
    refreshGroupBox = createGroupBox(refreshLayout);
    refreshLayout->addWidget(sameColumnsButton);
    refreshLayout->addWidget(selectedColumnsButton);
    refreshLayout->addWidget(allColumnsButton);
    // The button is created through the address passed here, so both connects have to come after
    // this call.
    optionsGroupBox = createOptionsBox({ &thousandsSeparatorsButton });
    connect(thousandsSeparatorsButton, &ToggleButton::toggledSignal, this,
            &ColumnAnalysisWidget::thousandsSeparatorsToggledSignal);
    // The tab's own flip takes effect here too; the frame's call blocks the signal instead.
    connect(thousandsSeparatorsButton, &ToggleButton::toggledSignal, this,
            [this] { formatResultCells(); });

    setTabLayout({ copyGroupBox, refreshGroupBox, optionsGroupBox }, 800, tableHolder);

    // Sets the captions, and therefore runs before the group boxes are fitted to their buttons.
    retranslateUi();
    fitGroupBoxWidthToButtons(copyGroupBox, copyLayout, { wholeTableButton, selectedValuesButton });
    fitGroupBoxWidthToButtons(refreshGroupBox, refreshLayout,
                              { sameColumnsButton, selectedColumnsButton, allColumnsButton });

    // The record types must be registered before the worker starts, since a queued signal can
    // carry only argument types that Qt knows.
    ColumnAnalysisWidgetWorker::registerMetaTypes();
    qRegisterMetaType<ColumnAnalysis>("ColumnAnalysis");

    worker = startJobWorker<ColumnAnalysisWidgetWorker, ColumnAnalysisWidget>(
        &ColumnAnalysisWidget::computeAnalysisSignal, &ColumnAnalysisWidgetWorker::computeAnalysis,
        &ColumnAnalysisWidgetWorker::finishedSignal,
        &ColumnAnalysisWidget::onComputeAnalysisFinished);

    updateSettings(settings);
    // The view stays hidden until an analysis completes; onComputeAnalysisFinished shows it.
    resultView->hide();
}

void ColumnAnalysisWidget::createButtons()
{
    createColumnButtons<ColumnAnalysisWidget>(wholeTableButton, selectedValuesButton,
                                              sameColumnsButton, selectedColumnsButton,
                                              allColumnsButton);
}

QStringList ColumnAnalysisWidget::rowLabels() const
{
    // The title comes first, so the label of a type sits at type + 1, matching the row
    // fillResultColumn writes it to.
    QStringList labels { tr("Column Title") };
    for (int type = 0; type < int(templateNames.size()); ++type)
        labels.append(translatedName(type));
    return labels;
}

void ColumnAnalysisWidget::retranslateUi()
{
    copyGroupBox->setTitle(tr("Copy to Clipboard"));
    refreshGroupBox->setTitle(tr("Refresh Data"));
    optionsGroupBox->setTitle(tr("Options"));
    thousandsSeparatorsButton->setText(tr("Use Thousands Separators"));
    wholeTableButton->setText(tr("Whole Table"));
    selectedValuesButton->setText(tr("Selected Values"));
    sameColumnsButton->setText(tr("Same Columns"));
    selectedColumnsButton->setText(tr("Selected Columns"));
    allColumnsButton->setText(tr("All Columns"));

    fitButtonWidthsToText({ wholeTableButton, selectedValuesButton, sameColumnsButton,
                            selectedColumnsButton, allColumnsButton });
    fitBarToTexts({ copyGroupBox, refreshGroupBox, optionsGroupBox });

    resultModel->setHeaderLabels(Qt::Vertical, rowLabels());
    // Row 0 holds the plain column title and no record, so the walk starts at 1. Just the name
    // inside each record is replaced; the displayed text is left alone.
    for (int row = 1; row < resultModel->rowCount(); ++row) {
        for (int column = 0; column < resultModel->columnCount(); ++column) {
            const QModelIndex index = resultModel->index(row, column);
            const QVariant value = resultModel->data(index, AnalysisTableModel::RecordRole);
            if (!holdsRecord(value))
                continue;
            ColumnAnalysis analysis = value.value<ColumnAnalysis>();
            analysis.name = translatedName(analysis.type);
            resultModel->setData(index, QVariant::fromValue(analysis),
                                 AnalysisTableModel::RecordRole);
        }
    }
    fitResultView();
}

void ColumnAnalysisWidget::refreshAnalysis(int newScope)
{
    // Counted before the checks, so a call with an unknown scope or without a model counts too.
    // Direct calls of refreshColumns do not.
    ++refreshes;
    if (!model || (newScope != 0 && newScope != 1))
        return;
    scope = newScope;
    if (newScope == 0) {
        refreshColumns(model->getSelectedCols(1, false));
        return;
    }
    std::vector<int> visible;
    for (int column = 0; column < model->getVisibleColCount(); ++column)
        visible.push_back(column);
    refreshColumns(visible);
}

void ColumnAnalysisWidget::refreshColumns(std::vector<int> requested)
{
    // model is a QPointer and turns null when the table model is destroyed, which can happen while
    // this tab lives on.
    if (!model)
        return;
    if (requested.empty())
        requested = model->getSelectedCols(1, false);
    // Remembered for the "Same Columns" button and lastColumns.
    columns = requested;
    QStringList labels;
    for (const int column : requested)
        labels.append(QString::number(column));
    // The table is sized to the request before the job starts, because fillResultColumn drops a
    // result whose index lies outside it.
    resultModel->setColumnCount(int(labels.size()));
    resultModel->setHeaderLabels(Qt::Horizontal, labels);

    // A table without its title row has nothing to analyse.
    const QStringList titles = model->getColumnNames(requested);
    if (titles.isEmpty()) {
        columns.clear();
        return;
    }
    ColumnAnalysisParams params;
    params.tableData = &model->tableData;
    params.columnTitles.assign(titles.begin(), titles.end());
    // The worker reads raw columns but numbers its results by position in the request: for visible
    // columns 2 and 5, the result with index 1 belongs to column 5 and lands in table column 1.
    params.columns = model->getRawCols(requested);
    params.headerRowCount = model->numHeaderRows;
    waitForResult(params);
}

void ColumnAnalysisWidget::waitForResult(const ColumnAnalysisParams &params)
{
    // The lambda holds params by reference, so it has to run before this call returns. The signal
    // itself takes the request by value.
    AnalysisTab::waitForResult(tr("Computing analysis..."), tr("Cancel"),
                               &ColumnAnalysisWidget::endComputeAnalysisLoopSignal,
                               [this, &params] { Q_EMIT computeAnalysisSignal(params); });
}

void ColumnAnalysisWidget::onComputeAnalysisFinished(bool completed,
                                                     std::vector<ColumnAnalysisResult> results)
{
    if (completed) {
        for (const ColumnAnalysisResult &result : results)
            fillResultColumn(result);
        formatResultCells();
        fitResultView();
        fitResultView();
        resultView->show();
        closeProgressDialog();
        jobs.setCanceled(false);
    } else {
        // The cells stay as they were; the flag stays set until the next request clears it.
        closeProgressDialog();
    }
    // Sent on success and on cancellation alike, or the requesting call would go on waiting. It
    // comes last so that the cells are filled when that call returns.
    Q_EMIT endComputeAnalysisLoopSignal();
}

void ColumnAnalysisWidget::fillResultColumn(const ColumnAnalysisResult &result)
{
    const int column = result.index;
    if (column < 0 || column >= resultModel->columnCount())
        return;
    resultModel->setData(resultModel->index(0, column), result.title, Qt::EditRole);
    // A column without data rows gives 0 instead of a division by zero. With 3 of 8 fields filled
    // the result is 37.5; the factor 100.0 makes it a floating-point division.
    const double percent
        = result.fieldCount >= 1 ? result.nonEmptyCount * 100.0 / result.fieldCount : 0.0;
    // Indexed by ColumnAnalysisType, so the order must follow the enum. The two zeros hold the
    // places of the percentage and the data type, which the loop below takes from elsewhere.
    const int counts[] = { result.fieldCount,
                           result.nonEmptyCount,
                           result.emptyCount,
                           0,
                           result.minLength,
                           result.maxLength,
                           0 };
    // The templates are shared by all columns. Each pass overwrites the value that its type shows,
    // so nothing from the column before is carried into this one.
    for (ColumnAnalysis &analysis : analysisTemplates) {
        if (analysis.type == ColumnAnalysis::PercentNonEmptyFields) {
            analysis.percent = percent;
            analysis.valueKind = ColumnAnalysis::PercentValue;
        } else if (analysis.type == ColumnAnalysis::DataType) {
            analysis.text = Utilities::valueTypeFlagsToString(unsigned(result.valueTypes));
            analysis.valueKind = ColumnAnalysis::TextValue;
        } else {
            analysis.count = counts[analysis.type];
            analysis.valueKind = ColumnAnalysis::CountValue;
        }
    }
    for (const ColumnAnalysis &analysisTemplate : analysisTemplates) {
        ColumnAnalysis cell = analysisTemplate;
        cell.name = translatedName(cell.type);
        QString text = cell.text;
        if (cell.valueKind == ColumnAnalysis::CountValue)
            text = QString::number(cell.count);
        else if (cell.valueKind == ColumnAnalysis::PercentValue)
            text = percentText(cell.percent);
        const QModelIndex index = resultModel->index(cell.type + 1, column);
        // The count is written without separators at first; onComputeAnalysisFinished calls
        // formatResultCells once the columns are filled.
        resultModel->setData(index, text, Qt::EditRole);
        resultModel->setData(index, QVariant::fromValue(cell), AnalysisTableModel::RecordRole);
    }
}

// Rebuilds the displayed texts from the stored records, using the current state of the toggle and
// the number format in settings. Cells without a record keep their text, as do records with an
// unset value.
void ColumnAnalysisWidget::formatResultCells()
{
    const bool thousands = thousandsSeparatorsButton->isChecked();
    // Any format other than DOT_DECIMAL counts as comma decimal, the same rule as
    // CellNumberReader::numberCharacters.
    const bool commaDecimal = settings.numberFormat() != DOT_DECIMAL;
    const QChar decimal = commaDecimal ? u',' : u'.';
    const QChar group = commaDecimal ? u'.' : u',';
    for (int row = 1; row < resultModel->rowCount(); ++row) {
        for (int column = 0; column < resultModel->columnCount(); ++column) {
            const QModelIndex index = resultModel->index(row, column);
            const QVariant value = resultModel->data(index, AnalysisTableModel::RecordRole);
            if (!holdsRecord(value))
                continue;
            const ColumnAnalysis analysis = value.value<ColumnAnalysis>();
            switch (analysis.valueKind) {
            case ColumnAnalysis::CountValue:
                resultModel->setData(
                    index, Utilities::intToLocaleString(analysis.count, thousands, decimal, group),
                    Qt::EditRole);
                break;
            case ColumnAnalysis::PercentValue:
                resultModel->setData(index, percentText(analysis.percent), Qt::EditRole);
                break;
            case ColumnAnalysis::TextValue:
                resultModel->setData(index, analysis.text, Qt::EditRole);
                break;
            default:
                break;
            }
        }
    }
    resultModel->notifyAllDataChanged();
    fitResultView();
    fitResultView();
}

void ColumnAnalysisWidget::fitResultView()
{
    resultView->fitSizeToContents();
}

void ColumnAnalysisWidget::setUseThousandsSeparators(bool on, bool reformat)
{
    {
        // With the button blocked, its toggledSignal reaches neither the reformatting lambda nor
        // the panel. That is why the cells are rewritten explicitly below, and only if the caller
        // asks.
        const QSignalBlocker blocker(thousandsSeparatorsButton);
        const QSignalBlocker blockPanel(this);
        thousandsSeparatorsButton->switchButton->setCheckedWithoutAnimation(on);
    }
    if (reformat)
        formatResultCells();
}

void ColumnAnalysisWidget::updateSettings(const Settings &newSettings)
{
    // setupUi passes the member itself, which needs no copy.
    if (&newSettings != &settings)
        settings = newSettings;
    QFont font = settings.tableFont();
    // The family and style follow the table font, while the size is fixed at 8 points.
    font.setPointSize(8);
    resultView->setFont(font);
}

TableModel *ColumnAnalysisWidget::tableModel() const
{
    return model;
}

void ColumnAnalysisWidget::copy()
{
    resultView->onCopy();
}

void ColumnAnalysisWidget::selectAll()
{
    resultView->onSelectAll();
}

void ColumnAnalysisWidget::onCopyAllButtonClicked()
{
    resultView->copyAll(true);
}

void ColumnAnalysisWidget::onCopySelectedButtonClicked()
{
    resultView->copySelection();
}

void ColumnAnalysisWidget::onRefreshSameColsButtonClicked()
{
    // After a request that found no titles the list is empty, and refreshColumns then falls back
    // to the current selection. The stored scope is not changed here.
    refreshColumns(std::vector<int>(columns));
}

void ColumnAnalysisWidget::onRefreshSelColsButtonClicked()
{
    refreshAnalysis(0);
}

void ColumnAnalysisWidget::onRefreshAllColsButtonClicked()
{
    refreshAnalysis(1);
}

void ColumnAnalysisWidget::changeEvent(QEvent *event)
{
    // Qt sends this event when a translator is installed or removed, so the captions and record
    // names follow a language switch at run time.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void ColumnAnalysisWidget::closeEvent(QCloseEvent *event)
{
    // Goes out when the tab is closed, while the object still exists.
    Q_EMIT destroyedSignal();
    event->accept();
}
