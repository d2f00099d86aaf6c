// The colouring of the SQL query editor, read back from the formats the highlighter leaves in
// each block's layout.

#include "sql/sqlqueryeditorwidget.h"
#include "sql/stylemask.h"
#include "support/fixtures.h"
#include "texteditor/codeeditor.h"
#include "texteditor/stylesyntaxhighlighter.h"

#include <QFile>
#include <QTextDocument>
#include <QtTest>

// Checks the highlighter of the SQL query editor by comparing, line by line, the styles it applied
// with masks as long as the text. The colour scheme is loaded once, before the first row runs, and
// each row then builds its own editor around that shared scheme. A text with line breaks needs one
// mask for each of its lines.
class TestSqlQueryHighlighter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void highlight_data();
    void highlight();

private:
    SyntaxStyle scheme;
};

void TestSqlQueryHighlighter::initTestCase()
{
    QFile file(fixturePath("/sql/scheme-distinct.xml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(scheme.load(QString::fromUtf8(file.readAll())));
}

void TestSqlQueryHighlighter::highlight_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("masks");
    QTest::newRow("keywords ignore case, on word boundaries")
        << "select selected" << QStringList { "KKKKKK........." };
    QTest::newRow("query keywords") << "GROUP BY x ORDER BY y LIMIT 2"
                                    << QStringList { "KKKKK.KK...KKKKK.KK...KKKKK.N" };
    QTest::newRow("keyword in a string") << "'FROM'" << QStringList { "SSSSSS" };
    QTest::newRow("keyword after two hyphens") << "x -- FROM" << QStringList { "..CCCCCCC" };
    QTest::newRow("number glued to a name") << "col1" << QStringList { "...." };
    // The sign belongs to the number: after the four plain characters of "x = ", all six of
    // "-1.5e3" carry the number format.
    QTest::newRow("signed number with fraction and exponent")
        << "x = -1.5e3" << QStringList { "....NNNNNN" };
    QTest::newRow("IN before its list takes the function format")
        << "IN (1)" << QStringList { "FF..N." };
    QTest::newRow("bracketed name stops at the first bracket")
        << "[a]b]" << QStringList { "DDD.." };
    QTest::newRow("quoted names with doubled quotes")
        << "\"a\"\"b\" `c`" << QStringList { "DDDDDD.DDD" };
    // The quote opened on the first line has no end there, so that line stays plain. The second
    // line starts afresh: its lone quote opens nothing, and the comment after it is still found.
    QTest::newRow("no state across lines")
        << "'one\ntwo' -- x" << QStringList { "....", ".....CCCC" };
}

void TestSqlQueryHighlighter::highlight()
{
    QFETCH(QString, text);
    QFETCH(QStringList, masks);
    SqlQueryEditorWidget editor(Settings(), {}, nullptr);
    StyleSyntaxHighlighter *highlighter = editor.codeEditor()->highlighter();
    QVERIFY(highlighter);
    highlighter->setSyntaxStyle(&scheme);
    editor.codeEditor()->setPlainText(text);
    highlighter->rehighlight();

    QTextDocument *document = editor.codeEditor()->document();
    // Compared first so that each mask has a block to meet; a surplus line in the document would
    // otherwise go unnoticed by the loop.
    QCOMPARE(document->blockCount(), masks.size());
    QTextBlock block = document->firstBlock();
    for (const QString &mask : masks) {
        QCOMPARE(styleMask(block, scheme), mask);
        block = block.next();
    }
}

QTEST_MAIN(TestSqlQueryHighlighter)
#include "tst_sql_queryhighlighter.moc"
