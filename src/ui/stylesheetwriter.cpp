/*
 * Builds style sheet text by appending rules to one string, with each brace token replaced by a
 * value read from the theme. addRule splits the declarations, drops optional ones whose colour is
 * unset and passes the rest to expand, which asks value() for each token. Rules appear in the
 * order of the calls, and startFamily sets the groups apart. The theme is held by reference and
 * read during the calls, so it must outlive them.
 */
#include "ui/stylesheetwriter.h"

#include "core/utilities_fonts.h"
#include "core/utilities_settingenums.h"
#include "ui/blendcolors.h"
#include "ui/theme.h"

#include <QFont>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace {

// The family a rule belongs to: the widget class (or object name) its first selector starts
// with.
QString familyOf(const QString &selectors)
{
    // "QPushButton:hover" gives QPushButton and "#panel QLabel" gives #panel. A selector starting
    // with another character, such as a dot, gives an empty family.
    static const QRegularExpression head(QStringLiteral("^[#A-Za-z_][A-Za-z_0-9]*"));
    return head.match(selectors).captured(0);
}

QString fontSizeOfPixels(int pixels)
{
    QFont font;
    font.setPixelSize(pixels);
    // The size goes in as pixels but is written in points, taken from the font that
    // fontOnePointLarger returns.
    return StyleSheetWriter::shortestNumber(fontOnePointLarger(font).pointSizeF());
}

QColor roleColor(const Theme &theme, const QString &name)
{
    const int role = Theme::roleOfName(name);
    // A negative number means no such role and gives an invalid colour. Its name() is "#000000",
    // so outside {ifValid} an unknown role name comes out as black.
    return role < 0 ? QColor() : theme.role(Theme::Role(role));
}

} // namespace

StyleSheetWriter::StyleSheetWriter(const Theme &theme)
    : m_theme(theme)
{
}

QString StyleSheetWriter::withAlpha(int alpha, const QString &colorName)
{
    // Alpha comes first, as Qt reads #AARRGGBB: 150 with "#102030" gives "#96102030". Taking the
    // last six digits drops an alpha the name already had, and the mask keeps the number to two
    // digits.
    return QStringLiteral("#%1%2")
        .arg(alpha & 0xff, 2, 16, QLatin1Char('0'))
        .arg(colorName.right(6));
}

QString StyleSheetWriter::shortestNumber(double value)
{
    // Qt 6.4's arg with precision -1 keeps six digits, so it would not read back exactly.
    return QLocale::c().toString(value, 'g', QLocale::FloatingPointShortest);
}

QString StyleSheetWriter::sizeB()
{
    // Rounds down and then adds one: a scale of 1 gives 11, a scale of 1.5 gives 6 + 1 = 7.
    return QString::number(1 + int(std::floor(10.0f / Utilities::screenScaleFactor())));
}

QString StyleSheetWriter::sizeC()
{
    return shortestNumber(double(10.0f / Utilities::screenScaleFactor()));
}

QString StyleSheetWriter::value(const QString &token) const
{
    // "alpha 150 Background3Color" splits into the kind, an argument and, as the last word, the
    // role. The parts must be separated by single spaces.
    const QStringList words = token.split(u' ');
    const QString &kind = words.first();
    if (words.size() == 1) {
        if (kind == QLatin1String("buttonAccent"))
            return m_theme.buttonAccentColor().name();
        if (kind == QLatin1String("uiFont"))
            return u'"' + uiFontFamily() + u'"';
        if (kind == QLatin1String("sizeA"))
            return fontSizeOfPixels(12);
        if (kind == QLatin1String("sizeB"))
            return sizeB();
        if (kind == QLatin1String("sizeC"))
            return sizeC();
        if (kind == QLatin1String("sizeD"))
            return fontSizeOfPixels(13);
        if (kind == QLatin1String("initialPlotColor")) {
            const QColor start = m_theme.role(Theme::PlotColorStartColor);
            return (start.isValid() ? start : m_theme.role(Theme::AccentColor)).name();
        }
        if (kind == QLatin1String("plotColorMode")) {
            // The stored mode goes through the enum and back, so the sheet gets the spelling that
            // plotColorModeToString produces.
            return u'"'
                + Utilities::plotColorModeToString(
                       Utilities::stringToPlotColorMode(m_theme.plotColorMode()))
                + u'"';
        }
        if (kind == QLatin1String("mainCellEmanationAlpha"))
            return shortestNumber(double(m_theme.mainCellEmanationAlpha()));
        // A single word that matched no keyword is taken as a role name, so a new keyword has to
        // be tested above this line.
        return roleColor(m_theme, kind).name();
    }
    const QString &last = words.last();
    if (kind == QLatin1String("rgb")) {
        const QColor color = roleColor(m_theme, last);
        return QStringLiteral("rgb(%1, %2, %3)").arg(color.red()).arg(color.green()).arg(color.blue());
    }
    if (kind == QLatin1String("effective")) {
        return (last == QLatin1String("GridlineColor") ? m_theme.effectiveGridlineColor()
                                                       : m_theme.effectiveHeaderCellTextColor())
            .name();
    }
    // addRule has already checked the role of a declaration's first {ifValid} token, so that
    // colour is set by the time it gets here.
    if (kind == QLatin1String("ifValid"))
        return roleColor(m_theme, last).name();
    if (kind == QLatin1String("alpha"))
        return withAlpha(words.value(1).toInt(), roleColor(m_theme, last).name());
    if (kind == QLatin1String("launcherAlpha"))
        return withAlpha(m_theme.launcherBackgroundAlpha(), roleColor(m_theme, last).name());
    if (kind == QLatin1String("blend"))
        return blendColors(roleColor(m_theme, words.value(1)), roleColor(m_theme, last), 0.3)
            .name();
    if (kind == QLatin1String("checkbox"))
        return Theme::imageUrl(Theme::checkBoxImagePath(roleColor(m_theme, last)));
    if (kind == QLatin1String("chevron")) {
        static const QStringList directions { QStringLiteral("up"), QStringLiteral("down"),
                                              QStringLiteral("left"), QStringLiteral("right") };
        // The disabled colour is the chevrons' own default, so it is not passed.
        const QColor color = last == QLatin1String("DisabledTextColor")
            ? QColor()
            : roleColor(m_theme, last);
        // The direction is passed as its position in the list, up 0 to right 3, so the order of
        // the list matters. An unknown direction gives -1.
        return Theme::imageUrl(
            m_theme.chevronIconPath(int(directions.indexOf(words.value(1))), color));
    }
    return {};
}

QString StyleSheetWriter::expand(const QString &text) const
{
    QString result;
    qsizetype from = 0;
    while (true) {
        // Copies the text before each token, appends the token's value and goes on behind the
        // closing brace; inserted values are not searched again. Tokens cannot nest, and each
        // opening brace needs a closing one after it.
        const qsizetype open = text.indexOf(u'{', from);
        if (open < 0)
            break;
        const qsizetype close = text.indexOf(u'}', open);
        result += QStringView(text).mid(from, open - from);
        result += value(text.mid(open + 1, close - open - 1));
        from = close + 1;
    }
    result += QStringView(text).mid(from);
    return result;
}

void StyleSheetWriter::startFamily(const QString &family)
{
    // Rules of one family follow each other directly, and the very first text gets no blank lines
    // before it.
    if (!m_text.isEmpty() && family != m_family)
        m_text += QStringLiteral("\n\n");
    m_family = family;
}

void StyleSheetWriter::addRule(const char *selectors, const char *declarations)
{
    const QString selectorText = QString::fromLatin1(selectors);
    startFamily(familyOf(selectorText));
    m_text += selectorText + QStringLiteral(" {");
    const QString all = QString::fromLatin1(declarations);
    if (!all.isEmpty()) {
        static const QRegularExpression optional(QStringLiteral("\\{ifValid (\\w+)\\}"));
        // The separator is a semicolon with a space. The list must not end with it, since the
        // empty last piece would still add a semicolon.
        for (const QString &declaration : all.split(QStringLiteral("; "))) {
            // An optional colour that is not set leaves the widget's own value alone.
            const QRegularExpressionMatch onlyIfSet = optional.match(declaration);
            // With HeaderColor unset, "color: {TextColor}; background: {ifValid HeaderColor}"
            // writes the first declaration only.
            if (onlyIfSet.hasMatch() && !roleColor(m_theme, onlyIfSet.captured(1)).isValid())
                continue;
            // Qt reads an image's url up to the line end, so those end with one.
            const bool image = declaration.startsWith(QLatin1String("image: {checkbox"));
            m_text += expand(declaration) + (image ? u'\n' : u';');
        }
    }
    m_text += u'}';
}

void StyleSheetWriter::addText(const QString &text)
{
    startFamily(QString());
    // No selector can yield a newline as its family, so whatever follows, a rule or another text,
    // is set apart from this one.
    m_family = QStringLiteral("\n");
    m_text += text;
}
