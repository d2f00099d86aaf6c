// The welcome surface of a pane without tables: the logo and the five command buttons with
// their key caps.

#include "panes/paneview.h"

#include "core/utilities_fonts.h"
#include "panes/welcomesurfacestyle.h"
#include "ui/themedlogo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <functional>
#include <utility>

namespace {

void setFlag(QWidget *widget, const char *name)
{
    // Stores a dynamic property that style sheet rules can select on, which lets several widgets
    // share a rule without sharing an object name.
    widget->setProperty(name, true);
}

// Runs a step when the watched widget is about to be shown, before its first paint.
class ShowWatcher : public QObject
{
public:
    // The watched widget becomes the parent, so the watcher is deleted with it and nobody has to
    // keep a pointer to it.
    ShowWatcher(QWidget *watched, std::function<void()> step)
        : QObject(watched)
        , onShow(std::move(step))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // An event filter sees the event before the widget does, so the step is done by the time
        // the show is handled. Returning false passes the event on in every case.
        if (event->type() == QEvent::Show && watched == parent())
            onShow();
        return false;
    }

private:
    std::function<void()> onShow;
};

} // namespace

// Builds the widget tree: the surface centres the content, which stacks the logo over the column
// of buttons. No colours or logo are set here; those come from applyWelcomeSurfaceStyle, which
// relies on the widgets made here.
void PaneView::createWelcomeSurface()
{
    welcomeSurface = new QWidget(contentArea);
    welcomeSurface->setObjectName(QStringLiteral("welcomeSurface"));
    welcomeSurface->setAttribute(Qt::WA_StyledBackground);
    welcomeSurface->setAcceptDrops(true);
    welcomeSurface->setFocusPolicy(Qt::ClickFocus);
    welcomeSurface->installEventFilter(this);
    auto *surfaceLayout = new QVBoxLayout(welcomeSurface);
    surfaceLayout->setContentsMargins(24, 24, 24, 24);

    welcomeContent = new QWidget(welcomeSurface);
    welcomeContent->setObjectName(QStringLiteral("welcomeContent"));
    welcomeContent->installEventFilter(this);
    auto *contentLayout = new QVBoxLayout(welcomeContent);
    contentLayout->setSpacing(18);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    surfaceLayout->addWidget(welcomeContent, 0, Qt::AlignCenter);

    welcomeLogo = new QLabel(welcomeContent);
    welcomeLogo->setObjectName(QStringLiteral("welcomeLogo"));
    welcomeLogo->setAlignment(Qt::AlignCenter);
    welcomeLogo->setAttribute(Qt::WA_TransparentForMouseEvents);
    contentLayout->addWidget(welcomeLogo, 0, Qt::AlignCenter);

    welcomeCommands = new QWidget(welcomeContent);
    welcomeCommands->setObjectName(QStringLiteral("welcomeCommands"));
    // The same width as the minimum each button gets in createWelcomeCommandButton, so change the
    // two together.
    welcomeCommands->setFixedWidth(340);
    auto *commandsLayout = new QVBoxLayout(welcomeCommands);
    commandsLayout->setSpacing(3);
    commandsLayout->setContentsMargins(0, 0, 0, 0);

    // Each row ties a caption and its command to the pane signal that the button emits. To add a
    // button, add a row; the loop creates and connects it.
    const struct
    {
        QString text;
        const Command &command;
        void (PaneView::*signal)();
    } buttons[] = {
        { tr("New File"), newFileCommand, &PaneView::welcomeNewFileCommandSignal },
        { tr("Open File"), openFileCommand, &PaneView::welcomeOpenFileCommandSignal },
        { tr("Open Folder"), openFolderCommand, &PaneView::welcomeOpenFolderCommandSignal },
        { tr("Command Launcher"), commandLauncherCommand,
          &PaneView::welcomeCommandLauncherCommandSignal },
        { tr("Documentation"), documentationCommand, &PaneView::welcomeDocumentationCommandSignal },
    };
    for (const auto &entry : buttons) {
        QPushButton *button = createWelcomeCommandButton(entry.text, entry.command);
        commandsLayout->addWidget(button);
        // Connects signal to signal: a click is passed on as the pane's own signal, without the
        // checked argument.
        connect(button, &QPushButton::clicked, this, entry.signal);
    }
    contentLayout->addWidget(welcomeCommands, 0, Qt::AlignCenter);
    welcomeSurface->hide();
    // A pane shown again shows a surface that kept a style it could not yet take.
    new ShowWatcher(welcomeSurface, [this] {
        // Acts only if updateWelcomeSurfaceStyle put a change off while the surface was hidden;
        // applying the style clears the flag.
        if (welcomeStylePending)
            applyWelcomeSurfaceStyle();
    });
}

QPushButton *PaneView::createWelcomeCommandButton(const QString &text, const Command &command)
{
    auto *button = new QPushButton(welcomeCommands);
    // The caption is drawn by a child label and the button's own text stays empty, so assistive
    // tools need the name set here.
    button->setAccessibleName(text);
    button->setCursor(Qt::PointingHandCursor);
    button->setFlat(true);
    button->setFocusPolicy(Qt::StrongFocus);
    setFlag(button, "welcomeCommandButton");
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setMinimumWidth(340);
    button->setMinimumHeight(34);
    button->setMaximumHeight(38);
    auto *row = new QHBoxLayout(button);
    row->setContentsMargins(10, 5, 10, 5);
    row->setSpacing(6);

    auto *label = new QLabel(text, button);
    // The label and the key caps let the mouse through, so that a click or hover on them reaches
    // the button beneath.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setFont(scaledUiFont(11, 9));
    setFlag(label, "welcomeCommandLabel");
    // The caption takes the spare width and the caps keep their fixed size, which lines the caps
    // up at the far end of the row.
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    row->addWidget(label);

    const QFont capFont = scaledUiFont(10, 8);
    for (const QString &capText : welcomeKeycapTexts(command)) {
        auto *cap = new QLabel(capText, button);
        cap->setAttribute(Qt::WA_TransparentForMouseEvents);
        cap->setAlignment(Qt::AlignCenter);
        cap->setFont(capFont);
        // The word between two key strokes is styled as a separator and not as a key: a list of
        // Ctrl, K, then, O would show three caps and one separator.
        setFlag(cap, capText == QLatin1String("then") ? "welcomeKeycapSeparator" : "welcomeKeycap");
        cap->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        row->addWidget(cap);
    }
    return button;
}

// A hidden surface in a visible window is only marked, which saves styling work nobody would see.
// The ShowWatcher catches up at the next show.
void PaneView::updateWelcomeSurfaceStyle()
{
    if (!welcomeSurface || !welcomeLogo)
        return;
    // A window not shown yet styles its surfaces as before.
    if (!welcomeSurface->isVisible() && window()->isVisible()) {
        welcomeStylePending = true;
        return;
    }
    applyWelcomeSurfaceStyle();
}

void PaneView::applyWelcomeSurfaceStyle()
{
    if (!welcomeSurface || !welcomeLogo)
        return;
    welcomeStylePending = false;
    QColor background = paneTheme.color(QStringLiteral("CellColor"));
    // A theme without a valid cell colour falls back to the palette, so the text and logo colours
    // below are still chosen against a real background.
    if (!background.isValid())
        background = palette().color(QPalette::Window);
    const QColor text = isDarkNamedTheme(paneTheme)
        ? themeLogoColor(paneTheme, background)
        : logoColorForTheme(paneTheme.color(QStringLiteral("TextColor")), background);
    // A new sheet polishes the whole surface again, which its property-based rules need; the
    // same sheet leaves it as it is.
    const QString sheet
        = welcomeSurfaceStyleSheet(welcomeSurfaceColors(paneTheme, background, text));
    if (sheet != welcomeSurface->styleSheet())
        welcomeSurface->setStyleSheet(sheet);

    const QPixmap logo = logoPixmapForTheme(paneTheme, background);
    // If there is no logo for the theme, the label keeps the picture and size it has.
    if (!logo.isNull()) {
        const int width = welcomeLogoWidth(welcomeCommandsHidden, welcomeSurface->width(),
                                           Utilities::screenScaleFactor());
        // The height follows the width: a logo of 800 by 200 scaled to a width of 400 becomes 400
        // by 100. The label is then fixed to exactly that size.
        const QPixmap scaled = logo.scaledToWidth(width, Qt::SmoothTransformation);
        welcomeLogo->setPixmap(scaled);
        welcomeLogo->setFixedSize(scaled.size());
    }
    welcomeCommands->setVisible(!welcomeCommandsHidden);
    // Recomputes the button column at once, without waiting for a later layout event.
    if (QLayout *layout = welcomeCommands->layout()) {
        layout->invalidate();
        layout->activate();
    }
    fitWelcomeSurface();
}

void PaneView::fitWelcomeSurface()
{
    // The surface is a child of contentArea, so rect() is already in the right coordinates. It is
    // a snapshot, to be taken again when the area changes size.
    welcomeSurface->setGeometry(contentArea->rect());
}

void PaneView::setWelcomeSurfaceVisible(bool visible)
{
    if (!welcomeSurface)
        return;
    if (!visible) {
        welcomeSurface->hide();
        return;
    }
    // Applied directly, because updateWelcomeSurfaceStyle would put the work off while the surface
    // is still hidden. It also clears the pending flag, so the show that follows doesn't style a
    // second time.
    applyWelcomeSurfaceStyle();
    welcomeSurface->show();
    welcomeSurface->raise();
}

void PaneView::setWelcomeCommandsHidden(bool hidden)
{
    // Stored first, since applying the style reads it for both the logo width and the visibility
    // of the buttons. The buttons are switched here as well, because the restyling may be put off.
    welcomeCommandsHidden = hidden;
    welcomeCommands->setVisible(!hidden);
    updateWelcomeSurfaceStyle();
}

bool PaneView::isWelcomeSurfaceVisible() const
{
    // isVisible() is also false while a parent or the window is hidden, so false doesn't mean that
    // the surface was switched off.
    return welcomeSurface && welcomeSurface->isVisible();
}
