/*
 * Builds a strip that lays out an existing tab bar next to two fixed-size buttons, and runs the
 * menu behind the second one. The constructor takes the bar in as a child and connects the list
 * button to showTabListMenu, which builds a fresh menu from the bar's current tabs and writes the
 * choice back as the current index. The bar is held through a QPointer and may be null, in which
 * case the buttons remain and the menu does not open.
 */
#include "texteditor/texteditortabbarwidget.h"

#include "ui/addbutton.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QTabBar>
#include <QToolButton>

namespace {

constexpr int buttonWidth = 20;
constexpr int buttonHeight = 26;

class TextEditorTabListButton : public QToolButton
{
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        // The tool button's own hover and pressed panel stays under the arrow.
        QToolButton::paintEvent(event);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(tabListArrowColor(palette(), isEnabled(), isDown()));
        const QPointF c = QRectF(rect()).center();
        const QPointF arrow[]
            = { { c.x() - 6, c.y() - 4 }, { c.x() + 6, c.y() - 4 }, { c.x(), c.y() + 4 } };
        painter.drawPolygon(arrow, 3);
    }
};

} // namespace

QColor tabListArrowColor(const QPalette &palette, bool enabled, bool pressed)
{
    QColor color = palette.color(palette.currentColorGroup(), QPalette::ButtonText);
    color.setAlpha(185);
    // Disabled is tested first, so a button that is both disabled and pressed gets the faint
    // colour, not the darkened one.
    if (!enabled) {
        color.setAlpha(100);
    } else if (pressed) {
        color = color.darker(120);
        color.setAlpha(185);
    }
    return color;
}

TextEditorTabBarWidget::TextEditorTabBarWidget(QTabBar *tabBar, QWidget *parent)
    : QWidget(parent)
    , m_tabBar(tabBar)
{
    setObjectName(QStringLiteral("text_editor_tab_bar_widget"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (tabBar) {
        tabBar->setParent(this);
        tabBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    m_addButton = new AddButton(this);
    m_addButton->setFixedSize(buttonWidth, buttonHeight);
    m_addButton->setObjectName(QStringLiteral("tab_bar_add_button"));
    m_addButton->setFocusPolicy(Qt::NoFocus);

    m_tabListButton = new TextEditorTabListButton(this);
    m_tabListButton->setFixedSize(buttonWidth, buttonHeight);
    m_tabListButton->setObjectName(QStringLiteral("tab_bar_tab_list_button"));
    // The style draws no arrow of its own, as paintEvent paints a triangle 12 wide and 8 high
    // around the centre.
    m_tabListButton->setArrowType(Qt::NoArrow);
    m_tabListButton->setAutoRaise(true);
    m_tabListButton->setFocusPolicy(Qt::NoFocus);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (tabBar)
        layout->addWidget(tabBar, 1);
    layout->addWidget(m_addButton);
    layout->addWidget(m_tabListButton);

    connect(m_tabListButton, &QToolButton::clicked, this, &TextEditorTabBarWidget::showTabListMenu);
}

void TextEditorTabBarWidget::setAddButtonToolTip(const QString &text)
{
    m_addButton->setToolTip(text);
}

void TextEditorTabBarWidget::setTabListButtonToolTip(const QString &text)
{
    m_tabListButton->setToolTip(text);
}

void TextEditorTabBarWidget::showTabListMenu()
{
    if (!m_tabBar || m_tabBar->count() == 0)
        return;
    QMenu menu(this);
    for (int i = 0; i < m_tabBar->count(); ++i) {
        // A blank title would give an unreadable entry, so the tab at index 2 is then listed as
        // "Tab 3".
        const QString title = m_tabBar->tabText(i).trimmed();
        QAction *action
            = menu.addAction(title.isEmpty() ? QWidget::tr("Tab %1").arg(i + 1) : title);
        action->setCheckable(true);
        action->setChecked(i == m_tabBar->currentIndex());
        action->setData(i);
    }
    const QAction *chosen
        = menu.exec(m_tabListButton->mapToGlobal(QPoint(0, m_tabListButton->height())));
    // exec() runs its own event loop, in which the tab bar can be destroyed or lose tabs. The
    // pointer is therefore tested again, and the index stored when the menu was built is checked
    // against the present count.
    if (!chosen || !m_tabBar)
        return;
    const int index = chosen->data().toInt();
    if (index >= 0 && index < m_tabBar->count())
        m_tabBar->setCurrentIndex(index);
}
