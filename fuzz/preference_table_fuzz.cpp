// Fuzz target: any byte string as a preference file ("Settings.csv" and its kin). The reader
// must take it without a fault, find at most one header inside its search bounds, and a table
// written back the way the preference writers write one must read as the same texts.

#include "widgets_application.h"

#include "settings/preferencetable.h"
#include "table/model/tablemodel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

// The names the settings reader looks for; any other preference file shares the search.
const QStringList &headerNames()
{
    static const QStringList names {
        QStringLiteral("Stable ID"), QStringLiteral("Setting"),       QStringLiteral("Scope"),
        QStringLiteral("Type"),      QStringLiteral("Default Value"), QStringLiteral("User Value")
    };
    return names;
}

// The header search stops there, whatever the table holds.
constexpr int headerSearchBound = 100;

[[noreturn]] void fail(const QString &what, size_t size)
{
    std::fprintf(stderr, "preference table (%zu bytes): %s\n", size, qPrintable(what));
    std::abort();
}

bool writeBytes(const QString &path, const uint8_t *data, size_t size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size);
}

void checkHeader(const TableModel &model, size_t size)
{
    std::vector<int> columns;
    const int row = findPreferenceHeader(model, headerNames(), 2, columns);
    if (row < -1 || row >= std::min(model.getVisibleRowCount(), headerSearchBound))
        fail(QStringLiteral("header row %1 outside the table or the search").arg(row), size);
    if (row < 0)
        return;
    for (const int column : columns) {
        if (column < -1 || column >= model.getVisibleColCount())
            fail(QStringLiteral("header column %1 outside the table").arg(column), size);
    }
    QHash<QString, QString> map;
    if (preferenceKeyValueMap(model, headerNames().front(), headerNames().back(), map)
        && map.size() > model.getVisibleRowCount())
        fail(QStringLiteral("%1 keys from %2 rows").arg(map.size()).arg(model.getVisibleRowCount()),
             size);
}

// A cell in a failure report, control and other bytes escaped.
QString shown(const QString &text)
{
    return QString::fromLatin1(text.toUtf8().toPercentEncoding(" ,\"'.:;()[]{}"));
}

// What a text reads as once written in UTF-8: a lone surrogate of a UTF-16 file cannot survive.
QString asWritten(const QString &text)
{
    return QString::fromUtf8(text.toUtf8());
}

void checkWriteBack(const TableModel &loaded, const QString &folder, size_t size)
{
    const int rows = loaded.getVisibleRowCount();
    const int cols = loaded.getVisibleColCount();
    TableModel written(false);
    for (int r = 0; r < rows; ++r) {
        QStringList texts;
        for (int c = 0; c < cols; ++c)
            texts << preferenceCellText(loaded, r, c);
        setPreferenceRow(written, r, texts);
    }
    const QString path = QDir(folder).filePath(QStringLiteral("Written.csv"));
    QString error;
    if (rows > 0 && !savePreferenceTable(written, path, &error))
        fail(QStringLiteral("the write back fails: ") + error, size);
    TableModel reread(false);
    if (rows > 0)
        loadPreferenceTable(reread, path);
    // Beyond a table every cell reads empty, so trailing empty rows and cells may differ.
    const int allRows = std::max(rows, reread.getVisibleRowCount());
    const int allCols = std::max(cols, reread.getVisibleColCount());
    for (int r = 0; r < allRows; ++r) {
        for (int c = 0; c < allCols; ++c) {
            const QString before = asWritten(preferenceCellText(loaded, r, c));
            const QString after = preferenceCellText(reread, r, c);
            if (before != after)
                fail(QStringLiteral("cell (%1, %2) \"%3\" reads back as \"%4\"")
                         .arg(r)
                         .arg(c)
                         .arg(shown(before), shown(after)),
                     size);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzApplication::widgets("preference_table_fuzz");
    static QTemporaryDir dir;
    if (!dir.isValid())
        std::abort();
    const QString path = dir.filePath(QStringLiteral("Settings.csv"));
    if (!writeBytes(path, data, size))
        fail(QStringLiteral("the input cannot be written"), size);
    TableModel model(false);
    loadPreferenceTable(model, path);
    // Every row and every cell past the first takes at least one byte of the file.
    const qint64 bound = qint64(size) + 1;
    if (model.getVisibleRowCount() < 0 || model.getVisibleRowCount() > bound
        || model.getVisibleColCount() < 0 || model.getVisibleColCount() > bound)
        fail(QStringLiteral("%1 rows and %2 columns")
                 .arg(model.getVisibleRowCount())
                 .arg(model.getVisibleColCount()),
             size);
    checkHeader(model, size);
    checkWriteBack(model, dir.path(), size);
    return 0;
}
