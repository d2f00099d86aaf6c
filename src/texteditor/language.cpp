/*
 * Reads word lists from XML into a map from section name to words. load() walks the stream once,
 * gathering words until the next section starts or the input ends. readSections() wraps this for a
 * file path and hands out the map only after a load without error.
 */
#include "texteditor/language.h"

#include "texteditor/texteditorresources.h"

#include <QFile>
#include <QXmlStreamReader>

Language::Language(QIODevice *device, QObject *parent)
    : QObject(parent)
{
    load(device);
}

bool Language::load(QIODevice *device)
{
    if (!device) {
        m_loaded = false;
        return false;
    }
    QXmlStreamReader reader(device);
    QString section;
    QStringList words;
    bool wantText = false;
    const auto storeWords = [&] {
        // A section without words is not stored, which also covers the call before the first
        // section; a repeated name replaces the earlier list.
        if (!words.isEmpty())
            m_sections.insert(section, words);
        words.clear();
    };
    while (!reader.atEnd() && !reader.hasError()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (reader.name() == u"section") {
                storeWords();
                section = reader.attributes().value(QLatin1String("name")).toString();
            } else if (reader.name() == u"name") {
                wantText = true;
            }
            break;
        case QXmlStreamReader::Characters:
            // Only the first text after a name element starts is a word; the whitespace between
            // elements is passed over.
            if (wantText) {
                words.append(reader.text().toString());
                wantText = false;
            }
            break;
        default:
            break;
        }
    }
    storeWords();
    m_loaded = !reader.hasError();
    return m_loaded;
}

QStringList Language::names(const QString &section)
{
    return m_sections[section];
}

std::optional<QMap<QString, QStringList>> Language::readSections(const QString &path)
{
    // The path may name a Qt resource, as pythonWordListPath() does, so this comes before the
    // open.
    ensureTextEditorResources();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    Language language(&file);
    if (!language.isLoaded())
        return std::nullopt;
    return language.m_sections;
}

QString Language::pythonWordListPath()
{
    return QStringLiteral(":/languages/python.xml");
}
