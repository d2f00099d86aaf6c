/*
 * Builds the import window's widgets and connects them to its slots. setupUi is the entry point:
 * it asks setupHeader for the row of source buttons, table parameters and save options, then adds
 * the tabs, the bottom buttons and the drop hint. The order matters: setupHeader reads the window
 * font, extensionList and startDir, so these must be set before it runs, and the drop hint is
 * placed from the header's finished minimum height.
 */
#include "io/importwindow.h"

#include "core/fileextension.h"
#include "core/utilities_appinfo.h"
#include "core/utilities_fileparams.h"
#include "core/utilities_fonts.h"
#include "ui/textfit.h"
#include "ui/togglebutton.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRubberBand>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QGroupBox *flatGroup(const QString &title, QWidget *parent)
{
    auto *group = new QGroupBox(title, parent);
    group->setFlat(true);
    group->setAlignment(Qt::AlignHCenter);
    return group;
}

QPushButton *flatButton(const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setFlat(true);
    return button;
}

// Keeps the family and weight of the base font and replaces its size. At a screen scale factor of
// 1.5 the size set is 9.0 / 1.5 = 6.0 points, which fontOnePointLarger then receives.
QFont parameterFont(const QFont &base)
{
    QFont font = base;
    font.setPointSizeF(9.0 / Utilities::screenScaleFactor());
    return fontOnePointLarger(font);
}

// The initial state is set in here, before a caller can connect toggledSignal, so building the
// window does not run the slots meant for a user's change. The name is an untranslated identifier,
// while the text is the visible label.
ToggleButton *optionToggle(const QString &text, const char *name, bool on, const QFont &font,
                           QWidget *parent)
{
    auto *toggle = new ToggleButton(text, parent);
    toggle->setObjectName(QLatin1String(name));
    toggle->setFont(font);
    toggle->switchButton->setCheckedWithoutAnimation(on);
    return toggle;
}

// English keeps the designed width; a longer translation may widen the column.
void sizeRightColumnGroup(QGroupBox *group)
{
    if (isEnglishUiLanguage()) {
        group->setFixedWidth(325);
        return;
    }
    // The hint reflects the group's contents, so its layout must be filled before this call. A
    // hint of 280 gives a minimum of 325, and a hint of 400 gives 400.
    group->setMinimumWidth(std::max(325, group->sizeHint().width()));
    group->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
}

} // namespace

// Replaces the "(none)" entry by displayedNoneOption() and keeps the other entries and their
// order. Code that reads the combo box back meets the displayed form, not "(none)".
QStringList ImportWindow::extensionComboItems(const ExtensionDataVec &extensions)
{
    QStringList items;
    for (const ExtensionData &data : extensions)
        items.append(data.extension == QLatin1String("(none)") ? displayedNoneOption()
                                                               : data.extension);
    return items;
}

void ImportWindow::setupUi()
{
    setWindowTitle(tr("Import - %1").arg(Utilities::applicationName()));
    // Closing the window deletes it, so it has to be created with new, and plain pointers to it
    // must not be used after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setAcceptDrops(true);
    setFont(fontOnePointLarger(font()));
    // The action is in no menu; adding it to the window is what makes the shortcut work.
    auto *closeTab = new QAction(this);
    closeTab->setShortcut(QKeySequence(QStringLiteral("ctrl+w")));
    connect(closeTab, &QAction::triggered, this, &ImportWindow::onCloseCurrentTab);
    addAction(closeTab);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    header = setupHeader();
    layout->addWidget(header);

    tabWidget = new QTabWidget(this);
    tabWidget->setObjectName(QStringLiteral("importTabs"));
    QTabBar *bar = tabWidget->tabBar();
    bar->setExpanding(false);
    bar->setElideMode(Qt::ElideRight);
    QFont tabFont(uiFontFamily());
    // Whole points are needed here, so the fraction is cut off: 10.0 / 1.5 = 6.67 becomes 6.
    tabFont.setPointSize(int(10.0 / Utilities::screenScaleFactor()));
    bar->setFont(fontOnePointLarger(tabFont));
    bar->setFocusPolicy(Qt::NoFocus);
    bar->setDrawBase(false);
    tabWidget->setTabsClosable(false);
    tabWidget->setMovable(true);
    tabWidget->setDocumentMode(true);
    // Middle clicks land on the tab bar, which is where the tab under the pointer is known.
    bar->installEventFilter(this);
    connect(tabWidget, &QTabWidget::currentChanged, this, &ImportWindow::onTabChanged);
    layout->addWidget(tabWidget, 1);

    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(6, 6, 6, 6);
    bottom->addStretch();
    cancelButton = flatButton(tr("Cancel"), this);
    importButton = flatButton(tr("Import"), this);
    importButton->setObjectName(QStringLiteral("importButton"));
    for (QPushButton *button : { cancelButton, importButton }) {
        button->setFixedSize(80, 25);
        bottom->addWidget(button);
    }
    // Has to follow the loop, because setFixedSize would put each width back to 80.
    equalizeButtonWidths({ cancelButton, importButton });
    connect(cancelButton, &QPushButton::clicked, this, &ImportWindow::onCancelClicked);
    connect(importButton, &QPushButton::clicked, this, &ImportWindow::onImportClicked);
    layout->addLayout(bottom);

    // The overlay and the hint are in no layout, so their geometry has to be set by hand. Being
    // created after the tab widget, they are stacked above it.
    dropOverlay = new QRubberBand(QRubberBand::Rectangle, this);
    dropOverlay->hide();
    dropHint = new QLabel(tr("Drag and drop\nfiles here."), this);
    dropHint->setObjectName(QStringLiteral("dropHint"));
    QFont hintFont = dropHint->font();
    hintFont.setPointSize(15);
    dropHint->setFont(hintFont);
    dropHint->setAlignment(Qt::AlignCenter);
    // In a window of 800 by 600 with a header of 180 and a button of 25, the hint starts at (20,
    // 196), is 760 wide and 600 - 180 - 25 - 56 = 339 high. The lower bound of 0 keeps the height
    // from going negative in a very low window.
    const int headerHeight = header->minimumHeight();
    dropHint->setGeometry(20, headerHeight + 16, width() - 40,
                          std::max(0, height() - headerHeight - cancelButton->height() - 56));
    dropHint->show();
}

// The window owns the returned area, so the caller only has to place it. The source and parameter
// groups stand beside a column that holds the other two, and a final stretch takes up spare width
// on the right.
QWidget *ImportWindow::setupHeader()
{
    auto *area = new QWidget(this);
    area->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    auto *row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);
    const QFont smallFont = parameterFont(font());

    QGroupBox *from = flatGroup(tr("Import From"), area);
    auto *fromLayout = new QVBoxLayout(from);
    fromLayout->setContentsMargins(6, 16, 6, 6);
    QPushButton *localButton = flatButton(tr("Local Files"), from);
    QPushButton *clipboardButton = flatButton(tr("Clipboard"), from);
    QPushButton *urlButton = flatButton(tr("URL"), from);
    localButton->setObjectName(QStringLiteral("localFilesButton"));
    clipboardButton->setObjectName(QStringLiteral("clipboardButton"));
    urlButton->setObjectName(QStringLiteral("urlButton"));
    for (QPushButton *button : { localButton, clipboardButton, urlButton }) {
        button->setFixedSize(90, 25);
        fromLayout->addWidget(button, 0, Qt::AlignHCenter);
    }
    fitGroupBoxWidthToButtons(from, fromLayout, { localButton, clipboardButton, urlButton });
    connect(localButton, &QPushButton::clicked, this, &ImportWindow::onLocalFilesButtonClicked);
    connect(clipboardButton, &QPushButton::clicked, this,
            &ImportWindow::onClipboardContentsButtonClicked);
    connect(urlButton, &QPushButton::clicked, this, &ImportWindow::onUrlButtonClicked);
    row->addWidget(from);

    QGroupBox *parameters = flatGroup(tr("Table Parameters"), area);
    auto *grid = new QGridLayout(parameters);
    grid->setContentsMargins(6, 16, 6, 6);
    grid->setSpacing(4);
    extensionCombo = new QComboBox(parameters);
    extensionCombo->setEditable(true);
    extensionCombo->addItems(extensionComboItems(extensionList));
    delimiterCombo = new QComboBox(parameters);
    delimiterCombo->setEditable(true);
    // The list shows the display name and carries the key as item data, so code that needs the key
    // reads the data and not the text. Text typed by hand brings no key with it.
    for (const QString &value : Utilities::delimiterOptionKeys(false))
        delimiterCombo->addItem(Utilities::delimiterToDisplayName(value), value);
    lineEndingCombo = new QComboBox(parameters);
    lineEndingCombo->addItems(Utilities::lineEndingDisplayNames(false));
    encodingCombo = new QComboBox(parameters);
    encodingCombo->addItems(Utilities::translatedEncodingNames(false));
    parsingStandardCombo = new QComboBox(parameters);
    parsingStandardCombo->addItems(Utilities::parsingStandardNames());
    // The position in this list becomes the grid row, from Extension in row 0 to Parsing Standard
    // in row 4.
    const QList<QPair<QString, QComboBox *>> rows {
        { tr("Extension:"), extensionCombo },
        { tr("Delimiter:"), delimiterCombo },
        { tr("Line Ending:"), lineEndingCombo },
        { tr("Encoding:"), encodingCombo },
        { tr("Parsing Standard:"), parsingStandardCombo },
    };
    extensionCombo->setObjectName(QStringLiteral("extensionCombo"));
    delimiterCombo->setObjectName(QStringLiteral("delimiterCombo"));
    lineEndingCombo->setObjectName(QStringLiteral("lineEndingCombo"));
    encodingCombo->setObjectName(QStringLiteral("encodingCombo"));
    parsingStandardCombo->setObjectName(QStringLiteral("parsingStandardCombo"));
    QList<QComboBox *> combos;
    for (int i = 0; i < rows.size(); ++i) {
        auto *label = new QLabel(rows[i].first, parameters);
        label->setFont(smallFont);
        QComboBox *combo = rows[i].second;
        combo->setFixedWidth(190);
        combo->setMinimumHeight(22);
        grid->addWidget(label, i, 0, Qt::AlignLeft);
        grid->addWidget(combo, i, 1, Qt::AlignHCenter);
        combos.append(combo);
    }
    fitComboBoxWidthsToText(combos);
    // Connected after the items are added, so filling the list does not call the slot. As the box
    // is editable, typing sends this signal too.
    connect(extensionCombo, &QComboBox::currentTextChanged, this,
            &ImportWindow::onExtensionComboChanged);
    row->addWidget(parameters);

    auto *rightColumn = new QVBoxLayout;
    rightColumn->setContentsMargins(0, 0, 0, 0);
    QGroupBox *saveTo = flatGroup(tr("Save To"), area);
    auto *saveLayout = new QVBoxLayout(saveTo);
    saveLayout->setContentsMargins(6, 16, 6, 6);
    auto *folderRow = new QHBoxLayout;
    saveDirEdit = new QLineEdit(startDir, saveTo);
    saveDirEdit->setObjectName(QStringLiteral("saveDirEdit"));
    QPushButton *browse = flatButton(tr("Browse"), saveTo);
    browse->setObjectName(QStringLiteral("browseButton"));
    browse->setFixedWidth(55);
    browse->setMinimumHeight(20);
    fitButtonWidthToText(browse);
    folderRow->addWidget(saveDirEdit);
    folderRow->addWidget(browse);
    saveLayout->addLayout(folderRow);
    originatingDirToggle = optionToggle(tr("Save Local Files to Originating Directory"),
                                        "saveInOriginatingFolder", true, smallFont, saveTo);
    saveLayout->addWidget(originatingDirToggle);
    // textEdited is sent for the user's typing only; a setText from code does not reach
    // onCustomDirEdited.
    connect(saveDirEdit, &QLineEdit::textEdited, this, &ImportWindow::onCustomDirEdited);
    connect(browse, &QPushButton::clicked, this, &ImportWindow::onCustomDirBrowseButtonClicked);
    connect(originatingDirToggle, &ToggleButton::toggledSignal, this,
            &ImportWindow::onSaveDirChanged);

    QGroupBox *options = flatGroup(tr("Import Options"), area);
    auto *optionsLayout = new QVBoxLayout(options);
    optionsLayout->setContentsMargins(6, 6, 6, 6);
    openFilesToggle = optionToggle(tr("Open Files After Importing"), "openFilesAfterImport", true,
                                   smallFont, options);
    preserveStructureToggle = optionToggle(tr("Preserve Original File Structure"),
                                           "preserveStructure", true, smallFont, options);
    includeHiddenSheetsToggle = optionToggle(tr("Include Hidden Excel Sheets"),
                                             "includeHiddenSheets", false, smallFont, options);
    // Starts off and greyed out, and nothing in this setup enables it.
    includeHiddenSheetsToggle->setEnabled(false);
    connect(includeHiddenSheetsToggle, &ToggleButton::toggledSignal, this,
            &ImportWindow::onIncludeHiddenExcelSheetsChanged);
    for (ToggleButton *toggle :
         { openFilesToggle, preserveStructureToggle, includeHiddenSheetsToggle })
        optionsLayout->addWidget(toggle);
    for (QGroupBox *group : { saveTo, options })
        sizeRightColumnGroup(group);
    rightColumn->addWidget(saveTo);
    rightColumn->addWidget(options);
    rightColumn->addStretch();
    row->addLayout(rightColumn);
    row->addStretch();
    // The row is complete at this point, so its minimum covers all the groups. setupUi reads the
    // value back to place the drop hint.
    area->setMinimumHeight(row->minimumSize().height());
    return area;
}
