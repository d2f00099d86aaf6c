#pragma once

#include "core/fileparams.h"
#include "table/storage/editabledatacontainer.h"
#include "table/storage/readonlydatacontainer.h"
#include "table/storage/streameditdatacontainer.h"

#include <QString>

#include <memory>

// The storages a table can be loaded into, for suites that run one case against each: Edit
// with a one- and a two-character delimiter, Stream Edit and Read-Only.
enum class Kind { Edit, LongDelimiter, StreamEdit, ReadOnly };

inline std::unique_ptr<AbstractDataContainer> makeContainer(Kind kind)
{
    switch (kind) {
    case Kind::StreamEdit:
        return std::make_unique<StreamEditDataContainer>();
    case Kind::ReadOnly:
        return std::make_unique<ReadOnlyDataContainer>();
    case Kind::Edit:
    case Kind::LongDelimiter:
        break;
    }
    return std::make_unique<EditableDataContainer>();
}

inline QString delimiterOf(Kind kind)
{
    return kind == Kind::LongDelimiter ? QStringLiteral("::") : QStringLiteral(",");
}

// The file, its delimiter, UTF-8 and RFC 4180.
inline void configure(AbstractDataContainer &c, const QString &path, Kind kind)
{
    c.setFilePath(path);
    c.setDelimiters(delimiterOf(kind), delimiterOf(kind));
    c.setEncoding(UTF8);
    c.setParsingStandard(RFC_4180);
}
