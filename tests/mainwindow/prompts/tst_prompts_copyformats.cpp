/*
 * Runs the HTML and Markdown cell-copy commands and checks that the answer to their header-row
 * question decides what reaches the clipboard. Each data row first copies straight through the
 * view with the flags its answer stands for and keeps that as the expected result. It then runs
 * the command by slot name, answers the launcher if one is due, and compares the two clipboards.
 * Both copies go through the one application clipboard, so the expected text must be read before
 * the command runs.
 */
#include "launcher/launcher.h"
#include "mainwindow/mainwindow.h"
#include "support/windowharness.h"
#include "support/windowtables.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QtTest>

namespace {

// headers.csv: two title rows ("Name,Code" and "name,code") over three data rows.
TableView *openHeaders(MainWindow &window, const QTemporaryDir &dir, int headerRows)
{
    TableView *view = openFixtureTable(window, dir, "/prompts/headers.csv");
    // A null view is passed back untouched, so the caller has to check it before use.
    if (view)
        view->setNumberOfHeaderRows(headerRows, false);
    return view;
}

// Both flavours of what reached the clipboard.
QString copiedText()
{
    // Joining plain text and HTML lets one comparison cover both. With no clipboard data the
    // result is a null string.
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data ? data->text() + QLatin1Char('\n') + data->html() : QString();
}

} // namespace

class TestPromptsCopyFormats : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void headerAnswersChooseTheCopy_data();
    void headerAnswersChooseTheCopy();
};

void TestPromptsCopyFormats::headerAnswersChooseTheCopy_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<int>("headerRows");
    QTest::addColumn<int>("top");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("includeHeader");
    QTest::addColumn<bool>("useLastHeaderRow");
    QTest::addColumn<QString>("copiedPart");
    QTest::addColumn<QString>("missingPart");
    const QString html = QStringLiteral("commandCopyCellsToHtml");
    const QString markdown = QStringLiteral("commandCopyCellsToMarkdown");
    const QString include = QStringLiteral("Include Header Row?");
    const QString multiple = QStringLiteral("How would you like to handle the header rows?");
    // With one header row and top 2, the selection is rows 2 to 4, below both title rows. "Name"
    // can then come from header row 0 alone, and "name" in row 1 must stay out.
    QTest::newRow("html below the header, included")
        << html << 1 << 2 << include << "Include Header" << true << false << "Name"
        << "name";
    QTest::newRow("html below the header, excluded")
        << html << 1 << 2 << include << "Exclude Header" << false << false << "ann"
        << "Name";
    // An empty answer marks the case where the typed filter matches no option, which has to act
    // like "Exclude Header".
    QTest::newRow("html, an empty answer excludes")
        << html << 1 << 2 << include << "" << false << false << "ann"
        << "Name";
    QTest::newRow("markdown below the header, included")
        << markdown << 1 << 2 << include << "Include Header" << true << false << "Name"
        << "name";
    QTest::newRow("markdown below the header, excluded")
        << markdown << 1 << 2 << include << "Exclude Header" << false << false << "ann"
        << "Name";
    // Both title rows are selected here. They differ only in case, so the case-sensitive search
    // tells which one became the head.
    QTest::newRow("markdown over two header rows, the last one heads")
        << markdown << 2 << 0 << multiple << "Use only the last header row" << false << true
        << "name"
        << "Name";
    QTest::newRow("markdown over two header rows, no head")
        << markdown << 2 << 0 << multiple << "Create a table without headers" << false << false
        << "ann" << QString();
    // An empty prompt means the command must copy without presenting a launcher, because the
    // selection already contains the single header row.
    QTest::newRow("html over the header copies at once")
        << html << 1 << 0 << QString() << QString() << false << false << "Name" << QString();
    QTest::newRow("markdown over one header row copies at once")
        << markdown << 1 << 0 << QString() << QString() << false << true << "Name" << QString();
}

void TestPromptsCopyFormats::headerAnswersChooseTheCopy()
{
    QFETCH(QString, slot);
    QFETCH(int, headerRows);
    QFETCH(int, top);
    QFETCH(QString, prompt);
    QFETCH(QString, answer);
    QFETCH(bool, includeHeader);
    QFETCH(bool, useLastHeaderRow);
    QFETCH(QString, copiedPart);
    QFETCH(QString, missingPart);
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QTemporaryDir dir;
    TableView *view = openHeaders(window, dir, headerRows);
    QVERIFY(view);
    view->tableModel()->setMainRangeAndSelection(Range(top, 0, 1), { Range(top, 0, 4, 0, 1) },
                                                 false);
    // What the operation itself copies with the flags the answer stands for.
    const bool toHtml = slot == QLatin1String("commandCopyCellsToHtml");
    if (toHtml)
        view->copyCellsToHtml(includeHeader);
    else
        view->copyCellsToMarkdown(includeHeader, useLastHeaderRow);
    const QString expected = copiedText();
    // The marker replaces the direct copy. Without it, a command that copied nothing would still
    // find the expected content on the clipboard and pass.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));

    QVERIFY(harness.invoke(slot.toLatin1().constData()));
    if (prompt.isEmpty()) {
        QVERIFY(!harness.presented());
    } else {
        Launcher *launcher = harness.presented();
        QVERIFY(launcher);
        QCOMPARE(launcher->promptText(), prompt);
        const QLabel *guide = launcher->descriptionLabel();
        // The guide label may be null, which counts as not containing the sentence. The sentence
        // is due just in the cases with two header rows.
        QCOMPARE(guide && guide->text().contains(u"Markdown only allows one"), headerRows == 2);
        // The marker is still there, so nothing is copied while the question is open.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        if (answer.isEmpty()) {
            // Return while the filter shows no option.
            QSignalSpy answered(launcher, &Launcher::launcherResponseSignal);
            // The spy has to exist before this answer, since it counts the response sent by
            // Return. One response must arrive even though no option matched.
            QVERIFY(harness.answer(QStringLiteral("qqqq")));
            QCOMPARE(answered.size(), 1);
        } else {
            QVERIFY(harness.answer(answer));
        }
        QVERIFY(harness.breadcrumbTexts().isEmpty());
    }
    const QString copied = copiedText();
    QCOMPARE(copied, expected);
    QVERIFY2(copied.contains(copiedPart), qPrintable(copied));
    // An empty string is contained in every string, so rows without a missing part have to skip
    // this check.
    if (!missingPart.isEmpty())
        QVERIFY2(!copied.contains(missingPart), qPrintable(copied));
    if (toHtml)
        QVERIFY(QGuiApplication::clipboard()->mimeData()->html().contains(u"<table"));
}

QTEST_MAIN(TestPromptsCopyFormats)
#include "tst_prompts_copyformats.moc"
