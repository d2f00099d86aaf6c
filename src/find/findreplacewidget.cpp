/*
 * Builds the find and replace bar and turns what the user does in it into queries sent by signal;
 * the searching itself is left to the receivers. Editing a field or toggling an option emits a
 * live query read from the fields. An action button or Return first puts the field text at the
 * head of its history and then emits a query read from the histories, so the order of those two
 * steps matters. The mode setters refill the rows, put them in a new vertical layout and show the
 * widgets that belong to the mode. Changes of text or layout end in a height pass, which a zero
 * timer runs once for a burst of changes.
 */
#include "find/findreplacewidget.h"

#include "core/utilities_fonts.h"
#include "core/utilities_icons.h"
#include "find/findreplacetextedit.h"
#include "ui/closebutton.h"
#include "ui/textfit.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {

// What the constructor needs to build one option button: the image name and size, the tooltip and
// the slot its toggled signal runs.
struct OptionSpec
{
    // Part of a resource path, so it stays untranslated, unlike the tooltip.
    const char *iconName;
    QSize iconSize;
    const char *toolTip;
    void (FindReplaceWidget::*slot)(bool);
};

// Entry i makes button i, so the order must be that of the option constants used to index
// optionButtons; a swapped pair would give a button the icon and slot of another.
// QT_TRANSLATE_NOOP only marks the tooltips for translation, and the constructor's tr() looks them
// up.
const std::array<OptionSpec, FindReplaceWidget::OptionCount> optionSpecs = { {
    { "Case Sensitive", QSize(18, 13),
      QT_TRANSLATE_NOOP("FindReplaceWidget", "Case Sensitive (alt+a)"),
      &FindReplaceWidget::onCaseSensitiveButtonToggled },
    { "Regex", QSize(18, 13), QT_TRANSLATE_NOOP("FindReplaceWidget", "Regular Expressions (alt+/)"),
      &FindReplaceWidget::onRegexButtonToggled },
    { "Whole Word", QSize(23, 18),
      QT_TRANSLATE_NOOP("FindReplaceWidget", "Match Whole Word (alt+shift+w)"),
      &FindReplaceWidget::onWholeWordButtonToggled },
    { "Whole Cell", QSize(23, 18),
      QT_TRANSLATE_NOOP("FindReplaceWidget", "Match Whole Cell (alt+shift+l)"),
      &FindReplaceWidget::onWholeCellButtonToggled },
    { "In Selected Cells", QSize(23, 18),
      QT_TRANSLATE_NOOP("FindReplaceWidget", "Match Only in Selected Cells (alt+shift+s)"),
      &FindReplaceWidget::onInSelectedCellsButtonToggled },
    { "Highlight Matches", QSize(23, 18),
      QT_TRANSLATE_NOOP("FindReplaceWidget", "Highlight Matches (alt+shift+h)"),
      &FindReplaceWidget::onHighlightMatchesButtonToggled },
    { "Preview Replace", QSize(23, 18),
      QT_TRANSLATE_NOOP("FindReplaceWidget", "Preview Replace (alt+shift+p)"),
      &FindReplaceWidget::onPreviewReplaceButtonToggled },
} };

// Option 0 with "00cc00" gives ":/images/Case Sensitive - 00cc00.png". The hex part must be lower
// case and without "#", as hexOf returns it.
QString optionImagePath(int option, const QString &hex)
{
    return QStringLiteral(":/images/%1 - %2.png")
        .arg(QLatin1String(optionSpecs.at(option).iconName), hex);
}

// HexRgb leaves the alpha out and mid(1) drops the "#": QColor(0, 204, 0) becomes "00cc00".
QString hexOf(const QColor &color)
{
    return color.name(QColor::HexRgb).mid(1).toLower();
}

// Point sizes that follow the screen: the constant over the scale factor, truncated.
int scaledPointSize(float points)
{
    // At a scale factor of 1.25, 12 points become 9 (9.6 truncated) and 10 points become 8.
    return int(points / Utilities::screenScaleFactor());
}

// The keypad flag is left out on purpose of this set, so that Enter on the keypad submits just as
// Return does.
constexpr Qt::KeyboardModifiers submitBlockers
    = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// Escape with Shift, Ctrl, Alt or Meta does not count and is left to the usual handling.
bool isPlainEscape(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Escape
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

FindReplaceWidget::FindReplaceWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("find_replace_widget"));
    setFocusPolicy(Qt::StrongFocus);

    // Both fields share this font and the starting height of 30, which is also the one-line height
    // textFieldHeight works from.
    const QFont fieldFont(QGuiApplication::font().family(), 12);
    auto makeField = [this, &fieldFont](const QString &placeholder, const QString &name) {
        auto *field = new FindReplaceTextEdit(this);
        field->setObjectName(name);
        field->setPlaceholderText(placeholder);
        field->setFont(fieldFont);
        field->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        field->setFixedHeight(30);
        // The filter sees a key before the field does, so that Escape closes the bar and the Alt
        // shortcuts toggle options instead of reaching the text.
        field->installEventFilter(this);
        // One edit can raise this signal, the size signal below and textChanged together;
        // scheduleHeightUpdate merges them into one pass.
        connect(field, &QPlainTextEdit::blockCountChanged, this,
                &FindReplaceWidget::scheduleHeightUpdate);
        connect(field->document()->documentLayout(),
                &QAbstractTextDocumentLayout::documentSizeChanged, this,
                &FindReplaceWidget::scheduleHeightUpdate);
        return field;
    };
    findEdit = makeField(tr("Find"), QStringLiteral("find_field"));
    replaceEdit = makeField(tr("Replace"), QStringLiteral("replace_field"));
    connect(findEdit, &QPlainTextEdit::textChanged, this, &FindReplaceWidget::onFindEdited);
    connect(replaceEdit, &QPlainTextEdit::textChanged, this, &FindReplaceWidget::onReplaceEdited);
    connect(findEdit, &FindReplaceTextEdit::returnPressedSignal, this,
            &FindReplaceWidget::onFindFieldReturn);
    connect(replaceEdit, &FindReplaceTextEdit::returnPressedSignal, this,
            &FindReplaceWidget::onReplaceFieldReturn);

    for (int i = 0; i < OptionCount; ++i) {
        const OptionSpec &spec = optionSpecs.at(i);
        auto *button = new QPushButton(this);
        button->setObjectName(QStringLiteral("option_%1").arg(i));
        button->setCheckable(true);
        button->setFlat(true);
        // ClickFocus keeps the button out of the Tab chain, so Tab in the find field can lead to
        // the replace field.
        button->setFocusPolicy(Qt::ClickFocus);
        button->setProperty("findReplaceOptionButton", true);
        button->setFixedSize(30, 25);
        button->setIconSize(spec.iconSize);
        button->setToolTip(tr(spec.toolTip));
        // A first icon in a fixed colour, which stays until setIconColor supplies a valid one.
        button->setIcon(QIcon(optionImagePath(i, QStringLiteral("00cc00"))));
        // Connected after setCheckable, and with the button still unchecked, so building the bar
        // emits no query.
        connect(button, &QPushButton::toggled, this, spec.slot);
        optionButtons.at(i) = button;
    }

    findNextButton = makeActionButton(tr("Find Next"), QStringLiteral("find_next_button"));
    findPrevButton = makeActionButton(tr("Find Prev"), QStringLiteral("find_prev_button"));
    findAllButton = makeActionButton(tr("Find All"), QStringLiteral("find_all_button"));
    replaceNextButton = makeActionButton(tr("Replace Next"), QStringLiteral("replace_next_button"));
    replacePrevButton = makeActionButton(tr("Replace Prev"), QStringLiteral("replace_prev_button"));
    replaceAllButton = makeActionButton(tr("Replace All"), QStringLiteral("replace_all_button"));
    findAllFilesButton = makeActionButton(tr("Find All"), QStringLiteral("find_all_files_button"));
    replaceAllFilesButton
        = makeActionButton(tr("Replace All"), QStringLiteral("replace_all_files_button"));
    connect(findNextButton, &QPushButton::clicked, this,
            &FindReplaceWidget::onFindNextMatchButtonClicked);
    connect(findPrevButton, &QPushButton::clicked, this,
            &FindReplaceWidget::onFindPrevMatchClicked);
    connect(findAllButton, &QPushButton::clicked, this, &FindReplaceWidget::onFindAllButtonClicked);
    connect(replaceNextButton, &QPushButton::clicked, this,
            &FindReplaceWidget::onReplaceNextMatchButtonClicked);
    connect(replacePrevButton, &QPushButton::clicked, this,
            &FindReplaceWidget::onReplacePrevButtonClicked);
    connect(replaceAllButton, &QPushButton::clicked, this,
            &FindReplaceWidget::onReplaceAllButtonClicked);
    connect(findAllFilesButton, &QPushButton::clicked, this,
            &FindReplaceWidget::onFindAllFilesButtonClicked);
    connect(replaceAllFilesButton, &QPushButton::clicked, this,
            &FindReplaceWidget::onReplaceAllFilesButtonClicked);
    // All eight buttons must exist by now, and their texts must be set, since the widths are
    // worked out from the texts.
    fitButtonWidthsToText({ findNextButton, findPrevButton, findAllButton, replaceNextButton,
                            replacePrevButton, replaceAllButton, findAllFilesButton,
                            replaceAllFilesButton });

    status = new QLabel(this);
    status->setObjectName(QStringLiteral("find_status_label"));
    status->setFont(QFont(uiFontFamily(), scaledPointSize(12.0f)));
    status->setFixedSize(300, 25);
    status->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    closeButton = new CloseButton(2, this);
    closeButton->setObjectName(QStringLiteral("find_close_button"));
    closeButton->setCheckable(false);
    closeButton->setFlat(true);
    closeButton->setFocusPolicy(Qt::ClickFocus);
    closeButton->setFixedSize(30, 25);
    closeButton->setToolTip(tr("Close (esc)"));
    // The click is only passed on: nothing in this class hides the bar. The receiver has to hide
    // it, and hideEvent then emits closedSignal.
    connect(closeButton, &QPushButton::clicked, this, &FindReplaceWidget::closeButtonClickedSignal);

    // The three rows start without a parent and no layout is installed on the bar yet. The first
    // mode setter does that through setRows, and a row that is in no layout is deleted by the
    // destructor.
    optionsRow = new QHBoxLayout;
    optionsRow->setSpacing(3);
    for (QPushButton *button : optionButtons)
        optionsRow->addWidget(button);
    optionsRow->addSpacing(10);
    optionsRow->addWidget(status);
    // The expanding spacer takes the spare width and so keeps the close button at the far end of
    // the row.
    optionsRow->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Fixed));
    optionsRow->addWidget(closeButton);
    findRow = new QHBoxLayout;
    findRow->setSpacing(3);
    replaceRow = new QHBoxLayout;
    replaceRow->setSpacing(3);
    // Hides the widgets that belong to the replace and all-files modes before the bar is first
    // shown.
    updateVisibility();
}

FindReplaceWidget::~FindReplaceWidget()
{
    // A row in the vertical box goes with it; the others are ours.
    for (QHBoxLayout *row : { optionsRow, findRow, replaceRow }) {
        // In find mode, for instance, the replace row is outside the box and has no parent, so
        // nothing else would delete it.
        if (!row->parent())
            delete row;
    }
}

QPushButton *FindReplaceWidget::makeActionButton(const QString &text, const QString &name)
{
    auto *button = new QPushButton(text, this);
    button->setObjectName(name);
    button->setFlat(true);
    button->setFocusPolicy(Qt::ClickFocus);
    button->setFont(QFont(uiFontFamily(), scaledPointSize(10.0f)));
    // The width can still be adjusted later: by the constructor's fit to the texts, and by
    // equalizeTableButtonsIfTranslated in replace mode.
    button->setFixedSize(85, 30);
    return button;
}

// Modes and rows

void FindReplaceWidget::fillRow(QHBoxLayout *row, FindReplaceTextEdit *field,
                                std::initializer_list<QPushButton *> buttons)
{
    // Only the layout items go; the widgets stay children of the bar.
    while (QLayoutItem *item = row->takeAt(0))
        delete item;
    // Refilling is what lets one row serve several modes. Buttons of the previous mode drop out of
    // the layout but keep their last visibility, so updateVisibility has to follow; setRows calls
    // it.
    row->setSpacing(3);
    row->addWidget(field);
    for (QPushButton *button : buttons)
        row->addWidget(button);
}

void FindReplaceWidget::fillFindRowWithTableButtons()
{
    fillRow(findRow, findEdit, { findNextButton, findPrevButton, findAllButton });
}

void FindReplaceWidget::fillReplaceRowWithTableButtons()
{
    fillRow(replaceRow, replaceEdit, { replaceNextButton, replacePrevButton, replaceAllButton });
}

// Reads currentMode, so setReplaceMode has to store the new mode before it calls this. The six
// buttons sit in two rows, and equal widths line them up when translated texts differ in length.
void FindReplaceWidget::equalizeTableButtonsIfTranslated()
{
    if (currentMode != FindReplaceMode::Replace || isEnglishUiLanguage())
        return;
    equalizeButtonListWidths({ findNextButton, findPrevButton, findAllButton, replaceNextButton,
                               replacePrevButton, replaceAllButton });
}

void FindReplaceWidget::setRows(std::initializer_list<QHBoxLayout *> rows)
{
    // A widget holds one layout, and setLayout refuses a second while the first exists, so the old
    // box has to be deleted first. The rows are taken out and freed of their parent beforehand;
    // otherwise they would be deleted with it, and the members would dangle.
    if (QLayout *old = layout()) {
        for (QHBoxLayout *row : { optionsRow, findRow, replaceRow }) {
            old->removeItem(row);
            row->setParent(nullptr);
        }
        delete old;
    }
    auto *box = new QVBoxLayout;
    for (QHBoxLayout *row : rows)
        box->addLayout(row);
    setLayout(box);
    // Visibility comes before the heights because the layout leaves hidden widgets out of its size
    // hint.
    updateVisibility();
    updateHeights();
    // A second pass from the event loop, in case sizes still change once the new layout has
    // settled.
    scheduleHeightUpdate();
}

// Does nothing when the mode is already set, so the layout is not rebuilt. The new mode is stored
// before setRows, because updateVisibility reads it.
void FindReplaceWidget::setFindMode()
{
    const FindReplaceMode previous = currentMode;
    currentMode = FindReplaceMode::Find;
    if (previous == FindReplaceMode::Find)
        return;
    // Coming from replace mode, the find row already holds the three table buttons; from any other
    // mode it is filled here.
    if (previous != FindReplaceMode::Replace)
        fillFindRowWithTableButtons();
    setRows({ optionsRow, findRow });
}

void FindReplaceWidget::setReplaceMode()
{
    if (currentMode == FindReplaceMode::Replace)
        return;
    const FindReplaceMode previous = currentMode;
    currentMode = FindReplaceMode::Replace;
    // Find mode leaves the find row filled with the table buttons, so only the other two modes
    // need a refill. The replace row is always refilled, since the all-files mode may have left
    // its own button there.
    if (previous == FindReplaceMode::AllOpenFiles || previous == FindReplaceMode::Inactive)
        fillFindRowWithTableButtons();
    fillReplaceRowWithTableButtons();
    equalizeTableButtonsIfTranslated();
    setTabOrder(findEdit, replaceEdit);
    setRows({ optionsRow, findRow, replaceRow });
}

// Both rows give up their table buttons for one button each. The mode setters that leave this mode
// must therefore refill the find row, and they do.
void FindReplaceWidget::setAllOpenFilesMode()
{
    if (currentMode == FindReplaceMode::AllOpenFiles)
        return;
    currentMode = FindReplaceMode::AllOpenFiles;
    fillRow(findRow, findEdit, { findAllFilesButton });
    fillRow(replaceRow, replaceEdit, { replaceAllFilesButton });
    setTabOrder(findEdit, replaceEdit);
    setRows({ optionsRow, findRow, replaceRow });
}

void FindReplaceWidget::updateVisibility()
{
    const bool allFiles = currentMode == FindReplaceMode::AllOpenFiles;
    const bool replace = currentMode == FindReplaceMode::Replace;
    findEdit->setVisible(true);
    replaceEdit->setVisible(replace || allFiles);
    for (QPushButton *button : { findNextButton, findPrevButton, findAllButton })
        button->setVisible(!allFiles);
    findAllFilesButton->setVisible(allFiles);
    replaceAllFilesButton->setVisible(allFiles);
    // The preview option stays in the options row in every mode but takes no room there while
    // hidden.
    for (QPushButton *button : { replaceNextButton, replacePrevButton, replaceAllButton,
                                 optionButtons.at(PreviewReplaceOption) })
        button->setVisible(replace);
}

// Queries

FindReplaceQuery FindReplaceWidget::buildQuery(bool fromFields) const
{
    FindReplaceQuery query;
    query.mode = int(currentMode);
    if (fromFields) {
        query.findText = findEdit->toPlainText();
        query.replaceText = replaceEdit->toPlainText();
    } else {
        // value(0) gives an empty string while the history is still empty.
        query.findText = findTexts.value(0);
        query.replaceText = replaceTexts.value(0);
        query.fileFilter = fileFilterTexts.value(0);
    }
    query.caseSensitive = optionButtons.at(CaseSensitiveOption)->isChecked();
    query.regex = optionButtons.at(RegexOption)->isChecked();
    query.wholeWord = optionButtons.at(WholeWordOption)->isChecked();
    query.wholeCell = optionButtons.at(WholeCellOption)->isChecked();
    query.inSelectedCells = optionButtons.at(InSelectedCellsOption)->isChecked();
    query.highlightMatches = optionButtons.at(HighlightMatchesOption)->isChecked();
    // The button may stay checked while another mode hides it, so the flag counts only in replace
    // mode.
    query.previewReplace = optionButtons.at(PreviewReplaceOption)->isChecked()
        && currentMode == FindReplaceMode::Replace;
    return query;
}

// Puts the texts at the head of the histories, even when they repeat the newest entry, and leaves
// the fields as they are. The queries that changed options emit therefore still carry the field
// texts, not these.
void FindReplaceWidget::setQuery(const FindReplaceQuery &query)
{
    findTexts.prepend(query.findText);
    replaceTexts.prepend(query.replaceText);
    fileFilterTexts.prepend(query.fileFilter);
    setOptionStates(query);
}

void FindReplaceWidget::setOptionStates(const FindReplaceQuery &query)
{
    // Each button that changes emits toggled, and so one query of its own.
    optionButtons.at(CaseSensitiveOption)->setChecked(query.caseSensitive);
    optionButtons.at(RegexOption)->setChecked(query.regex);
    optionButtons.at(WholeWordOption)->setChecked(query.wholeWord);
    optionButtons.at(WholeCellOption)->setChecked(query.wholeCell);
    optionButtons.at(InSelectedCellsOption)->setChecked(query.inSelectedCells);
    optionButtons.at(HighlightMatchesOption)->setChecked(query.highlightMatches);
    optionButtons.at(PreviewReplaceOption)->setChecked(query.previewReplace);
}

// Unlike setQuery this writes the fields and not the histories. Each text change emits a live
// query, so receivers can see the new find text paired with the old replace text before the last
// query.
void FindReplaceWidget::setFieldQuery(const FindReplaceQuery &query)
{
    findEdit->setPlainText(query.findText);
    replaceEdit->setPlainText(query.replaceText);
    setOptionStates(query);
}

// With the history "x", "y", adding "x" changes nothing, while adding "y" gives "y", "x", "y". An
// empty text is not added to an empty history, since value(0) compares equal to it.
void FindReplaceWidget::addToHistory(QStringList &history, const QString &text)
{
    // Only a repeat of the newest entry is dropped: older equal entries stay where they are.
    if (text != history.value(0))
        history.prepend(text);
}

void FindReplaceWidget::addFindTextToHistory()
{
    addToHistory(findTexts, findEdit->toPlainText());
}

void FindReplaceWidget::addReplaceTextToHistory()
{
    addToHistory(replaceTexts, replaceEdit->toPlainText());
}

// The live path: it reads the fields and leaves the histories alone, so half-typed texts are not
// remembered.
void FindReplaceWidget::emitFieldQuery()
{
    Q_EMIT findReplaceQuerySignal(buildQuery(true));
}

// When the button itself emits toggled, its state is already set and setChecked changes nothing;
// only the query follows. The other option slots work the same way.
void FindReplaceWidget::onCaseSensitiveButtonToggled(bool checked)
{
    optionButtons.at(CaseSensitiveOption)->setChecked(checked);
    emitFieldQuery();
}

void FindReplaceWidget::onRegexButtonToggled(bool checked)
{
    optionButtons.at(RegexOption)->setChecked(checked);
    emitFieldQuery();
}

void FindReplaceWidget::onWholeWordButtonToggled(bool checked)
{
    optionButtons.at(WholeWordOption)->setChecked(checked);
    emitFieldQuery();
}

void FindReplaceWidget::onWholeCellButtonToggled(bool checked)
{
    optionButtons.at(WholeCellOption)->setChecked(checked);
    emitFieldQuery();
}

void FindReplaceWidget::onInSelectedCellsButtonToggled(bool checked)
{
    optionButtons.at(InSelectedCellsOption)->setChecked(checked);
    emitFieldQuery();
}

void FindReplaceWidget::onHighlightMatchesButtonToggled(bool checked)
{
    optionButtons.at(HighlightMatchesOption)->setChecked(checked);
    emitFieldQuery();
}

// Outside replace mode the query still goes out, but buildQuery reports previewReplace as false.
void FindReplaceWidget::onPreviewReplaceButtonToggled(bool checked)
{
    optionButtons.at(PreviewReplaceOption)->setChecked(checked);
    emitFieldQuery();
}

void FindReplaceWidget::onFindNextMatchButtonClicked()
{
    // Must come before buildQuery(false), which reads the history: with "a" newest and "b" in the
    // field, the query would otherwise search for "a". The replace text in this query is the last
    // one submitted, not what the replace field shows.
    addFindTextToHistory();
    Q_EMIT findNextMatchButtonClickedSignal(buildQuery(false));
}

void FindReplaceWidget::onFindPrevMatchClicked()
{
    addFindTextToHistory();
    Q_EMIT findPrevMatchClickedSignal(buildQuery(false));
}

void FindReplaceWidget::onFindAllButtonClicked()
{
    addFindTextToHistory();
    Q_EMIT findAllButtonClickedSignal(buildQuery(false));
}

// Both fields go into the histories first, so that the query carries the texts now on show. The
// other replace buttons follow the same order.
void FindReplaceWidget::onReplaceNextMatchButtonClicked()
{
    addFindTextToHistory();
    addReplaceTextToHistory();
    Q_EMIT replaceNextMatchButtonClickedSignal(buildQuery(false));
}

void FindReplaceWidget::onReplacePrevButtonClicked()
{
    addFindTextToHistory();
    addReplaceTextToHistory();
    Q_EMIT replacePrevButtonClickedSignal(buildQuery(false));
}

void FindReplaceWidget::onReplaceAllButtonClicked()
{
    addFindTextToHistory();
    addReplaceTextToHistory();
    Q_EMIT replaceAllButtonClickedSignal(buildQuery(false));
}

void FindReplaceWidget::onFindAllFilesButtonClicked()
{
    addFindTextToHistory();
    Q_EMIT findAllFilesButtonClickedSignal(buildQuery(false));
}

void FindReplaceWidget::onReplaceAllFilesButtonClicked()
{
    addFindTextToHistory();
    addReplaceTextToHistory();
    Q_EMIT replaceAllFilesButtonClickedSignal(buildQuery(false));
}

void FindReplaceWidget::onFindEdited()
{
    scheduleHeightUpdate();
    // The message names the old find text and no longer applies once that changes; an edit of the
    // replace text leaves it in place.
    clearMessage();
    emitFieldQuery();
}

void FindReplaceWidget::onReplaceEdited()
{
    scheduleHeightUpdate();
    emitFieldQuery();
}

// Message of the bar

void FindReplaceWidget::showNoMatches(const QString &findText)
{
    const QString text = tr("No matches found for \"%1\".").arg(findText);
    status->setText(text);
    // The label has a fixed width of 300, so a long search text can be cut off; the tooltip holds
    // the whole message.
    status->setToolTip(text);
}

void FindReplaceWidget::clearMessage()
{
    status->clear();
    status->setToolTip(QString());
}

QString FindReplaceWidget::message() const
{
    return status->text();
}

// Option icons

void FindReplaceWidget::setIconColor(const QColor &color)
{
    if (color == offIconColor)
        return;
    offIconColor = color;
    refreshOptionIcons();
}

void FindReplaceWidget::setSelectedIconColor(const QColor &color)
{
    if (color == onIconColor)
        return;
    onIconColor = color;
    refreshOptionIcons();
}

void FindReplaceWidget::refreshOptionIcons()
{
    // A selected colour that arrives first is kept and used once the normal colour is set. Until
    // then the icons from the constructor stay.
    if (!offIconColor.isValid())
        return;
    // Without a selected colour, checked buttons use the same colour as unchecked ones.
    const QColor onColor = onIconColor.isValid() ? onIconColor : offIconColor;
    const QString offHex = hexOf(offIconColor);
    const QString onHex = hexOf(onColor);
    // A theme colour without images of its own (custom themes, and built-in ones whose text
    // colour was never drawn) gets the black drawing recoloured, so no button goes blank.
    const QString black = QStringLiteral("000000");
    for (int i = 0; i < OptionCount; ++i) {
        optionButtons.at(i)->setIcon(
            Utilities::makeCheckableIcon(optionImagePath(i, offHex), optionImagePath(i, onHex),
                                         onColor, optionImagePath(i, black), offIconColor));
    }
}

// Heights

int FindReplaceWidget::textFieldHeight(const FindReplaceTextEdit *field)
{
    if (!field)
        return 30;
    const int lines = std::max(field->blockCount(), 1);
    // The first line is covered by the base height of 30 and each further line adds one line
    // spacing: three lines at a spacing of 15 give 2 * 15 + 30 = 60.
    const int byLines = (lines - 1) * QFontMetrics(field->font()).lineSpacing() + 30;
    const QMargins margins = field->contentsMargins();
    const int byDocument
        = int(std::ceil(field->document()->documentLayout()->documentSize().height()))
        + margins.top() + margins.bottom() + 2 * field->frameWidth();
    return std::max(byLines, byDocument);
}

void FindReplaceWidget::updateHeights()
{
    ++heightUpdates;
    for (FindReplaceTextEdit *field : { findEdit, replaceEdit }) {
        // The fields get their heights first, as the bar's own height is taken from the layout
        // below.
        field->setFixedHeight(textFieldHeight(field));
        field->updateGeometry();
    }
    if (QLayout *box = layout()) {
        // Drops the cached sizes, so that the size hint counts the new field heights. Before the
        // first mode is set there is no layout, and only the fields are resized.
        box->invalidate();
        box->activate();
        setFixedHeight(box->sizeHint().height());
    }
    updateGeometry();
    if (QWidget *parent = parentWidget())
        parent->updateGeometry();
}

void FindReplaceWidget::scheduleHeightUpdate()
{
    if (heightUpdatePending)
        return;
    heightUpdatePending = true;
    // A zero timer fires once control is back in the event loop, after the current edit is
    // complete. With this as its context, the call is dropped if the bar is destroyed first.
    QTimer::singleShot(0, this, [this] {
        // Cleared before the update, so that a change raised while it runs can schedule another
        // pass.
        heightUpdatePending = false;
        updateHeights();
    });
}

// Keyboard, focus, showing and hiding

bool FindReplaceWidget::handleOptionShortcut(const QKeyEvent *event)
{
    // The modifiers must match exactly, apart from the keypad flag: Alt with the keypad's slash
    // toggles the regex option, while Ctrl+Alt+A does nothing here. Case and regex each have two
    // shortcuts, one with Alt and one with Alt+Shift.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    int option = -1;
    if (modifiers == Qt::AltModifier) {
        if (event->key() == Qt::Key_A)
            option = CaseSensitiveOption;
        else if (event->key() == Qt::Key_Slash)
            option = RegexOption;
    } else if (modifiers == (Qt::AltModifier | Qt::ShiftModifier)) {
        switch (event->key()) {
        case Qt::Key_A:
            option = CaseSensitiveOption;
            break;
        case Qt::Key_R:
            option = RegexOption;
            break;
        case Qt::Key_W:
            option = WholeWordOption;
            break;
        case Qt::Key_L:
            option = WholeCellOption;
            break;
        case Qt::Key_S:
            option = InSelectedCellsOption;
            break;
        case Qt::Key_H:
            option = HighlightMatchesOption;
            break;
        case Qt::Key_P:
            option = PreviewReplaceOption;
            break;
        default:
            break;
        }
    }
    if (option < 0)
        return false;
    // Hidden buttons toggle too: their state still travels in every query.
    optionButtons.at(option)->toggle();
    return true;
}

bool FindReplaceWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != findEdit && watched != replaceEdit)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::ShortcutOverride) {
        // Claimed here so that no window shortcut on Escape runs instead of closing the bar.
        if (isPlainEscape(static_cast<QKeyEvent *>(event))) {
            // An accepted override makes Qt deliver the key as an ordinary key press, which the
            // branch below then handles.
            event->accept();
            return true;
        }
    } else if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (isPlainEscape(key)) {
            key->accept();
            Q_EMIT closeButtonClickedSignal();
            // Returning true ends the event here, so neither the field nor the bar's keyPressEvent
            // handles the same Escape again.
            return true;
        }
        if (handleOptionShortcut(key)) {
            key->accept();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Serves keys that did not go to a text field, such as those a clicked button leaves unhandled and
// passes up to its parent. Return in a field arrives through returnPressedSignal instead.
void FindReplaceWidget::keyPressEvent(QKeyEvent *event)
{
    if (handleOptionShortcut(event)) {
        event->accept();
        return;
    }
    if (isPlainEscape(event)) {
        event->accept();
        Q_EMIT closeButtonClickedSignal();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && !(event->modifiers() & submitBlockers)) {
        event->accept();
        if (currentMode == FindReplaceMode::AllOpenFiles)
            onFindAllFilesButtonClicked();
        else
            onFindNextMatchButtonClicked();
        findEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    QWidget::keyPressEvent(event);
}

// The same search as Return on the bar itself, with focus put back in the find field so that
// another Return searches on.
void FindReplaceWidget::onFindFieldReturn()
{
    addFindTextToHistory();
    if (currentMode == FindReplaceMode::AllOpenFiles)
        Q_EMIT findAllFilesButtonClickedSignal(buildQuery(false));
    else
        Q_EMIT findNextMatchButtonClickedSignal(buildQuery(false));
    findEdit->setFocus(Qt::OtherFocusReason);
}

void FindReplaceWidget::onReplaceFieldReturn()
{
    // In this mode Return does replace, and focus stays in the replace field.
    if (currentMode == FindReplaceMode::AllOpenFiles) {
        addFindTextToHistory();
        addReplaceTextToHistory();
        Q_EMIT replaceAllFilesButtonClickedSignal(buildQuery(false));
        return;
    }
    // Return only ever searches in a single table; replacing there takes a button.
    addFindTextToHistory();
    Q_EMIT findNextMatchButtonClickedSignal(buildQuery(false));
    findEdit->setFocus(Qt::OtherFocusReason);
}

// The bar never keeps focus for itself: giving it focus selects the find text, so that typing
// replaces it, and moves on to the find field.
void FindReplaceWidget::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    if (!findEdit->toPlainText().isEmpty())
        findEdit->selectAll();
    findEdit->setFocus(Qt::OtherFocusReason);
}

void FindReplaceWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Hiding the bar sent out a default query, so showing it has to send the current texts and
    // options again.
    emitFieldQuery();
    scheduleHeightUpdate();
}

void FindReplaceWidget::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Only the bar's own hiding closes it, not a window minimised or hidden around it.
    if (!isHidden())
        return;
    // isHidden() is true only when the bar itself was hidden. The default query goes out ahead of
    // closedSignal, so the live query no longer stands when receivers learn that the bar has
    // closed.
    Q_EMIT findReplaceQuerySignal(FindReplaceQuery());
    Q_EMIT closedSignal();
}
