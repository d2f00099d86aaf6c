#pragma once

#include <QString>

class QLabel;
class QWidget;

// Pieces every tab of the import window is built from.
namespace ImportTabParts {

// A caption in bold (weight 700) in the widget's own font.
QLabel *makeBoldLabel(const QString &text, QWidget *parent);
// The folder as a save-to label shows it: ending in one "/".
QString folderWithSlash(const QString &folder);

} // namespace ImportTabParts
