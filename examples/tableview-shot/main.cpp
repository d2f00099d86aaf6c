// Loads a delimited file into a table view and writes a picture of it:
// tableview-shot FIXTURE OUT.png [--size WxH] [--select r1,c1:r2,c2] [--highlight-row N]
//                [--outline r1,c1:r2,c2] [--autofit] [--wrap]
//                [--header-rows N] [--header-cols N] [--freeze] [--scroll ROW,COL]
//                [--edit TEXT] [--panel TEXT]
// Rows and columns are visible indexes from 0; --highlight-row takes a row number as the view
// shows it. --freeze keeps the header rows and columns in place; --scroll puts a cell at the
// top left beside them. Prints the data row and column counts.
// Header options: [--hide-cols LIST] [--hide-rows LIST] (data indexes, "2,3") hide sections as
// the user does; then [--filter-col N] sets a filter on a column through the model, [--sort-col N]
// sorts the rows by a column as a header double click does and [--column-tools-hover N] shows a
// column's tools button under the pointer (visible indexes).
// Table operations: [--transpose] transposes the table, then [--find TEXT] highlights the
// matches of the text in the shown cells.
// Fill and accessibility options: [--fill-down ROW,COL,N,KEYS] drags with the middle button
// from a cell N rows down, typing KEYS (step keys such as "+" or "-2") on the way;
// [--accessible] prints one line per accessible child of the view, with its place in the picture.
// [--suggest] switches Auto-Suggest When Editing on, so that --edit TEXT lists the column's values
// that hold the typed text; without --edit it runs the Auto-Suggest command on the main cell. The
// list is a window of its own: the picture is widened to hold it where it opened.
// Multi-cell editing: [--multi-edit TEXT] opens the edit over the whole selection and types the
// text into it, each cell keeping its own text before the typed one.

#include "core/context.h"
#include "panes/paneview.h"
#include "support/cellmouse.h"
#include "support/recordingcommandwindow.h"
#include "table/model/tablemodel.h"
#include "table/view/headerview.h"
#include "table/view/quickedit.h"
#include "table/view/tabledelegate.h"
#include "table/view/tableview.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCommandLineParser>
#include <QCompleter>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextStream>

#include <climits>
#include <memory>
#include <optional>

namespace {

std::optional<QSize> parseSize(const QString &text)
{
    const QRegularExpressionMatch m
        = QRegularExpression(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$")).match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QSize size(m.captured(1).toInt(), m.captured(2).toInt());
    if (size.width() < 1 || size.height() < 1)
        return std::nullopt;
    return size;
}

// "r1,c1:r2,c2" as a visible Block range from the smaller to the larger corner.
std::optional<Range> parseBlock(const QString &text)
{
    const QRegularExpressionMatch m
        = QRegularExpression(QStringLiteral("^(\\d{1,9}),(\\d{1,9}):(\\d{1,9}),(\\d{1,9})$"))
              .match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const int r1 = m.captured(1).toInt(), c1 = m.captured(2).toInt();
    const int r2 = m.captured(3).toInt(), c2 = m.captured(4).toInt();
    Range block(std::min(r1, r2), std::min(c1, c2), std::max(r1, r2), std::max(c1, c2), 1);
    block.type = RangeType::Block;
    block.setMainCell(Range(r1, c1, 1));
    return block;
}

// A scripted fill drag: from the cell, count rows down, typing the keys on the way.
struct FillDown
{
    int row = 0;
    int col = 0;
    int count = 0;
    QString keys;
};

std::optional<FillDown> parseFillDown(const QString &text)
{
    const QRegularExpressionMatch m
        = QRegularExpression(QStringLiteral("^(\\d{1,9}),(\\d{1,9}),(\\d{1,6}),(.{0,16})$"))
              .match(text);
    if (!m.hasMatch())
        return std::nullopt;
    return FillDown { m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                      m.captured(4) };
}

void runFillDown(TableView &view, const FillDown &fill)
{
    sendCellMouse(view, QEvent::MouseButtonPress, fill.row, fill.col, Qt::MiddleButton,
                  Qt::MiddleButton);
    sendCellMouse(view, QEvent::MouseMove, fill.row + fill.count, fill.col, Qt::NoButton,
                  Qt::MiddleButton);
    for (const QChar c : fill.keys) {
        int key = c.toUpper().unicode();
        if (c == u'+')
            key = Qt::Key_Plus;
        else if (c == u'-')
            key = Qt::Key_Minus;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&view, &press);
    }
    sendCellMouse(view, QEvent::MouseButtonRelease, fill.row + fill.count, fill.col,
                  Qt::MiddleButton, Qt::NoButton);
}

void printAccessibleChildren(TableView &view, QTextStream &out)
{
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(&view);
    const int count = table ? table->childCount() : 0;
    for (int i = 0; i < count; ++i) {
        QAccessibleInterface *child = table->child(i);
        if (!child)
            continue;
        QAccessibleTableCellInterface *cell = child->tableCellInterface();
        out << i << ' ' << qAccessibleRoleString(child->role());
        if (cell)
            out << ' ' << cell->rowIndex() << ',' << cell->columnIndex();
        // Where the child lies in the picture, so that a check finds a cell whatever the fonts.
        const QRect rect = child->rect();
        const QPoint at = view.mapFromGlobal(rect.topLeft());
        out << " \"" << child->text(QAccessible::Name) << "\" " << at.x() << ',' << at.y() << ' '
            << rect.width() << 'x' << rect.height() << '\n';
    }
}

// "row,col" as two visible indexes.
std::optional<QPoint> parseCell(const QString &text)
{
    const QRegularExpressionMatch m
        = QRegularExpression(QStringLiteral("^(\\d{1,9}),(\\d{1,9})$")).match(text);
    if (!m.hasMatch())
        return std::nullopt;
    return QPoint(m.captured(2).toInt(), m.captured(1).toInt());
}

// A count of header sections: a small number, or nothing when the text is not one.
std::optional<int> parseCount(const QString &text)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^\\d{1,4}$")).match(text);
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(0).toInt();
}

// Fixed colours until themes arrive: a light palette with a blue selection.
void applyPalette(TableView &view)
{
    view.setCellColor(QColor(255, 255, 255));
    view.setCellShade1Color(QColor(255, 255, 255));
    view.setCellShade2Color(QColor(255, 255, 255));
    view.setOutsideDataRegionCellColor(QColor(246, 246, 246));
    view.setHeaderCellColor(QColor(236, 239, 244));
    view.setHeaderCellShade1Color(QColor(236, 239, 244));
    view.setHeaderCellShade2Color(QColor(236, 239, 244));
    view.setHeaderCellTextColor(QColor(60, 60, 60));
    view.setTextColor(QColor(20, 20, 20));
    view.setHighlightedCellTextColor(QColor(20, 20, 20));
    view.setMainCellColor(QColor(120, 170, 255));
    view.setSelectedCellColor(QColor(170, 200, 255));
    view.setHighlightedCellColor(QColor(255, 236, 150));
    view.setHighlightedSectionColor(QColor(255, 200, 80));
    view.setEditorBackgroundColor(QColor(255, 255, 255));
    view.setEditorBorderColor(QColor(80, 120, 200));
    view.setGridlineColor(QColor(210, 214, 220));
    view.setCellBorderColor(QColor(0, 120, 60));
    view.setHighlightedLineColor(QColor(220, 30, 30));
}

// Header options
// "2,3,7" as indexes; nullopt for anything else.
std::optional<std::vector<int>> parseList(const QString &text)
{
    if (!QRegularExpression(QStringLiteral("^\\d{1,9}(,\\d{1,9})*$")).match(text).hasMatch())
        return std::nullopt;
    std::vector<int> list;
    for (const QString &part : text.split(QLatin1Char(',')))
        list.push_back(part.toInt());
    return list;
}

struct HeaderOptions
{
    std::vector<int> hiddenCols;
    std::vector<int> hiddenRows;
    int filterCol = -1;
    int sortCol = -1;
    int toolsHoverCol = -1;
};

void applyHeaderOptions(TableView &view, TableModel &model, const HeaderOptions &options)
{
    if (!options.hiddenCols.empty())
        model.setHiddenCols(options.hiddenCols, true);
    if (!options.hiddenRows.empty())
        model.setHiddenRows(options.hiddenRows, true);
    if (options.filterCol >= 0) {
        const int dataCol = model.tableData.getRawColIndex(options.filterCol);
        FilterData filter;
        filter.location = Range(dataCol, RangeType::Column, 0);
        filter.pattern = QStringLiteral("*c%1").arg(dataCol);
        filter.enabled = true;
        filter.compile();
        // Every cell of the column ends with its name, so the filter keeps every row.
        model.setFilters({ filter }, true, false);
    }
    if (options.sortCol >= 0)
        view.onHorizontalSectionDoubleClicked(options.sortCol);
    if (options.toolsHoverCol >= 0) {
        // The button shows for a view whose commands have actions, as a window's have.
        auto *actionOwner = new RecordingCommandWindow(&view);
        view.setCommands(commandTableWithActions(*actionOwner));
        view.horizontalHeaderView()->setToolsButtonHover(options.toolsHoverCol, true);
    }
}
// End of header options
void typeKeys(QWidget *target, QStringView text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &release);
    }
}

// The first key opens the editor over the main cell and replaces its text, as typing on the
// grid does; the rest goes to the editor.
void typeIntoCellEditor(TableView &view, const QString &text)
{
    if (text.isEmpty()) {
        view.startEditing(false, true);
    } else {
        QKeyEvent first(QEvent::KeyPress, 0, Qt::NoModifier, text.left(1));
        view.startEditing(true, &first);
        if (QuickEdit *editor = view.cellEditorWidget())
            typeKeys(editor, QStringView(text).mid(1));
    }
    QApplication::processEvents();
}

// Focus in the panel starts the edit there; the mirror over the cell follows the panel.
void typeIntoPanel(PaneView &pane, TableView &view, const QString &text)
{
    view.startEditing(false, false);
    pane.cellEditorPanel()->setPlainText(text);
    pane.cellEditorPanel()->moveCursor(QTextCursor::End);
    QApplication::processEvents();
}

// The shown widget's picture with the auto-suggest list, a window of its own, drawn over it
// where it opened; the picture grows to hold the whole list.
QPixmap grabWithSuggestions(QWidget *shown, TableView &view)
{
    const QPixmap picture = shown->grab();
    QuickEdit *editor = view.cellEditorWidget();
    QAbstractItemView *list
        = editor && editor->completer() ? editor->completer()->popup() : nullptr;
    if (!list || !list->isVisible())
        return picture;
    const QRect listRect(list->mapToGlobal(QPoint(0, 0)) - shown->mapToGlobal(QPoint(0, 0)),
                         list->size());
    const QRect canvas = QRect(QPoint(0, 0), shown->size()).united(listRect);
    QPixmap combined(canvas.size());
    combined.fill(QColor(246, 246, 246));
    QPainter painter(&combined);
    painter.drawPixmap(-canvas.topLeft(), picture);
    painter.drawPixmap(listRect.topLeft() - canvas.topLeft(), list->grab());
    return combined;
}

// Multi-cell editing
// Keys typed into the main editor, as the user types them: the session hands each to all cells.
void typeIntoSelection(TableView &view, const QString &text)
{
    view.startEditing(false, true);
    if (QuickEdit *editor = view.cellEditorWidget())
        typeKeys(editor, text);
    QApplication::processEvents();
}
// End of multi-cell editing

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("FIXTURE"), QStringLiteral("delimited file"));
    parser.addPositionalArgument(QStringLiteral("OUT"), QStringLiteral("picture to write"));
    const QCommandLineOption sizeOption(QStringLiteral("size"), QStringLiteral("view size"),
                                        QStringLiteral("WxH"), QStringLiteral("800x400"));
    const QCommandLineOption selectOption(QStringLiteral("select"), QStringLiteral("selection"),
                                          QStringLiteral("r1,c1:r2,c2"));
    const QCommandLineOption rowOption(QStringLiteral("highlight-row"),
                                       QStringLiteral("marker line above a row"),
                                       QStringLiteral("N"));
    const QCommandLineOption outlineOption(
        QStringLiteral("outline"), QStringLiteral("outlined range"), QStringLiteral("r1,c1:r2,c2"));
    parser.addOptions({ sizeOption, selectOption, rowOption, outlineOption });
    // Header options
    const QCommandLineOption hideColsOption(
        QStringLiteral("hide-cols"), QStringLiteral("hidden data columns"), QStringLiteral("LIST"));
    const QCommandLineOption hideRowsOption(
        QStringLiteral("hide-rows"), QStringLiteral("hidden data rows"), QStringLiteral("LIST"));
    const QCommandLineOption filterColOption(
        QStringLiteral("filter-col"), QStringLiteral("filtered column"), QStringLiteral("N"));
    const QCommandLineOption sortColOption(
        QStringLiteral("sort-col"), QStringLiteral("column to sort by"), QStringLiteral("N"));
    const QCommandLineOption toolsHoverOption(QStringLiteral("column-tools-hover"),
                                              QStringLiteral("column whose tools button shows"),
                                              QStringLiteral("N"));
    parser.addOptions(
        { hideColsOption, hideRowsOption, filterColOption, sortColOption, toolsHoverOption });
    // End of header options
    // Sizing: fit the columns to their contents, and wrap the rows' text to fit them too.
    const QCommandLineOption autoFitOption(QStringLiteral("autofit"),
                                           QStringLiteral("fit the columns to their contents"));
    const QCommandLineOption wrapOption(QStringLiteral("wrap"),
                                        QStringLiteral("wrap cell text and fit the rows to it"));
    parser.addOptions({ autoFitOption, wrapOption });
    // Frozen header sections and scrolling
    const QCommandLineOption headerRowsOption(QStringLiteral("header-rows"),
                                              QStringLiteral("header rows"), QStringLiteral("N"));
    const QCommandLineOption headerColsOption(
        QStringLiteral("header-cols"), QStringLiteral("header columns"), QStringLiteral("N"));
    const QCommandLineOption freezeOption(QStringLiteral("freeze"),
                                          QStringLiteral("freeze the header rows and columns"));
    const QCommandLineOption scrollOption(QStringLiteral("scroll"),
                                          QStringLiteral("cell at the top left"),
                                          QStringLiteral("ROW,COL"));
    parser.addOptions({ headerRowsOption, headerColsOption, freezeOption, scrollOption });

    // Table operations: live match highlights and a transposed table.
    const QCommandLineOption findOption(QStringLiteral("find"),
                                        QStringLiteral("highlight the matches of a text"),
                                        QStringLiteral("TEXT"));
    const QCommandLineOption transposeOption(QStringLiteral("transpose"),
                                             QStringLiteral("transpose the table"));
    parser.addOptions({ findOption, transposeOption });
    // Editing pictures
    const QCommandLineOption editOption(QStringLiteral("edit"),
                                        QStringLiteral("type into the main cell's editor"),
                                        QStringLiteral("TEXT"));
    const QCommandLineOption panelOption(QStringLiteral("panel"),
                                         QStringLiteral("type into the pane's cell editor panel"),
                                         QStringLiteral("TEXT"));
    parser.addOptions({ editOption, panelOption });
    // Fill and accessibility options
    const QCommandLineOption fillDownOption(QStringLiteral("fill-down"),
                                            QStringLiteral("scripted fill drag"),
                                            QStringLiteral("ROW,COL,N,KEYS"));
    const QCommandLineOption accessibleOption(QStringLiteral("accessible"),
                                              QStringLiteral("print the accessible children"));
    const QCommandLineOption suggestOption(QStringLiteral("suggest"),
                                           QStringLiteral("open the auto-suggest list"));
    parser.addOptions({ fillDownOption, accessibleOption, suggestOption });
    // End of fill and accessibility options
    // Multi-cell editing
    const QCommandLineOption multiEditOption(QStringLiteral("multi-edit"),
                                             QStringLiteral("type into every selected cell"),
                                             QStringLiteral("TEXT"));
    parser.addOption(multiEditOption);
    // End of multi-cell editing
    parser.process(app);
    const QStringList files = parser.positionalArguments();
    const QString usage = QStringLiteral(
        "usage: tableview-shot FIXTURE OUT.png [--size WxH] [--select r1,c1:r2,c2] "
        "[--highlight-row N] [--outline r1,c1:r2,c2] [--hide-cols LIST] [--hide-rows LIST] "
        "[--filter-col N] [--sort-col N] [--column-tools-hover N] [--autofit] [--wrap] "
        "[--header-rows N] [--header-cols N] [--freeze] [--scroll ROW,COL] "
        "[--find TEXT] [--transpose] [--edit TEXT] [--panel TEXT] "
        "[--fill-down ROW,COL,N,KEYS] [--accessible] [--suggest] [--multi-edit TEXT]\n");
    if (files.size() != 2) {
        err << usage;
        return 2;
    }
    const std::optional<QSize> size = parseSize(parser.value(sizeOption));
    std::optional<Range> selection, outline;
    if (parser.isSet(selectOption) && !(selection = parseBlock(parser.value(selectOption)))) {
        err << "--select: expected r1,c1:r2,c2\n";
        return 2;
    }
    if (parser.isSet(outlineOption) && !(outline = parseBlock(parser.value(outlineOption)))) {
        err << "--outline: expected r1,c1:r2,c2\n";
        return 2;
    }
    std::optional<int> headerRows = 0, headerCols = 0;
    if (parser.isSet(headerRowsOption))
        headerRows = parseCount(parser.value(headerRowsOption));
    if (parser.isSet(headerColsOption))
        headerCols = parseCount(parser.value(headerColsOption));
    if (!headerRows || !headerCols) {
        err << "--header-rows, --header-cols: expected a count\n";
        return 2;
    }
    std::optional<QPoint> scrollCell;
    if (parser.isSet(scrollOption) && !(scrollCell = parseCell(parser.value(scrollOption)))) {
        err << "--scroll: expected ROW,COL\n";
        return 2;
    }
    std::optional<FillDown> fillDown;
    if (parser.isSet(fillDownOption) && !(fillDown = parseFillDown(parser.value(fillDownOption)))) {
        err << "--fill-down: expected ROW,COL,N,KEYS\n";
        return 2;
    }
    bool rowOk = true;
    const int highlightRow = parser.isSet(rowOption) ? parser.value(rowOption).toInt(&rowOk) : -1;
    if (!size || !rowOk) {
        err << usage;
        return 2;
    }
    // Header options
    HeaderOptions headerOptions;
    for (const auto &[option, list] :
         { std::pair { &hideColsOption, &headerOptions.hiddenCols },
           std::pair { &hideRowsOption, &headerOptions.hiddenRows } }) {
        if (!parser.isSet(*option))
            continue;
        const std::optional<std::vector<int>> parsed = parseList(parser.value(*option));
        if (!parsed) {
            err << "--" << option->names().constFirst() << ": expected a list like 2,3\n";
            return 2;
        }
        *list = *parsed;
    }
    for (const auto &[option, index] :
         { std::pair { &filterColOption, &headerOptions.filterCol },
           std::pair { &sortColOption, &headerOptions.sortCol },
           std::pair { &toolsHoverOption, &headerOptions.toolsHoverCol } }) {
        if (!parser.isSet(*option))
            continue;
        const std::optional<std::vector<int>> parsed = parseList(parser.value(*option));
        if (!parsed || parsed->size() != 1) {
            err << "--" << option->names().constFirst() << ": expected a column number\n";
            return 2;
        }
        *index = parsed->front();
    }
    // End of header options

    // Made before the view, so that the view leaves it before it goes.
    std::unique_ptr<PaneView> pane;
    TableView view;
    auto *model = new TableModel(true);
    QString failure;
    QObject::connect(model, &TableModel::loadFailedSignal,
                     [&failure](const QString &, const QString &message) { failure = message; });
    model->loadFile(files.at(0), false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8,
                    RFC_4180, INT_MAX);
    if (!failure.isEmpty()) {
        err << failure << '\n';
        return 1;
    }
    model->setNumHeaderRows(*headerRows);
    model->setNumHeaderCols(*headerCols);
    view.freezeHeaderRows = parser.isSet(freezeOption);
    view.freezeHeaderCols = parser.isSet(freezeOption);
    view.setModel(model);
    view.setItemDelegate(new TableDelegate(&view));
    applyPalette(view);
    view.resize(*size);
    if (selection)
        model->setSelection({ *selection }, true, true);
    if (highlightRow >= 0)
        view.setHighlightedRow(highlightRow);
    if (outline)
        view.setHighlightedRange(*outline);
    if (parser.isSet(panelOption)) {
        pane = std::make_unique<PaneView>();
        pane->addTableView(&view);
        pane->showCellEditorPanel(true);
        pane->resize(*size);
        pane->show();
    } else {
        view.show();
    }
    QApplication::processEvents();
    applyHeaderOptions(view, *model, headerOptions);
    // The panes laid out over the shown grid, as its resize handling lays them out; the fits
    // below keep them in step themselves.
    view.layOutFrozenPanes();
    // Sizing: columns first, since wrapped rows depend on the column widths.
    if (parser.isSet(autoFitOption))
        view.resizeColumnsToContents();
    if (parser.isSet(wrapOption)) {
        view.autoFitRowHeight = true;
        view.setWordWrap(true);
        view.resizeRowsToContents();
    }
    if (scrollCell)
        view.scrollToPosition(scrollCell->y(), scrollCell->x(), Axis::Both, true);
    if (fillDown)
        runFillDown(view, *fillDown);
    QApplication::processEvents();
    // Table operations: the highlights cover what the shown viewport holds.
    if (parser.isSet(transposeOption)) {
        view.transposeTable();
        QApplication::processEvents();
    }
    if (parser.isSet(findOption)) {
        view.setContext(view.contextWord() | FIND_BAR_CONTEXT);
        FindReplaceQuery query;
        query.mode = 0;
        query.findText = parser.value(findOption);
        query.highlightMatches = true;
        view.setFindReplaceQuery(query);
        QApplication::processEvents();
    }
    view.autoSuggestWhenEditing = parser.isSet(suggestOption);
    if (parser.isSet(editOption))
        typeIntoCellEditor(view, parser.value(editOption));
    else if (parser.isSet(suggestOption))
        view.showAutoSuggest();
    QApplication::processEvents();
    if (pane)
        typeIntoPanel(*pane, view, parser.value(panelOption));
    if (parser.isSet(accessibleOption))
        printAccessibleChildren(view, out);
    // Multi-cell editing
    if (parser.isSet(multiEditOption))
        typeIntoSelection(view, parser.value(multiEditOption));
    // End of multi-cell editing

    out << "rows: " << model->getDataRowCount() << " columns: " << model->getDataColCount() << '\n';
    out.flush();
    QWidget *shown = pane ? static_cast<QWidget *>(pane.get()) : &view;
    if (!grabWithSuggestions(shown, view).save(files.at(1))) {
        err << "could not write " << files.at(1) << '\n';
        return 1;
    }
    return 0;
}
