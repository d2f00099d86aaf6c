/*
 * Makes the bold captions and the slash-ended folder texts for the import tabs; the given parent
 * owns a caption it is passed to.
 */
#include "io/importtabparts.h"

#include <QLabel>

namespace ImportTabParts {

QLabel *makeBoldLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setWeight(QFont::Bold);
    label->setFont(font);
    return label;
}

QString folderWithSlash(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace ImportTabParts
