/*
 * Builds the widget's layout once, then serves its settings, focus and geometry events.
 * buildLayout stacks the editor and its optional parts in a column, sets a side bar beside it in a
 * splitter, and puts the find widgets and the status label below. Geometry events seen by
 * eventFilter are gathered into one queued call of repositionLaunchers, while the widget's own
 * move and resize handlers call it at once. The same filter catches the go-to-file key for the
 * editor that has the focus.
 */
#include "texteditor/abstracttexteditorwidget.h"

#include "commands/command.h"
#include "commands/commandtable.h"
#include "core/utilities_fonts.h"
#include "texteditor/codeeditor.h"
#include "texteditor/pluginfindreplacewidget.h"
#include "texteditor/pluginfindresultswidget.h"
#include "texteditor/texteditortools.h"

#include <QApplication>
#include <QEasingCurve>
#include <QKeyEvent>
#include <QLabel>
#include <QSplitter>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

const char *const dockedEdgeProperty = "_zbx_dockedPanelEdgeFlush";
constexpr int defaultSideBarWidth = 180;

} // namespace

// The editor and the status label must exist before this call. The parts made by the create calls
// may be null and are then left out.
void AbstractTextEditorWidget::buildLayout()
{
    if (layoutBuilt)
        return;
    registerCommands();
    // Here rather than in the base registration, so that an editor whose actions all come
    // from its own scope is relabelled too.
    if (!commandEntries.empty())
        joinRegistry();

    QWidget *sideBar = createSidebarWidget();
    tabBar = createTabBarWidget();
    QWidget *nameRow = createNameRowWidget();
    QWidget *actionButtons = createActionButtonsWidget();
    QWidget *prefixLabel = createPrefixLabel();
    for (QWidget *part : { sideBar, nameRow }) {
        if (part)
            part->setFont(fontOnePointLarger(part->font()));
    }

    editorContainer = new QWidget(this);
    auto *containerLayout = new QVBoxLayout(editorContainer);
    containerLayout->setContentsMargins(0, 0, dockedPanelEdgeMargin(this), 0);
    containerLayout->setSpacing(prefixLabel ? 6 : 0);
    if (prefixLabel)
        containerLayout->addWidget(prefixLabel, 0);
    containerLayout->addWidget(editor, 1);

    auto *mainColumn = new QWidget(this);
    auto *columnLayout = new QVBoxLayout(mainColumn);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(8);
    for (QWidget *part : { actionButtons, tabBar, nameRow }) {
        if (part)
            columnLayout->addWidget(part, 0);
    }
    columnLayout->addWidget(editorContainer, 1);

    splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setHandleWidth(5);
    splitter->setContentsMargins(0, 0, 0, 0);
    // The side bar methods tell from the splitter's count whether there is a side bar: either two
    // widgets with the side bar at index 0, or the main column alone.
    if (sideBar) {
        splitter->addWidget(sideBar);
        splitter->addWidget(mainColumn);
        // Lets the side bar go down to 0 despite its minimum width, which is how it is hidden; the
        // main column may not vanish.
        splitter->setCollapsible(0, true);
        splitter->setCollapsible(1, false);
        splitter->setStretchFactor(0, 0);
        splitter->setStretchFactor(1, 1);
        sideBarAnimation = new QVariantAnimation(this);
        sideBarAnimation->setDuration(180);
        sideBarAnimation->setEasingCurve(QEasingCurve::InOutQuad);
        connect(sideBarAnimation, &QVariantAnimation::valueChanged, this,
                [this](const QVariant &value) { applySideBarWidth(value.toInt()); });
    } else {
        splitter->addWidget(mainColumn);
        splitter->setStretchFactor(0, 1);
    }

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 16, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(splitter, 1);
    if (tools) {
        layout->addWidget(tools->findReplaceWidget(), 0);
        layout->addWidget(tools->findResultsWidget(), 0);
    }
    layout->addWidget(statusLabel, 0);

    if (sideBar) {
        // A side bar with a minimum width of 120 starts at 180, one with 220 at 220. The width is
        // remembered even when the setting hides the bar, so that showing it later has a width to
        // use.
        sideBarWidth = std::max(sideBar->minimumWidth(), defaultSideBarWidth);
        const int shown = settings.boolValue(TEXT_EDITOR_SHOW_SIDE_BAR_SETTING) ? sideBarWidth : 0;
        splitter->setSizes({ shown, std::max(0, width() - shown) });
    }
    if (tabBar)
        tabBar->setVisible(settings.boolValue(TEXT_EDITOR_SHOW_TAB_BAR_SETTING));
    editor->applySettings(settings);
    layoutBuilt = true;
}

void AbstractTextEditorWidget::propagateSettings(Settings newSettings)
{
    settings = std::move(newSettings);
    if (editor)
        editor->applySettings(settings);
    applyStatusBarStyle();
}

namespace {

// Gives the editor the focus once it shows: a panel that opens animated shows its editor only
// after the command that asked for the focus has ended. Found again by its name, not its type:
// without a meta-object of its own, a search by type would take any child for one.
const QString focusWhenShownName = QStringLiteral("zbrx_focus_when_shown");

// Waits for a show event of target, runs give and then deletes itself. As a child of target it
// also goes when target does.
class FocusWhenShown : public QObject
{
public:
    FocusWhenShown(QWidget *target, std::function<void()> give)
        : QObject(target)
        , give(std::move(give))
    {
        setObjectName(focusWhenShownName);
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            give();
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> give;
};

} // namespace

// The cursor and the focus change on a later turn of the event loop, but whether the cursor moves
// to the end is settled now, at the call.
void AbstractTextEditorWidget::focusEditor()
{
    if (!editor)
        return;
    const bool toEnd = moveCursorToEndOnFocus();
    const auto give = [this, toEnd] {
        if (toEnd) {
            QTextCursor cursor = editor->textCursor();
            cursor.movePosition(QTextCursor::End);
            editor->setTextCursor(cursor);
        }
        editor->setFocus(Qt::OtherFocusReason);
    };
    QTimer::singleShot(0, editor, [this, give] {
        // Calls made while the editor stays hidden share one waiter, so the first call's choice
        // about the cursor holds.
        if (editor->isVisible()) {
            give();
        } else if (!editor->findChild<QObject *>(focusWhenShownName, Qt::FindDirectChildrenOnly)) {
            new FocusWhenShown(editor, give);
        }
    });
}

// May be called before buildLayout, which reads the property when it sets the container's margin.
// An unset property reads as false, so a first call with false changes nothing.
void AbstractTextEditorWidget::setDockedPanelEdgeFlush(bool flush)
{
    if (property(dockedEdgeProperty).toBool() == flush)
        return;
    setProperty(dockedEdgeProperty, flush);
    if (editorContainer && editorContainer->layout())
        editorContainer->layout()->setContentsMargins(0, 0, dockedPanelEdgeMargin(this), 0);
}

int dockedPanelEdgeMargin(const QWidget *widget)
{
    return widget && widget->property(dockedEdgeProperty).toBool() ? 0 : 8;
}

bool AbstractTextEditorWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Every event of the process passes here: the two cheap tests come first.
    if (!isVisible())
        return QWidget::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::LayoutRequest) {
        if (watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (widget == this || isAncestorOf(widget))
                scheduleRepositionLaunchers();
        }
    } else if (type == QEvent::ShortcutOverride || type == QEvent::KeyPress) {
        if (isGoToFileKey(event)) {
            // Accepting the ShortcutOverride makes Qt deliver the key as a KeyPress instead of
            // running a matching shortcut, and that KeyPress opens the launcher. Without this step
            // the shortcut would take the key first.
            event->accept();
            if (type == QEvent::KeyPress)
                showGoToLauncher();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// True only for the editor that holds the focus, so with several editors just one answers. The
// cast below needs a key event, and eventFilter passes nothing else.
bool AbstractTextEditorWidget::isGoToFileKey(const QEvent *event) const
{
    if (!commandTable || findAbstractTextEditorWidget(QApplication::focusWidget()) != this)
        return false;
    const Command *goToFile = commandTable->find(commandKey(
        QStringLiteral("core"), QStringLiteral("main_window"), QStringLiteral("Go to File")));
    if (!goToFile)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    // Key and modifiers are joined into one number as in QKeySequence: Ctrl+P is 0x04000000 | 0x50
    // = 0x04000050. Other modifiers, such as the keypad flag, are masked out and do not prevent a
    // match. An unknown key becomes 0 and is turned away below.
    const int pressed = key->key() == Qt::Key_unknown ? 0
                                                      : key->key()
            | (key->modifiers()
               & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
                  .toInt();
    if (pressed == 0)
        return false;
    const QList<QKeySequence> sequences = commandShortcuts(*goToFile);
    return std::any_of(sequences.begin(), sequences.end(), [pressed](const QKeySequence &keys) {
        return keys.count() == 1 && keys[0].toCombined() == pressed;
    });
}

void AbstractTextEditorWidget::scheduleRepositionLaunchers()
{
    // One pending pass serves every geometry event of the same round.
    if (repositionPending)
        return;
    repositionPending = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the pass, so geometry changes made by the pass itself can schedule
        // another.
        repositionPending = false;
        repositionLaunchers();
    });
}

void AbstractTextEditorWidget::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    repositionLaunchers();
}

void AbstractTextEditorWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    repositionLaunchers();
}

// Null starts the search at the focus widget. The walk ends at the first window, after testing
// that window itself, so a dialog opened from an editor does not count as part of it.
AbstractTextEditorWidget *findAbstractTextEditorWidget(QWidget *widget)
{
    for (QWidget *each = widget ? widget : QApplication::focusWidget(); each;
         each = each->parentWidget()) {
        if (auto *editor = qobject_cast<AbstractTextEditorWidget *>(each))
            return editor;
        if (each->isWindow())
            break;
    }
    return nullptr;
}
