#pragma once

#include <QList>
#include <QString>

// One match of a find-all in a code editor, as the editors' tools fill it and the results table
// lists it.
struct PluginFindResult
{
    // Zero-based block (line) of the document holding the match.
    int blockNumber = 0;
    // Offset of the match's start within that block.
    int column = 0;
    int length = 0;
    // The number shown: the block number plus the editor's first line number.
    int lineNumber = 0;
    QString lineText;
};

using PluginFindResults = QList<PluginFindResult>;
