/*
 * Paints the cells of the shortcuts table and creates the live editors that can lie over them.
 * Both sides look up the same ShortcutRow through rowAt, and they share fonts, button text and
 * button geometry, so that a painted cell and its editor match. Data flows one way through the
 * delegate: setEditorData loads the model's text into a recorder, while edits and clicks go by
 * signal straight to the page, keyed by command number and not by table row. Colours come from
 * setThemeColors, with fallbacks at paint time for those that are invalid.
 */
#include "preferences/shortcutstabledelegate.h"

#include "core/utilities_colors.h"
#include "preferences/shortcutsmanagerwidget.h"
#include "preferences/shortcutstablemodel.h"
#include "settings/settings.h"
#include "ui/shortcutkeys.h"
#include "ui/shortcutrecorderwidget.h"
#include "ui/textfit.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace {

// Shared by the painted button and the real one, so both show the same text. The translation
// context is the page's class, so the string is looked up among that class's translations.
QString defaultText()
{
    return QCoreApplication::translate("ShortcutsManagerWidget", "Default");
}

} // namespace

ShortcutsTableDelegate::ShortcutsTableDelegate(ShortcutsManagerWidget *page,
                                               ShortcutsTableModel *model, QObject *parent)
    : QStyledItemDelegate(parent)
    , page(page)
    , model(model)
{ }

// Only stores the colours; they show at the next paint, which this does not request. The separator
// falls back to the theme's text colour here, and paint falls back again to the palette if that is
// invalid too.
void ShortcutsTableDelegate::setThemeColors(const Settings &settings)
{
    const Theme theme = settings.theme();
    removeMarkColor = theme.role(Theme::DisabledTextColor);
    defaultButtonColor = theme.role(Theme::Background3Color);
    defaultTextColor = theme.role(Theme::ButtonTextColor);
    separatorColor = theme.role(Theme::HighlightedLineColor);
    if (!separatorColor.isValid())
        separatorColor = theme.role(Theme::TextColor);
}

QFont ShortcutsTableDelegate::smallerFont(const QFont &font)
{
    QFont smaller = font;
    // A font sized in pixels reports a point size of -1, so it has to be shrunk through its pixel
    // size. The lower bound of 1 keeps the size positive, which Qt requires.
    if (font.pointSizeF() > 0)
        smaller.setPointSizeF(std::max(1.0, font.pointSizeF() - 1));
    else if (font.pixelSize() > 0)
        smaller.setPixelSize(std::max(1, font.pixelSize() - 1));
    return smaller;
}

// Centres a button of at most 25 pixels in the cell at full width. A cell 41 high gives a button
// 25 high starting 8 below the top; a cell 20 high is filled completely.
QRect ShortcutsTableDelegate::defaultButtonRect(const QRect &cell)
{
    const int height = std::min(25, cell.height());
    return QRect(cell.left(), cell.top() + (cell.height() - height) / 2, cell.width(), height);
}

// Returns null for an invalid index or a row without a command. The command output is written only
// once the index has passed the first check, so callers should initialise it, and it can be
// negative when null is returned.
const ShortcutRow *ShortcutsTableDelegate::rowAt(const QModelIndex &index, int *command) const
{
    if (!model || !index.isValid())
        return nullptr;
    const int commandIndex = model->commandAt(index.row());
    if (command)
        *command = commandIndex;
    return commandIndex < 0 ? nullptr : model->row(commandIndex);
}

void ShortcutsTableDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    const ShortcutRow *row = rowAt(index);
    if (!row || !page)
        return;
    // The column painters set clips, pens and fonts and may return early, so the state is saved
    // and restored here, around all of them.
    painter->save();
    if (row->inConflict)
        painter->fillRect(option.rect, page->conflictColor());
    // Drawn after the conflict tint so that the 3-pixel band stays visible on a tinted row.
    if (row->separatorAbove) {
        const QColor band = separatorColor.isValid() ? separatorColor
                                                     : page->palette().color(QPalette::WindowText);
        painter->fillRect(QRect(option.rect.left(), option.rect.top(), option.rect.width(), 3),
                          band);
    }
    switch (index.column()) {
    case ShortcutsTableModel::CommandColumn:
        paintCommand(*painter, option, *row);
        break;
    case ShortcutsTableModel::ShortcutColumn:
        paintShortcuts(*painter, option, *row);
        break;
    case ShortcutsTableModel::DefaultColumn:
        paintDefaultButton(*painter, option, *row);
        break;
    default:
        break;
    }
    painter->restore();
}

void ShortcutsTableDelegate::paintCommand(QPainter &painter, const QStyleOptionViewItem &option,
                                          const ShortcutRow &row) const
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRect r = option.rect;
    // QRect::right() is left + width - 1, so 1 is added to get the exclusive edge. From here on,
    // right is the limit the name may reach, and a label moves it left. In a cell 300 wide
    // starting at 0, a label 40 wide makes a pill from 248 to 300, and the name gets the space
    // from 8 to 242.
    int right = r.right() + 1;
    const QFontMetrics metrics(option.font);
    if (!row.ownerLabel.isEmpty()) {
        const int width = metrics.horizontalAdvance(row.ownerLabel) + 12;
        const QRect pill(right - width, r.top() + (r.height() - metrics.height()) / 2, width,
                         metrics.height());
        QColor color
            = row.ownerMatched ? page->effectiveHighlightColor() : page->effectiveTextColor();
        QColor fill = color;
        fill.setAlpha(row.ownerMatched ? 64 : 32);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(pill.adjusted(0, 0, -1, -1), 3, 3);
        painter.setPen(color);
        painter.setFont(option.font);
        painter.drawText(pill.adjusted(6, 0, -6, 0), Qt::AlignCenter, row.ownerLabel);
        right = pill.left() - 6;
    }
    const QRect area(r.left() + 8, r.top(), right - (r.left() + 8), r.height());
    if (area.width() <= 0 || row.name.isEmpty())
        return;
    // A name that is too long is cut at the area's edge instead of running over the label.
    painter.setClipRect(area);
    QFont bold = option.font;
    bold.setWeight(QFont::Bold);
    const QFontMetrics boldMetrics(bold);
    // Centres the text by its ascent and descent: with height 30, ascent 12 and descent 4 the
    // baseline lies 19 below the top, leaving 7 pixels above and below. Bold runs use this
    // baseline too, so the runs line up.
    const int baseline = area.top() + (area.height() + metrics.ascent() - metrics.descent()) / 2;
    int x = area.left();
    // Splits the name into the longest runs that are wholly matched or wholly unmatched. With
    // positions 0 and 1 matched, "Copy" is drawn as a bold "Co" and a plain "py". Each run
    // advances x by the metrics of its own font, since bold text is usually wider.
    for (qsizetype start = 0; start < row.name.size();) {
        const bool matched = row.matchedPositions.contains(int(start));
        qsizetype end = start + 1;
        while (end < row.name.size() && row.matchedPositions.contains(int(end)) == matched)
            ++end;
        const QString run = row.name.mid(start, end - start);
        painter.setFont(matched ? bold : option.font);
        painter.setPen(matched ? page->effectiveHighlightColor() : page->effectiveTextColor());
        painter.drawText(x, baseline, run);
        x += (matched ? boldMetrics : metrics).horizontalAdvance(run);
        start = end;
    }
}

void ShortcutsTableDelegate::paintShortcuts(QPainter &painter, const QStyleOptionViewItem &option,
                                            const ShortcutRow &row) const
{
    const QRect r = option.rect;
    const int height = r.height();
    painter.setClipRect(r);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QColor textColor = page->effectiveTextColor();
    QColor lineColor = Utilities::shadeColor(textColor, 165, 135);
    lineColor.setAlpha(180);
    const QFont keyFont = smallerFont(option.font);
    const QFontMetrics keyMetrics(keyFont);
    int x = r.left();
    bool first = true;
    // Alternatives are separated by '|'. Blank ones are skipped before first is cleared, so they
    // leave neither a gap nor a stray separator line.
    for (const QString &part : row.shortcut.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const QString alternative = part.trimmed();
        if (alternative.isEmpty())
            continue;
        const QSize size = shortcutKeysSize(alternative, keyMetrics);
        const int capWidth = size.width() + 6;
        const int capHeight = std::max(size.height() + 8, 22);
        const int capTop = r.top() + (height - capHeight) / 2;
        if (!first) {
            x += 4;
            const QRect line(x, capTop, 7, capHeight);
            // Antialiasing is off for this line only, so that the one-pixel vertical stays sharp.
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setPen(QPen(lineColor, 1));
            painter.drawLine(line.center().x(), line.top() + 2, line.center().x(),
                             line.bottom() - 2);
            painter.setRenderHint(QPainter::Antialiasing, true);
            x += 11;
        }
        first = false;
        const QRect caps(x + (capWidth - size.width()) / 2,
                         capTop + (capHeight - size.height() - 7) / 2 + 2, size.width(),
                         size.height() + 2);
        paintShortcutKeys(painter, caps, alternative, keyFont, textColor, lineColor,
                          page->effectiveHighlightColor(), highlightTerms);
        // The remove mark sits in a 22-pixel box, 4 pixels after the caps, which is where the 26
        // added to x below comes from. Keys 50 wide starting at 0 give a cap width of 56, a box
        // from 60 to 82 and x = 82; a following alternative then starts at 97, after the
        // separator's 4 + 11.
        const QPointF mark = QRectF(x + capWidth + 4, r.top() + (height - 22) / 2, 22, 22).center();
        painter.setPen(QPen(removeMarkColor.isValid() ? removeMarkColor : textColor, 1.25));
        painter.drawLine(mark + QPointF(-4, -4), mark + QPointF(4, 4));
        painter.drawLine(mark + QPointF(-4, 4), mark + QPointF(4, -4));
        x += capWidth + 26;
    }
    // The plus sign is placed from the cell's right edge and not from x, so it keeps its place
    // however many alternatives there are, and appears when there are none.
    const QPointF add = QRectF(r.right() - 21, r.top() + (height - 22) / 2, 22, 22).center();
    painter.setPen(QPen(textColor, 1.5));
    painter.drawLine(add + QPointF(-4, 0), add + QPointF(4, 0));
    painter.drawLine(add + QPointF(0, -4), add + QPointF(0, 4));
}

void ShortcutsTableDelegate::paintDefaultButton(QPainter &painter,
                                                const QStyleOptionViewItem &option,
                                                const ShortcutRow &row) const
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRect button = defaultButtonRect(option.rect);
    // The button's fill is left out on tinted rows and on rows with a separator band, so that it
    // does not cover either of them.
    if (!row.inConflict && !row.separatorAbove && defaultButtonColor.isValid()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(defaultButtonColor);
        painter.drawRoundedRect(button, 3, 3);
    }
    painter.setFont(option.font);
    painter.setPen(defaultTextColor.isValid() ? defaultTextColor : page->effectiveTextColor());
    painter.drawText(button, Qt::AlignCenter, defaultText());
}

// Gives every row the same height whatever it contains. The width of 1 is not a measurement, so
// column widths cannot be derived from it.
QSize ShortcutsTableDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(1, RowHeight);
}

// The command number is captured when the editor is made, so the editor goes on reporting for that
// command even if its row moves. It must not be reused for a row that shows another command. The
// page is the connection's context object, so the lambda cannot run after the page is destroyed.
QWidget *ShortcutsTableDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                              const QModelIndex &index) const
{
    int command = -1;
    if (!rowAt(index, &command) || !page)
        return nullptr;
    if (index.column() == ShortcutsTableModel::ShortcutColumn) {
        auto *recorder = new ShortcutRecorderWidget(parent);
        recorder->setFont(smallerFont(option.font));
        recorder->setEditButtonsVisible(false);
        recorder->setFullSizeRemoveSymbols(true);
        ShortcutsManagerWidget *owner = page;
        connect(recorder, &ShortcutRecorderWidget::shortcutTextChangedSignal, page,
                [owner, command](const QString &text) {
                    owner->onRecordedShortcutChanged(command, text);
                });
        return recorder;
    }
    if (index.column() == ShortcutsTableModel::DefaultColumn) {
        auto *button = new QPushButton(defaultText(), parent);
        button->setFlat(true);
        fitButtonWidthToText(button);
        ShortcutsManagerWidget *owner = page;
        connect(button, &QPushButton::clicked, page,
                [owner, command] { owner->resetCommandShortcut(command); });
        return button;
    }
    return nullptr;
}

void ShortcutsTableDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (index.column() != ShortcutsTableModel::ShortcutColumn)
        return;
    auto *recorder = qobject_cast<ShortcutRecorderWidget *>(editor);
    const ShortcutRow *row = rowAt(index);
    // A recorder that already shows the row's text is left alone, so a refresh that brings back
    // its own edit does not reload it.
    if (!recorder || !row || recorder->shortcutsText() == row->shortcut)
        return;
    // Without the blocker, loading text from the model could be reported to the page as if the
    // user had recorded it.
    const QSignalBlocker blocker(recorder);
    recorder->setShortcuts(row->shortcut);
}

// Deliberately empty: edits have already reached the page through the recorder's signal, and the
// base class would write the editor's user property into the model.
void ShortcutsTableDelegate::setModelData(QWidget *, QAbstractItemModel *,
                                          const QModelIndex &) const
{ }

void ShortcutsTableDelegate::updateEditorGeometry(QWidget *editor,
                                                  const QStyleOptionViewItem &option,
                                                  const QModelIndex &index) const
{
    // Uses the rectangle of the painted button, so the button does not shift when the real one
    // replaces it.
    if (index.column() == ShortcutsTableModel::DefaultColumn)
        editor->setGeometry(defaultButtonRect(option.rect));
    else
        QStyledItemDelegate::updateEditorGeometry(editor, option, index);
}
