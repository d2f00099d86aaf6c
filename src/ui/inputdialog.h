#pragma once

#include <QInputDialog>

// The program's input dialog: the application style sheet themes it by this class name.
class InputDialog : public QInputDialog
{
    Q_OBJECT

public:
    explicit InputDialog(QWidget *parent = nullptr);
};
