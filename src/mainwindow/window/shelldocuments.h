#pragma once

#include "core/settingenums.h"

#include <QString>
#include <QStringList>

class Theme;

// The compiled-in HTML documents of the changelog and tutorial windows, chosen by the
// interface language and adapted to the screen and the theme.
enum class ShellDocument { Changelog, Tutorial };

// The code in the changelogs' names: empty for English and for values outside the table.
QString changelogLanguageCode(LanguageType language);

// The resource names under ":/documents/" to try, best first.
QStringList shellDocumentCandidates(ShellDocument document, LanguageType language);

// "font-size: 12px;" of a changelog in points at the vertical DPI: 1008 / DPI, in the
// shortest decimal that reads back exactly.
QString changelogFontSizeRule(double logicalDpiY);

struct LoadedShellDocument
{
    // The resource name that was shown; empty when none was found.
    QString name;
    // The theme's style block and the adapted document; empty without a document.
    QString html;
};
LoadedShellDocument loadShellDocument(ShellDocument document, const Theme &theme,
                                      LanguageType language, double logicalDpiY);
