// One typed key in the SQL filter editor and in the SQL query editor, each holding about 50 MB
// of text: twenty keys typed at the end of the text, then as many Backspaces, each timed on its
// own. Before that the text arrives by a paste (Ctrl+V) into the empty editor, which is undone
// (the empty editor must come back) and redone; after the keys Ctrl+Home and Ctrl+A are
// pressed, and a tenth of the text is pasted over a selection in the middle of it and undone.
// Those rows give the time of the key and the longest stop of the GUI thread until the editor
// is idle again. Both editors work on the GUI thread only, so there is no thread count to
// vary.
// Usage: zbrx_bench_sql_editor_typing [--megabytes N]

#include "guistallmeter.h"
#include "settings/settings.h"
#include "sql/sqlfiltereditorwidget.h"
#include "sql/sqlqueryeditorwidget.h"
#include "texteditor/codeeditor.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QTest>
#include <QTextCursor>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int typedCount = 20;

QString generatedText(qint64 bytes, const char *pattern)
{
    QString text;
    text.reserve(bytes + 128);
    for (qint64 line = 0; text.size() < bytes; ++line) {
        if (line > 0)
            text.append(QLatin1Char('\n'));
        text.append(QString::fromLatin1(pattern).arg(line));
    }
    return text;
}

// One key chord on the editor, then the events it left behind (layout, highlighting, timers
// of the editor that fire at once), with the longest stop of the GUI thread over both.
void timeChord(const char *label, CodeEditor *editor, Qt::Key key, Qt::KeyboardModifiers mods)
{
    GuiStallMeter meter;
    meter.start();
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(editor, key, mods);
    const double keyMs = double(timer.nsecsElapsed()) / 1e6;
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    std::printf("  %s: %.1f ms for the key, longest stop %.1f ms\n", label, keyMs, meter.stopMs());
}

// The whole text arrives as one paste into the empty editor.
bool timePaste(const char *label, AbstractTextEditorWidget &widget, const QString &text)
{
    CodeEditor *editor = widget.codeEditor();
    editor->setFocus();
    QGuiApplication::clipboard()->setText(text);
    std::printf("%s:\n", label);
    timeChord("paste (Ctrl+V)", editor, Qt::Key_V, Qt::ControlModifier);
    return editor->document()->characterCount() - 1 == text.size();
}

// Ctrl+Home from the end of the text, then Ctrl+A.
void timeMoves(AbstractTextEditorWidget &widget)
{
    CodeEditor *editor = widget.codeEditor();
    timeChord("Ctrl+Home", editor, Qt::Key_Home, Qt::ControlModifier);
    timeChord("Ctrl+A", editor, Qt::Key_A, Qt::ControlModifier);
}

// Undoing the paste gives the empty editor back, and redoing it the whole text.
bool timeUndoRedo(AbstractTextEditorWidget &widget, qint64 length)
{
    CodeEditor *editor = widget.codeEditor();
    timeChord("undo of the paste (Ctrl+Z)", editor, Qt::Key_Z, Qt::ControlModifier);
    const bool undone = editor->document()->isEmpty();
    timeChord("redo of the paste (Ctrl+Shift+Z)", editor, Qt::Key_Z,
              Qt::ControlModifier | Qt::ShiftModifier);
    return undone && editor->document()->characterCount() - 1 == length;
}

// Types and then erases typedCount keys at the end of the editor's text; false when the text
// did not come back to what it was.
bool timeKeys(const char *label, AbstractTextEditorWidget &widget, qint64 length)
{
    CodeEditor *editor = widget.codeEditor();
    QTextCursor cursor = editor->textCursor();
    cursor.movePosition(QTextCursor::End);
    editor->setTextCursor(cursor);
    editor->setFocus();
    std::vector<double> keys;
    keys.reserve(2 * typedCount);
    QElapsedTimer total;
    total.start();
    for (int index = 0; index < 2 * typedCount; ++index) {
        QElapsedTimer timer;
        timer.start();
        if (index < typedCount)
            QTest::keyClick(editor, Qt::Key_X);
        else
            QTest::keyClick(editor, Qt::Key_Backspace);
        keys.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    const double allMs = double(total.nsecsElapsed()) / 1e6;
    std::sort(keys.begin(), keys.end());
    const bool same = editor->document()->characterCount() - 1 == length;
    std::printf("  %s: %.1f MB, %d keys: %.1f ms a key (median %.2f, slowest %.2f)%s\n", label,
                double(length) / 1e6, 2 * typedCount, allMs / (2 * typedCount),
                keys[keys.size() / 2], keys.back(), same ? "" : " [WRONG RESULT]");
    return same;
}

// A tenth of the text pasted over a thousand characters in the middle, then undone: the text
// must come back as it was.
bool timeMiddlePaste(AbstractTextEditorWidget &widget, const QString &text)
{
    CodeEditor *editor = widget.codeEditor();
    const qint64 length = editor->document()->characterCount() - 1;
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(int(length / 2));
    cursor.setPosition(int(length / 2) + 1000, QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
    const QString pasted = text.left(text.size() / 10);
    QGuiApplication::clipboard()->setText(pasted);
    timeChord("paste of a tenth over a selection in the middle", editor, Qt::Key_V,
              Qt::ControlModifier);
    const bool pastedWhole
        = editor->document()->characterCount() - 1 == length - 1000 + pasted.size();
    timeChord("undo of that paste", editor, Qt::Key_Z, Qt::ControlModifier);
    return pastedWhole && editor->document()->characterCount() - 1 == length;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setKeyboardInputInterval(60 * 60 * 1000);
    qint64 bytes = 50LL * 1000 * 1000;
    const QStringList args = app.arguments();
    const qsizetype at = args.indexOf(QStringLiteral("--megabytes"));
    if (at > 0 && at + 1 < args.size())
        bytes = std::max(1LL, args.at(at + 1).toLongLong()) * 1000 * 1000;

    const QString condition = generatedText(bytes, "value_%1 = %1 OR");
    SqlFilterEditorWidget filterEditor(Settings(), nullptr, nullptr);
    filterEditor.resize(800, 600);
    filterEditor.show();
    if (!QTest::qWaitForWindowExposed(&filterEditor)) {
        std::fprintf(stderr, "the filter editor was never shown\n");
        return 1;
    }
    bool filterOk = timePaste("filter editor", filterEditor, condition);
    filterOk = timeUndoRedo(filterEditor, condition.size()) && filterOk;
    filterOk = timeKeys("keys", filterEditor, condition.size()) && filterOk;
    timeMoves(filterEditor);
    filterOk = timeMiddlePaste(filterEditor, condition) && filterOk;
    filterEditor.hide();

    const QString query = generatedText(bytes, "SELECT value_%1, name FROM csv WHERE id = %1;");
    SqlQueryEditorWidget queryEditor(Settings(), {}, nullptr, nullptr);
    queryEditor.resize(800, 600);
    queryEditor.show();
    if (!QTest::qWaitForWindowExposed(&queryEditor)) {
        std::fprintf(stderr, "the query editor was never shown\n");
        return 1;
    }
    bool queryOk = timePaste("query editor", queryEditor, query);
    queryOk = timeUndoRedo(queryEditor, query.size()) && queryOk;
    queryOk = timeKeys("keys", queryEditor, query.size()) && queryOk;
    timeMoves(queryEditor);
    queryOk = timeMiddlePaste(queryEditor, query) && queryOk;
    if (!filterOk || !queryOk)
        std::printf("[WRONG RESULT]\n");
    return filterOk && queryOk ? 0 : 1;
}
