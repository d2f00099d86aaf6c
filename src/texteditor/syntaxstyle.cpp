/*
 * Reads a scheme from XML into a map of text formats by style name and answers lookups from that
 * map. load() walks the elements and has formatOf() turn the attributes of each style into a
 * format. defaultStyle() keeps one shared scheme and fills it from a resource on demand.
 */
#include "texteditor/syntaxstyle.h"

#include "texteditor/texteditorresources.h"

#include <QBrush>
#include <QColor>
#include <QFile>
#include <QHash>
#include <QXmlStreamReader>

namespace {

// Names match exactly, case included; an unknown one gives no underline.
QTextCharFormat::UnderlineStyle underlineStyleNamed(QStringView value)
{
    static const QHash<QString, QTextCharFormat::UnderlineStyle> styles = {
        { QStringLiteral("SingleUnderline"), QTextCharFormat::SingleUnderline },
        { QStringLiteral("DashUnderline"), QTextCharFormat::DashUnderline },
        { QStringLiteral("DotLine"), QTextCharFormat::DotLine },
        { QStringLiteral("DashDotLine"), QTextCharFormat::DashDotLine },
        { QStringLiteral("DashDotDotLine"), QTextCharFormat::DashDotDotLine },
        { QStringLiteral("WaveUnderline"), QTextCharFormat::WaveUnderline },
        { QStringLiteral("SpellCheckUnderline"), QTextCharFormat::SpellCheckUnderline },
    };
    return styles.value(value.toString(), QTextCharFormat::NoUnderline);
}

// Sets only the properties the attributes name. The others stay unset, so merging the format over
// another leaves that one's values in place.
QTextCharFormat formatOf(const QXmlStreamAttributes &attributes)
{
    QTextCharFormat format;
    if (attributes.hasAttribute(QLatin1String("background")))
        format.setBackground(QBrush(QColor(attributes.value(QLatin1String("background")))));
    if (attributes.hasAttribute(QLatin1String("foreground")))
        format.setForeground(QBrush(QColor(attributes.value(QLatin1String("foreground")))));
    if (attributes.value(QLatin1String("bold")) == u"true")
        format.setFontWeight(QFont::Bold);
    if (attributes.value(QLatin1String("italic")) == u"true")
        format.setFontItalic(true);
    if (attributes.hasAttribute(QLatin1String("underlineStyle")))
        format.setUnderlineStyle(
            underlineStyleNamed(attributes.value(QLatin1String("underlineStyle"))));
    return format;
}

} // namespace

SyntaxStyle::SyntaxStyle(QObject *parent)
    : QObject(parent)
{ }

bool SyntaxStyle::load(const QString &text)
{
    QXmlStreamReader reader(text);
    while (!reader.atEnd() && !reader.hasError()) {
        // Only start elements carry the name and attributes read below.
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (reader.name() == u"style-scheme") {
            if (attributes.hasAttribute(QLatin1String("name")))
                m_name = attributes.value(QLatin1String("name")).toString();
        } else if (reader.name() == u"style") {
            m_formats.insert(attributes.value(QLatin1String("name")).toString(),
                             formatOf(attributes));
        }
    }
    // Describes the latest document alone: a failed load after a good one turns isLoaded() false,
    // though the formats of both stay in the map.
    m_loaded = !reader.hasError();
    return m_loaded;
}

QTextCharFormat SyntaxStyle::getFormat(const QString &name) const
{
    return m_formats.value(name);
}

SyntaxStyle *SyntaxStyle::defaultStyle()
{
    // Shared by its callers and owned by this function, so none of them may delete it, and a
    // load() into it shows for the others too.
    static SyntaxStyle style;
    if (!style.isLoaded()) {
        ensureTextEditorResources();
        QFile file(QStringLiteral(":/themes/default.xml"));
        if (file.open(QIODevice::ReadOnly))
            style.load(QString::fromUtf8(file.readAll()));
    }
    return &style;
}
