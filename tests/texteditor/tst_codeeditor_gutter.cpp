/*
 * Tests the editor's gutter: the width it reserves for line numbers, the colours it resolves from
 * explicit settings or a syntax scheme, and what it paints. The expected widths are computed from
 * the editor's own font, and painting is read back by grabbing the gutter into an image and
 * looking at its pixels, so no window has to be shown. The test functions that need an editor
 * build their own; what they share is a temporary directory, whose path goes into the environment
 * before the first of them runs.
 */
#include "texteditor/codeeditor.h"
#include "texteditor/linenumberarea.h"
#include "texteditor/syntaxstyle.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Joins without a trailing newline, so a count of 3 gives two newlines and exactly three text
// blocks; a final newline would add a fourth, empty block.
QString linesOf(int count)
{
    QStringList lines;
    for (int line = 0; line < count; ++line)
        lines.append(QStringLiteral("line"));
    return lines.join(QLatin1Char('\n'));
}

// Pixels of the gutter's picture that are close to the colour, in one line's band.
int pixelsNear(const QImage &picture, const QColor &colour, int top, int height)
{
    int count = 0;
    // The band is clamped to the picture, so rows above or below it are skipped instead of being
    // read out of range.
    for (int y = qMax(0, top); y < qMin(picture.height(), top + height); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            // Antialiased glyph edges blend into the background, so an exact match would miss most
            // of a digit. A tolerance below 40 per channel still keeps the test's red (220, 0, 0)
            // and blue (0, 0, 220) apart.
            if (qAbs(pixel.red() - colour.red()) < 40 && qAbs(pixel.green() - colour.green()) < 40
                && qAbs(pixel.blue() - colour.blue()) < 40)
                ++count;
        }
    }
    return count;
}

} // namespace

class TestCodeEditorGutter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(runRoot.isValid());
        // Has to happen here, because initTestCase runs before the other test functions and so
        // before the first editor is built.
        qputenv("ZBRX_RUN_ROOT", runRoot.path().toUtf8());
    }

    void width_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("firstLine");
        // The expected width in digits, not the length of the last number. That number is
        // firstLine + lines - 1: 91 lines from 10 end at 100 and need 3, while 10 lines from 0 end
        // at 9 and need 1.
        QTest::addColumn<int>("digits");
        QTest::newRow("empty document") << 1 << 1 << 1;
        QTest::newRow("9 lines") << 9 << 1 << 1;
        QTest::newRow("10 lines") << 10 << 1 << 2;
        QTest::newRow("99 lines") << 99 << 1 << 2;
        QTest::newRow("100 lines") << 100 << 1 << 3;
        QTest::newRow("10 lines from 0") << 10 << 0 << 1;
        QTest::newRow("first line 0, one line") << 1 << 0 << 1;
        // The numbers run from -7 to -5, and a single digit is expected: no room is added for a
        // minus sign.
        QTest::newRow("first line below 0") << 3 << -7 << 1;
        QTest::newRow("91 lines from 10") << 91 << 10 << 3;
        // From six digits on the width takes two digits at a time.
        QTest::newRow("line 99999") << 1 << 99999 << 5;
        QTest::newRow("line 100000") << 1 << 100000 << 7;
        // The last number is 999999 with six digits, yet it gets the same 7 as 1000000, so the
        // gutter does not change width between six and seven digits.
        QTest::newRow("line 999999, one line before a million") << 2 << 999998 << 7;
        QTest::newRow("line 1000000") << 2 << 999999 << 7;
        QTest::newRow("line 10000000") << 1 << 10000000 << 9;
    }
    void width()
    {
        QFETCH(int, lines);
        QFETCH(int, firstLine);
        QFETCH(int, digits);
        CodeEditor editor;
        editor.setFirstLineNumber(firstLine);
        // One line is tested with empty text, since an empty document still holds one block.
        editor.setPlainText(lines > 1 ? linesOf(lines) : QString());
        QCOMPARE(editor.document()->blockCount(), lines);
        const int advance
            = QFontMetrics(editor.editorTextFont()).horizontalAdvance(QLatin1Char('9'));
        // The 13 pixels are added whatever the digit count. With a digit 8 pixels wide, three
        // digits give 3 * 8 + 13 = 37.
        const int expected = digits * advance + 13;
        QCOMPARE(editor.lineNumberArea()->sizeHint(), QSize(expected, 0));
        // The hint, the space left of the viewport and the gutter's real width must agree;
        // otherwise the gutter would cover text or leave a gap.
        QCOMPARE(editor.viewport()->geometry().left() - editor.contentsRect().left(), expected);
        QCOMPARE(editor.lineNumberArea()->width(), expected);
    }

    void lineNumberColors_data()
    {
        QTest::addColumn<QColor>("currentLine");
        QTest::addColumn<QColor>("line");
        QTest::addColumn<QColor>("expectedCurrent");
        QTest::addColumn<QColor>("expectedLine");
        const QColor red(Qt::red);
        const QColor blue(Qt::blue);
        QTest::newRow("both valid") << red << blue << red << blue;
        QTest::newRow("invalid current line keeps it")
            << QColor() << blue << QColor(Qt::green) << blue;
        QTest::newRow("invalid line keeps it") << red << QColor() << red << QColor(Qt::gray);
    }
    void lineNumberColors()
    {
        QFETCH(QColor, currentLine);
        QFETCH(QColor, line);
        QFETCH(QColor, expectedCurrent);
        QFETCH(QColor, expectedLine);
        CodeEditor editor;
        LineNumberArea *gutter = editor.lineNumberArea();
        // Known starting colours make a kept value recognisable: the rows with an invalid QColor
        // expect this green or gray to survive the second call.
        gutter->setLineNumberColors(Qt::green, Qt::gray);
        gutter->setLineNumberColors(currentLine, line);
        QCOMPARE(gutter->currentLineColor(), expectedCurrent);
        QCOMPARE(gutter->lineColor(), expectedLine);
    }

    void schemeColours()
    {
        SyntaxStyle style;
        style.load(QStringLiteral(
            "<?xml version=\"1.0\"?><style-scheme version=\"1.0\" name=\"Inline\">"
            "<style name=\"Text\" foreground=\"#000000\" background=\"#fafafa\"/>"
            "<style name=\"LineNumber\" foreground=\"#123456\"/>"
            "<style name=\"CurrentLineNumber\" foreground=\"#654321\"/></style-scheme>"));
        CodeEditor editor;
        LineNumberArea *gutter = editor.lineNumberArea();
        gutter->setSyntaxStyle(&style);
        QCOMPARE(gutter->lineColor(), QColor(0x12, 0x34, 0x56));
        QCOMPARE(gutter->currentLineColor(), QColor(0x65, 0x43, 0x21));
        // Taking the scheme away also clears the colours it supplied, leaving invalid ones rather
        // than the last values.
        gutter->setSyntaxStyle(nullptr);
        QVERIFY(!gutter->lineColor().isValid());
        QVERIFY(!gutter->currentLineColor().isValid());
    }

    void backgroundFallsBackToScheme()
    {
        SyntaxStyle style;
        style.load(
            QStringLiteral("<?xml version=\"1.0\"?><style-scheme version=\"1.0\" name=\"Inline\">"
                           "<style name=\"Text\" foreground=\"#000000\" background=\"#20a040\"/>"
                           "</style-scheme>"));
        CodeEditor editor;
        editor.setSyntaxStyle(&style);
        editor.resize(300, 200);
        LineNumberArea *gutter = editor.lineNumberArea();
        gutter->setBackgroundColor(QColor(200, 10, 10));
        QCOMPARE(gutter->grab().toImage().pixelColor(1, 1), QColor(200, 10, 10));
        // An invalid colour removes the gutter's own background, after which the scheme given to
        // the editor, not to the gutter, decides.
        gutter->setBackgroundColor(QColor());
        QCOMPARE(gutter->effectiveBackgroundColor(), QColor(0x20, 0xa0, 0x40));
        QCOMPARE(gutter->grab().toImage().pixelColor(1, 1), QColor(0x20, 0xa0, 0x40));
    }

    void currentLineNumberColour_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("editable: the current line colour") << false;
        QTest::newRow("read-only: the line colour") << true;
    }
    void currentLineNumberColour()
    {
        QFETCH(bool, readOnly);
        CodeEditor editor;
        editor.resize(300, 300);
        editor.setPlainText(linesOf(5));
        editor.setReadOnly(readOnly);
        QTextCursor cursor(editor.document()->findBlockByNumber(2));
        editor.setTextCursor(cursor);
        LineNumberArea *gutter = editor.lineNumberArea();
        gutter->setBackgroundColor(Qt::white);
        const QColor current(220, 0, 0);
        const QColor line(0, 0, 220);
        gutter->setLineNumberColors(current, line);
        const QImage picture = gutter->grab().toImage();
        // The block tops are used as rows of the gutter's picture, which relies on the gutter and
        // the text sharing one vertical origin.
        const QRectF third = editor.visibleBlockRect(editor.document()->findBlockByNumber(2));
        const QRectF first = editor.visibleBlockRect(editor.document()->findBlockByNumber(0));
        const int height = QFontMetrics(editor.editorTextFont()).height();
        const QColor expected = readOnly ? line : current;
        const QColor other = readOnly ? current : line;
        QVERIFY(pixelsNear(picture, expected, int(third.top()), height) > 0);
        // Requiring none of the other colour shows that the number is painted in one colour, not
        // merely that the expected one occurs.
        QCOMPARE(pixelsNear(picture, other, int(third.top()), height), 0);
        // Other lines always take the line colour.
        QVERIFY(pixelsNear(picture, line, int(first.top()), height) > 0);
        QCOMPARE(pixelsNear(picture, current, int(first.top()), height), 0);
    }

private:
    QTemporaryDir runRoot;
};

QTEST_MAIN(TestCodeEditorGutter)
#include "tst_codeeditor_gutter.moc"
