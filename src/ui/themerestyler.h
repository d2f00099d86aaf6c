#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

class LoopTurns;
class QEvent;
class QWidget;

// Installs the application's style sheet and gives it to every widget once. Qt's own repolish
// of a new application sheet polishes a widget once for itself and once more for every ancestor
// the sheet styles, so a deep window pays for each widget a dozen times and more. Here the shown
// widgets take the sheet before the call returns; the hidden ones (tables in tabs behind, closed
// panels, hidden tool windows and menus) take it over later turns of the loop, or when they are
// shown, whichever comes first. A widget made after the change is polished by Qt as always.
class ThemeRestyler : public QObject
{
public:
    static void setApplicationStyleSheet(const QString &sheet);
    // The hidden widgets that have not taken the last sheet yet.
    static int waitingCount();

    // While one lives, the hidden widgets take the sheet only as they are shown, and their turns
    // begin at its end: what a change brings to the shown windows after it (their paint, their
    // layout) goes first, each in a turn of its own. GUI thread only.
    class Hold
    {
    public:
        Hold();
        ~Hold();
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;

    private:
        QPointer<ThemeRestyler> restyler;
    };

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ThemeRestyler(QObject *parent);
    static ThemeRestyler *instance();
    void restyleAll();
    void stopWaiting();

    // The queue keeps the order of the turns; the set says who still waits, so a widget shown
    // before its turn takes the sheet then and is skipped afterwards.
    QList<QPointer<QWidget>> queue;
    QSet<QWidget *> waiting;
    LoopTurns *turns = nullptr;
    int holds = 0;
};
