#include "panes/terminal/terminaltext.h"

#include "core/filedialoghelper.h"
#include "core/utilities_fonts.h"
#include "ui/msgbox.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

namespace TerminalText {

void setUpEdit(QTextEdit *edit)
{
    QFont font(monospaceFontFamily(), 10);
    font.setStyleHint(QFont::Monospace);
    edit->setFont(font);
    edit->setAcceptRichText(false);
    edit->document()->setUndoRedoEnabled(false);
}

QTextCharFormat formatForKind(TerminalTextKind kind, const QColor &color)
{
    QTextCharFormat format;
    format.setForeground(color);
    format.setProperty(terminalTextKindProperty, int(kind));
    return format;
}

void recolorKind(QTextDocument *document, TerminalTextKind kind, const QColor &color)
{
    const QTextCharFormat format = formatForKind(kind, color);
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid()
                || fragment.charFormat().property(terminalTextKindProperty).toInt() != int(kind))
                continue;
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(format);
        }
    }
    cursor.endEditBlock();
}

int kindAt(const QTextDocument *document, int position)
{
    const QTextBlock block = document->findBlock(position);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.contains(position))
            return fragment.charFormat().property(terminalTextKindProperty).toInt();
    }
    return 0;
}

void copyAllOutput(const QTextEdit *edit)
{
    const QString text = edit->toPlainText();
    if (!text.isEmpty())
        QApplication::clipboard()->setText(text);
}

QString plainSelectionText(const QString &selectedText)
{
    QString text = selectedText;
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

QString singleLine(QString text)
{
    text.remove(QLatin1Char('\r'));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

int documentEnd(const QTextDocument *document)
{
    return document->characterCount() - 1;
}

void moveCursorToEnd(QTextEdit *edit)
{
    QTextCursor cursor = edit->textCursor();
    cursor.movePosition(QTextCursor::End);
    edit->setTextCursor(cursor);
}

namespace {

QTextCursor inputCursor(const QTextEdit *edit, int inputStart)
{
    QTextCursor cursor(edit->document());
    cursor.setPosition(qMin(inputStart, documentEnd(edit->document())));
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    return cursor;
}

} // namespace

QString inputText(const QTextEdit *edit, int inputStart)
{
    return inputCursor(edit, inputStart).selectedText();
}

void replaceInput(QTextEdit *edit, int inputStart, const QString &text,
                  const QTextCharFormat &format)
{
    QTextCursor cursor = inputCursor(edit, inputStart);
    cursor.insertText(text, format);
    edit->setTextCursor(cursor);
}

bool editInputLine(QTextEdit *edit, const QKeyEvent *event, int inputStart)
{
    QTextCursor cursor = edit->textCursor();
    const int end = documentEnd(edit->document());
    switch (event->key()) {
    case Qt::Key_Backspace:
        if (cursor.position() > inputStart)
            cursor.deletePreviousChar();
        break;
    case Qt::Key_Delete:
        if (cursor.position() >= inputStart && cursor.position() < end)
            cursor.deleteChar();
        break;
    case Qt::Key_Home:
        cursor.setPosition(inputStart);
        break;
    case Qt::Key_End:
        cursor.movePosition(QTextCursor::End);
        break;
    case Qt::Key_Left:
        if (cursor.position() > inputStart)
            cursor.movePosition(QTextCursor::Left);
        break;
    case Qt::Key_Right:
        if (cursor.position() < end)
            cursor.movePosition(QTextCursor::Right);
        break;
    default:
        return false;
    }
    edit->setTextCursor(cursor);
    return true;
}

void insertTypedText(QTextEdit *edit, const QString &text, int inputStart,
                     const QTextCharFormat &format)
{
    if (text.isEmpty())
        return;
    if (edit->textCursor().position() < inputStart)
        moveCursorToEnd(edit);
    QTextCursor cursor = edit->textCursor();
    cursor.insertText(text, format);
    edit->setTextCursor(cursor);
}

bool changesColors(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::PaletteChange:
    case QEvent::ApplicationPaletteChange:
    case QEvent::StyleChange:
        return true;
    default:
        return false;
    }
}

QSize gridSize(const QTextEdit *edit)
{
    const QFontMetrics metrics(edit->font());
    return { edit->viewport()->width() / qMax(1, metrics.horizontalAdvance(QLatin1Char('M'))),
             edit->viewport()->height() / qMax(1, metrics.lineSpacing()) };
}

void addMenuEntry(QMenu *menu, const QString &text, bool enabled,
                  const std::function<void()> &action, const QKeySequence &shortcut)
{
    QAction *entry = menu->addAction(text);
    entry->setShortcut(shortcut);
    entry->setEnabled(enabled);
    QObject::connect(entry, &QAction::triggered, menu, action);
}

void saveOutput(QTextEdit *edit, const SaveOutputTexts &texts)
{
    if (edit->document()->isEmpty())
        return;
    const QString path
        = FileDialogHelper::getSaveFileName(edit, texts.caption, texts.startFolder, texts.filter);
    if (path.isEmpty())
        return;
    QSaveFile file(path);
    bool saved = file.open(QIODevice::WriteOnly | QIODevice::Text);
    if (saved) {
        file.write(edit->toPlainText().toUtf8());
        saved = file.commit();
    }
    if (!saved)
        MsgBox::showMessage(edit, texts.failureTitle, texts.failureText.arg(path.toHtmlEscaped()), QMessageBox::Ok);
}

} // namespace TerminalText

QColor TerminalColors::of(TerminalTextKind kind) const
{
    return colors.at(std::size_t(kind) - 1);
}

bool TerminalColors::set(TerminalTextKind kind, const QColor &color)
{
    QColor &stored = colors.at(std::size_t(kind) - 1);
    if (stored == color)
        return false;
    stored = color;
    return true;
}

void TerminalHistory::add(const QString &line)
{
    if (line.isEmpty() || (!entries.isEmpty() && entries.first() == line))
        return;
    entries.prepend(line);
    while (entries.size() > limit)
        entries.removeLast();
}

void TerminalHistory::clear()
{
    entries.clear();
    stopBrowsing();
}

void TerminalHistory::stopBrowsing()
{
    historyIndex = -1;
    savedInput.clear();
}

std::optional<QString> TerminalHistory::browse(int step, const QString &input)
{
    if (step > 0) {
        if (entries.isEmpty())
            return std::nullopt;
        if (historyIndex == -1)
            savedInput = input;
        if (historyIndex >= size() - 1)
            return std::nullopt;
        return entries.at(++historyIndex);
    }
    if (historyIndex < 0)
        return std::nullopt;
    --historyIndex;
    return historyIndex < 0 ? savedInput : entries.at(historyIndex);
}

QString TerminalHistory::joinedOldestFirst() const
{
    QStringList oldestFirst = entries;
    std::reverse(oldestFirst.begin(), oldestFirst.end());
    return oldestFirst.join(QLatin1Char('\n'));
}

bool TerminalMouseSelection::press(QTextEdit *edit, QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    QTextCursor cursor = edit->cursorForPosition(event->position().toPoint());
    edit->setTextCursor(cursor);
    selectionAnchor = cursor;
    selecting = true;
    return true;
}

bool TerminalMouseSelection::move(QTextEdit *edit, QMouseEvent *event)
{
    if (!selecting || !(event->buttons() & Qt::LeftButton))
        return false;
    QTextCursor cursor = selectionAnchor;
    cursor.setPosition(edit->cursorForPosition(event->position().toPoint()).position(),
                       QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
    return true;
}

bool TerminalMouseSelection::release(QTextEdit *edit, QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    selecting = false;
    return !edit->textCursor().hasSelection();
}
