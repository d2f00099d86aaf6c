// The colouring of conditions in the SQL filter editor, read back from the formats the
// highlighter leaves in each block's layout.

#include "sql/sqlfiltereditorwidget.h"
#include "sql/stylemask.h"
#include "support/fixtures.h"
#include "texteditor/codeeditor.h"
#include "texteditor/stylesyntaxhighlighter.h"
#include "texteditor/syntaxstyle.h"

#include <QFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

class TestSqlHighlighter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void highlight_data();
    void highlight();

private:
    SyntaxStyle scheme;
};

void TestSqlHighlighter::initTestCase()
{
    QFile file(fixturePath("/sql/scheme-distinct.xml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(scheme.load(QString::fromUtf8(file.readAll())));
}

void TestSqlHighlighter::highlight_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("masks");

    QTest::newRow("comment wins over the string it starts in")
        << "Status = 'a -- b' -- note" << QStringList { ".........SSSCCCCCCCCCCCCC" };
    QTest::newRow("keywords ignore case, on word boundaries")
        << "where Where wherever" << QStringList { "KKKKK.KKKKK........." };
    QTest::newRow("function with a blank before its parenthesis")
        << "LENGTH (Name)" << QStringList { "FFFFFF......." };
    QTest::newRow("signed number, not a digit inside a name")
        << "x1 = -5" << QStringList { ".....NN" };
    QTest::newRow("keyword inside a string is string")
        << "a = 'AND'" << QStringList { "....SSSSS" };
    QTest::newRow("double-quoted and backquoted fields with doubled quotes")
        << "\"a\"\"b\" = `c``d`" << QStringList { "DDDDDD...DDDDDD" };
    QTest::newRow("words the language does not accept are coloured too")
        << "CASE WHEN x THEN 1 ELSE 2 END AS y"
        << QStringList { "KKKK.KKKK...KKKK.N.KKKK.N.KKK.KK.." };
    QTest::newRow("no state across lines")
        << "a = 'one\ntwo' -- x" << QStringList { "........", ".....CCCC" };
    QTest::newRow("number in a string is string") << "s = '12'" << QStringList { "....SSSS" };
}

void TestSqlHighlighter::highlight()
{
    QFETCH(QString, text);
    QFETCH(QStringList, masks);

    SqlFilterEditorWidget editor(Settings(), nullptr, nullptr);
    StyleSyntaxHighlighter *highlighter = editor.codeEditor()->highlighter();
    QVERIFY(highlighter);
    QCOMPARE(highlighter->document(), editor.codeEditor()->document());
    highlighter->setSyntaxStyle(&scheme);
    // Straight into the editor: a leading WHERE would be taken off as a pasted prefix.
    editor.codeEditor()->setPlainText(text);
    highlighter->rehighlight();

    QTextDocument *document = editor.codeEditor()->document();
    QCOMPARE(document->blockCount(), masks.size());
    QTextBlock block = document->firstBlock();
    for (const QString &mask : masks) {
        QCOMPARE(styleMask(block, scheme), mask);
        block = block.next();
    }
}

QTEST_MAIN(TestSqlHighlighter)
#include "tst_sql_highlighter.moc"
