#include "sql/filters/saveditemstore.h"

#include "core/utilities_folders.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace SavedItemStore {

namespace {

QString inConfigFolder(QStringView name)
{
    const QString folder = Utilities::appConfigLocation();
    // An unknown folder must not turn into the file system's root.
    if (folder.isEmpty())
        return QString();
    if (folder.endsWith(u'/'))
        return folder + name;
    return folder + u'/' + name;
}

bool isForbiddenInName(QChar c)
{
    switch (c.unicode()) {
    case u'\\':
    case u'/':
    case u':':
    case u'*':
    case u'?':
    case u'"':
    case u'<':
    case u'>':
    case u'|':
        return true;
    default:
        return c.unicode() < 0x20;
    }
}

bool isDeviceName(QStringView stem)
{
    static const QLatin1String plain[] = { QLatin1String("CON"), QLatin1String("PRN"),
                                           QLatin1String("AUX"), QLatin1String("NUL") };
    for (const QLatin1String device : plain) {
        if (stem.compare(device, Qt::CaseInsensitive) == 0)
            return true;
    }
    if (stem.size() != 4 || stem[3] < u'1' || stem[3] > u'9')
        return false;
    const QStringView prefix = stem.first(3);
    return prefix.compare(QLatin1String("COM"), Qt::CaseInsensitive) == 0
        || prefix.compare(QLatin1String("LPT"), Qt::CaseInsensitive) == 0;
}

// Windows opens the device, not a file, for "con.sql" and also for "con.old.sql", so the
// part before the first dot must not be a device name; saved folders are copied between
// systems, so this holds everywhere.
QString withoutDeviceName(QString name)
{
    const qsizetype dot = name.indexOf(u'.');
    QStringView stem = QStringView(name).first(dot < 0 ? name.size() : dot);
    while (!stem.isEmpty() && stem.back().isSpace())
        stem.chop(1);
    if (isDeviceName(stem))
        name.insert(stem.size(), u'_');
    return name;
}

} // namespace

SavedItemType parseType(QStringView text)
{
    const QString word = text.trimmed().toString().toLower();
    if (word == QLatin1String("pattern_filter") || word == QLatin1String("pattern filter")
        || word == QLatin1String("pattern"))
        return SavedItemType::PatternFilter;
    if (word == QLatin1String("sql_filter") || word == QLatin1String("sql filter"))
        return SavedItemType::SqlFilter;
    if (word == QLatin1String("sql_query") || word == QLatin1String("sql query"))
        return SavedItemType::SqlQuery;
    return SavedItemType::Invalid;
}

bool isFilterType(SavedItemType type)
{
    return type == SavedItemType::PatternFilter || type == SavedItemType::SqlFilter;
}

QString savedItemsFilePath()
{
    return inConfigFolder(u"Saved Items.json");
}

QString sqlFiltersFolder()
{
    return inConfigFolder(u"sql-filters");
}

QString sqlQueriesFolder()
{
    return inConfigFolder(u"sql-queries");
}

QString sqlFilePath(const QString &folder, const QString &name)
{
    if (folder.isEmpty())
        return QString();
    return QDir(folder).absoluteFilePath(name + QLatin1String(".sql"));
}

bool isSavedSqlPath(const QString &path)
{
    const QString cleaned = QDir::cleanPath(path);
    if (path.isEmpty() || !cleaned.endsWith(QLatin1String(".sql"), Qt::CaseInsensitive))
        return false;
    for (const QString &folder : { sqlQueriesFolder(), sqlFiltersFolder() }) {
        if (!folder.isEmpty() && cleaned.startsWith(QDir::cleanPath(folder) + u'/'))
            return true;
    }
    return false;
}

bool isUntitledBaseName(QStringView baseName)
{
    const QLatin1String prefix("untitled-");
    if (baseName.size() <= prefix.size() || !baseName.startsWith(prefix))
        return false;
    for (const QChar c : baseName.sliced(prefix.size())) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

QString itemNameFromId(const QString &id)
{
    if (!isSavedSqlPath(id))
        return QString();
    const QString base = QFileInfo(id).completeBaseName();
    return isUntitledBaseName(base) ? QString() : base;
}

QString sanitizeName(const QString &name)
{
    QString text = name;
    for (QChar &c : text) {
        if (isForbiddenInName(c))
            c = u' ';
    }
    text = text.simplified();
    while (text.endsWith(u'.') && !text.endsWith(QLatin1String(" ...")))
        text.chop(1);
    return withoutDeviceName(text.trimmed());
}

QString abbreviate(const QString &text, int maximumLength)
{
    QString line = text;
    line.replace(u'\r', u' ').replace(u'\n', u' ');
    line = line.simplified();
    if (maximumLength <= 0 || line.size() <= maximumLength)
        return line;
    if (maximumLength > 3)
        return line.first(maximumLength - 3) + QLatin1String("...");
    return QString(maximumLength, u'.');
}

QString currentTimeStamp()
{
    QDateTime now = QDateTime::currentDateTimeUtc();
    now.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
    return now.toString(Qt::ISODate);
}

} // namespace SavedItemStore
