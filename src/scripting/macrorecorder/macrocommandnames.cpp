/*
 * Converts a command title to a snake-case script name, and a script name to the name of a window
 * slot. The two steps chain: "Insert Row(s) Above" gives insert_rows_above, which gives
 * commandInsertRowsAbove.
 */
#include "scripting/macrorecorder/macrocommandnames.h"

#include <QRegularExpression>
#include <QStringList>

QString commandToScriptName(const QString &title)
{
    static const QRegularExpression plural(QStringLiteral("\\(s\\)"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression columns(QStringLiteral("\\bcolumns\\b"));
    static const QRegularExpression column(QStringLiteral("\\bcolumn\\b"));
    static const QRegularExpression other(QStringLiteral("[^a-z0-9]+"));
    static const QRegularExpression edges(QStringLiteral("^_+|_+$"));
    static const QRegularExpression runs(QStringLiteral("_+"));
    QString name = title;
    // Must run before punctuation becomes underscores, or "Row(s)" would end as row_s.
    name.replace(plural, QStringLiteral("s"));
    // The patterns below know only lower-case letters; a capital left in place would be replaced
    // by an underscore.
    name = name.toLower();
    // Must precede the underscores: "_" is a word character, so \b would not match inside
    // insert_columns_before.
    name.replace(columns, QStringLiteral("cols"));
    name.replace(column, QStringLiteral("col"));
    name.replace(other, QStringLiteral("_"));
    name.remove(edges);
    name.replace(runs, QStringLiteral("_"));
    return name;
}

QString scriptNameToCommandSlot(const QString &scriptName)
{
    // The one command whose slot is not named after its words.
    if (scriptName == QLatin1String("clear_cell_contents"))
        return QStringLiteral("commandClearCellContentsNavigate");
    QString slot = QStringLiteral("command");
    for (QString part : scriptName.split(QLatin1Char('_'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String("col"))
            part = QStringLiteral("column");
        else if (part == QLatin1String("cols"))
            part = QStringLiteral("columns");
        // Skipping empty parts guarantees a first character here.
        part[0] = part.at(0).toUpper();
        slot += part;
    }
    return slot;
}
