#pragma once

#include <QString>
#include <QVariant>

// One cell of an analysis result: the text shown and the payloads the owning tab keeps for
// re-formatting, painting and copying.
struct AnalysisCell
{
    QString text;
    QVariant value;
    QVariant record;
    // The bar fraction; negative when the cell has no bar.
    double percent = -1.0;
    QVariant number;
    bool integerFlag = false;
};
