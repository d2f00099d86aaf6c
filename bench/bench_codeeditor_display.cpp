// Scrolling the code editor page by page through a 200,000-line document while a word that
// occurs on every line is selected, so each scroll step searches the newly visible blocks for
// its occurrences. Prints the time per page with the word selected and, for comparison,
// without a selection (scrolling alone); the difference is the occurrence pass. Then the cursor
// is put on a bracket that nothing closes, the worst case of the bracket match. The editor
// runs on the GUI thread only, so there is no thread count to vary.
#include "texteditor/codeeditor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int lineCount = 200000;

struct PageTimes
{
    double median = 0;
    double worst = 0;
    int pages = 0;
    qsizetype marks = 0;
};

PageTimes scrollThrough(CodeEditor &editor)
{
    QScrollBar *bar = editor.verticalScrollBar();
    bar->setValue(0);
    QApplication::processEvents();
    const int step = qMax(1, bar->pageStep());
    std::vector<double> times;
    qsizetype marks = 0;
    QElapsedTimer timer;
    for (int value = step; value <= bar->maximum(); value += step) {
        timer.start();
        bar->setValue(value);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        marks += editor.occurrences().size();
    }
    PageTimes result;
    if (times.empty())
        return result;
    std::sort(times.begin(), times.end());
    result.median = times[times.size() / 2];
    result.worst = times.back();
    result.pages = int(times.size());
    result.marks = marks;
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    CodeEditor editor;
    QStringList lines;
    lines.reserve(lineCount);
    for (int line = 0; line < lineCount; ++line)
        lines.append(
            QStringLiteral("    value_%1 = compute(row, %1) + offset; // row row").arg(line));
    editor.setPlainText(lines.join(QLatin1Char('\n')));
    editor.resize(900, 700);
    editor.show();
    if (!QTest::qWaitForWindowExposed(&editor)) {
        std::fprintf(stderr, "the editor was never shown\n");
        return 1;
    }

    const PageTimes plain = scrollThrough(editor);

    // "compute", once on every line.
    QTextCursor word(editor.document());
    word.setPosition(14);
    word.setPosition(21, QTextCursor::KeepAnchor);
    editor.setTextCursor(word);
    if (editor.occurrences().isEmpty()) {
        std::fprintf(stderr, "the selected word \"%s\" marked nothing\n",
                     qPrintable(word.selectedText()));
        return 1;
    }
    const PageTimes marked = scrollThrough(editor);

    std::printf("code editor, %d lines, %d pages of %d px\n", lineCount, marked.pages,
                editor.viewport()->height());
    std::printf("  scrolling alone:           median %.3f ms/page, worst %.3f ms\n", plain.median,
                plain.worst);
    std::printf("  with \"%s\" selected:    median %.3f ms/page, worst %.3f ms, %lld marks\n",
                qPrintable(word.selectedText()), marked.median, marked.worst,
                static_cast<long long>(marked.marks));
    std::printf("  occurrence pass (difference): %.3f ms/page (target under 5 ms)\n",
                marked.median - plain.median);

    // An opening bracket that nothing closes: the cursor placed on it asks for its match,
    // which is the step an arrow key takes.
    QTextCursor head(editor.document());
    head.insertText(QStringLiteral("("));
    QTextCursor onBracket(editor.document());
    onBracket.setPosition(1);
    editor.setTextCursor(onBracket);
    QElapsedTimer timer;
    timer.start();
    onBracket.setPosition(0);
    editor.setTextCursor(onBracket);
    std::printf("  cursor onto an unmatched bracket: %.3f ms (target under 100 ms)\n",
                double(timer.nsecsElapsed()) / 1e6);
    return 0;
}
