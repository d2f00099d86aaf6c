#pragma once

#include <QColor>
#include <QPalette>
#include <QPointer>
#include <QString>
#include <QWidget>

class AddButton;
class QTabBar;
class QToolButton;

// The tab strip of the SQL editors: the editor's own tab bar followed by a button that opens a
// new tab and a button that lists every tab in a menu. The style sheet styles the strip and its
// buttons by their object names.
class TextEditorTabBarWidget : public QWidget
{
public:
    explicit TextEditorTabBarWidget(QTabBar *tabBar, QWidget *parent = nullptr);

    AddButton *addButton() const { return m_addButton; }
    QToolButton *tabListButton() const { return m_tabListButton; }
    void setAddButtonToolTip(const QString &text);
    void setTabListButtonToolTip(const QString &text);
    // Pops up the menu of the tabs under the tab-list button; choosing one makes it current.
    void showTabListMenu();

private:
    QPointer<QTabBar> m_tabBar;
    AddButton *m_addButton = nullptr;
    QToolButton *m_tabListButton = nullptr;
};

// The colour of the tab-list button's down arrow: the button text somewhat see-through, darker
// while pressed, fainter while disabled.
QColor tabListArrowColor(const QPalette &palette, bool enabled, bool pressed);
