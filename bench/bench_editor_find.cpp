// What one change of the code editors' find text costs: the match highlights and the "d of n"
// status for a one-letter query, on documents of 10,000 and 100,000 lines. The highlights cover
// the lines in view and a margin; the status counts every match of the document. Prints the
// median and the slowest of several changes, how much of the median the highlights took, and
// what a jump from the top to the end of the text costs (the highlights follow the view). The
// editor and its tools run on the GUI thread only, so there is no thread count to vary.
#include "settings/settings.h"
#include "texteditor/codeeditor.h"
#include "texteditor/pluginfindreplacewidget.h"
#include "texteditor/texteditortools.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int rounds = 5;

bool timeQueryChanges(int lineCount)
{
    QWidget owner;
    auto *layout = new QVBoxLayout(&owner);
    auto *editor = new CodeEditor(&owner);
    layout->addWidget(editor);
    TextEditorTools tools(Settings(), editor, nullptr, nullptr, &owner, &owner);
    layout->addWidget(tools.findReplaceWidget());
    QStringList lines;
    lines.reserve(lineCount);
    for (int line = 0; line < lineCount; ++line)
        lines.append(QStringLiteral("value_%1 = compute(row, %1) + offset").arg(line));
    editor->setPlainText(lines.join(QLatin1Char('\n')));
    owner.resize(800, 600);
    owner.show();
    if (!QTest::qWaitForWindowExposed(&owner)) {
        std::fprintf(stderr, "the editor was never shown\n");
        return false;
    }
    editor->moveCursor(QTextCursor::Start);

    // Alternating letters, so every round changes the highlights as typing would.
    const QString letters = QStringLiteral("eo");
    std::vector<double> times;
    std::vector<double> highlightTimes;
    QString status;
    for (int round = 0; round < rounds; ++round) {
        PluginFindQuery query;
        query.findText = letters.at(round % letters.size());
        QElapsedTimer timer;
        timer.start();
        tools.updateMatchHighlights(query);
        const double highlighted = timer.nsecsElapsed() / 1e6;
        tools.updateMatchStatus(query);
        // The repaint the new highlights cause belongs to the change.
        QCoreApplication::processEvents();
        times.push_back(timer.nsecsElapsed() / 1e6);
        highlightTimes.push_back(highlighted);
        if (query.findText == QLatin1String("e"))
            status = tools.findReplaceWidget()->statusLabel()->text();
    }
    std::vector<double> scrollTimes;
    for (int round = 0; round < rounds; ++round) {
        QScrollBar *scroll = editor->verticalScrollBar();
        QElapsedTimer timer;
        timer.start();
        scroll->setValue(round % 2 == 0 ? scroll->maximum() : 0);
        QCoreApplication::processEvents();
        scrollTimes.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(scrollTimes.begin(), scrollTimes.end());
    std::sort(times.begin(), times.end());
    std::sort(highlightTimes.begin(), highlightTimes.end());
    const qsizetype matches = tools
                                  .collectMatches(PluginFindQuery {
                                      QStringLiteral("e"), {}, false, false, false, true, false })
                                  .size();
    // "e" occurs in "value", "compute" and "offset" on every line.
    const bool right
        = matches == 3LL * lineCount && status == QStringLiteral("0 of %1").arg(3LL * lineCount);
    std::printf("one-letter query change, %d lines (%lld matches): median %.1f ms (highlights "
                "%.1f ms of it), slowest %.1f ms over %d changes; jump to the other end: median "
                "%.1f ms, slowest %.1f ms%s\n",
                lineCount, static_cast<long long>(matches), times.at(times.size() / 2),
                highlightTimes.at(highlightTimes.size() / 2), times.back(), rounds,
                scrollTimes.at(scrollTimes.size() / 2), scrollTimes.back(),
                right ? "" : " [WRONG RESULT]");
    return right;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    bool right = true;
    for (const int lineCount : { 10000, 100000 })
        right = timeQueryChanges(lineCount) && right;
    return right ? 0 : 1;
}
