#include "panes/sidebar/sidebarbadges.h"

#include "core/utilities_fileparams.h"
#include "core/utilities_fills.h"

#include <QFileInfo>
#include <QImage>

QStringList colorNameVariants(const QString &colorWord)
{
    QStringList variants;
    const auto add = [&variants](const QString &text) {
        if (!text.isEmpty() && !variants.contains(text))
            variants.append(text);
    };
    const QString lower = colorWord.toLower();
    add(colorWord);
    add(lower);
    add(colorWord.toUpper());
    if (lower == QLatin1String("white")) {
        add(QStringLiteral("ffffff"));
        add(QStringLiteral("FFFFFF"));
    } else if (lower == QLatin1String("black")) {
        add(QStringLiteral("000000"));
    }
    return variants;
}

QString findThemedImage(const QStringList &imageNames, const QString &colorWord)
{
    const QStringList variants = colorNameVariants(colorWord);
    for (const QString &name : imageNames) {
        if (name.isEmpty())
            continue;
        for (const QString &variant : variants) {
            const QString path = QStringLiteral(":/images/%1 - %2.png").arg(name, variant);
            if (!QImage(path).isNull())
                return path;
        }
    }
    return {};
}

QString badgeExtension(const QString &path)
{
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    QString s = Utilities::normalizeExtension(info.completeSuffix());
    if (s.isEmpty())
        s = Utilities::normalizeExtension(info.suffix());
    const QStringList parts = s.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return {};
    static const QStringList compressions { QStringLiteral("gz"), QStringLiteral("zip"),
                                            QStringLiteral("bz2"), QStringLiteral("xz"),
                                            QStringLiteral("zst") };
    const bool compressed = parts.size() >= 2 && compressions.contains(parts.last());
    return Utilities::normalizeExtension(compressed ? parts.at(parts.size() - 2) : parts.last());
}

QString extensionBadgeLetter(const ExtensionData &row)
{
    const QString e = Utilities::normalizeExtension(row.extension);
    if (e == QLatin1String("csv"))
        return QStringLiteral("C");
    if (e == QLatin1String("tsv") || e == QLatin1String("tab"))
        return QStringLiteral("T");
    if (e == QLatin1String("dsv"))
        return QStringLiteral("D");
    if (e == QLatin1String("psv"))
        return QStringLiteral("P");
    QString letter = delimiterBadgeLetter(row.saveDelimiter);
    if (letter.isEmpty())
        letter = delimiterBadgeLetter(row.delimiter);
    if (!letter.isEmpty())
        return letter;
    return e.isEmpty() ? QString() : e.left(1).toUpper();
}

QString delimiterBadgeLetter(const QString &delimiterText)
{
    QString delimiter;
    Utilities::parseDelimiterText(delimiterText, delimiter);
    if (delimiter == QLatin1String(","))
        return QStringLiteral("C");
    if (delimiter == QLatin1String("\t"))
        return QStringLiteral("T");
    if (delimiter == QLatin1String(";"))
        return QStringLiteral("D");
    if (delimiter == QLatin1String("|"))
        return QStringLiteral("P");
    return {};
}
