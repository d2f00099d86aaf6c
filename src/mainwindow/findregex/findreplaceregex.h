#pragma once

#include "core/findreplacequery.h"

#include <QRegularExpression>

// The expression of a find/replace query in regular-expression mode. The pattern is grouped
// before the anchors or word boundaries go around it, so that an alternation such as a|b
// stays inside them: whole cell gives ^(?:a|b)$, whole word \b(?:a|b)\b.
QRegularExpression buildFindReplaceRegex(const FindReplaceQuery &query, bool &valid);

// The pattern text alone, as buildFindReplaceRegex compiles it.
QString findReplaceRegexPattern(const FindReplaceQuery &query);
