/*
 * Edits a set of alternative shortcuts as a row of pills, each with its own edit and remove
 * buttons, with an add button at the far end. The entry list is the state behind the row: text
 * given by the caller is split at "|" into entries, and the joined text is built from them again
 * on request. Adding and editing run a modal capture dialog and, like removing, change the list,
 * then announce the geometry, and last report the text if it differs. Colours, font and search
 * terms are pushed to the existing pills and applied again to each new one.
 */
#include "ui/shortcutrecorderwidget.h"

#include "core/utilities_colors.h"
#include "ui/addbutton.h"
#include "ui/closebutton.h"
#include "ui/kiticons.h"
#include "ui/shortcutalternateseparator.h"
#include "ui/shortcutcapturedialog.h"
#include "ui/shortcutkeys.h"
#include "ui/shortcutwidget.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <memory>

namespace {

// Turning on WA_TranslucentBackground also sets WA_NoSystemBackground, so both are cleared to let
// a background be drawn. Auto-fill is off so that the palette does not paint one of its own.
void makeOpaqueForStyleSheet(QWidget *widget)
{
    widget->setAutoFillBackground(false);
    widget->setAttribute(Qt::WA_NoSystemBackground, false);
    widget->setAttribute(Qt::WA_TranslucentBackground, false);
}

// Setting only the active group would leave the old colour showing whenever the window loses focus
// or the widget is disabled.
void setAllGroups(QPalette &palette, QPalette::ColorRole role, const QColor &color)
{
    for (const QPalette::ColorGroup group :
         { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        palette.setColor(group, role, color);
}

} // namespace

ShortcutRecorderWidget::ShortcutRecorderWidget(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    pillLayout = new QHBoxLayout;
    pillLayout->setContentsMargins(0, 0, 0, 0);
    pillLayout->setSpacing(4);
    layout->addLayout(pillLayout);
    // The stretch takes the spare width, which keeps the pills at the left and pushes the add
    // button to the far edge.
    layout->addStretch(1);

    addButton = new AddButton(this);
    makeOpaqueForStyleSheet(addButton);
    addButton->setProperty("isShortcutAddButton", true);
    addButton->setFixedSize(22, 22);
    addButton->setToolTip(tr("Add alternate shortcut"));
    layout->addWidget(addButton, 0, Qt::AlignVCenter);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    connect(addButton, &QPushButton::clicked, this, &ShortcutRecorderWidget::recordNewShortcut);
}

// Adds 6 to each dimension but never goes below the 22 pixels of the edit and remove buttons
// beside it: keys of 50 by 22 give 56 by 28, keys of 40 by 14 give 46 by 22.
QSize ShortcutRecorderWidget::pillSizeForKeys(const QSize &keysSize)
{
    return QSize(keysSize.width() + 6, std::max(keysSize.height() + 6, 22));
}

void ShortcutRecorderWidget::setShortcuts(const QString &text)
{
    QString trimmed = text.trimmed();
    // The placeholder "(none)" stands for an empty list and must not turn into a pill.
    if (trimmed == QLatin1String("(none)"))
        trimmed.clear();
    // While this is set, emitTextChangeFrom stays silent, so text put in by the caller is not
    // reported back as a user's change.
    populating = true;
    // Taken from the back, so no remaining entry has to move, and deleted at once, so the old
    // pills are gone before new ones are built.
    while (!entries.empty())
        destroyEntry(entries.size() - 1, Destroy::Now);
    const QStringList parts = trimmed.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        if (!part.trimmed().isEmpty())
            addShortcut(part);
    }
    populating = false;
    updateGeometry();
    // Sent even when the new text equals the old, since the pills have been rebuilt either way.
    Q_EMIT editorGeometryChangedSignal();
}

// The result is normalised: "ctrl+a|f5" comes back as "ctrl+a | f5". Without entries it is an
// empty string, not "(none)".
QString ShortcutRecorderWidget::shortcutsText() const
{
    QStringList texts;
    for (const ShortcutEntry &entry : entries) {
        if (!entry.text.isEmpty())
            texts.append(entry.text);
    }
    return texts.join(QLatin1String(" | "));
}

void ShortcutRecorderWidget::setStaticTextColor(const QColor &color)
{
    if (color == textColor)
        return;
    textColor = color;
    // A full refresh is needed because the separator line and the edit icon are derived from the
    // text colour too.
    for (ShortcutEntry &entry : entries)
        refreshEntry(entry);
}

void ShortcutRecorderWidget::setHighlightColor(const QColor &color)
{
    if (color == highlightColor)
        return;
    highlightColor = color;
    for (ShortcutEntry &entry : entries)
        entry.keysWidget->setHighlightColor(color);
}

void ShortcutRecorderWidget::setHighlightTerms(const QStringList &terms)
{
    if (terms == highlightTerms)
        return;
    highlightTerms = terms;
    for (ShortcutEntry &entry : entries)
        entry.keysWidget->setHighlightTerms(terms);
}

void ShortcutRecorderWidget::setBackgroundColors(const QColor &background, const QColor &band,
                                                 int height)
{
    // Clamped before the comparison, so that a negative height counts as 0 and a repeated call
    // with it returns early.
    height = std::max(height, 0);
    if (background == backgroundColor && band == bandColor && height == bandHeight)
        return;
    backgroundColor = background;
    bandColor = band;
    bandHeight = height;
    for (ShortcutEntry &entry : entries) {
        entry.keysWidget->setBackgroundColor(background);
        repaintEntry(entry);
    }
    update();
}

void ShortcutRecorderWidget::setEditButtonsVisible(bool visible)
{
    if (visible == editButtonsVisible)
        return;
    editButtonsVisible = visible;
    for (ShortcutEntry &entry : entries)
        entry.editButton->setVisible(visible);
    // Showing or hiding the edit buttons changes the width of each pill's container, so the layout
    // around this widget has to hear of it.
    updateGeometry();
    Q_EMIT editorGeometryChangedSignal();
}

void ShortcutRecorderWidget::setFullSizeRemoveSymbols(bool fullSize)
{
    if (fullSize == fullSizeRemoveSymbols)
        return;
    fullSizeRemoveSymbols = fullSize;
    for (ShortcutEntry &entry : entries) {
        entry.removeButton->setProperty("fullSizeCloseSymbol", fullSize);
        // Setting a dynamic property does not in itself repaint a widget.
        entry.removeButton->update();
    }
}

// Builds one entry and appends it without emitting anything; callers announce the geometry and the
// text themselves, which lets setShortcuts add many with one signal.
void ShortcutRecorderWidget::addShortcut(const QString &text)
{
    ShortcutEntry entry;
    // Each entry owns the line to its left, the first one included; updateSeparators hides that
    // one.
    entry.separator = new ShortcutAlternateSeparator(this);
    entry.separator->setAttribute(Qt::WA_TransparentForMouseEvents);
    entry.separator->setFixedWidth(7);
    entry.separator->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);

    entry.container = new QWidget(this);
    auto *containerLayout = new QHBoxLayout(entry.container);
    containerLayout->setContentsMargins(0, 0, 0, 0);
    containerLayout->setSpacing(4);

    entry.pillButton = new QPushButton(entry.container);
    entry.pillButton->setFlat(true);
    entry.pillButton->setProperty("isShortcutPillButton", true);
    entry.pillButton->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    entry.pillButton->setToolTip(tr("Click to record this shortcut"));
    entry.pillButton->setCursor(Qt::ArrowCursor);
    auto *pillLayoutInside = new QHBoxLayout(entry.pillButton);
    pillLayoutInside->setContentsMargins(0, 2, 0, 3);
    pillLayoutInside->setSpacing(0);
    entry.keysWidget = new ShortcutWidget(entry.pillButton);
    entry.keysWidget->setRenderParentBackground(false);
    entry.keysWidget->setFont(font());
    pillLayoutInside->addWidget(entry.keysWidget);
    containerLayout->addWidget(entry.pillButton, 0, Qt::AlignVCenter);

    entry.editButton = new QToolButton(entry.container);
    entry.editButton->setAutoRaise(true);
    entry.editButton->setProperty("isShortcutEditButton", true);
    entry.editButton->setFixedSize(22, 22);
    entry.editButton->setIconSize(QSize(14, 14));
    entry.editButton->setToolTip(tr("Edit this shortcut"));
    entry.editButton->setCursor(Qt::ArrowCursor);
    entry.editButton->setVisible(editButtonsVisible);
    containerLayout->addWidget(entry.editButton, 0, Qt::AlignVCenter);

    entry.removeButton = new CloseButton(entry.container);
    entry.removeButton->setProperty("isShortcutRemoveButton", true);
    entry.removeButton->setProperty("fullSizeCloseSymbol", fullSizeRemoveSymbols);
    entry.removeButton->setFixedSize(22, 22);
    entry.removeButton->setToolTip(tr("Delete this shortcut"));
    containerLayout->addWidget(entry.removeButton, 0, Qt::AlignVCenter);

    for (QWidget *widget : std::initializer_list<QWidget *> {
             entry.separator, entry.container, entry.pillButton, entry.keysWidget, entry.editButton,
             entry.removeButton })
        makeOpaqueForStyleSheet(widget);

    // The handlers hold the button, not an index or a reference to the entry: indexes shift when a
    // pill is removed, and entries are copied into the list and may move within it. The buttons
    // stay put and identify their entry.
    QPushButton *pill = entry.pillButton;
    connect(pill, &QPushButton::clicked, this, [this, pill] { editShortcut(pill); });
    connect(entry.editButton, &QToolButton::clicked, this, [this, pill] { editShortcut(pill); });
    CloseButton *remove = entry.removeButton;
    connect(remove, &QPushButton::clicked, this, [this, remove] { removeShortcut(remove); });

    pillLayout->addWidget(entry.separator, 0, Qt::AlignVCenter);
    pillLayout->addWidget(entry.container, 0, Qt::AlignVCenter);
    entry.text = text.trimmed();
    entries.push_back(entry);
    // Works on the copy in the list, after its text is set, because the pill's size follows from
    // that text.
    refreshEntry(entries.back());
    applyEntryColors(entries.back());
    updateSeparators();
}

void ShortcutRecorderWidget::destroyEntry(std::size_t at, Destroy when)
{
    // A copy, because the erase below destroys the list's own element while its pointers are still
    // needed.
    const ShortcutEntry entry = entries.at(at);
    pillLayout->removeWidget(entry.separator);
    pillLayout->removeWidget(entry.container);
    entries.erase(entries.begin() + std::ptrdiff_t(at));
    if (when == Destroy::Now) {
        delete entry.separator;
        // Takes the pill, the keys widget and both buttons with it as child widgets; the separator
        // belongs to the recorder and is deleted separately.
        delete entry.container;
        return;
    }
    // The removal starts in the clicked signal of a button inside this container, so deleting now
    // would destroy the sender while its signal is still running. Hiding makes the pill vanish at
    // once.
    entry.separator->hide();
    entry.container->hide();
    entry.separator->deleteLater();
    entry.container->deleteLater();
}

void ShortcutRecorderWidget::removeShortcut(CloseButton *removeButton)
{
    // Has to be read before the list changes, as emitTextChangeFrom compares against it.
    const QString oldText = shortcutsText();
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const ShortcutEntry &e) {
        return e.removeButton == removeButton;
    });
    if (found == entries.end())
        return;
    const std::size_t at = std::size_t(found - entries.begin());
    // Focus goes to the pill on the left, else the one on the right, else the add button. It is
    // chosen before the entry is erased, while the indexes still hold: removing the first of three
    // picks the second, removing the third also picks the second.
    QWidget *target = nullptr;
    if (at >= 1)
        target = entries.at(at - 1).pillButton;
    else if (at + 1 < entries.size())
        target = entries.at(at + 1).pillButton;
    destroyEntry(at, Destroy::AfterThisEvent);
    // When the first pill goes, the next one becomes first and its line has to disappear.
    updateSeparators();
    (target ? target : static_cast<QWidget *>(addButton))->setFocus(Qt::OtherFocusReason);
    updateGeometry();
    Q_EMIT editorGeometryChangedSignal();
    emitTextChangeFrom(oldText);
}

void ShortcutRecorderWidget::emitTextChangeFrom(const QString &oldText)
{
    if (populating)
        return;
    const QString newText = shortcutsText();
    if (newText != oldText)
        Q_EMIT shortcutTextChangedSignal(newText);
}

void ShortcutRecorderWidget::editShortcut(QPushButton *pillButton)
{
    const auto findEntry = [this](const QPushButton *pill) {
        return std::find_if(entries.begin(), entries.end(),
                            [pill](const ShortcutEntry &e) { return e.pillButton == pill; });
    };
    const auto found = findEntry(pillButton);
    if (found == entries.end())
        return;
    const QString openedWith = found->text;
    // The dialog runs an event loop, in which this widget may be destroyed or its pills replaced,
    // so both are tracked by guarded pointers and the text is kept as a copy.
    const QPointer<ShortcutRecorderWidget> self(this);
    const QPointer<QPushButton> pill(pillButton);
    // Created without a parent, so it outlives this widget if that is destroyed meanwhile; the
    // unique_ptr deletes it on each way out.
    const auto dialog = std::make_unique<ShortcutCaptureDialog>(openedWith);
    capturing = true;
    const int result = dialog->run();
    // No member may be touched before this test, not even the capturing flag.
    if (!self)
        return;
    capturing = false;
    if (!pill || result != QDialog::Accepted)
        return;
    const QString recorded = dialog->recordedShortcut();
    if (recorded.isEmpty() || recorded == openedWith)
        return;
    // Searched again because the list may have changed during the dialog, which can leave the
    // first iterator invalid. A removed pill may also still exist while its deletion is pending,
    // so a live pointer alone does not prove that the entry is there.
    const auto again = findEntry(pill);
    if (again == entries.end())
        return;
    // Read after the dialog, so that the comparison covers this edit alone and not changes made
    // while it was open.
    const QString oldText = shortcutsText();
    again->text = recorded;
    refreshEntry(*again);
    updateGeometry();
    Q_EMIT editorGeometryChangedSignal();
    emitTextChangeFrom(oldText);
}

void ShortcutRecorderWidget::recordNewShortcut()
{
    const QPointer<ShortcutRecorderWidget> self(this);
    const auto dialog = std::make_unique<ShortcutCaptureDialog>(QString());
    capturing = true;
    const int result = dialog->run();
    if (!self)
        return;
    capturing = false;
    if (result != QDialog::Accepted)
        return;
    const QString recorded = dialog->recordedShortcut();
    if (recorded.isEmpty())
        return;
    const QString oldText = shortcutsText();
    // Appended to the list as it stands now, including changes made while the dialog was open.
    addShortcut(recorded);
    updateGeometry();
    Q_EMIT editorGeometryChangedSignal();
    emitTextChangeFrom(oldText);
}

void ShortcutRecorderWidget::refreshEntry(ShortcutEntry &entry)
{
    if (!entry.pillButton || !entry.keysWidget)
        return;
    // An invalid colour means none was set; the palette's text colour is used, which is why a
    // palette change has to refresh the entries.
    const QColor text = textColor.isValid() ? textColor : palette().color(QPalette::WindowText);
    QColor line = Utilities::shadeColor(text, 165, 135);
    line.setAlpha(180);

    ShortcutWidget *keys = entry.keysWidget;
    QPalette keysPalette = keys->palette();
    setAllGroups(keysPalette, QPalette::WindowText, text);
    setAllGroups(keysPalette, QPalette::Mid, line);
    keys->setPalette(keysPalette);
    keys->setFont(font());
    keys->setHighlightTerms(highlightTerms);
    keys->setHighlightColor(highlightColor);
    keys->setShortcut(entry.text);
    // The order matters from here on: the size hint needs the font and the shortcut set above, the
    // pill is sized from the keys, the container from the pill and the separator from the
    // container. Keys 22 high give 28 for all three.
    keys->setFixedSize(keys->sizeHint());

    const QString display = shortcutDisplayText(entry.text);
    entry.pillButton->setAccessibleName(display.isEmpty() ? entry.text.trimmed() : display);
    entry.pillButton->setToolTip(
        entry.text.trimmed().isEmpty() ? tr("Click to record this shortcut") : display);

    const QSize pill = pillSizeForKeys(keys->size());
    entry.pillButton->setFixedSize(pill);
    entry.container->setFixedHeight(std::max(pill.height(), 22));
    entry.separator->setFixedHeight(entry.container->height());

    QPalette editPalette = entry.editButton->palette();
    setAllGroups(editPalette, QPalette::WindowText, text);
    setAllGroups(editPalette, QPalette::ButtonText, text);
    entry.editButton->setPalette(editPalette);
    // The colour is part of the icon's pixels, so a new text colour needs a new icon.
    entry.editButton->setIcon(tintedIcon(QStringLiteral(":/images/Edit - 000000.png"), text));

    entry.separator->setLineColor(line);
}

void ShortcutRecorderWidget::applyEntryColors(ShortcutEntry &entry)
{
    entry.keysWidget->setBackgroundColor(backgroundColor);
    repaintEntry(entry);
}

// Leaves out the keys widget, which gets the background through its own setter.
void ShortcutRecorderWidget::repaintEntry(const ShortcutEntry &entry)
{
    for (QWidget *widget :
         std::initializer_list<QWidget *> { entry.container, entry.pillButton, entry.separator,
                                            entry.editButton, entry.removeButton })
        widget->update();
}

void ShortcutRecorderWidget::updateSeparators()
{
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i].separator->setVisible(i > 0);
}

void ShortcutRecorderWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    switch (event->type()) {
    // The fallback text colour comes from the palette, so the colours derived from it are worked
    // out again.
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
        for (ShortcutEntry &entry : entries)
            refreshEntry(entry);
        break;
    case QEvent::FontChange:
        for (ShortcutEntry &entry : entries)
            refreshEntry(entry);
        // A new font changes the sizes of the pills, not just their look, so this case also
        // announces the geometry.
        updateGeometry();
        Q_EMIT editorGeometryChangedSignal();
        break;
    default:
        break;
    }
}

void ShortcutRecorderWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // With neither a background nor a band to draw, the widget adds nothing and what lies behind
    // it shows.
    if (!backgroundColor.isValid() && !(bandColor.isValid() && bandHeight > 0))
        return;
    QPainter painter(this);
    if (backgroundColor.isValid())
        painter.fillRect(rect(), backgroundColor);
    // Painted after the background, which would otherwise cover it; it spans the full width and
    // the top bandHeight pixels.
    if (bandColor.isValid() && bandHeight > 0)
        painter.fillRect(QRect(0, 0, width(), bandHeight), bandColor);
}
