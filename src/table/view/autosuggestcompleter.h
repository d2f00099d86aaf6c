#pragma once

#include <QCompleter>
#include <QPoint>
#include <QPointer>
#include <QStringList>

#include <functional>

class QAbstractItemView;
class QKeyEvent;
class QMouseEvent;
class QuickEdit;

// Offers the values of the edited cell's column in a popup below the cell editor, matching the
// typed text anywhere in a value and in any case. Choosing goes only through its own event
// filter, so that accepting, paging and clicking elsewhere can each commit the edit first.
// Once a click-outside handler is set it watches the whole application, since a press outside
// the popup reaches neither the popup nor the editor.
class AutoSuggestCompleter : public QCompleter
{
    Q_OBJECT

public:
    using AcceptedHandler = std::function<void()>;
    using PageKeyHandler = std::function<void(int key, Qt::KeyboardModifiers modifiers)>;
    using ClickOutsideHandler
        = std::function<void(QPoint globalPosition, Qt::MouseButton button,
                             Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)>;

    // editor becomes the parent; the popup is at least four thirds of the editor's width.
    AutoSuggestCompleter(const QStringList &values, QWidget *editor);
    ~AutoSuggestCompleter() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    void acceptCompletion(const QString &text);
    bool handleClickOutside(const QMouseEvent *event);
    bool handleNavigationKey(const QKeyEvent *event);

    void setAcceptedHandler(AcceptedHandler handler) { accepted = std::move(handler); }
    void setPageKeyHandler(PageKeyHandler handler) { pageKey = std::move(handler); }
    void setClickOutsideHandler(ClickOutsideHandler handler);
    bool isApplicationFilterInstalled() const { return filterInstalled; }

    QString typedText() const { return lastTypedText; }

public Q_SLOTS:
    void setTypedText(const QString &text) { lastTypedText = text; }

private:
    bool handleKeyPress(QObject *watched, QKeyEvent *event);
    bool handlePopupRelease(QObject *watched, QEvent *event);
    // Sends a copy of the key to the editor past this filter; false when the editor went away.
    bool forwardToEditor(const QKeyEvent *event);
    QuickEdit *quickEdit() const;
    bool popupShown() const;
    void hidePopup();

    QString lastTypedText;
    bool forwarding = false;
    bool filterInstalled = false;
    QPointer<QAbstractItemView> popupView;
    AcceptedHandler accepted;
    PageKeyHandler pageKey;
    ClickOutsideHandler clickOutside;
};
