#pragma once

#include <QMetaType>
#include <QString>

#include <vector>

// The analysis of one requested column. nonEmptyCount + emptyCount is always fieldCount.
struct ColumnAnalysisResult
{
    // Position in the request, which is also the result table's column.
    int index = 0;
    QString title;
    // The data rows walked: below the header rows, hidden rows left out.
    int fieldCount = 0;
    int nonEmptyCount = 0;
    int emptyCount = 0;
    // Of the non-empty fields, in UTF-16 code units; 0 when there is none.
    int minLength = 0;
    int maxLength = 0;
    // Utilities::ValueTypeFlag bits seen among the non-empty fields.
    int valueTypes = 0;
};

Q_DECLARE_METATYPE(ColumnAnalysisResult)
Q_DECLARE_METATYPE(std::vector<ColumnAnalysisResult>)
