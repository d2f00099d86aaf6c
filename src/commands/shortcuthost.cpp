/*
 * Reduces the spellings of a host name to one lower-case form with underscores, then folds the
 * known aliases together.
 */
#include "commands/shortcuthost.h"

QString normalizeShortcutHost(const QString &host)
{
    const QString trimmed = host.trimmed();
    QString words;
    words.reserve(trimmed.size() + 8);
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed.at(i);
        if (i > 0 && c.isUpper()) {
            const QChar before = trimmed.at(i - 1);
            // "Tab2View" becomes "Tab2_View". In "Main-Window" the W follows a sign, so only the
            // hyphen, replaced below, yields an underscore.
            if (before.isLower() || before.isDigit())
                words += QLatin1Char('_');
        }
        words += c;
    }
    QString result = words.toLower();
    for (QChar &c : result) {
        if (c == QLatin1Char('-') || c == QLatin1Char(' '))
            c = QLatin1Char('_');
    }
    // "mainwindow" has no capital to split at, so it is matched by name.
    if (result.isEmpty() || result == QLatin1String("mainwindow")
        || result == QLatin1String("main_window"))
        return QStringLiteral("main_window");
    if (result == QLatin1String("formula_editor_dialog")
        || result == QLatin1String("formula_editor_window"))
        return QStringLiteral("formula_editor_window");
    return result;
}
