#pragma once

#include <QMetaType>
#include <QString>

// One cell of the column analysis result, kept in the cell so that its text can be written
// again in another number format or language without computing anything.
struct ColumnAnalysis
{
    enum ColumnAnalysisType {
        NumberOfFields = 0,
        NumberOfNonEmptyFields,
        NumberOfEmptyFields,
        PercentNonEmptyFields,
        MinimumFieldLength,
        MaximumFieldLength,
        DataType,
    };
    // Which value the cell shows.
    enum ValueKind { CountValue = 0, PercentValue = 1, TextValue = 2, UnsetValue = 3 };

    int type = NumberOfFields;
    QString name;
    int count = 0;
    double percent = 0;
    QString text;
    int valueKind = UnsetValue;
};

Q_DECLARE_METATYPE(ColumnAnalysis)
