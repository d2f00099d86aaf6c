#pragma once

#include "core/worker.h"
#include "support/testfiles.h"
#include "table/model/tablemodel.h"

#include <QMutex>
#include <QTemporaryDir>

#include <climits>
#include <memory>

// A private table model holding the cells of a comma-separated UTF-8 text; row 0 of the
// text is the header row of the export.
inline std::unique_ptr<TableModel> tableFromCsv(const QTemporaryDir &dir, const QByteArray &csv)
{
    auto model = std::make_unique<TableModel>(true);
    model->loadFile(writeFileIn(dir, QStringLiteral("table.csv"), csv), false, EDIT,
                    QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180, INT_MAX);
    return model;
}

// A worker whose job the user has cancelled already.
inline std::unique_ptr<Worker> cancelledWorker()
{
    return std::make_unique<Worker>(std::make_shared<bool>(true), std::make_shared<QMutex>());
}

// The same document with CR LF line breaks.
inline QByteArray withCrLf(QByteArray lf)
{
    return lf.replace("\n", "\r\n");
}
