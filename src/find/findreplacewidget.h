#pragma once

#include <QWidget>

// The find and replace bar above a pane container's panes; hidden until a find command
// shows it.
class FindReplaceWidget : public QWidget
{
    Q_OBJECT

public:
    explicit FindReplaceWidget(QWidget *parent = nullptr);

Q_SIGNALS:
    void closedSignal();
    void closeButtonClickedSignal();
};
