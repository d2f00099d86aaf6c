/*
 * Works out sizes and positions for the window, its panels and its title bar from plain numbers,
 * keeping no state between calls. Only availableScreenArea asks Qt for anything; the rest depend
 * on their arguments and the header's constants, so callers must pass current measurements and
 * apply the results themselves.
 */
#include "mainwindow/window/panelgeometry.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace PanelGeometry {

QRect availableScreenArea()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableVirtualGeometry() : QRect();
    return area.isValid() ? area : QRect(0, 0, fallbackScreenLength, fallbackScreenLength);
}

int boundedLength(int value, int available)
{
    // Raising a negative limit to 0 keeps the bounds in order, as std::clamp is undefined when the
    // lower exceeds the upper.
    return std::clamp(value, 0, std::max(available, 0));
}

QSize boundedWindowSize(const QSize &size, const QSize &available)
{
    // Zero and negative sides pass through unchanged; only positive ones are capped.
    const auto side
        = [](int value, int limit) { return value > 0 ? std::min(value, limit) : value; };
    return QSize(side(size.width(), available.width()), side(size.height(), available.height()));
}

int boundedWindowLength(int value, int available)
{
    return std::clamp(value, minimumWindowLength, std::max(available, minimumWindowLength));
}

QPoint boundedPosition(const QPoint &position, const QRect &area)
{
    return QPoint(std::clamp(position.x(), area.left(), std::max(area.left(), area.right())),
                  std::clamp(position.y(), area.top(), std::max(area.top(), area.bottom())));
}

int consoleOpeningHeight(int remembered, int windowHeight)
{
    // With nothing remembered, a quarter of the window is taken within 120 to 300: 1000 gives 250
    // and 2000 gives 300.
    const int height = remembered > 0 ? remembered : std::min(300, std::max(120, windowHeight / 4));
    return std::max(height, consoleMinimumOpeningHeight);
}

int textEditorOpeningWidth(int remembered)
{
    return std::max(remembered, textEditorMinimumWidth);
}

TextEditorSections keptTextEditorSections(int remembered, int panelSection, int centreSection)
{
    const int wanted = textEditorOpeningWidth(remembered);
    const int both = panelSection + centreSection;
    constexpr int centreMinimum = 200;
    // Sections totalling 1000 with 400 wanted split into 400 and 600. When the centre would get
    // under 200, it is given 200 and the panel the rest, but not less than its own minimum.
    if (both - wanted >= centreMinimum)
        return { wanted, both - wanted };
    return { std::max(both - centreMinimum, textEditorMinimumWidth), centreMinimum };
}

int dataAnalysisOpeningHeight(int remembered, int splitterHeight)
{
    const int height
        = remembered > 0 ? remembered : std::min(420, std::max(300, splitterHeight / 3));
    return std::max(height, dataAnalysisMinimumHeight);
}

int sidePanelLimit(int windowWidth)
{
    return (2 * windowWidth) / 3;
}

int findResultsHeight(int gridHeight)
{
    return std::min(gridHeight / 2, 150);
}

QList<int> shareSideWidths(const QList<SideEntry> &entries, int available, int handleWidth)
{
    QList<int> sizes(entries.size(), 0);
    int left = available;
    int centre = -1;
    for (int i = 0; i < entries.size(); ++i) {
        const SideEntry &entry = entries.at(i);
        // A handle sits before its entry, so the first has none. With 1000 available, side widths
        // 200 and 300 and two handles of 4, the centre gets 492.
        if (i > 0 && entry.handleShown)
            left -= handleWidth;
        if (entry.kind == SideEntry::Centre) {
            centre = i;
            continue;
        }
        sizes[i] = entry.width;
        left -= entry.width;
    }
    if (centre >= 0)
        sizes[centre] = std::max(left, 0);
    return sizes;
}

int raisedUtilitiesWidth(int wanted, int panelMinimum, int available)
{
    if (wanted <= 0)
        return wanted;
    // The panel's minimum is itself capped at two thirds of the width: wanted 100, minimum 240 and
    // 300 available give 200.
    return std::max(wanted, std::min(panelMinimum, sidePanelLimit(available)));
}

DockedStep dockedStep(bool wanted, bool fromWindow, bool shown, int size, bool interrupted)
{
    if (wanted)
        return !fromWindow && shown && size > 0 && !interrupted ? DockedStep::KeepOpen
                                                                 : DockedStep::Open;
    return size == 0 ? DockedStep::HideClosed : DockedStep::Close;
}

TitleBarWidths fitTitleBar(int windowWidth, int titleTextWidth, int menuAreaWidth,
                           int spacerWidth, int menuAreaX)
{
    TitleBarWidths widths;
    const int fixed = spacerWidth + menuAreaX + captionButtonsReserve;
    // The label gives way first, down to 50, and only then the menu area, down to 20. With 100
    // fixed, text 400 and menu 200, a width of 600 gives 300 and 200, while 300 gives 50 and 150.
    widths.label = std::max(std::min(titleTextWidth, windowWidth - menuAreaWidth - fixed), 50);
    widths.menuArea = std::max(std::min(menuAreaWidth, windowWidth - widths.label - fixed), 20);
    return widths;
}

} // namespace PanelGeometry
