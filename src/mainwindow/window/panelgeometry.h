#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// The sizes the window gives its panels, worked out from plain numbers so that each rule can be
// checked without a window.
namespace PanelGeometry {

// The smallest heights and widths the docked panels keep outside their animations.
constexpr int consoleMinimumOpeningHeight = 80;
constexpr int textEditorMinimumWidth = 320;
constexpr int dataAnalysisMinimumHeight = 300;
// Room the frame's caption buttons take at the right of the title bar.
constexpr int captionButtonsReserve = 139;

// Sizes and positions that come from a file or the command line are brought into the screens'
// available area before anything adds, scales or allocates with them.
// The area when no screen is known (a session without a display).
constexpr int fallbackScreenLength = 16384;
// The smallest window the command line can ask for.
constexpr int minimumWindowLength = 100;
// The available area of all screens together.
QRect availableScreenArea();
// A panel width or height: 0 up to the given length.
int boundedLength(int value, int available);
// A remembered window size: each positive side at most the area's; others stay as given and
// count as no size.
QSize boundedWindowSize(const QSize &size, const QSize &available);
// A window size asked for: each side between minimumWindowLength and the area's.
int boundedWindowLength(int value, int available);
// A window position: inside the area.
QPoint boundedPosition(const QPoint &position, const QRect &area);

// The remembered height when there is one, else a quarter of the window between 120 and 300.
int consoleOpeningHeight(int remembered, int windowHeight);
int textEditorOpeningWidth(int remembered);
// The remembered height when there is one, else a third of the splitter between 300 and 420.
int dataAnalysisOpeningHeight(int remembered, int splitterHeight);
// Two thirds of the window width, truncated: the widest a side panel opens.
int sidePanelLimit(int windowWidth);
// Half the grid's height, at most 150.
int findResultsHeight(int gridHeight);

// One entry of the horizontal splitter when the side widths are shared out.
struct SideEntry
{
    enum Kind { Centre, Panel };
    Kind kind = Panel;
    // Wanted width of a panel; the centre's is worked out.
    int width = 0;
    // A handle before this entry takes room when it is shown.
    bool handleShown = true;
};

// The splitter sizes in entry order: each panel its width, the centre what is left over (0
// when nothing is), every shown handle after the first entry counted against the space.
QList<int> shareSideWidths(const QList<SideEntry> &entries, int available, int handleWidth);
// A utilities width above 0 is raised to the smaller of the panel's minimum and two thirds of
// the available width.
int raisedUtilitiesWidth(int wanted, int panelMinimum, int available);

// What a docked console or text editor panel does when its placement is applied: an open
// panel that stayed in place keeps its size; one that came back from its window, was hidden,
// had no size or was cut short in its slide opens; an unwanted one without a size is only
// hidden, one with a size closes.
enum class DockedStep { KeepOpen, Open, HideClosed, Close };
DockedStep dockedStep(bool wanted, bool fromWindow, bool shown, int size, bool interrupted);

// The docked text editor's and the pane container's sections once the utilities panel is
// dragged: the editor keeps its remembered width (320 at least) and the container the rest,
// unless that leaves the container below 200; then the container gets 200 and the editor what
// remains, still 320 at least, so the two may outgrow the room they had.
struct TextEditorSections
{
    int panel = 0;
    int centre = 0;
};
TextEditorSections keptTextEditorSections(int remembered, int panelSection, int centreSection);

struct TitleBarWidths
{
    int label = 0;
    int menuArea = 0;
};

// The title label shrinks first, to 50 at least; only then the menu area, to 20 at least.
TitleBarWidths fitTitleBar(int windowWidth, int titleTextWidth, int menuAreaWidth,
                           int spacerWidth, int menuAreaX);

} // namespace PanelGeometry
