#pragma once

#include <QString>

// One word of a typed answer; a quoted word is usually a column's header text.
struct QuotedWord
{
    QString raw;
    QString value;
    bool quoted = false;
};
