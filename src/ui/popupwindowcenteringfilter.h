#pragma once

#include <QObject>

// Centres a dialog or tool window that is shown for the first time over the window it belongs
// to, when nothing placed it before. Installed once on the application.
class PopupWindowCenteringFilter : public QObject
{
    Q_OBJECT

public:
    explicit PopupWindowCenteringFilter(QObject *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;
};
