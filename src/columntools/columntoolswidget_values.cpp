/*
 * Builds the page that lists a column's values with a search field, check boxes and three buttons
 * for all rows, and turns changes to the check states into calls of applyValuesFilter. Searching
 * only hides rows and leaves the filter alone. Three flags keep the number of applies low:
 * suppressValueListChanges silences the list while a button sets many rows, and valueListDragging
 * with valuesApplyPending puts off the apply until a drag ends.
 */
#include "columntools/columntoolscolors.h"
#include "columntools/columntoolssearchedit.h"
#include "columntools/columntoolsvaluedelegate.h"
#include "columntools/columntoolsvaluelist.h"
#include "columntools/columntoolswidget.h"

#include "table/view/tableview.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int valueButtonWidth = 76;
// The widest button text that fits a 76 px button with its padding.
constexpr int valueButtonTextWidth = 64;

// Shrinks the font until every text fits, a point-size font by 0.5 pt down to 7 pt, a
// pixel-size font by 1 px down to 9 px.
QFont fittingFont(QFont font, const QStringList &texts)
{
    // Measures with a 64 px limit, the 76 px button less 12 px for its padding. One text that is
    // too wide is enough to shrink the font for all.
    const auto tooWide = [&texts](const QFont &f) {
        const QFontMetrics metrics(f);
        return std::any_of(texts.begin(), texts.end(), [&metrics](const QString &text) {
            return metrics.horizontalAdvance(text) > valueButtonTextWidth;
        });
    };
    while (tooWide(font)) {
        // pointSizeF is -1 for a font set in pixels, so such a font goes to the next branch. A 13
        // px font can shrink through 12, 11 and 10 to 9; a 9 pt font can reach 7 in four steps. At
        // the floor the loop ends even if a text is still too wide.
        if (font.pointSizeF() > 7)
            font.setPointSizeF(font.pointSizeF() - 0.5);
        else if (font.pointSizeF() <= 0 && font.pixelSize() >= 10)
            font.setPixelSize(font.pixelSize() - 1);
        else
            break;
    }
    return font;
}

} // namespace

QWidget *ColumnToolsWidget::makeValuesListPage()
{
    const ColumnToolsHost *window = liveHost();
    // Each colour comes from the theme if it gives a valid one, and otherwise from the widget's
    // palette, so the page stays readable without a theme.
    QColor fieldBackground = columnToolsEditorColor(window);
    if (!fieldBackground.isValid())
        fieldBackground = palette().color(QPalette::Base);
    QColor fieldText = columnToolsThemeColor(window, QStringLiteral("TextColor"));
    if (!fieldText.isValid())
        fieldText = palette().color(QPalette::Text);
    const QColor placeholder = columnToolsMutedColor(window, palette());
    QColor match = columnToolsThemeColor(window, QStringLiteral("FuzzySearchHighlightedTextColor"));
    if (!match.isValid())
        match = palette().color(QPalette::Highlight).isValid()
            ? palette().color(QPalette::Highlight)
            : palette().color(QPalette::WindowText);
    QColor hover = columnToolsThemeColor(window, QStringLiteral("HoverItemColor"));
    if (!hover.isValid())
        hover = palette().color(QPalette::Highlight).isValid()
            ? ColumnToolsValueDelegate::mixColors(palette().color(QPalette::Base),
                                                  palette().color(QPalette::Highlight), 12)
            : palette().color(QPalette::Base);

    auto *page = new QWidget;
    markTransparentContainer(page);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);

    auto *field = new ColumnToolsSearchEdit(page);
    // The member must be set before the page is used; the local variable only keeps the setup
    // below short.
    searchEdit = field;
    field->setObjectName(QStringLiteral("columnToolsSearchEdit"));
    field->setFixedHeight(22);
    field->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QPalette fieldPalette = field->palette();
    fieldPalette.setColor(QPalette::PlaceholderText, placeholder);
    field->setPalette(fieldPalette);
    // The left padding is 30 px while the field is empty and drops to 6 px when the hasSearchText
    // property is true. The selectors use the object name set above, so the two must change
    // together.
    field->setStyleSheet(
        QStringLiteral(
            "QLineEdit#columnToolsSearchEdit { background-color: %1; color: %2; border: none; "
            "border-radius: 3px; font-size: 13px; padding: 2px 6px 2px 30px; }"
            "QLineEdit#columnToolsSearchEdit[hasSearchText=\"true\"] { background: %1; "
            "padding-left: 6px; }")
            .arg(fieldBackground.name(), fieldText.name()));
    layout->addWidget(field);
    connect(field, &QLineEdit::textChanged, this, &ColumnToolsWidget::onSearchTextChanged);

    valueList = new ColumnToolsValueList(page);
    valueList->setObjectName(QStringLiteral("columnToolsValueList"));
    valueList->setSelectionMode(QAbstractItemView::NoSelection);
    valueList->setUniformItemSizes(true);
    valueList->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    valueList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    valueList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    valueList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    valueList->setFrameShape(QFrame::NoFrame);
    valueList->setMouseTracking(true);
    // The viewport is a widget of its own and paints the area behind the rows, so it needs the
    // same base colour as the list.
    for (QWidget *surface : { static_cast<QWidget *>(valueList), valueList->viewport() }) {
        QPalette listPalette = surface->palette();
        listPalette.setColor(QPalette::Base, fieldBackground);
        surface->setPalette(listPalette);
    }
    valueList->setStyleSheet(
        QStringLiteral("QListWidget#columnToolsValueList { background-color: %1; border: none; }"
                       "QListWidget#columnToolsValueList::item { background: transparent; }")
            .arg(fieldBackground.name()));

    // The list doesn't take ownership in setItemDelegate; the parent passed here is what deletes
    // the delegate along with the list.
    valueDelegate = new ColumnToolsValueDelegate(valueList);
    valueDelegate->matchColor = match;
    valueDelegate->hoverColor = hover;
    // Never shown. As a child of the list it lives as long as the delegate needs it.
    valueDelegate->checkBoxStyleSource = new QCheckBox(valueList);
    valueDelegate->checkBoxStyleSource->hide();
    valueList->setItemDelegate(valueDelegate);

    // Shared by both change signals below. Outside a drag it applies at once, during a drag it
    // only leaves a mark, and while all rows are being set it does nothing.
    const auto valueToggled = [this] {
        if (suppressValueListChanges)
            return;
        if (valueListDragging)
            valuesApplyPending = true;
        else
            applyValuesFilter();
    };
    // One click may arrive here and through itemChanged as well. That does no harm, because
    // applyValuesFilter does nothing once the model already holds the filter for the current check
    // states.
    valueList->onItemToggled = [valueToggled](int, bool) { valueToggled(); };
    // A check state set from outside a gesture (by the item view or a caller) applies too; within
    // a gesture it only marks the one apply at its end.
    connect(valueList, &QListWidget::itemChanged, this, valueToggled);
    valueList->onDragStarted = [this] {
        valueListDragging = true;
        // Each drag starts without a mark, so a drag that changes no row ends without an apply.
        valuesApplyPending = false;
    };
    valueList->onDragFinished = [this] {
        // Cleared before the apply, so a toggle that comes in while the filter runs is applied
        // directly and not left waiting for a drag that has ended.
        valueListDragging = false;
        if (valuesApplyPending) {
            valuesApplyPending = false;
            applyValuesFilter();
        }
    };
    layout->addWidget(valueList);

    // Unticked values are the only ones a partial list's filter hides, so the rows it never
    // read stay shown; the note says why values further down are missing from the list.
    partialValuesNote
        = new QLabel(tr("Values of the first %L1 rows; values further down stay shown.")
                         .arg(TableView::columnValuesRowLimit),
                     page);
    partialValuesNote->setObjectName(QStringLiteral("columnToolsPartialValuesNote"));
    partialValuesNote->setWordWrap(true);
    // Set from the state at build time. If valuesPartial changes later, the note must be updated
    // separately.
    partialValuesNote->setVisible(valuesPartial);
    layout->addWidget(partialValuesNote);

    auto *row = new QWidget(page);
    markTransparentContainer(row);
    row->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *grid = new QGridLayout(row);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(0);
    const QStringList texts = { tr("Select All"), tr("Deselect All"), tr("Invert") };
    selectAllButton = makeFlatButton(texts[0], valueButtonWidth);
    deselectAllButton = makeFlatButton(texts[1], valueButtonWidth);
    invertButton = makeFlatButton(texts[2], valueButtonWidth);
    // Measured for all three texts together, so the buttons share one font size even if only one
    // text is too wide.
    const QFont font = fittingFont(selectAllButton->font(), texts);
    int column = 0;
    for (QPushButton *button : { selectAllButton, deselectAllButton, invertButton }) {
        button->setFont(font);
        grid->addWidget(button, 0, column++);
    }
    connect(selectAllButton, &QPushButton::clicked, this, [this] { setAllValuesChecked(true); });
    connect(deselectAllButton, &QPushButton::clicked, this, [this] { setAllValuesChecked(false); });
    connect(invertButton, &QPushButton::clicked, this, &ColumnToolsWidget::invertValues);
    layout->addWidget(row, 0, Qt::AlignTop);
    // The list and the button row have a fixed height, so the stretch takes up the spare space
    // below them.
    layout->addStretch();
    return page;
}

void ColumnToolsWidget::onSearchTextChanged(const QString &text)
{
    if (!valueList)
        return;
    // Outer blanks are dropped, so typing a space after a word doesn't change the matches.
    const QString query = text.trimmed();
    if (valueDelegate)
        valueDelegate->searchText = query;
    for (int row = 0; row < valueList->count(); ++row) {
        QListWidgetItem *item = valueList->item(row);
        item->setHidden(
            !ColumnToolsValueDelegate::matchesSearchTerms(query, item->text(), nullptr));
    }
    // Changing the delegate's text triggers no repaint by itself, and rows that stay visible would
    // keep their old highlighting.
    valueList->viewport()->update();
}

// Covers all rows, also those hidden by the search. Checking all of them removes the column's
// filter, while clearing them all leaves a filter with no checked value.
void ColumnToolsWidget::setAllValuesChecked(bool checked)
{
    if (!valueList || valueList->count() == 0)
        return;
    // Without this flag, a list of 200 rows could start up to 200 filter runs, one for each row
    // that changes.
    suppressValueListChanges = true;
    for (int row = 0; row < valueList->count(); ++row)
        valueList->setRowChecked(row, checked, false);
    suppressValueListChanges = false;
    applyValuesFilter();
}

// With two of five rows checked, the other three are checked afterwards. If all were checked, none
// is left.
void ColumnToolsWidget::invertValues()
{
    if (!valueList || valueList->count() == 0)
        return;
    suppressValueListChanges = true;
    // The state is read just before the same row is set, so one pass is enough. A partly checked
    // row counts as unchecked and becomes checked.
    for (int row = 0; row < valueList->count(); ++row)
        valueList->setRowChecked(row, valueList->item(row)->checkState() != Qt::Checked, false);
    // Must be reset before the apply, as toggles made while the filter runs would otherwise be
    // lost.
    suppressValueListChanges = false;
    applyValuesFilter();
}
