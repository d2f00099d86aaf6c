/*
 * Runs Qt Test cases on how a code editor looks: scheme and palette, highlighter, font, gutter
 * colours, caret, occurrence and bracket marks, and line layout. A test with a _data partner runs
 * once per row of that table and fetches the row's columns by name. Colours also come from
 * properties and the palette of the application object, which the tests share, so these are reset
 * around each run. Cases that depend on a viewport, focus or painting use a shown window, while
 * others use a bare editor or a static call.
 */
#include "showncodeeditor.h"

#include "core/utilities_colors.h"
#include "settings/settings.h"
#include "texteditor/jsonhighlighter.h"
#include "texteditor/linenumberarea.h"
#include "texteditor/pythonhighlighter.h"
#include "texteditor/syntaxstyle.h"
#include "texteditor/xmlhighlighter.h"
#include "ui/theme.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include <functional>

namespace {

// Application properties that can colour the editor or its gutter. A colour property that a new
// test sets has to be listed here as well, or its value stays on the application object and
// reaches the tests that run later.
const char *const colourProperties[] = {
    "zbrx_editor_color",
    "zbrx_title_bar_color",
    "zbrx_static_text_color",
    "zbrx_text_color",
    "zbrx_disabled_text_color",
    "zbrx_selected_item_color",
    "zbrx_code_editor_current_line_number_color",
    "zbrx_code_editor_line_number_background_color",
};

// Setting a dynamic property to an invalid QVariant removes it, so a later lookup finds no
// property at all instead of an invalid colour. It works on qApp and therefore needs a running
// application object.
void clearColourProperties()
{
    for (const char *name : colourProperties)
        qApp->setProperty(name, QVariant());
}

// What a scheme file gives, so two schemes compare by content.
QString schemeSummary(const SyntaxStyle *style)
{
    // A format without a background has an empty brush, and the colour of an empty brush is black,
    // so such a scheme ends in #000000 here.
    const QTextCharFormat text = style->getFormat(QStringLiteral("Text"));
    return QStringLiteral("%1 %2 %3")
        .arg(style->name(), text.foreground().color().name(), text.background().color().name());
}

// Gives the expected side of a scheme comparison by loading the resource directly, with neither a
// Theme nor an editor involved. If the file cannot be opened the result is text such as "missing
// dark.xml", so the comparison fails with the file's name in its message.
QString fileSummary(const QString &file)
{
    QFile resource(QStringLiteral(":/themes/") + file);
    if (!resource.open(QIODevice::ReadOnly))
        return QStringLiteral("missing ") + file;
    SyntaxStyle style;
    style.load(QString::fromUtf8(resource.readAll()));
    return schemeSummary(&style);
}

// The length filter lets a caller pass the widget's whole list, where occurrences are mixed with
// other marks. The length must be above 0, since 0 would match marks whose cursor selects nothing.
// Sorting makes the comparison independent of the order in which marks were added.
QList<int> markedPositions(const QList<QTextEdit::ExtraSelection> &selections, int length)
{
    QList<int> positions;
    for (const QTextEdit::ExtraSelection &selection : selections) {
        if (selection.cursor.selectionEnd() - selection.cursor.selectionStart() == length)
            positions.append(selection.cursor.selectionStart());
    }
    std::sort(positions.begin(), positions.end());
    return positions;
}

// The full-width property is what tells the current-line mark from the others. A format that lacks
// it returns an invalid QVariant, which converts to false, so those selections are passed over.
bool hasCurrentLineMark(const CodeEditor *editor)
{
    for (const QTextEdit::ExtraSelection &selection : editor->extraSelections()) {
        if (selection.format.property(QTextFormat::FullWidthSelection).toBool())
            return true;
    }
    return false;
}

} // namespace

// Qt Test finds the private slots by name through the meta-object and pairs a test with the slot
// of the same name plus _data, so the two have to be renamed together. It calls initTestCase once,
// and init and cleanup around each row of a table, so a row does not inherit colours from the one
// before.
class TestCodeEditorDisplay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(runRoot.isValid());
        // Comes before any test builds a Settings or an editor, and after the validity check,
        // because a temporary directory that could not be created has no path to hand over.
        qputenv("ZBRX_RUN_ROOT", runRoot.path().toUtf8());
        // Carets that never blink keep the pictures of these tests steady.
        QApplication::setCursorFlashTime(0);
    }
    void init() { clearColourProperties(); }
    // Runs after a failed test too. A QVERIFY or QCOMPARE that fails returns from the test at
    // once, so undoing the colours and the palette here, not at the end of each test, keeps one
    // failure from spreading to the next row.
    void cleanup()
    {
        clearColourProperties();
        QApplication::setPalette(QPalette());
    }

    void styleFileForTheme_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        const QList<QPair<QString, QString>> table = {
            { "Dark", "dark.xml" },
            { "Harvest Moon", "harvest-moon.xml" },
            { "Vintage Dark", "vintage-dark.xml" },
            { "Light", "light.xml" },
            { "Dracula", "dracula.xml" },
            { "Solarized Dark", "solarized-dark.xml" },
            { "Solarized Light", "solarized-light.xml" },
            { "Retro Green", "retro-green.xml" },
            { "Grayscale Dark", "grayscale-dark.xml" },
            { "Grayscale Light", "grayscale-light.xml" },
            { "None More Black", "none-more-black.xml" },
            { "Cyberpunk", "cyberpunk.xml" },
            { "Sepia", "sepia.xml" },
            { "Radiant Red", "radiant-red.xml" },
            { "Nightfall Blue", "nightfall-blue.xml" },
            { "Kind of Blue", "kind-of-blue.xml" },
            { "Vintage Light", "vintage-light.xml" },
            { "Velvet Purple", "velvet-purple.xml" },
        };
        // The pointer from qPrintable lives only until the end of this statement, which is enough
        // because newRow copies the row's name.
        for (const auto &row : table)
            QTest::newRow(qPrintable(row.first)) << row.first << row.second;
        // The lookup is exact. Another case or a blank in front makes a different name, and
        // "System" only refers to other themes, so these three rows expect an empty file name.
        QTest::newRow("lower case is another name") << "solarized light"
                                                    << "";
        QTest::newRow("System") << "System"
                                << "";
        QTest::newRow("blank around a name") << " Dark"
                                             << "";
    }
    void styleFileForTheme()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QCOMPARE(CodeEditor::styleFileForTheme(name), file);
    }

    // Each built-in theme gets its own scheme file; the editor shows that scheme.
    void themeLoadsItsScheme_data() { styleFileForTheme_data(); }
    void themeLoadsItsScheme()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        // The table is shared with styleFileForTheme, where rows without a file matter. Here there
        // is no scheme to compare them with, so they end early and count as passed.
        if (file.isEmpty())
            return;
        Theme theme;
        theme.setTheme(name);
        CodeEditor editor;
        editor.applyTheme(theme);
        QCOMPARE(schemeSummary(editor.syntaxStyle()), fileSummary(file));
        // The widget's base has to match the background of the Text format, otherwise the area
        // around the text would show another colour than the scheme's.
        const QColor base
            = editor.syntaxStyle()->getFormat(QStringLiteral("Text")).background().color();
        QCOMPARE(editor.palette().color(QPalette::Base), base);
    }

    // Where a source other than the palette should decide, paletteBase is a colour that would lead
    // to the opposite file. With Dracula as the system theme and a white base the answer must be
    // dark.xml; an editor that went by the palette would load light.xml, as the row without
    // properties does.
    void themeByColour_data()
    {
        QTest::addColumn<QString>("systemTheme");
        QTest::addColumn<QColor>("background1");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QColor>("propertyColour");
        QTest::addColumn<QColor>("paletteBase");
        QTest::addColumn<QString>("file");
        const QColor none;
        QTest::newRow("System with a dark editor colour")
            << "Dracula" << none << "" << none << QColor(Qt::white) << "dark.xml";
        QTest::newRow("System with a light editor colour")
            << "Solarized Light" << none << "" << none << QColor(Qt::black) << "light.xml";
        QTest::newRow("no editor colour, light Background1Color")
            << "" << QColor(Qt::white) << "" << none << QColor(Qt::black) << "light.xml";
        QTest::newRow("no editor colour, dark Background1Color")
            << "" << QColor(20, 20, 20) << "" << none << QColor(Qt::white) << "dark.xml";
        QTest::newRow("invalid colours, light zbrx_editor_color")
            << "" << none << "zbrx_editor_color" << QColor(Qt::white) << QColor(Qt::black)
            << "light.xml";
        QTest::newRow("invalid colours, dark zbrx_title_bar_color")
            << "" << none << "zbrx_title_bar_color" << QColor(Qt::black) << QColor(Qt::white)
            << "dark.xml";
        // A text colour is judged the other way round from a background: black text implies a
        // light editor. The base is black too, which alone would give dark.xml, so light.xml shows
        // that the property was used before the palette.
        QTest::newRow("black zbrx_static_text_color means Light")
            << "" << none << "zbrx_static_text_color" << QColor(Qt::black) << QColor(Qt::black)
            << "light.xml";
        QTest::newRow("white zbrx_static_text_color means Dark")
            << "" << none << "zbrx_static_text_color" << QColor(Qt::white) << QColor(Qt::white)
            << "dark.xml";
        QTest::newRow("no properties, light palette base")
            << "" << none << "" << none << QColor(Qt::white) << "light.xml";
        QTest::newRow("no properties, dark palette base")
            << "" << none << "" << none << QColor(Qt::black) << "dark.xml";
    }
    void themeByColour()
    {
        QFETCH(QString, systemTheme);
        QFETCH(QColor, background1);
        QFETCH(QString, property);
        QFETCH(QColor, propertyColour);
        QFETCH(QColor, paletteBase);
        QFETCH(QString, file);

        // Copies the current palette and changes only Base, on the application and before the
        // editor is built, so that the editor starts from it. cleanup puts the default palette
        // back.
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::Base, paletteBase);
        QApplication::setPalette(palette);
        if (!property.isEmpty())
            qApp->setProperty(property.toLatin1().constData(), propertyColour);

        Theme theme;
        // Rows with neither a system theme nor a Background1Color skip both branches and use the
        // Theme as constructed, leaving the choice to the properties and the palette.
        if (!systemTheme.isEmpty()) {
            // Both names are the same, so the result does not depend on which of the two the
            // system's setting picks. The current name stays "System", for which styleFileForTheme
            // has no file, so the editor has to decide by colour.
            theme.setSystemThemeNames(systemTheme, systemTheme);
            theme.setTheme(QStringLiteral("System"));
            QCOMPARE(theme.currentThemeName(), QStringLiteral("System"));
        } else if (background1.isValid()) {
            // A custom theme on a fresh value has no editor colour of its own.
            theme.addCustomTheme(
                QStringLiteral("Paper"),
                { { QStringLiteral("Background1Color"), { background1.name() } } });
            theme.setTheme(QStringLiteral("Paper"));
            // Checks the premise of the row: with a valid editor colour, the test would no longer
            // show that Background1Color decides.
            QVERIFY(!theme.editorColor().isValid());
        }
        CodeEditor editor;
        editor.applyTheme(theme);
        QCOMPARE(schemeSummary(editor.syntaxStyle()), fileSummary(file));
    }

    void contentTypeHighlighter_data()
    {
        QTest::addColumn<int>("contentType");
        QTest::addColumn<QString>("kind");
        QTest::newRow("none") << 0 << "";
        QTest::newRow("JSON") << 4 << "json";
        QTest::newRow("XML") << 8 << "xml";
        QTest::newRow("Python") << 64 << "python";
        QTest::newRow("a type without one") << 2 << "";
    }
    void contentTypeHighlighter()
    {
        QFETCH(int, contentType);
        QFETCH(QString, kind);
        Settings settings;
        CodeEditor editor(settings, contentType);
        StyleSyntaxHighlighter *highlighter = editor.highlighter();
        // Stays a null string when no cast succeeds, which includes a null highlighter because
        // dynamic_cast of a null pointer gives null. QString treats null and empty as equal, so it
        // matches the "" in the table.
        QString found;
        if (dynamic_cast<JSONHighlighter *>(highlighter))
            found = QStringLiteral("json");
        else if (dynamic_cast<XMLHighlighter *>(highlighter))
            found = QStringLiteral("xml");
        else if (dynamic_cast<PythonHighlighter *>(highlighter))
            found = QStringLiteral("python");
        QCOMPARE(found, kind);
        if (highlighter) {
            // A highlighter has to use the editor's own style object and document. With another
            // style its colours would differ from the rest of the editor, and on another document
            // it would colour nothing here.
            QCOMPARE(highlighter->syntaxStyle(), editor.syntaxStyle());
            QCOMPARE(highlighter->document(), editor.document());
        }
    }

    // QFont::family returns the family asked for, not the one found, so these fonts need not be
    // installed. The description row carries size 12 while the test expects 14, so the size
    // setting wins over a size stored with the font.
    void fontSetting_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("family");
        QTest::newRow("\"0\" falls back to the default") << QVariant("0") << "Cascadia Mono";
        QTest::newRow("empty falls back to the default") << QVariant("  ") << "Cascadia Mono";
        QTest::newRow("text trimmed") << QVariant("  Courier New ") << "Courier New";
        QTest::newRow("font description")
            << QVariant("DejaVu Sans Mono,12,-1,5,400,0,0,0,0,0,0,0,0,0,0,1") << "DejaVu Sans Mono";
        QTest::newRow("font value")
            << QVariant(QFont(QStringLiteral("Liberation Mono"))) << "Liberation Mono";
    }
    void fontSetting()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, family);
        Settings settings;
        // Written directly as a QVariant because the rows hold both text and a QFont.
        settings.settingsById.at(TEXT_EDITOR_FONT_SETTING)->value = value;
        settings.setIntValue(TEXT_EDITOR_FONT_SIZE_SETTING, 14);
        CodeEditor editor(settings, 0);
        QCOMPARE(editor.editorFont().family(), family);
        QCOMPARE(editor.editorFont().pointSize(), 14);
        QVERIFY(editor.editorFont().fixedPitch());
        QCOMPARE(editor.font(), editor.editorFont());
    }

    void styleSheetFontOverridden()
    {
        ShownCodeEditor shown;
        QVERIFY(shown.show());
        CodeEditor *editor = shown.editor;
        const QFont wanted = editor->editorFont();
        // A style sheet's font takes precedence over one set on the widget, so the editor has to
        // bring its own font back. That may take a pass of the event loop, hence the retrying
        // comparison.
        editor->setStyleSheet(QStringLiteral("font: 31pt \"Serif\";"));
        QTRY_COMPARE(editor->editorTextFont(), wanted);
        QCOMPARE(editor->editorFont(), wanted);
        // The gutter keeps measuring the text's font, not the style sheet's.
        const int advance = QFontMetrics(wanted).horizontalAdvance(QLatin1Char('9'));
        // An empty document still has one line, so the gutter needs room for a single digit: the
        // advance of one '9' plus 13.
        QCOMPARE(editor->lineNumberArea()->sizeHint().width(), advance + 13);
    }

    // Positions count characters from the start of the document, a line break being one. In "foo
    // foobar foo" the word begins at 0, 4 and 11. The selection has to be a whole word to start
    // the search, but a match need not be one: "barbar" on the third line begins at 12 and gives
    // both 12 and 15.
    void occurrences_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("position");
        QTest::addColumn<QList<int>>("marked");
        QTest::newRow("a whole word, also inside a longer one")
            << "foo foobar foo" << 0 << 3 << QList<int> { 0, 4, 11 };
        QTest::newRow("selected backwards")
            << "foo foobar foo" << 3 << 0 << QList<int> { 0, 4, 11 };
        QTest::newRow("the first two letters of a word")
            << "foo foobar foo" << 0 << 2 << QList<int> {};
        QTest::newRow("across a line break") << "foo\nfoo" << 0 << 5 << QList<int> {};
        // The selected "a" is a whole word and still gets no marks, while the two-letter word in
        // occurrencesStopAt512 does.
        QTest::newRow("one character") << "a a a" << 0 << 1 << QList<int> {};
        QTest::newRow("case-sensitive, on every visible line")
            << "bar\nBar bar\nbarbar" << 0 << 3 << QList<int> { 0, 8, 12, 15 };
    }
    void occurrences()
    {
        QFETCH(QString, text);
        QFETCH(int, anchor);
        QFETCH(int, position);
        QFETCH(QList<int>, marked);
        ShownCodeEditor shown;
        QVERIFY(shown.show());
        shown.editor->setPlainText(text);
        QTextCursor cursor(shown.editor->document());
        cursor.setPosition(anchor);
        cursor.setPosition(position, QTextCursor::KeepAnchor);
        shown.editor->setTextCursor(cursor);
        // The position lies before the anchor when the text is selected backwards, as in the row 3
        // to 0, so the difference needs its absolute value.
        const int length = qAbs(position - anchor);
        QCOMPARE(markedPositions(shown.editor->occurrences(), length), marked);
        const QColor occurrence = shown.editor->syntaxStyle()
                                      ->getFormat(QStringLiteral("Occurrences"))
                                      .background()
                                      .color();
        for (const QTextEdit::ExtraSelection &selection : shown.editor->occurrences())
            QCOMPARE(selection.format.background().color(), occurrence);
        // The marks reach the widget, between the current line and the extra cursors.
        QCOMPARE(markedPositions(shown.editor->extraSelections(), length), marked);
    }

    void occurrencesStopAt512()
    {
        ShownCodeEditor shown;
        QVERIFY(shown.show());
        QStringList words;
        // The 600 words form a single block, so the number of blocks on view does not limit the
        // search and the result shows the cap of 512.
        for (int word = 0; word < 600; ++word)
            words.append(QStringLiteral("ab"));
        shown.editor->setPlainText(words.join(QLatin1Char(' ')));
        QTextCursor cursor(shown.editor->document());
        cursor.setPosition(2, QTextCursor::KeepAnchor);
        shown.editor->setTextCursor(cursor);
        QCOMPARE(shown.editor->occurrences().size(), 512);
    }

    // Blocks below the viewport are not searched; scrolling there finds their words.
    void occurrencesFollowScrolling()
    {
        ShownCodeEditor shown;
        QVERIFY(shown.show());
        QStringList lines;
        for (int line = 0; line < 400; ++line)
            lines.append(line < 399 ? QStringLiteral("word") : QStringLiteral("word last"));
        shown.editor->setPlainText(lines.join(QLatin1Char('\n')));
        QTextCursor cursor(shown.editor->document());
        cursor.setPosition(4, QTextCursor::KeepAnchor);
        shown.editor->setTextCursor(cursor);
        const int visible = int(shown.editor->occurrences().size());
        QVERIFY(visible > 0);
        // If all 400 lines fitted into the viewport, scrolling could not bring new words into view
        // and the rest of the test would prove nothing.
        QVERIFY(visible < 400);
        QCOMPARE(shown.editor->occurrences().first().cursor.selectionStart(), 0);
        QScrollBar *bar = shown.editor->verticalScrollBar();
        bar->setValue(bar->maximum());
        QTRY_VERIFY(!shown.editor->occurrences().isEmpty());
        const int lastStart = shown.editor->document()->lastBlock().position();
        QCOMPARE(shown.editor->occurrences().last().cursor.selectionStart(), lastStart);
        // The match at 0 is the selected word itself. Once its block has scrolled out of view it
        // is no longer listed, although it is still selected.
        QVERIFY(shown.editor->occurrences().first().cursor.selectionStart() > 0);
    }

    // The cursor value is a position between characters. In "(a (b) c) d" position 0 stands before
    // the outer opening bracket and 9 just after its partner at 8, so both give 0 and 8. In "(a (b
    // c" the bracket at 0 never closes, so nothing is marked, not even the bracket itself.
    void matchingBrackets_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QList<int>>("marked");
        QTest::newRow("forwards from the start") << "(a (b) c) d" << 0 << QList<int> { 0, 8 };
        QTest::newRow("backwards after the closing one")
            << "(a (b) c) d" << 9 << QList<int> { 0, 8 };
        QTest::newRow("inner pair") << "(a (b) c)" << 3 << QList<int> { 3, 5 };
        QTest::newRow("braces across lines") << "{\n  x\n}" << 0 << QList<int> { 0, 6 };
        QTest::newRow("unbalanced") << "(a (b c" << 0 << QList<int> {};
        QTest::newRow("quotes never match") << "\"ab\"" << 0 << QList<int> {};
        // These lines hold 2000 characters, so the closing bracket stands at 2001 and the cursor
        // after it at 2002; that distance is still searched. In the row past the window 1 << 17 is
        // 131072 letters, which puts the closing bracket at 131073, too far to be found.
        const QString farLines = QStringLiteral("x\n").repeated(1000);
        QTest::newRow("pair far apart across lines")
            << "(" + farLines + ")" << 0 << QList<int> { 0, int(farLines.size()) + 1 };
        QTest::newRow("backwards across lines") << "(" + farLines + ")" << int(farLines.size()) + 2
                                                << QList<int> { 0, int(farLines.size()) + 1 };
        // Beyond the bounded search the pair is left unmarked rather than stall the key.
        QTest::newRow("closed past the search window")
            << "(" + QString(1 << 17, QLatin1Char('a')) + ")" << 0 << QList<int> {};
        QTest::newRow("no bracket") << "abc" << 1 << QList<int> {};
    }
    void matchingBrackets()
    {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(QList<int>, marked);
        CodeEditor editor;
        editor.setPlainText(text);
        QTextCursor place(editor.document());
        place.setPosition(cursor);
        editor.setTextCursor(place);
        const QColor parentheses
            = editor.syntaxStyle()->getFormat(QStringLiteral("Parentheses")).background().color();
        QList<int> found;
        // Bracket marks are picked out of the widget's list by the background of the Parentheses
        // format. Asking for a selection first leaves out marks whose cursor selects nothing. The
        // editor is never shown, so bracket marks must not depend on a visible window.
        for (const QTextEdit::ExtraSelection &selection : editor.extraSelections()) {
            if (selection.cursor.hasSelection()
                && selection.format.background().color() == parentheses) {
                QCOMPARE(selection.cursor.selectionEnd() - selection.cursor.selectionStart(), 1);
                found.append(selection.cursor.selectionStart());
            }
        }
        std::sort(found.begin(), found.end());
        QCOMPARE(found, marked);
    }

    void externalAndExtraCursorSelections()
    {
        CodeEditor editor;
        editor.setMultiCursorEnabled(true);
        editor.setPlainText(QStringLiteral("one two three"));
        QTextCursor extra(editor.document());
        extra.setPosition(4);
        extra.setPosition(7, QTextCursor::KeepAnchor);
        QTextCursor main(editor.document());
        main.setPosition(13);
        // The first cursor selects "two", 4 to 7, and the second stands at 13 without a selection.
        // Only the first adds an entry of its own, which together with the current line and the
        // external mark makes the three expected below.
        editor.setCursors({ extra, main });
        QTextEdit::ExtraSelection found;
        found.cursor = QTextCursor(editor.document());
        found.cursor.setPosition(8);
        found.cursor.setPosition(13, QTextCursor::KeepAnchor);
        found.format.setBackground(Qt::yellow);
        editor.setExternalSelections({ found });
        const QList<QTextEdit::ExtraSelection> selections = editor.extraSelections();
        QCOMPARE(selections.size(), 3);
        // The order is part of what is tested: the current line first, then external selections,
        // then those of extra cursors. Code that reorders the list changes which mark covers
        // another where they overlap.
        QVERIFY(selections.at(0).format.property(QTextFormat::FullWidthSelection).toBool());
        QCOMPARE(selections.at(1).cursor.selectionStart(), 8);
        QCOMPARE(selections.at(2).cursor.selectionStart(), 4);
        QCOMPARE(selections.at(2).format.background(), editor.palette().highlight());
    }

    void readOnly_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("editable") << false;
        QTest::newRow("read-only") << true;
    }
    void readOnly()
    {
        QFETCH(bool, readOnly);
        ShownCodeEditor shown;
        shown.editor->setReadOnly(readOnly);
        QVERIFY(shown.show());
        CodeEditor *editor = shown.editor;
        // Three empty lines with the cursor on the middle one. With no letters there, the pixel
        // sampled below can hold only the caret or what lies behind it.
        editor->setPlainText(QStringLiteral("\n\n"));
        QTextCursor cursor(editor->document()->findBlockByNumber(1));
        editor->setTextCursor(cursor);
        QCOMPARE(hasCurrentLineMark(editor), !readOnly);
        // Holds for a read-only editor as well: the blink state says visible, yet no caret is
        // painted. That is why the test also looks at a pixel.
        QVERIFY(editor->isCaretVisible());
        const QRect caret = editor->cursorRect(cursor);
        const QImage picture = editor->viewport()->grab().toImage();
        const QColor drawn = picture.pixelColor(caret.left(), caret.center().y());
        const QColor text = editor->palette().color(QPalette::Active, QPalette::Text);
        QCOMPARE(drawn == text, !readOnly);
    }

    // Without a colour of its own the mark takes half the sum of text and background, rounded
    // down, with alpha 190: (0 + 255) / 2 gives 127. Against black, #102030 is 16, 32, 48 and
    // becomes 8, 16, 24.
    void whitespaceColour_data()
    {
        QTest::addColumn<QString>("styles");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("the scheme's colour")
            << "<style name=\"Text\" foreground=\"#000000\" background=\"#ffffff\"/>"
               "<style name=\"VisualWhitespace\" foreground=\"#ff0000\"/>"
            << QColor(255, 0, 0);
        QTest::newRow("none: between text and background")
            << "<style name=\"Text\" foreground=\"#000000\" background=\"#ffffff\"/>"
            << QColor(127, 127, 127, 190);
        // The empty background brush reads as black, as everywhere else in the editor.
        QTest::newRow("none and no background: between the text and black")
            << "<style name=\"Text\" foreground=\"#102030\"/>" << QColor(8, 16, 24, 190);
    }
    void whitespaceColour()
    {
        QFETCH(QString, styles);
        QFETCH(QColor, expected);
        // Declared before the editor, which is handed its address. Locals are destroyed in reverse
        // order, so the style outlives the editor.
        SyntaxStyle style;
        style.load(QStringLiteral("<?xml version=\"1.0\"?><style-scheme version=\"1.0\" "
                                  "name=\"Inline\">%1</style-scheme>")
                       .arg(styles));
        CodeEditor editor;
        editor.setSyntaxStyle(&style);
        QCOMPARE(editor.whitespaceMarkColor(), expected);
    }

    // Two valid colours are averaged per channel, rounding down, with alpha 190: 20 and 41 give
    // 30. Without a second colour the first is kept with alpha 160. A missing first colour counts
    // as 128 grey, so with black it becomes 64.
    void selectionHighlightColor_data()
    {
        QTest::addColumn<QColor>("first");
        QTest::addColumn<QColor>("second");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("average") << QColor(10, 20, 31) << QColor(20, 41, 60)
                                 << QColor(15, 30, 45, 190);
        QTest::newRow("no second") << QColor(10, 20, 30) << QColor() << QColor(10, 20, 30, 160);
        QTest::newRow("no first counts as grey")
            << QColor() << QColor(0, 0, 0) << QColor(64, 64, 64, 190);
        QTest::newRow("neither") << QColor() << QColor() << QColor(128, 128, 128, 160);
    }
    void selectionHighlightColor()
    {
        QFETCH(QColor, first);
        QFETCH(QColor, second);
        QFETCH(QColor, expected);
        QCOMPARE(Utilities::selectionHighlightColor(first, second), expected);
    }

    void caretBlinks()
    {
        // initTestCase turned blinking off for the whole run. This test needs it, with a short
        // cycle to keep the waiting brief, and sets it back to 0 at its end.
        QApplication::setCursorFlashTime(100);
        ShownCodeEditor shown;
        QVERIFY(shown.show());
        CodeEditor *editor = shown.editor;
        // Waiting for hidden, shown and hidden again proves a full cycle and leaves the caret
        // hidden. Only then does the cursor movement below show that it makes the caret visible
        // without waiting for the timer.
        QTRY_VERIFY(!editor->isCaretVisible());
        QTRY_VERIFY(editor->isCaretVisible());
        // Moving the cursor shows the carets at once.
        QTRY_VERIFY(!editor->isCaretVisible());
        editor->setPlainText(QStringLiteral("ab"));
        editor->moveCursor(QTextCursor::End);
        QVERIFY(editor->isCaretVisible());
        editor->clearFocus();
        QVERIFY(!editor->isCaretVisible());
        QApplication::setCursorFlashTime(0);
    }

    void gutterColoursFromTheme()
    {
        Theme theme;
        theme.setTheme(QStringLiteral("Solarized Light"));
        CodeEditor editor;
        editor.applyTheme(theme);
        LineNumberArea *gutter = editor.lineNumberArea();
        QCOMPARE(gutter->backgroundColor(), theme.color(QStringLiteral("Background1Color")));
        QCOMPARE(gutter->currentLineColor(), theme.accentColor());
        QCOMPARE(gutter->lineColor(), theme.color(QStringLiteral("StaticTextColor")));
    }

    // The rows spell out the order of fallback. The current line's number uses its own property,
    // then the selected item's colour, then the text colour, then the scheme. Other numbers use
    // the static text colour, then text, then disabled text. With only disabled text set, the
    // current line therefore falls through to the scheme's #654321.
    void gutterColoursFromApplication_data()
    {
        QTest::addColumn<QStringList>("properties");
        QTest::addColumn<QString>("currentLine");
        QTest::addColumn<QString>("line");
        QTest::newRow("the gutter's own")
            << QStringList { "zbrx_code_editor_current_line_number_color",
                             "#110000",
                             "zbrx_selected_item_color",
                             "#220000",
                             "zbrx_static_text_color",
                             "#330000",
                             "zbrx_text_color",
                             "#440000" }
            << "#110000"
            << "#330000";
        QTest::newRow("selected item, then text")
            << QStringList { "zbrx_selected_item_color", "#220000", "zbrx_text_color", "#440000",
                             "zbrx_disabled_text_color", "#550000" }
            << "#220000"
            << "#440000";
        QTest::newRow("text colour for both")
            << QStringList { "zbrx_text_color", "#440000" } << "#440000"
            << "#440000";
        QTest::newRow("disabled text for the line only")
            << QStringList { "zbrx_disabled_text_color", "#550000" } << "#654321"
            << "#550000";
    }
    void gutterColoursFromApplication()
    {
        QFETCH(QStringList, properties);
        QFETCH(QString, currentLine);
        QFETCH(QString, line);
        // The list alternates names and colours, so the loop moves two at a time, and testing at +
        // 1 keeps it from reading a name without a colour.
        for (qsizetype at = 0; at + 1 < properties.size(); at += 2)
            qApp->setProperty(properties.at(at).toLatin1().constData(),
                              QColor(properties.at(at + 1)));
        SyntaxStyle style;
        style.load(QStringLiteral(
            "<?xml version=\"1.0\"?><style-scheme version=\"1.0\" name=\"Inline\">"
            "<style name=\"LineNumber\" foreground=\"#123456\"/>"
            "<style name=\"CurrentLineNumber\" foreground=\"#654321\"/></style-scheme>"));
        CodeEditor editor;
        editor.setSyntaxStyle(&style);
        QCOMPARE(editor.lineNumberArea()->currentLineColor().name(), currentLine);
        QCOMPARE(editor.lineNumberArea()->lineColor().name(), line);
        // No row sets a background property and no theme is applied, so the gutter must report an
        // invalid colour and not make one up.
        QVERIFY(!editor.lineNumberArea()->backgroundColor().isValid());
    }

    void framedTextHandlerRegistered()
    {
        CodeEditor editor;
        // The check for null has to come before the call on the handler below. An object of this
        // type takes up no room in the text: its size is 0 by 0.
        QTextObjectInterface *handler = editor.document()->documentLayout()->handlerForObject(101);
        QVERIFY(handler);
        QTextCharFormat format;
        format.setObjectType(101);
        QCOMPARE(handler->intrinsicSize(editor.document(), 0, format), QSizeF(0, 0));
    }

    // The editor lays out a wrapped block on its own; the lines, their heights and the scroll
    // range must be those Qt's own layout gives the same text at the same width, however the
    // text changes.
    void layoutMatchesQtsOwn_data()
    {
        QTest::addColumn<QPlainTextEdit::LineWrapMode>("wrap");
        QTest::newRow("wrapped at the widget's width") << QPlainTextEdit::WidgetWidth;
        QTest::newRow("not wrapped") << QPlainTextEdit::NoWrap;
    }

    void layoutMatchesQtsOwn()
    {
        QFETCH(QPlainTextEdit::LineWrapMode, wrap);
        ShownCodeEditor shown;
        QWidget plainWindow;
        // The window owns this editor as its child and deletes it when the test ends.
        auto *plain = new QPlainTextEdit(&plainWindow);
        QVERIFY(shown.show());
        plainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plainWindow));
        CodeEditor *editor = shown.editor;
        editor->setLineWrapMode(wrap);
        plain->setLineWrapMode(wrap);
        // Font and text options both influence where lines break and how high they are, so the
        // plain editor takes them from the code editor before anything is compared.
        plain->document()->setDefaultFont(editor->document()->defaultFont());
        plain->document()->setDefaultTextOption(editor->document()->defaultTextOption());
        // The same viewport, so that both wrap at the same width.
        plain->resize(editor->viewport()->width() + plain->width() - plain->viewport()->width(),
                      editor->height());
        QCOMPARE(plain->viewport()->size(), editor->viewport()->size());

        const QString words = QStringLiteral("word ").repeated(60);
        QStringList lines;
        for (int line = 0; line < 40; ++line)
            lines.append(line % 7 == 3 ? words + QString::number(line) : QString::number(line));
        const QString text = lines.join(QLatin1Char('\n'));
        const auto layoutOf = [](QPlainTextEdit *edit) {
            // A block has its count of lines once it is laid out, which each view does for
            // the blocks it shows; all are laid out here.
            QAbstractTextDocumentLayout *layout = edit->document()->documentLayout();
            QStringList parts;
            for (QTextBlock block = edit->document()->begin(); block.isValid();
                 block = block.next()) {
                // Asking for the rectangle is what makes the layout work out the block, so it has
                // to come before lineCount is read. The document's total and the scroll range are
                // read after the loop and after pending events, when all blocks have contributed.
                const qreal height = layout->blockBoundingRect(block).height();
                parts.append(QStringLiteral("%1:%2").arg(block.lineCount()).arg(height));
            }
            QCoreApplication::processEvents();
            return QStringLiteral("%1 lines, scroll %2, %3")
                .arg(edit->document()->lineCount())
                .arg(edit->verticalScrollBar()->maximum())
                .arg(parts.join(QLatin1Char(' ')));
        };
        // Edits at the end of the widest line: it grows past a wrap, shrinks, splits and joins.
        const QList<std::function<void(QTextCursor &)>> edits = {
            [](QTextCursor &cursor) { cursor.insertText(QStringLiteral("x").repeated(90)); },
            [](QTextCursor &cursor) {
                // Removes the 90 letters added by the edit before and five characters more, so the
                // line ends up shorter than it began. Deleting one at a time makes the layout
                // follow each step.
                for (int index = 0; index < 95; ++index)
                    cursor.deletePreviousChar();
            },
            [](QTextCursor &cursor) { cursor.insertText(QStringLiteral("\nnew line")); },
            [](QTextCursor &cursor) {
                // Deleting backwards from the start of a block removes the line break before it,
                // which joins block 3 to block 2.
                cursor.movePosition(QTextCursor::StartOfBlock);
                cursor.deletePreviousChar();
            },
        };
        editor->setPlainText(text);
        plain->setPlainText(text);
        QCOMPARE(layoutOf(editor), layoutOf(plain));
        for (const auto &edit : edits) {
            // The cast gives both list entries the same type, which the loop's braced list needs.
            // Each edit builds on the result of the one before, so both editors have to receive
            // the same edits in the same order.
            for (QPlainTextEdit *edited : { static_cast<QPlainTextEdit *>(editor), plain }) {
                QTextCursor cursor(edited->document()->findBlockByNumber(3));
                cursor.movePosition(QTextCursor::EndOfBlock);
                edit(cursor);
                edited->setTextCursor(cursor);
                QCoreApplication::processEvents();
            }
            QCOMPARE(layoutOf(editor), layoutOf(plain));
        }
    }

    // Qt's layout looks through every line for the widest one when the widest gets narrower;
    // the wrapped editor's does not, so a Backspace at the end of the widest line reports no
    // new document size.
    void backspaceOnTheWidestLineWalksNoLines()
    {
        ShownCodeEditor shown;
        QVERIFY(shown.show());
        CodeEditor *editor = shown.editor;
        // The behaviour tested belongs to the wrapped layout, so the test first makes sure that
        // wrapping is on by default.
        QCOMPARE(editor->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        editor->setPlainText(QStringLiteral("a\nbb\nccc"));
        QTextCursor cursor = editor->textCursor();
        cursor.movePosition(QTextCursor::End);
        editor->setTextCursor(cursor);
        QTest::keyClick(editor, Qt::Key_D);
        // Created after the "d" has made "cccd" the widest line, so that only signals caused by
        // the Backspace are counted.
        QSignalSpy sizes(editor->document()->documentLayout(),
                         &QAbstractTextDocumentLayout::documentSizeChanged);
        QTest::keyClick(editor, Qt::Key_Backspace);
        // Shows that the Backspace really removed the "d"; without this, a key press that was
        // ignored would also give a count of 0.
        QCOMPARE(editor->toPlainText(), QStringLiteral("a\nbb\nccc"));
        QCOMPARE(sizes.count(), 0);
    }

    // Covers both ways a setting reaches the editor: the constructor reads it as true, and
    // applySettings brings a later change to an existing editor.
    void showWhitespaceFromSettings()
    {
        Settings settings;
        settings.setBoolValue(SHOW_WHITE_SPACE_SETTING, true);
        CodeEditor editor(settings, 0);
        QVERIFY(editor.showsWhitespace());
        settings.setBoolValue(SHOW_WHITE_SPACE_SETTING, false);
        editor.applySettings(settings);
        QVERIFY(!editor.showsWhitespace());
    }

private:
    // The directory is deleted with this object, so it stays available for the whole run.
    QTemporaryDir runRoot;
};

// Supplies main with the application object that the palette and property calls rely on. The moc
// file has to be included after it because a class with Q_OBJECT is defined in this source file,
// not in a header.
QTEST_MAIN(TestCodeEditorDisplay)
#include "tst_codeeditor_display.moc"
