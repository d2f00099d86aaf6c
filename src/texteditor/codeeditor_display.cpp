/*
 * Controls how the editor looks: it resolves a theme to a syntax scheme, keeps the font, builds
 * the highlighted ranges and paints the text, gutter and carets. A theme change runs from
 * applyTheme through loadSyntaxStyleForTheme and setSyntaxStyle to updateStyle, and the resulting
 * style is what the highlighter, gutter and palette then read. Brackets, occurrences, outside
 * selections and extra cursors meet in updateExtraSelection, which has to run after any of them
 * changes. Caret blinking is one flag, toggled by a timer and read by paintEvent, so hiding or
 * showing a caret is just a repaint.
 */
#include "texteditor/codeeditor.h"

#include "core/utilities_colors.h"
#include "core/utilities_fonts.h"
#include "core/utilities_whitespace.h"
#include "settings/settings.h"
#include "texteditor/deferredhighlighting.h"
#include "texteditor/framedtextattribute.h"
#include "texteditor/linenumberarea.h"
#include "texteditor/stylesyntaxhighlighter.h"
#include "texteditor/syntaxstyle.h"
#include "ui/theme.h"
#include "ui/themedlogo.h"

#include <QApplication>
#include <QCompleter>
#include <QFile>
#include <QFocusEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimerEvent>

namespace {

// More marks than this add nothing a reader can use and slow every scroll step.
constexpr int maximumOccurrences = 512;

// An arrow key runs the bracket match; walking a long document to its end for an unmatched
// bracket stalled every key, so the search gives up past this many characters.
constexpr int maximumBracketScan = 1 << 16;

// Where the bracket at `from` (one of `own`) is closed, walking in `direction` through the
// block texts; -1 when it is not closed within the scan window.
int matchingBracketPosition(QTextBlock block, int from, int direction, QChar own, QChar counter)
{
    // The scan begins on the bracket itself, so its first step raises depth to 1 and the match is
    // where depth returns to 0. For "(a(b))" from column 0, depth goes 1, 2, 1, 0 and the result
    // is column 5. Starting beside the bracket would break this count.
    int depth = 0;
    int scanned = 0;
    qsizetype column = from - block.position();
    while (block.isValid()) {
        const QString line = block.text();
        for (; column >= 0 && column < line.size(); column += direction) {
            const QChar character = line.at(column);
            if (character == own)
                ++depth;
            else if (character == counter && --depth == 0)
                return block.position() + int(column);
            // The counter runs on across lines, so the limit holds for the whole walk and not per
            // line. Empty lines add nothing to it.
            if (++scanned > maximumBracketScan)
                return -1;
        }
        block = direction > 0 ? block.next() : block.previous();
        // Going backwards into an empty line gives column -1, which the inner loop rejects at
        // once, and the walk moves on to the line before it.
        if (block.isValid())
            column = direction > 0 ? 0 : block.text().size() - 1;
    }
    return -1;
}

// Reads a colour kept as a dynamic property on the application object. A missing property, or one
// that is no colour, comes back as an invalid QColor, which callers treat as "not set" and pass
// over for their next choice.
QColor applicationColor(const char *name)
{
    if (!qApp)
        return {};
    const QVariant value = qApp->property(name);
    return value.canConvert<QColor>() ? value.value<QColor>() : QColor();
}

// The order of the list is the order of preference. When no entry is valid the result is an
// invalid colour, so callers hand that on instead of a made-up default.
QColor firstValid(std::initializer_list<QColor> colors)
{
    for (const QColor &color : colors) {
        if (color.isValid())
            return color;
    }
    return {};
}

} // namespace

// The lookup is exact and case-sensitive, so callers trim the name first. An empty result doubles
// as the test for an unknown theme, which is how applyTheme and loadSyntaxStyleForTheme decide to
// fall back.
QString CodeEditor::styleFileForTheme(const QString &themeName)
{
    static const QHash<QString, QString> files = {
        { QStringLiteral("Dark"), QStringLiteral("dark.xml") },
        { QStringLiteral("Harvest Moon"), QStringLiteral("harvest-moon.xml") },
        { QStringLiteral("Vintage Dark"), QStringLiteral("vintage-dark.xml") },
        { QStringLiteral("Light"), QStringLiteral("light.xml") },
        { QStringLiteral("Dracula"), QStringLiteral("dracula.xml") },
        { QStringLiteral("Solarized Dark"), QStringLiteral("solarized-dark.xml") },
        { QStringLiteral("Solarized Light"), QStringLiteral("solarized-light.xml") },
        { QStringLiteral("Retro Green"), QStringLiteral("retro-green.xml") },
        { QStringLiteral("Grayscale Dark"), QStringLiteral("grayscale-dark.xml") },
        { QStringLiteral("Grayscale Light"), QStringLiteral("grayscale-light.xml") },
        { QStringLiteral("None More Black"), QStringLiteral("none-more-black.xml") },
        { QStringLiteral("Cyberpunk"), QStringLiteral("cyberpunk.xml") },
        { QStringLiteral("Sepia"), QStringLiteral("sepia.xml") },
        { QStringLiteral("Radiant Red"), QStringLiteral("radiant-red.xml") },
        { QStringLiteral("Nightfall Blue"), QStringLiteral("nightfall-blue.xml") },
        { QStringLiteral("Kind of Blue"), QStringLiteral("kind-of-blue.xml") },
        { QStringLiteral("Vintage Light"), QStringLiteral("vintage-light.xml") },
        { QStringLiteral("Velvet Purple"), QStringLiteral("velvet-purple.xml") },
    };
    return files.value(themeName);
}

// Sorts a background colour into one of the two generic schemes: a luminance of 128 gives "Light",
// 127 gives "Dark". An invalid colour gives an empty string, so that a caller can try another
// source.
QString CodeEditor::themeVariantForColor(const QColor &color)
{
    if (!color.isValid())
        return {};
    return themeLuminance(color) > 127 ? QStringLiteral("Light") : QStringLiteral("Dark");
}

// Tries one source after another until a valid colour settles the matter, and ends at "Dark" when
// none does. The result is therefore never empty, and both possible answers are keys of the table
// in styleFileForTheme.
QString CodeEditor::fallbackThemeVariant()
{
    QString variant = themeVariantForColor(applicationColor("zbrx_editor_color"));
    if (variant.isEmpty())
        variant = themeVariantForColor(applicationColor("zbrx_title_bar_color"));
    if (variant.isEmpty()) {
        // Dark text stands on a light theme.
        const QColor text = applicationColor("zbrx_static_text_color");
        if (text.isValid())
            variant = themeLuminance(text) < 128 ? QStringLiteral("Light") : QStringLiteral("Dark");
    }
    if (variant.isEmpty() && qApp)
        variant = themeVariantForColor(QApplication::palette().color(QPalette::Base));
    return variant.isEmpty() ? QStringLiteral("Dark") : variant;
}

// A blank family is replaced by the monospace default. The size is raised to at least 1 because
// QFont accepts only point sizes above zero; a stored 0 or -3 becomes 1.
QFont CodeEditor::makeEditorFont(const QString &family, int pointSize)
{
    const QString trimmed = family.trimmed();
    QFont font(trimmed.isEmpty() ? monospaceFontFamily() : trimmed);
    font.setPointSize(qMax(1, pointSize));
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setStyleHint(QFont::Monospace, QFont::PreferDefault);
    font.setFixedPitch(true);
    return font;
}

// The setting may hold a QFont or a string, and the string may be a bare family name or a full
// font description. All of these are reduced to a family name; the size comes from a separate
// setting in applySettings.
QString CodeEditor::editorFontFamily(const Settings &settings)
{
    const Setting &setting = *settings.settingsById.at(TEXT_EDITOR_FONT_SETTING);
    if (setting.value.typeId() == QMetaType::QFont) {
        const QString family = setting.value.value<QFont>().family().trimmed();
        if (!family.isEmpty())
            return family;
    }
    // A QFont that reaches this point had a blank family, so it is treated as empty text and the
    // default value takes over.
    QString text = setting.value.typeId() == QMetaType::QFont ? QString()
                                                              : setting.value.toString().trimmed();
    // "0" is what an emptied font field is stored as.
    if (text == QLatin1String("0"))
        text.clear();
    if (text.isEmpty())
        text = setting.defaultValue.toString().trimmed();
    // A description such as "Courier New,10" is cut down to "Courier New" by parsing it as a font.
    // Text that does not parse is returned unchanged and used as the family name.
    QFont parsed;
    if (parsed.fromString(text) && !parsed.family().trimmed().isEmpty())
        return parsed.family().trimmed();
    return text;
}

// The flag has to be set before the call, since reapplyEditorFont does nothing until a font has
// been chosen explicitly.
void CodeEditor::setEditorFont(const QFont &font)
{
    currentEditorFont = font;
    fontExplicit = true;
    reapplyEditorFont();
}

void CodeEditor::reapplyEditorFont()
{
    // setFont delivers a font change event before it returns. The flag turns a nested call from
    // such a handler into a no-op, which prevents endless recursion.
    if (!fontExplicit || inFontUpdate)
        return;
    inFontUpdate = true;
    if (font() != currentEditorFont)
        setFont(currentEditorFont);
    // A style sheet's font rule is merged into every font set on the widget, so the text is
    // kept in the editor font through the document, which lays it out.
    if (document()->defaultFont() != currentEditorFont)
        document()->setDefaultFont(currentEditorFont);
    inFontUpdate = false;
    // The margin is measured last, when the new font is already in place, so the gutter's width is
    // not taken from the old one.
    setViewportMargins(gutter->sizeHint().width(), 0, 0, 0);
}

// Only a repaint is needed: the markers are drawn over the text by paintEvent and never become
// part of the document.
void CodeEditor::setShowWhitespace(bool show)
{
    if (show == showWhitespace)
        return;
    showWhitespace = show;
    viewport()->update();
}

void CodeEditor::applySettings(const Settings &settings)
{
    applyTheme(settings.theme());
    setEditorFont(makeEditorFont(editorFontFamily(settings),
                                 settings.intValue(TEXT_EDITOR_FONT_SIZE_SETTING)));
    setShowWhitespace(settings.boolValue(SHOW_WHITE_SPACE_SETTING));
}

// Settles on a scheme name in steps: the theme's own name if the table knows it, then light or
// dark judged by the editor colour, then by the first background colour, then by the application.
// An unknown theme whose editor colour has luminance 200 ends up with "Light" and so with
// light.xml.
void CodeEditor::applyTheme(Theme theme)
{
    QString key = theme.currentThemeName().trimmed();
    if (styleFileForTheme(key).isEmpty()) {
        key = themeVariantForColor(theme.editorColor());
        if (key.isEmpty())
            key = themeVariantForColor(theme.color(QStringLiteral("Background1Color")));
        if (key.isEmpty())
            key = fallbackThemeVariant();
    }
    loadSyntaxStyleForTheme(key);
    // The theme's own colours win over those the scheme took from the application.
    gutter->setBackgroundColor(theme.color(QStringLiteral("Background1Color")));
    const QColor staticText = theme.color(QStringLiteral("StaticTextColor"));
    // Each list falls through to its next candidate when a theme leaves a colour undefined, so a
    // theme need not define all of them.
    gutter->setLineNumberColors(
        firstValid(
            { theme.accentColor(), theme.color(QStringLiteral("SelectedItemColor")), staticText }),
        firstValid({ staticText, theme.color(QStringLiteral("TextColor")),
                     theme.color(QStringLiteral("DisabledTextColor")) }));
}

// Can be called with any name, including an empty one; an unknown name is replaced by the light or
// dark fallback before a file is chosen.
void CodeEditor::loadSyntaxStyleForTheme(const QString &name)
{
    QString key = name.trimmed();
    if (styleFileForTheme(key).isEmpty())
        key = fallbackThemeVariant();
    QString file = styleFileForTheme(key);
    // Both names that fallbackThemeVariant can return have a table entry, so this guard matters
    // only if one of those entries is removed or renamed.
    if (file.isEmpty())
        file = QStringLiteral("dark.xml");
    // The editor is the parent and deletes the style along with itself. The style is installed
    // even if the resource cannot be opened, just without a scheme read into it.
    auto *style = new SyntaxStyle(this);
    QFile resource(QStringLiteral(":/themes/") + file);
    if (resource.open(QIODevice::ReadOnly))
        style->load(QString::fromUtf8(resource.readAll()));
    setSyntaxStyle(style);
}

// Passing null selects the shared default style. The gutter colours set here come from application
// properties; applyTheme replaces them afterwards, so a direct caller of this method keeps the
// application's colours.
void CodeEditor::setSyntaxStyle(SyntaxStyle *style)
{
    currentSyntaxStyle = style ? style : SyntaxStyle::defaultStyle();
    framedAttribute->setSyntaxStyle(currentSyntaxStyle);
    gutter->setSyntaxStyle(currentSyntaxStyle);
    gutter->setBackgroundColor(applicationColor("zbrx_code_editor_line_number_background_color"));
    const QColor staticText = applicationColor("zbrx_static_text_color");
    const QColor text = applicationColor("zbrx_text_color");
    gutter->setLineNumberColors(
        firstValid({ applicationColor("zbrx_code_editor_current_line_number_color"),
                     applicationColor("zbrx_selected_item_color"), staticText, text }),
        firstValid({ staticText, text, applicationColor("zbrx_disabled_text_color") }));
    // The highlighter must hold the new style before updateStyle runs, because that call
    // rehighlights the document and would otherwise colour it with the old scheme.
    if (currentHighlighter)
        currentHighlighter->setSyntaxStyle(currentSyntaxStyle);
    updateStyle();
}

// Replaces the highlighter; null leaves the text without one. The deferred helper is dropped first
// because it was built around the old highlighter, which is then detached from the document so
// that two highlighters never format the same text. The old one is detached here but not deleted.
void CodeEditor::setHighlighter(StyleSyntaxHighlighter *highlighter)
{
    deferredHighlighting.reset();
    if (currentHighlighter)
        currentHighlighter->setDocument(nullptr);
    currentHighlighter = highlighter;
    // A highlighter handed over without an owner lives as long as the editor.
    if (currentHighlighter && !currentHighlighter->parent())
        currentHighlighter->setParent(this);
    if (currentHighlighter) {
        // The scheme first, so the first highlighting pass already has its colours.
        currentHighlighter->setSyntaxStyle(currentSyntaxStyle);
        currentHighlighter->setDocument(document());
        // Only a highlighter that reports it can colour lines on their own gets the helper, which
        // paintEvent then asks to colour the blocks about to be shown.
        if (currentHighlighter->coloursLinesAlone())
            deferredHighlighting = std::make_unique<DeferredHighlighting>(this, currentHighlighter);
    }
}

// The list is stored as well as shown, because updateExtraSelection rebuilds everything from
// scratch and would lose a list it could not read again.
void CodeEditor::setExternalSelections(const QList<QTextEdit::ExtraSelection> &selections)
{
    externalSelections = selections;
    updateExtraSelection();
}

// Carries the current style over to everything derived from it: highlighted text, palette,
// whitespace colour and extra selections. The selections come last, since those of the extra
// cursors take their colours from the palette set just before.
void CodeEditor::updateStyle()
{
    if (currentHighlighter)
        currentHighlighter->rehighlight();
    if (currentSyntaxStyle) {
        QPalette colours = palette();
        const QTextCharFormat text = currentSyntaxStyle->getFormat(QStringLiteral("Text"));
        const QTextCharFormat selection
            = currentSyntaxStyle->getFormat(QStringLiteral("Selection"));
        // Setting all colour groups keeps the scheme the same when the window is inactive or the
        // editor is disabled.
        colours.setColor(QPalette::All, QPalette::Text, text.foreground().color());
        colours.setColor(QPalette::All, QPalette::Base, text.background().color());
        colours.setColor(QPalette::All, QPalette::Highlight, selection.background().color());
        // A scheme without the entry reads as an empty brush, whose black would vanish on
        // dark schemes.
        const QBrush marks
            = currentSyntaxStyle->getFormat(QStringLiteral("VisualWhitespace")).foreground();
        whitespaceColor = marks.style() == Qt::NoBrush ? QColor() : marks.color();
        if (!whitespaceColor.isValid())
            whitespaceColor = Utilities::selectionHighlightColor(text.foreground().color(),
                                                                 text.background().color());
        // The marker colour is not part of the palette, so a change to it alone would not cause a
        // repaint through setPalette.
        if (showWhitespace)
            viewport()->update();
        setPalette(colours);
    }
    updateExtraSelection();
}

// setExtraSelections replaces the whole list, so every source has to be added here. A selection
// set on the widget from elsewhere would vanish at the next caret move or style change that leads
// here.
void CodeEditor::updateExtraSelection()
{
    QList<QTextEdit::ExtraSelection> selections;
    if (!isReadOnly()) {
        QTextEdit::ExtraSelection line;
        if (currentSyntaxStyle)
            line.format = currentSyntaxStyle->getFormat(QStringLiteral("CurrentLine"));
        // Dropping the foreground lets the syntax colours of the current line show through. The
        // full-width property needs only a position, so the cursor's selection is cleared and the
        // whole line is tinted, not just the selected part.
        line.format.setForeground(QBrush());
        line.format.setProperty(QTextFormat::FullWidthSelection, true);
        line.cursor = textCursor();
        line.cursor.clearSelection();
        selections.append(line);
    }
    highlightMatchingBrackets(selections);
    selections += occurrenceSelections;
    selections += externalSelections;
    if (multiCursorEnabled) {
        // The widget draws the selection of its own cursor but knows nothing of the extra ones, so
        // theirs are imitated with the palette's highlight colours.
        for (const QTextCursor &cursor : std::as_const(extraCursors)) {
            if (!cursor.hasSelection())
                continue;
            QTextEdit::ExtraSelection selection;
            selection.cursor = cursor;
            selection.format.setBackground(palette().highlight());
            selection.format.setForeground(palette().highlightedText());
            selections.append(selection);
        }
    }
    setExtraSelections(selections);
}

// The occurrences must be found first, because updateExtraSelection copies the list as it stands.
void CodeEditor::onSelectionChanged()
{
    updateOccurrences();
    updateExtraSelection();
}

// Looks for an opening bracket right after the caret or a closing one right before it, then marks
// it and its partner. In "(a)", a caret at 0 searches forward from 0, and a caret at 3 searches
// backward from 2. An unmatched bracket gets no mark at all.
void CodeEditor::highlightMatchingBrackets(QList<QTextEdit::ExtraSelection> &selections) const
{
    const QTextCursor cursor = textCursor();
    const QChar atCursor = characterAtCursor(cursor, 0);
    const QChar beforeCursor = characterAtCursor(cursor, -1);
    int direction = 0;
    QChar own;
    QChar counter;
    int position = cursor.position();
    for (const BracketPair &pair : bracketPairTable()) {
        // A quote is its own counterpart, so nesting cannot be told from closing.
        if (pair.opening == pair.closing)
            continue;
        // Within a pair the opening bracket is tested first, so in ")(" with the caret in the
        // middle the right-hand one wins. Between different pairs the order of the table decides.
        if (pair.opening.size() == 1 && !atCursor.isNull() && pair.opening.at(0) == atCursor) {
            direction = 1;
            own = atCursor;
            counter = pair.closing.at(0);
            break;
        }
        if (pair.closing.size() == 1 && !beforeCursor.isNull()
            && pair.closing.at(0) == beforeCursor) {
            direction = -1;
            own = beforeCursor;
            counter = pair.opening.at(0);
            // The closing bracket lies one position before the caret, and the search has to start
            // on the bracket itself.
            position -= 1;
            break;
        }
    }
    if (direction == 0)
        return;

    const QTextDocument *text = document();
    const int start = position;
    const int match
        = matchingBracketPosition(text->findBlock(position), position, direction, own, counter);
    if (match < 0)
        return;

    const QTextCharFormat format = currentSyntaxStyle
        ? currentSyntaxStyle->getFormat(QStringLiteral("Parentheses"))
        : QTextCharFormat();
    for (const int at : { match, start }) {
        QTextEdit::ExtraSelection selection;
        selection.format = format;
        // The method is const but a QTextCursor needs a mutable document. The cursor only selects
        // a range and makes no edit.
        selection.cursor = QTextCursor(const_cast<QTextDocument *>(text));
        selection.cursor.setPosition(at);
        selection.cursor.setPosition(at + 1, QTextCursor::KeepAnchor);
        selections.append(selection);
    }
}

// Refills the list with the places where the selected word appears in the visible lines. Clearing
// comes first so that each early return leaves no stale marks. The caller has to run
// updateExtraSelection afterwards for the result to show.
void CodeEditor::updateOccurrences()
{
    occurrenceSelections.clear();
    const QTextCursor cursor = textCursor();
    // Only a word within one line has occurrences; a selection past its line (Select All of a
    // big text) is not copied to find that out.
    const QTextBlock startBlock = document()->findBlock(cursor.selectionStart());
    // A block's length includes its line separator. A line at position 10 holding "hello" has
    // length 6, so a selection ending at 15 is accepted and one ending at 16 is already on the
    // next line.
    if (cursor.selectionEnd() >= startBlock.position() + startBlock.length())
        return;
    const QString selected = cursor.selectedText();
    if (selected.size() <= 1)
        return;
    // The selection has to be exactly the word at its start: choosing "cat" inside "catalog" marks
    // nothing. The search below is a plain case-sensitive text search, so a selected word "cat" is
    // marked inside "catalog" too.
    QTextCursor word = cursor;
    word.setPosition(cursor.selectionStart());
    word.select(QTextCursor::WordUnderCursor);
    if (word.selectedText() != selected)
        return;

    const QTextCharFormat format = currentSyntaxStyle
        ? currentSyntaxStyle->getFormat(QStringLiteral("Occurrences"))
        : QTextCharFormat();
    const int viewportBottom = viewport()->rect().bottom();
    // Work stops at the bottom of the viewport, so the cost follows the visible lines and not the
    // document. The marks go out of date when other lines come into view, which is why resizeEvent
    // searches again.
    for (QTextBlock block = firstVisibleTextBlock(); block.isValid(); block = block.next()) {
        if (visibleBlockRect(block).top() > viewportBottom)
            break;
        const QString text = block.text();
        for (qsizetype at = text.indexOf(selected); at >= 0;
             at = text.indexOf(selected, at + selected.size())) {
            QTextEdit::ExtraSelection selection;
            selection.format = format;
            selection.cursor = QTextCursor(block);
            selection.cursor.setPosition(block.position() + int(at));
            selection.cursor.setPosition(block.position() + int(at + selected.size()),
                                         QTextCursor::KeepAnchor);
            occurrenceSelections.append(selection);
            if (occurrenceSelections.size() >= maximumOccurrences)
                return;
        }
    }
}

// The margin is measured again before the repaint, since a different starting number can need a
// different count of digits.
void CodeEditor::setFirstLineNumber(int number)
{
    lineNumberStart = number;
    updateLineNumberAreaWidth(blockCount());
    gutter->update();
}

// firstVisibleBlock is protected in QPlainTextEdit; this makes it available to code outside the
// class hierarchy.
QTextBlock CodeEditor::firstVisibleTextBlock() const
{
    return firstVisibleBlock();
}

// Block geometry is in content coordinates; adding the content offset turns it into viewport
// coordinates, where it can be compared with the viewport's rectangle.
QRectF CodeEditor::visibleBlockRect(const QTextBlock &block) const
{
    return blockBoundingGeometry(block).translated(contentOffset());
}

// The argument is ignored, as the width comes from the gutter itself; callers here pass either a
// block count or 0.
void CodeEditor::updateLineNumberAreaWidth(int)
{
    setViewportMargins(gutter->sizeHint().width(), 0, 0, 0);
}

// Repaints the strip of the gutter beside the given rows and puts it back in place. It leaves the
// margins alone, so paintEvent can use it without resizing the viewport in the middle of a paint.
void CodeEditor::repaintLineNumberArea(const QRect &rect)
{
    gutter->update(0, rect.y(), gutter->sizeHint().width(), rect.height());
    placeLineNumberArea();
}

void CodeEditor::updateLineNumberArea(const QRect &rect)
{
    repaintLineNumberArea(rect);
    // A rectangle covering the whole viewport means everything changed, so only then is the margin
    // measured again.
    if (rect.contains(viewport()->rect()))
        updateLineNumberAreaWidth(0);
}

// The gutter sits in the space that the left viewport margin keeps free, so both have to use the
// same size hint or the gutter would overlap the text.
void CodeEditor::placeLineNumberArea()
{
    const QRect contents = contentsRect();
    gutter->setGeometry(
        QRect(contents.left(), contents.top(), gutter->sizeHint().width(), contents.height()));
}

void CodeEditor::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    placeLineNumberArea();
    // A taller viewport reveals lines that were not searched. With no marks present there is
    // nothing to extend, and the search is skipped.
    if (!occurrenceSelections.isEmpty()) {
        updateOccurrences();
        updateExtraSelection();
    }
}

// The order matters: deferred colouring first, so the text is painted with its final colours, then
// the text, then the whitespace markers, and the carets on top.
void CodeEditor::paintEvent(QPaintEvent *event)
{
    if (deferredHighlighting)
        deferredHighlighting->colourShownBlocks();
    repaintLineNumberArea(event->rect());
    QPlainTextEdit::paintEvent(event);
    if (showWhitespace) {
        // This painter lives only inside the block, because a second painter must not be opened on
        // the viewport while one is still active.
        QPainter painter(viewport());
        Utilities::paintWhitespaceMarkers(this, &painter, whitespaceColor);
    }
    if (!hasFocus() || isReadOnly() || !caretVisible)
        return;
    QPainter painter(viewport());
    const QColor colour
        = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text);
    const int width = qMax(1, caretWidth);
    const QRect visible = viewport()->rect();
    for (const QTextCursor &cursor : allCursors()) {
        QRect caret = cursorRect(cursor);
        caret.setWidth(width);
        // Carets scrolled out of view are skipped, which keeps a paint cheap when there are many
        // cursors.
        if (visible.intersects(caret.adjusted(-width, 0, width, 0)))
            painter.fillRect(QRect(caret.left(), caret.top(), width, caret.height()), colour);
    }
}

// Returns one rectangle around all carets, so two carets far apart also repaint what lies between
// them. The extra pixels at the sides make sure no edge of a caret is left behind: a width of 1
// adds 1 on the left and 2 on the right.
QRect CodeEditor::caretRegion() const
{
    const int width = qMax(1, caretWidth);
    QRect region;
    for (const QTextCursor &cursor : allCursors()) {
        QRect caret = cursorRect(cursor);
        caret.setWidth(width);
        region = region.united(caret);
    }
    return region.adjusted(-1, 0, qMax(2, caretWidth + 1), 0);
}

void CodeEditor::setCaretVisible(bool visible)
{
    caretVisible = visible;
    viewport()->update(caretRegion());
}

// The system's flash time covers one full on-and-off cycle, so the timer runs at half of it: 1000
// ms toggles every 500 ms. Zero or less means no blinking, and the caret then stays visible.
void CodeEditor::restartCaretBlink()
{
    const int flashTime = QApplication::cursorFlashTime();
    if (flashTime > 0)
        caretBlinkTimer.start(flashTime / 2, this);
    else
        caretBlinkTimer.stop();
    if (!caretVisible)
        setCaretVisible(true);
}

void CodeEditor::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == caretBlinkTimer.timerId()) {
        setCaretVisible(!caretVisible);
        return;
    }
    // Timers other than the blink timer belong to the base class and have to reach it.
    QPlainTextEdit::timerEvent(event);
}

void CodeEditor::focusInEvent(QFocusEvent *event)
{
    // A completer works for one widget at a time, so it is pointed at this editor whenever the
    // focus arrives.
    if (currentCompleter)
        currentCompleter->setWidget(this);
    QPlainTextEdit::focusInEvent(event);
    restartCaretBlink();
}

void CodeEditor::focusOutEvent(QFocusEvent *event)
{
    // Ending the group here keeps typing done after the focus returns from joining the undo step
    // made before it left.
    resetEditGroup();
    QPlainTextEdit::focusOutEvent(event);
    caretBlinkTimer.stop();
    if (caretVisible)
        setCaretVisible(false);
}
