#pragma once

#include <QLineEdit>

// The search field of the panels: a larger font, and Escape empties it before the field's own
// handling (which passes Escape on, so a popup around it still closes).
class SearchEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit SearchEdit(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
