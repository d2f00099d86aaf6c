#include "mainwindow/window/titlelabel.h"

TitleLabel::TitleLabel(QWidget *parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("title_label"));
    setAlignment(Qt::AlignCenter);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}
