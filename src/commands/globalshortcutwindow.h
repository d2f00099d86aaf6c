#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>

class QAction;
class QWidget;

// Which window's proxies of global plug-in commands act application-wide: the most recently
// activated of the windows holding proxies. Every window has its own proxy of each plug-in
// command, and two enabled application-wide actions with one key make Qt fire neither, so the
// others act window-wide and still answer while their own window is active. A tool window that
// is activated leaves the choice as it was, so the keys keep working over it.
class GlobalShortcutWindow : public QObject
{
    Q_OBJECT

public:
    // The one tracker of the process, a child of the application object.
    static GlobalShortcutWindow *instance();

    // Gives the proxy the context its window's standing calls for, now and whenever the
    // standing changes, for as long as the proxy lives. A window registered while none holds
    // the standing takes it.
    void follow(QWidget *window, QAction *proxy);

    QWidget *window() const;

Q_SIGNALS:
    void windowChangedSignal(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit GlobalShortcutWindow(QObject *parent);
    void watch(QWidget *window);
    void setWindow(QWidget *window);

    QPointer<QWidget> current;
    QSet<QObject *> watched;
};
