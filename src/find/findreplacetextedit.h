#pragma once

#include <QPlainTextEdit>

// A text field of the find bar: one text that may run over several lines, which Shift+Return
// extends and a plain Return submits. Tab leaves the field instead of typing a tab.
class FindReplaceTextEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit FindReplaceTextEdit(QWidget *parent = nullptr);

Q_SIGNALS:
    void returnPressedSignal();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
