#pragma once

#include "core/extensiondata.h"

#include <QString>
#include <QStringList>

// The themed images and file-type letters of the side bar's rows.

// The colour word as given, in lower and in upper case; "white" adds "ffffff"/"FFFFFF" and
// "black" adds "000000". No empty entries, no repeats.
QStringList colorNameVariants(const QString &colorWord);

// The first ":/images/<name> - <variant>.png" that loads, names tried in order and within each
// name the variants of the colour word; empty when none loads.
QString findThemedImage(const QStringList &imageNames, const QString &colorWord);

// The extension a file's badge stands for: a compressed file's inner one ("csv" for
// "sales.2024.csv.gz"), else the last; empty for a name without one.
QString badgeExtension(const QString &path);

// The letter of one file-extension row: fixed letters for the usual delimited types, else the
// letter of its save delimiter or delimiter, else the extension's first letter.
QString extensionBadgeLetter(const ExtensionData &row);

// "C" comma, "T" tab, "D" semicolon, "P" vertical bar; empty for any other delimiter.
QString delimiterBadgeLetter(const QString &delimiterText);
