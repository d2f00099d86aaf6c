// The colouring of conditions in the SQL filter editor, read back from the formats the
// highlighter leaves in each block's layout.

#include "sql/sqlfiltereditorwidget.h"
#include "texteditor/deferredhighlighting.h"
#include "sql/stylemask.h"
#include "support/fixtures.h"
#include "texteditor/codeeditor.h"
#include "texteditor/stylesyntaxhighlighter.h"
#include "texteditor/syntaxstyle.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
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
    void typedLineIsColouredAtOnce();
    void pasteColoursShownLinesOnly();
    void largeEditOfColouredLinesRecolours();

private:
    // A shown editor with the distinct colours, ready for a large text.
    void prepare(SqlFilterEditorWidget &editor);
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

void TestSqlHighlighter::prepare(SqlFilterEditorWidget &editor)
{
    editor.codeEditor()->highlighter()->setSyntaxStyle(&scheme);
    editor.resize(600, 400);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    editor.codeEditor()->setFocus();
}

void TestSqlHighlighter::typedLineIsColouredAtOnce()
{
    SqlFilterEditorWidget editor(Settings(), nullptr, nullptr);
    editor.codeEditor()->highlighter()->setSyntaxStyle(&scheme);
    // Never shown, so nothing is painted: a small edit is coloured inside the edit itself.
    QTest::keyClicks(editor.codeEditor(), QStringLiteral("x = 12 AND y"));
    QCOMPARE(styleMask(editor.codeEditor()->document()->firstBlock(), scheme),
             QStringLiteral("....NN.KKK.."));
}

void TestSqlHighlighter::pasteColoursShownLinesOnly()
{
    SqlFilterEditorWidget editor(Settings(), nullptr, nullptr);
    prepare(editor);
    CodeEditor *code = editor.codeEditor();
    const int lines = 3 * DeferredHighlighting::immediateBlocks;
    QStringList pasted;
    for (int line = 0; line < lines; ++line)
        pasted.append(QStringLiteral("a = %1 AND").arg(line % 10));
    QGuiApplication::clipboard()->setText(pasted.join(QLatin1Char('\n')));
    code->paste();
    QTextDocument *document = code->document();
    QCOMPARE(document->blockCount(), lines);

    // The cursor ends the paste on the last line, which is shown and so coloured; a line in the
    // middle is not, until it is shown.
    const QString coloured = QStringLiteral("....N.KKK");
    QTRY_COMPARE(styleMask(document->lastBlock(), scheme), coloured);
    const QTextBlock middle = document->findBlockByNumber(lines / 2);
    QCOMPARE(styleMask(middle, scheme), QStringLiteral("........."));
    QTest::keyClick(code, Qt::Key_Home, Qt::ControlModifier);
    QTRY_COMPARE(styleMask(document->firstBlock(), scheme), coloured);
    QCOMPARE(styleMask(middle, scheme), QStringLiteral("........."));
    QTextCursor cursor(middle);
    code->setTextCursor(cursor);
    code->centerCursor();
    QTRY_COMPARE(styleMask(middle, scheme), coloured);

    // The paste is one step: undone it gives the blank editor back, redone the whole text.
    code->undo();
    QVERIFY(document->isEmpty());
    code->redo();
    QCOMPARE(code->toPlainText(), pasted.join(QLatin1Char('\n')));
    QTRY_COMPARE(styleMask(code->firstVisibleTextBlock(), scheme), coloured);
}

void TestSqlHighlighter::largeEditOfColouredLinesRecolours()
{
    SqlFilterEditorWidget editor(Settings(), nullptr, nullptr);
    prepare(editor);
    CodeEditor *code = editor.codeEditor();
    const int lines = 2 * DeferredHighlighting::immediateBlocks;
    code->setPlainText(QStringList(lines, QStringLiteral("b = 1")).join(QLatin1Char('\n')));
    QTextDocument *document = code->document();
    QTRY_COMPARE(styleMask(document->firstBlock(), scheme), QStringLiteral("....N"));

    // One edit that changes every line in place, as commenting them out does: the lines keep
    // their blocks, and the shown ones must not keep their old colours.
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (QTextBlock block = document->firstBlock(); block.isValid(); block = block.next()) {
        cursor.setPosition(block.position());
        cursor.insertText(QStringLiteral("-- "));
    }
    cursor.endEditBlock();
    QTRY_COMPARE(styleMask(document->firstBlock(), scheme), QStringLiteral("CCCCCCCC"));
}

QTEST_MAIN(TestSqlHighlighter)
#include "tst_sql_highlighter.moc"
