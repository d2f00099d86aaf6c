/*
 * Picks a compiled-in HTML document by trying resource names from the most specific to the
 * plainest, then rewrites its font size and puts the theme's style block in front.
 * loadShellDocument drives the rest: it walks the candidate list, whose language code comes from
 * the language table, and stops at the first name that opens.
 */
#include "mainwindow/window/shelldocuments.h"

#include "core/languagetable.h"
#include "ui/theme.h"

#include <QFile>
#include <QLocale>

namespace {

// The platforms the documents are written for, part of their names.
const QString &platformToken()
{
    static const QString token = QStringLiteral("win, linux");
    return token;
}

const QString &bodyFontRule()
{
    // Has to match the documents' text character for character, since loadShellDocument searches
    // for it literally; a document without it keeps its own size.
    static const QString rule = QStringLiteral("font-size: 12px;");
    return rule;
}

} // namespace

QString changelogLanguageCode(LanguageType language)
{
    // Leans on the order of the enumerators: a language before GERMAN or after TRADITIONAL_CHINESE
    // gets no code, so its changelog candidates are only the two without one.
    if (language < GERMAN || language > TRADITIONAL_CHINESE)
        return QString();
    const LanguageEntry *entry = findLanguageEntry(language);
    return entry ? entry->translationCode : QString();
}

QStringList shellDocumentCandidates(ShellDocument document, LanguageType language)
{
    QStringList names;
    if (document == ShellDocument::Changelog) {
        const QString code = changelogLanguageCode(language);
        if (!code.isEmpty())
            names << QStringLiteral("changelog - %1 - %2.html").arg(platformToken(), code)
                  << QStringLiteral("changelog - %1.html").arg(code);
        names << QStringLiteral("changelog - %1.html").arg(platformToken())
              << QStringLiteral("changelog.html");
        return names;
    }
    const LanguageEntry *entry = findLanguageEntry(language);
    const QString code = entry ? entry->translationCode : QString();
    if (!code.isEmpty())
        names << QStringLiteral("tutorial - %1 - %2.html").arg(platformToken(), code);
    names << QStringLiteral("tutorial - %1.html").arg(platformToken());
    return names;
}

QString changelogFontSizeRule(double logicalDpiY)
{
    // 1008 is 14 * 72, so the result is 14 pixels at any DPI: 10.5pt at 96, 7pt at 144.
    const double points = 1008.0 / logicalDpiY;
    return QStringLiteral("font-size: %1pt;")
        .arg(QString::number(points, 'g', QLocale::FloatingPointShortest));
}

LoadedShellDocument loadShellDocument(ShellDocument document, const Theme &theme,
                                      LanguageType language, double logicalDpiY)
{
    LoadedShellDocument loaded;
    QString text;
    for (const QString &name : shellDocumentCandidates(document, language)) {
        QFile file(QStringLiteral(":/documents/") + name);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        loaded.name = name;
        text = QString::fromUtf8(file.readAll());
        break;
    }
    // A file that opens but is empty also ends here, with its name set and no html.
    if (text.isEmpty())
        return loaded;
    // The documents give their body text in pixels; the changelog reads better at the
    // screen's point size, the tutorial a little larger.
    const QString rule = document == ShellDocument::Changelog
        ? changelogFontSizeRule(logicalDpiY)
        : QStringLiteral("font-size: 14px;");
    text.replace(bodyFontRule(), rule);
    loaded.html = theme.documentStyleBlock() + text;
    return loaded;
}
