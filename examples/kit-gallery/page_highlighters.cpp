// Three read-only code editors with a JSON, a Python and an XML sample, each coloured by its
// highlighter from the style scheme of the theme ("Dark" reads ":/themes/dark.xml").
//   kit-gallery --page highlighters [--theme NAME] --screenshot OUT.png
#include "gallerypage.h"

#include "texteditor/codeeditor.h"
#include "texteditor/jsonhighlighter.h"
#include "texteditor/pythonhighlighter.h"
#include "texteditor/syntaxstyle.h"
#include "texteditor/xmlhighlighter.h"
#include "ui/theme.h"
#include "ui/toolwindowtheme.h"

#include <QFile>
#include <QHBoxLayout>
#include <QTest>

namespace {

// Holds a string, whole and decimal numbers, true, null and a list, so each kind of value shows
// its colour. In these raw strings quotes and line breaks stand as they are, but a ")" directly
// followed by a quote would end the text.
const char *jsonSample = R"({
  "name": "Ada",
  "age": 36,
  "ratio": 1.5,
  "admin": true,
  "manager": null,
  "tags": ["math", "engines"]
})";

// The docstring runs over two lines. A QSyntaxHighlighter works line by line, so this shows
// whether the state is carried to the next one; the comment in the XML sample does the same.
const char *pythonSample = R"(import os

def total(rows, column):
    """Sum one column
    of every row."""
    result = 0.0
    for row in rows:  # skip short rows
        if len(row) > column:
            result += float(row[column])
    return os.path.basename('done'), result
)";

const char *xmlSample = R"(<?xml version="1.0"?>
<!-- people, one a line,
     with their city -->
<people>
  <person name="Ada" city="London"/>
  <person name="Alan">Manchester</person>
</people>)";

// Turns a theme name into a resource path: "Deep Blue" would become ":/themes/deep-blue.xml". A
// theme without a scheme of its own gets the default one.
QString schemePath(const QString &themeName)
{
    const QString path = QStringLiteral(":/themes/%1.xml")
                             .arg(themeName.toLower().replace(QLatin1Char(' '), QLatin1Char('-')));
    return QFile::exists(path) ? path : QStringLiteral(":/themes/default.xml");
}

// Builds one column of the page. The editor takes over the highlighter, while the scheme is shared
// by all three editors and belongs to the window.
CodeEditor *sampleEditor(QWidget *parent, const char *text, StyleSyntaxHighlighter *highlighter,
                         SyntaxStyle *scheme)
{
    auto *editor = new CodeEditor(parent);
    // The "Text" entry of the scheme gives the colours of the whole editor, since a highlighter
    // only formats characters and does not paint the background of the widget.
    const QTextCharFormat paper = scheme->getFormat(QStringLiteral("Text"));
    editor->setStyleSheet(
        QStringLiteral("QPlainTextEdit { color: %1; background: %2; }")
            .arg(paper.foreground().color().name(), paper.background().color().name()));
    // Ties the highlighter's life to its editor. Each editor needs its own, as a
    // QSyntaxHighlighter serves one document at a time.
    highlighter->setParent(editor);
    highlighter->setSyntaxStyle(scheme);
    // The scheme and the document are set before the text, so the text is coloured as it comes in.
    highlighter->setDocument(editor->document());
    editor->setPlainText(QString::fromUtf8(text));
    editor->setReadOnly(true);
    return editor;
}

GalleryShot highlightersPage(const Theme &theme)
{
    GalleryShot shot;
    QWidget window;
    window.setWindowTitle(QStringLiteral("highlighters"));
    applyToolWindowTheme(&window, theme);
    SyntaxStyle::defaultStyle(); // registers the schemes
    auto *scheme = new SyntaxStyle(&window);
    const QString path = schemePath(theme.currentThemeName());
    QFile file(path);
    // An unreadable file and a scheme that does not parse end the same way, with the path in the
    // description to tell which one was tried.
    if (!file.open(QIODevice::ReadOnly) || !scheme->load(QString::fromUtf8(file.readAll()))) {
        shot.description = QStringLiteral("the scheme %1 did not load").arg(path);
        return shot;
    }
    auto *layout = new QHBoxLayout(&window);
    layout->addWidget(sampleEditor(&window, jsonSample, new JSONHighlighter, scheme));
    layout->addWidget(sampleEditor(&window, pythonSample, new PythonHighlighter, scheme));
    layout->addWidget(sampleEditor(&window, xmlSample, new XMLHighlighter, scheme));
    window.setGeometry(20, 20, 1200, 300);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        shot.description = QStringLiteral("the window was never shown");
        return shot;
    }
    shot.image = window.grab().toImage();
    shot.description = QStringLiteral("JSON, Python and XML samples in read-only editors, "
                                      "coloured by the scheme \"%1\" (%2)")
                           .arg(scheme->name(), path);
    return shot;
}

const GalleryPage page(QStringLiteral("highlighters"), &highlightersPage);

} // namespace
