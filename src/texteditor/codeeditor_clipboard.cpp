#include "texteditor/codeeditor.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextDocument>

QString CodeEditor::selectedPlainText(const QTextCursor &cursor)
{
    QString text = cursor.selectedText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

QMimeData *CodeEditor::createMimeDataFromSelection() const
{
    QStringList parts;
    for (const QTextCursor &cursor : allCursors()) {
        if (cursor.hasSelection())
            parts.append(selectedPlainText(cursor));
    }
    auto *data = new QMimeData;
    data->setText(parts.join(QLatin1Char('\n')));
    return data;
}

void CodeEditor::copy()
{
    resetEditGroup();
    QMimeData *data = createMimeDataFromSelection();
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!data->text().isEmpty() && clipboard)
        clipboard->setMimeData(data);
    else
        delete data;
}

void CodeEditor::cut()
{
    if (isReadOnly())
        return;
    resetEditGroup();
    QMimeData *data = createMimeDataFromSelection();
    if (data->text().isEmpty()) {
        delete data;
        return;
    }
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setMimeData(data);
    else
        delete data;

    QList<QTextCursor> cursors = allCursors();
    QTextCursor step = textCursor();
    step.beginEditBlock();
    for (const int index : endToStartOrder(cursors))
        cursors[index].removeSelectedText();
    step.endEditBlock();
    setCursors(cursors);
    ensureCursorVisible();
}

void CodeEditor::paste()
{
    if (isReadOnly())
        return;
    resetEditGroup();
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        insertFromMimeData(clipboard->mimeData());
}

void CodeEditor::insertFromMimeData(const QMimeData *source)
{
    if (!source || isReadOnly())
        return;
    resetEditGroup();
    const QString text = source->text();
    if (text.isEmpty())
        return;
    QList<QTextCursor> cursors = allCursors();
    // Lines are spread only over several cursors: a single cursor takes the text as it is,
    // so a copied whole line keeps its line break.
    QStringList parts;
    if (cursors.size() > 1) {
        parts = text.split(QLatin1Char('\n'));
        if (parts.size() > 1 && parts.last().isEmpty())
            parts.removeLast();
    }
    const bool spread = parts.size() == cursors.size();

    QTextCursor step = textCursor();
    step.beginEditBlock();
    for (const int index : endToStartOrder(cursors))
        cursors[index].insertText(spread ? parts.at(index) : text);
    step.endEditBlock();
    setCursors(cursors);
    ensureCursorVisible();
}
