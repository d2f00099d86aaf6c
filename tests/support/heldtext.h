#pragma once

#include "table/storage/abstractdatacontainer.h"

#include <QString>
#include <QtGlobal>

// The bytes of a fixture's text in the storage's encoding. A fixture whose text the encoding
// cannot hold is a mistake in the test itself, so it stops the suite rather than passing on
// the codec's substitutes.
inline CharVec heldText(const AbstractDataContainer &storage, const QString &text)
{
    qsizetype unheld = 0;
    CharVec bytes = storage.encodeText(text, unheld);
    if (unheld > 0)
        qFatal("The fixture text \"%s\" is not held by the storage's encoding.", qPrintable(text));
    return bytes;
}
