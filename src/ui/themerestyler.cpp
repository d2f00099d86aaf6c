#include "ui/themerestyler.h"

#include "core/loopturns.h"

#include <QApplication>
#include <QEvent>
#include <QStyle>
#include <QWidget>

namespace {

// What Qt's repolish would reach: every widget polished or styled by a sheet before, the ones
// never polished taking the new sheet when they first are.
bool holdsSheetState(const QWidget *widget)
{
    return widget->windowType() != Qt::Desktop
        && (widget->testAttribute(Qt::WA_WState_Polished)
            || widget->testAttribute(Qt::WA_StyleSheet));
}

// One widget as Qt's repolish treats it.
void restyle(QWidget *widget)
{
    widget->style()->polish(widget);
    QEvent change(QEvent::StyleChange);
    QCoreApplication::sendEvent(widget, &change);
}

} // namespace

ThemeRestyler::ThemeRestyler(QObject *parent)
    : QObject(parent)
{
    turns = new LoopTurns(
        this,
        [this] {
            while (!queue.isEmpty()) {
                const QPointer<QWidget> next = queue.takeLast();
                if (next && waiting.remove(next.data())) {
                    restyle(next.data());
                    return queue.isEmpty() ? LoopTurns::Step::Done : LoopTurns::Step::More;
                }
            }
            return LoopTurns::Step::Done;
        },
        [this] { stopWaiting(); });
}

ThemeRestyler *ThemeRestyler::instance()
{
    static QPointer<ThemeRestyler> restyler;
    if (!restyler)
        restyler = new ThemeRestyler(qApp);
    return restyler.data();
}

void ThemeRestyler::setApplicationStyleSheet(const QString &sheet)
{
    QApplication *app = qApp;
    ThemeRestyler *restyler = instance();
    if (app->styleSheet().isEmpty() || sheet.isEmpty()) {
        // The first sheet, and taking the sheet away, go through a new application style, which
        // polishes each widget once.
        restyler->stopWaiting();
        app->setStyleSheet(sheet);
        return;
    }
    // Unpolishing the application drops every rule the sheet style keeps for a widget, which is
    // the list its repolish walks: with it empty, the new sheet polishes nothing by itself.
    QStyle *style = app->style();
    style->unpolish(app);
    app->setStyleSheet(sheet);
    style->polish(app);
    restyler->restyleAll();
}

int ThemeRestyler::waitingCount()
{
    return int(instance()->waiting.size());
}

void ThemeRestyler::restyleAll()
{
    stopWaiting();
    QList<QPointer<QWidget>> shown;
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets) {
        if (!holdsSheetState(widget))
            continue;
        if (widget->isVisible()) {
            shown.append(widget);
        } else {
            queue.append(widget);
            waiting.insert(widget);
        }
    }
    // A hidden widget that a polish here shows takes the sheet as it is shown.
    if (!waiting.isEmpty())
        qApp->installEventFilter(this);
    // A widget's polish may hide, show or delete others, so each is looked at when its turn
    // comes.
    for (const QPointer<QWidget> &widget : std::as_const(shown)) {
        if (widget)
            restyle(widget.data());
    }
    if (!waiting.isEmpty() && holds == 0)
        turns->schedule();
}

ThemeRestyler::Hold::Hold()
    : restyler(instance())
{
    ++restyler->holds;
}

ThemeRestyler::Hold::~Hold()
{
    // Gone with the application.
    if (!restyler)
        return;
    if (--restyler->holds == 0 && !restyler->waiting.isEmpty())
        restyler->turns->schedule();
}

void ThemeRestyler::stopWaiting()
{
    queue.clear();
    waiting.clear();
    qApp->removeEventFilter(this);
}

bool ThemeRestyler::eventFilter(QObject *watched, QEvent *event)
{
    // Qt sends a widget's show event before it paints, children before their parents.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        QWidget *widget = static_cast<QWidget *>(watched);
        if (waiting.remove(widget))
            restyle(widget);
    }
    return false;
}
