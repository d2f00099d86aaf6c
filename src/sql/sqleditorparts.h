#pragma once

#include <QStringList>
#include <QtGlobal>

#include <functional>

class CodeEditor;
class QColor;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QEvent;
class QIcon;
class QString;
class QToolButton;
class QKeyEvent;
class QObject;
class QTabBar;
class QWidget;

// What the SQL filter and query editors have in common: tab ids, tool buttons, the tab strip
// and the key handling.

// The id of an untitled tab and of a tab bound to a saved item.
QString untitledTabKey(qint64 number);
QString savedTabKey(const QString &path);
// An auto-raised 30 x 28 tool button with an 18 px icon, as the SQL editors' action rows use.
QToolButton *makeEditorToolButton(QWidget *parent, const QIcon &icon, const QString &toolTip);

// The name row (a label the editor names and the field) and the action row (run and save buttons in
// the icon colour, then a stretch), their right margin at the docked panel's edge.
QWidget *makeEditorNameRow(QWidget *owner, int edgeMargin, QHBoxLayout *&layout, QLabel *&label,
                           QLineEdit *&edit);
QWidget *makeEditorActionRow(QWidget *owner, int edgeMargin, const QColor &iconColor,
                             const QString &runToolTip, const QString &saveToolTip,
                             QHBoxLayout *&layout, QToolButton *&run, QToolButton *&save);
void setEditorRunSaveIcons(QToolButton *run, QToolButton *save, const QColor &iconColor);

// A 26 px strip of movable document-mode tabs without built-in close buttons, asking its
// owner for a context menu and filtered by it.
QTabBar *makeEditorTabBar(QWidget *owner);

// Gives the tab a 17 x 17 close button showing the unsaved circle unless saved; the button
// closes whichever tab carries it when it is clicked, since tabs move and close meanwhile.
void updateEditorTabCloseButton(QTabBar *tabBar, int index, bool saved,
                                const std::function<void(int)> &closeTab);

// A middle press and release over the same tab closes it; pressedTab keeps the tab pressed.
// True when the event was a middle click and so consumed.
bool handleMiddleClickOnTab(QTabBar *tabBar, QEvent *event, int &pressedTab,
                            const std::function<void(int)> &closeTab);

// The save, discard or cancel question (title, question: the editor's own texts) before a
// modified tab closes. True when the tab may go: the user discarded its changes, or chose save
// and save says the tab is saved now.
bool confirmCloseOfModifiedTab(QWidget *parent, const QString &title, const QString &question,
                               const std::function<bool()> &save);

// Escape is taken, so a panel or dialog around the editor does not close on it.
bool consumeEscape(QKeyEvent *event);

// The side bar of an SQL editor: two headed panes of equal height in a vertical splitter.
QWidget *makeEditorSidebar(QWidget *owner, const QString &objectName, QWidget *firstHeading,
                           QWidget *first, QWidget *secondHeading, QWidget *second);

// Replaces the editor's completer by one over the words (none for no words): case-insensitive
// prefixes of two or more characters, a dot or a double quote counting as part of a word, the
// popup named "codeEditorAutocompletePopup".
void installSqlCompleter(CodeEditor *editor, const QStringList &words);

// Inserts the text at every cursor of the editor in one undo step, replacing selections, and
// leaves each cursor just after its insertion.
void insertTextAtAllCursors(CodeEditor *editor, const QString &text);

// Centres the editor over its parent, or over the active window when it has none.
void centreOverReference(QWidget *editor);
