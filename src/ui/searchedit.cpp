#include "ui/searchedit.h"

#include "core/utilities_fonts.h"

#include <QKeyEvent>

SearchEdit::SearchEdit(QWidget *parent)
    : QLineEdit(parent)
{
    QFont searchFont = font();
    searchFont.setPointSize(int(14.0f / Utilities::screenScaleFactor()));
    setFont(searchFont);
}

void SearchEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        clear();
    QLineEdit::keyPressEvent(event);
}
