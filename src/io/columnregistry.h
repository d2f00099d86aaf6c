#pragma once

#include "io/conversion.h"

#include <QHash>
#include <QString>
#include <QStringList>

// The columns a document conversion discovers, in the order first met, with the bounds that
// keep the table it would make within reason.
class ColumnRegistry
{
public:
    // Indexes start at firstIndex; the columns before it are the caller's own.
    ColumnRegistry(const Conversion::TableLimits &limits, int firstIndex);

    // Registers a name not seen before; a known name keeps its index.
    void add(const QString &name);
    // -1 for a name that was never registered.
    int indexOf(const QString &name) const { return index.value(name, -1); }
    const QStringList &names() const { return order; }
    int columnCount() const { return first + int(order.size()); }
    // Whether a table of this many rows and the columns so far stays within every bound. A
    // table without columns still holds its rows, so it counts as one column wide.
    bool fits(qint64 rows) const;

private:
    Conversion::TableLimits limits;
    int first = 0;
    QHash<QString, int> index;
    QStringList order;
    qint64 nameChars = 0;
};
