#pragma once

#include <QMetaType>
#include <QString>

#include <vector>

// One distinct tuple of the requested columns' texts.
struct UniqueValueResult
{
    std::vector<QString> values;
    int count = 0;
    // Of the counted rows, 0 to 100.
    double percent = 0.0;
};

Q_DECLARE_METATYPE(UniqueValueResult)
Q_DECLARE_METATYPE(std::vector<UniqueValueResult>)
