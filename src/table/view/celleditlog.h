#pragma once

#include "table/view/celleditoperation.h"

#include <QList>
#include <QString>

// The input of a multi-cell edit in the order it came: it only grows, so that an editor created
// later and the commit can replay all of it and reach the same text as every other cell.
class CellEditLog
{
public:
    void append(const CellEditOperation &operation) { log.append(operation); }
    const QList<CellEditOperation> &operations() const { return log; }
    bool isEmpty() const { return log.isEmpty(); }

    // Whether every recorded key is one the text model reproduces exactly like the cell editor;
    // otherwise the commit has to replay through a real editor. While the editors wrap, Home and
    // End act on the wrapped line, which only an editor of the cell's width knows.
    bool canUseTextModel(bool editorsWrap) const;
    // The cell's text after the whole log, starting with the cursor at the end of startText. Reads
    // only the log, so it may run on a worker thread.
    QString replayOnText(const QString &startText, quint64 cellKey) const;

private:
    static bool isModelKey(const CellEditOperation &operation, bool editorsWrap);

    QList<CellEditOperation> log;
};
