#pragma once

// Which keys start typing into a cell. A key is a character key unless its Qt code lies in one
// of the non-character spans (unassigned codes inside a span count as non-character too).
namespace TableViewKeys {

struct KeySpan
{
    int first;
    int last;
};

bool isCharacterKey(int key);
// The spans, in code order, for whoever needs to walk them.
const KeySpan *nonCharacterSpans(int &count);

} // namespace TableViewKeys
