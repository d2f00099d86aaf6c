#pragma once

#include "texteditor/syntaxstyle.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QTextBlock>
#include <QTextLayout>

// Reads back the SQL editors' colouring from the formats a highlighter left in a block.

inline const QList<QPair<QChar, QString>> &styleLetters()
{
    static const QList<QPair<QChar, QString>> letters = {
        { u'K', QStringLiteral("Keyword") }, { u'F', QStringLiteral("Function") },
        { u'N', QStringLiteral("Number") },  { u'D', QStringLiteral("Field") },
        { u'S', QStringLiteral("String") },  { u'C', QStringLiteral("Comment") },
    };
    return letters;
}

// One letter per character of the block: the style its colour belongs to, '.' for none.
inline QString styleMask(const QTextBlock &block, const SyntaxStyle &scheme)
{
    QHash<QRgb, QChar> letterOfColour;
    for (const auto &[letter, name] : styleLetters())
        letterOfColour.insert(scheme.getFormat(name).foreground().color().rgb(), letter);
    QString mask(block.length() - 1, u'.');
    for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
        const QChar letter = range.format.hasProperty(QTextFormat::ForegroundBrush)
            ? letterOfColour.value(range.format.foreground().color().rgb(), u'?')
            : u'?';
        for (int i = range.start; i < range.start + range.length && i < mask.size(); ++i)
            mask[i] = letter;
    }
    return mask;
}

