/*
 * Shows the pending recovery snapshots in a table and carries out the user's choice for the
 * checked ones. populate reads the list from RecoveryManager and builds one row per record, so row
 * i of the table always belongs to records[i]; updateControls then derives the state of the panels
 * and buttons from the check boxes. apply turns the checked rows into selections, confirms
 * destructive ones, passes them one at a time to carryOut and finally calls populate again with
 * the collected errors as row notes. The busy flag keeps refresh and a second apply out while this
 * runs. The host is optional and may vanish, so its raw pointer is used only after hostObject has
 * been tested.
 */
#include "recovery/recoverywindow.h"

#include "core/recoveryerror.h"
#include "core/utilities_fonts.h"
#include "recovery/recoverymanager.h"
#include "recovery/recoverywindowhostinterface.h"
#include "ui/msgbox.h"
#include "ui/textfit.h"
#include "ui/theme.h"
#include "ui/themedwindowicon.h"
#include "ui/windowtitlebarcolorsync.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QShowEvent>
#include <QTableWidget>
#include <QTemporaryFile>
#include <QVBoxLayout>

namespace {

// Only marked for translation here; populate and carryOut pass it to tr() when they need it, so
// the lookup uses the language active at that moment. The context string has to match the class
// name or tr() would not find the translation.
const char *const unsavedChangesNote = QT_TRANSLATE_NOOP(
    "RecoveryWindow",
    "This file is open with unsaved changes. Close it before applying a recovery decision.");

QString windowTitleText()
{
    return RecoveryWindow::tr("Recovery Window");
}

} // namespace

// The interface is not itself known to be a QObject, so the dynamic_cast finds the QObject side of
// the host, and the QPointer made from it turns null when the host is destroyed. A host that is no
// QObject gives null as well and is treated like no host at all. The constructor lists nothing:
// the table stays empty until refresh or populate is called.
RecoveryWindow::RecoveryWindow(RecoveryWindowHostInterface *windowHost, QWidget *parent)
    : QDialog(parent)
    , hostObject(dynamic_cast<QObject *>(windowHost))
    , host(windowHost)
{
    setWindowTitle(windowTitleText());
    setObjectName(QStringLiteral("recovery_window"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1000, 600);
    setMinimumSize(760, 470);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);

    introLabel = new QLabel(tr("No recovery snapshots were found."), this);
    introLabel->setObjectName(QStringLiteral("recovery_intro"));
    // Messages put here can contain file names and error texts. Plain text shows them literally
    // and keeps the '\n' that apply and populate use to separate lines.
    introLabel->setTextFormat(Qt::PlainText);
    introLabel->setWordWrap(true);
    layout->addWidget(introLabel);

    selectAll = new QCheckBox(tr("Select All"), this);
    selectAll->setObjectName(QStringLiteral("select_all_recovery_files"));
    selectAll->setTristate(true);
    selectAll->setEnabled(false);
    layout->addWidget(selectAll, 0, Qt::AlignLeft);

    fileTable = new QTableWidget(0, 4, this);
    fileTable->setObjectName(QStringLiteral("recovery_files"));
    fileTable->setHorizontalHeaderLabels(
        { QString(), tr("File"), tr("Folder"), tr("Snapshot Time") });
    fileTable->setShowGrid(false);
    fileTable->verticalHeader()->hide();
    fileTable->setSelectionMode(QAbstractItemView::NoSelection);
    fileTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fileTable->setFocusPolicy(Qt::NoFocus);
    fileTable->setWordWrap(true);
    fileTable->setTextElideMode(Qt::ElideNone);
    fileTable->setAlternatingRowColors(true);
    fileTable->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    fileTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QHeaderView *header = fileTable->horizontalHeader();
    header->setObjectName(QStringLiteral("file_ext_options_hor_header"));
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    // The point size is divided by the screen scale and truncated: a factor of 1.25 gives 8, a
    // factor of 1.5 gives 6.
    QFont headerFont(uiFontFamily());
    headerFont.setPointSize(int(10.0f / Utilities::screenScaleFactor()));
    header->setFont(headerFont);
    header->setSectionResizeMode(0, QHeaderView::Fixed);
    fileTable->setColumnWidth(0, 40);
    header->setSectionResizeMode(1, QHeaderView::Interactive);
    fileTable->setColumnWidth(1, 180);
    header->setSectionResizeMode(2, QHeaderView::Stretch);
    header->setSectionResizeMode(3, QHeaderView::Fixed);
    // Wide enough for a long sample in the longest of the time formats populate uses, plus 20
    // pixels of padding. The column is Fixed, so the user cannot widen it if the format grows;
    // change the sample together with the pattern.
    fileTable->setColumnWidth(
        3,
        QFontMetrics(fileTable->font()).horizontalAdvance(QStringLiteral("2026-11-02 12:59:59 PM"))
            + 20);
    layout->addWidget(fileTable, 1);
    layout->addWidget(makeSeparator());

    savedPanel = new QWidget(this);
    savedPanel->setObjectName(QStringLiteral("saved_recovery_options"));
    auto *savedLayout = new QVBoxLayout(savedPanel);
    savedLayout->setContentsMargins(0, 0, 0, 0);
    savedLayout->setSpacing(8);
    savedLayout->addWidget(new QLabel(tr("For checked files:"), savedPanel));
    savedActions = new QButtonGroup(this);
    savedActions->setObjectName(QStringLiteral("recovery_actions"));
    // The enum value doubles as the button's id in the group, which lets apply cast checkedId()
    // straight to RecoveryAction. Ids must stay non-negative, since QButtonGroup takes -1 to mean
    // "assign one". The texts are only marked here and translated in the loop below.
    const struct
    {
        RecoveryAction id;
        const char *text;
        const char *tip;
    } actions[] = {
        { ReplaceSaved, QT_TR_NOOP("Keep the recovered version only. Delete the last saved file."),
          "" },
        { DiscardSnapshot,
          QT_TR_NOOP("Keep the last saved version only. Delete its recovery snapshot."), "" },
        { KeepBothRenameSaved,
          QT_TR_NOOP("Keep both versions. Use the original name for the recovered version."),
          QT_TR_NOOP("The last saved version will be appended with \"before_recovery\".") },
        { KeepBothRenameRecovered,
          QT_TR_NOOP("Keep both versions. Use the original name for the last saved version."),
          QT_TR_NOOP("The recovered version will be appended with \"recovered\".") },
    };
    for (const auto &action : actions) {
        auto *button = new QRadioButton(tr(action.text), savedPanel);
        if (*action.tip)
            button->setToolTip(tr(action.tip));
        savedActions->addButton(button, action.id);
        savedLayout->addWidget(button);
        // Checked before it is connected: the controls it updates do not exist yet.
        button->setChecked(action.id == ReplaceSaved);
        connect(button, &QRadioButton::toggled, this, [this] { updateControls(); });
    }
    auto *openRow = new QHBoxLayout;
    openRow->addWidget(new QLabel(tr("Open:"), savedPanel));
    openRecovered = new QCheckBox(tr("Recovered files"), savedPanel);
    openRecovered->setObjectName(QStringLiteral("open_recovered_files"));
    openRecovered->setChecked(true);
    openSaved = new QCheckBox(tr("Last saved files"), savedPanel);
    openSaved->setObjectName(QStringLiteral("open_saved_files"));
    openRow->addWidget(openRecovered);
    openRow->addWidget(openSaved);
    openRow->addStretch();
    savedLayout->addLayout(openRow);
    layout->addWidget(savedPanel);

    panelSeparator = makeSeparator();
    layout->addWidget(panelSeparator);

    unsavedPanel = new QWidget(this);
    unsavedPanel->setObjectName(QStringLiteral("unsaved_recovery_options"));
    auto *unsavedLayout = new QVBoxLayout(unsavedPanel);
    unsavedLayout->setContentsMargins(0, 0, 0, 0);
    unsavedLayout->setSpacing(8);
    unsavedLayout->addWidget(new QLabel(tr("For checked unsaved documents:"), unsavedPanel));
    unsavedActions = new QButtonGroup(this);
    unsavedActions->setObjectName(QStringLiteral("unsaved_recovery_actions"));
    auto *reopen = new QRadioButton(tr("Open in an unsaved table."), unsavedPanel);
    auto *discard = new QRadioButton(tr("Discard."), unsavedPanel);
    // These ids are compared as plain numbers elsewhere: apply treats 1 as discard when it builds
    // the confirmation, and carryOut treats 0 as reopen. Changing them means changing both.
    unsavedActions->addButton(reopen, 0);
    unsavedActions->addButton(discard, 1);
    reopen->setChecked(true);
    unsavedLayout->addWidget(reopen);
    unsavedLayout->addWidget(discard);
    layout->addWidget(unsavedPanel);

    buttonSeparator = makeSeparator();
    layout->addWidget(buttonSeparator);

    auto *buttons = new QHBoxLayout;
    showAtStartup = new QCheckBox(tr("Show this window at startup when applicable."), this);
    showAtStartup->setObjectName(QStringLiteral("show_recovery_at_startup"));
    showAtStartup->setChecked(RecoveryManager::showAtStartup());
    // Stays hidden until populate finds at least one record.
    showAtStartup->hide();
    buttons->addWidget(showAtStartup);
    buttons->addStretch();
    auto *refreshButton = new QPushButton(tr("Refresh"), this);
    applyButton = new QPushButton(tr("Apply"), this);
    auto *laterButton = new QPushButton(tr("Later"), this);
    const std::vector<QPushButton *> row { refreshButton, applyButton, laterButton };
    for (QPushButton *button : row) {
        button->setFlat(true);
        button->setMinimumSize(100, 32);
        buttons->addWidget(button);
    }
    equalizeButtonWidths(row);
    applyButton->setEnabled(false);
    layout->addLayout(buttons);

    connect(refreshButton, &QPushButton::clicked, this, [this] { refresh(); });
    connect(laterButton, &QPushButton::clicked, this, [this] { close(); });
    connect(applyButton, &QPushButton::clicked, this, [this] { apply(); });
    // Dragging the File column also changes the stretched Folder column, so text wraps differently
    // and the row heights have to be worked out again.
    connect(header, &QHeaderView::sectionResized, this, [this] { adjustRowHeights(); });
    // Uses clicked, which only user action emits, so the state set by updateControls does not come
    // back here. A tristate box steps from unchecked to partial on a click, and partial counts as
    // checked: one click on an empty box therefore checks all enabled rows, and updateControls
    // then turns partial into fully checked. From fully checked the next click clears them.
    connect(selectAll, &QCheckBox::clicked, this, [this](bool checked) {
        for (int row = 0; row < fileTable->rowCount(); ++row) {
            QCheckBox *box = rowCheckBox(row);
            if (box && box->isEnabled()) {
                // Without the blocker each row would run updateControls, which walks the whole
                // table and looks up files on disk. One call after the loop is enough.
                const QSignalBlocker blocker(box);
                box->setChecked(checked);
            }
        }
        updateControls();
    });
    connect(showAtStartup, &QCheckBox::toggled, this,
            [this](bool checked) { onStartupToggled(checked); });

    // With no rows yet, this hides both option panels and their separators and leaves Apply
    // disabled.
    updateControls();
    applyTheme();
}

QFrame *RecoveryWindow::makeSeparator()
{
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setObjectName(QStringLiteral("recovery_separator"));
    return line;
}

QCheckBox *RecoveryWindow::rowCheckBox(int row) const
{
    // populate wraps each check box in a plain widget to centre it, so the box is a child of the
    // cell widget and not the cell widget itself. Gives null for a row without one; callers test
    // for that.
    QWidget *cell = fileTable->cellWidget(row, 0);
    return cell ? cell->findChild<QCheckBox *>() : nullptr;
}

void RecoveryWindow::onStartupToggled(bool checked)
{
    QString error;
    if (RecoveryManager::setShowAtStartup(checked, &error))
        return;
    {
        // The setting could not be stored, so the box goes back to the stored value. Blocked,
        // because the toggled signal would otherwise call this method again and try to store once
        // more.
        const QSignalBlocker blocker(showAtStartup);
        showAtStartup->setChecked(RecoveryManager::showAtStartup());
    }
    MsgBox::showMessage(this, windowTitleText(), error.toHtmlEscaped(), QMessageBox::Ok);
}

void RecoveryWindow::refresh()
{
    // Rebuilding the rows in the middle of an apply would discard the state it is working from.
    // apply calls populate directly for its own update, because busy is still set at that point.
    if (!busy)
        populate({}, QString());
}

void RecoveryWindow::populate(const QHash<QString, QString> &notes, const QString &message)
{
    // Check marks are carried over by record id, not by row, since the new list may have a
    // different order or length. An id not seen before starts out checked.
    QHash<QString, bool> checked;
    for (int row = 0; row < fileTable->rowCount() && row < records.size(); ++row) {
        if (QCheckBox *box = rowCheckBox(row))
            checked.insert(records.at(row).id, box->isChecked());
    }

    QList<RecoveryRecord> listed;
    // The new list is fetched before the table is touched. If that fails, the old rows and records
    // stay as they were and still match each other, and only the intro text changes.
    try {
        listed = RecoveryManager::records();
    } catch (const RecoveryError &error) {
        introLabel->setText(message.isEmpty() ? error.message()
                                              : message + QLatin1Char('\n') + error.message());
        return;
    }
    records = listed;
    fileTable->clearContents();
    fileTable->setRowCount(0);

    // Without a host the dates are month first. For 2 November 2026, just after one in the
    // afternoon, DMY gives "02-11-2026 1:05:09 PM" and YMD "2026-11-02 1:05:09 PM".
    const DateOrderingType ordering = hostObject ? host->recoveryDateOrdering() : MDY;
    const QString pattern = (ordering == DMY       ? QStringLiteral("dd-MM-yyyy")
                                 : ordering == YMD ? QStringLiteral("yyyy-MM-dd")
                                                   : QStringLiteral("MM-dd-yyyy"))
        + QStringLiteral(" h:mm:ss AP");

    for (const RecoveryRecord &record : std::as_const(records)) {
        // A source that is open with unsaved edits cannot be acted on. Its row is listed but
        // greyed out, with its box unchecked and disabled, so apply and the select-all box pass
        // over it.
        const bool blocked
            = !record.source.isEmpty() && RecoveryManager::isOpenWithUnsavedChanges(record.source);
        const Qt::ItemFlags flags = blocked ? Qt::NoItemFlags : Qt::ItemIsEnabled;
        // The header stores an ISO timestamp, shown here in local time. A missing or unreadable
        // value gives an invalid QDateTime and so an empty cell.
        const QString time
            = QDateTime::fromString(record.header.value(QLatin1String("modified")).toString(),
                                    Qt::ISODateWithMs)
                  .toLocalTime()
                  .toString(pattern);
        // A note from the last apply wins over the record's own message. Only if the chosen one is
        // empty does the row explain itself by the state of its source: open with unsaved changes
        // first, then missing on disk.
        QString note = notes.contains(record.id) ? notes.value(record.id) : record.message;
        if (note.isEmpty()) {
            if (blocked)
                note = tr(unsavedChangesNote);
            else if (!record.source.isEmpty() && !QFileInfo::exists(record.source))
                note = tr("The original file is missing. Its recovery data is still available.");
        }
        const bool unsaved = record.source.isEmpty();
        // An empty source means the document was never saved, so the snapshot's file name without
        // its last suffix stands in for a title. The tooltip on the name shows the snapshot path
        // in both cases.
        const QString name = unsaved ? QFileInfo(record.snapshot).completeBaseName()
                                     : QFileInfo(record.source).fileName();
        const QString folder
            = unsaved ? tr("(unsaved document)") : QFileInfo(record.source).absolutePath();
        const auto withNote = [&note](const QString &tip) {
            return note.isEmpty() ? tip : tip + QStringLiteral("\n\n") + note;
        };

        const int row = fileTable->rowCount();
        fileTable->insertRow(row);
        const QString texts[] = { name, folder, time };
        const QString tips[] = { record.snapshot, folder, time };
        for (int column = 1; column <= 3; ++column) {
            auto *item = new QTableWidgetItem(texts[column - 1]);
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            item->setToolTip(withNote(tips[column - 1]));
            item->setFlags(flags);
            fileTable->setItem(row, column, item);
        }
        auto *cell = new QWidget(fileTable);
        cell->setToolTip(note);
        auto *cellLayout = new QHBoxLayout(cell);
        cellLayout->setContentsMargins(0, 0, 0, 0);
        cellLayout->setAlignment(Qt::AlignCenter);
        auto *box = new QCheckBox(cell);
        box->setAccessibleName(tr("Select %1").arg(name));
        box->setToolTip(note);
        box->setEnabled(!blocked);
        // Set before toggled is connected, so filling the table does not run updateControls for
        // each new row; it runs once at the end.
        box->setChecked(!blocked && checked.value(record.id, true));
        cellLayout->addWidget(box);
        connect(box, &QCheckBox::toggled, this, [this] { updateControls(); });
        fileTable->setCellWidget(row, 0, cell);
    }

    {
        const QSignalBlocker blocker(showAtStartup);
        showAtStartup->setChecked(RecoveryManager::showAtStartup());
    }
    showAtStartup->setVisible(!records.isEmpty());
    if (!message.isEmpty())
        introLabel->setText(message);
    else if (records.isEmpty())
        introLabel->setText(tr("No recovery snapshots were found."));
    else
        introLabel->setText(tr("Zelbrix closed improperly and the following recovery snapshots "
                               "were found. How would you like to handle them?"));
    updateControls();
    adjustRowHeights();
}

void RecoveryWindow::updateControls()
{
    // The any flags cover all rows, blocked ones included, and decide which panels are visible.
    // The checked flags cover only enabled, checked rows and decide which panels can be used. A
    // list with nothing but a blocked saved file thus shows the saved panel greyed out.
    bool anySaved = false;
    bool anyUnsaved = false;
    int enabledRows = 0;
    int checkedRows = 0;
    bool checkedSaved = false;
    bool checkedUnsaved = false;
    bool checkedSourceExists = false;
    for (int row = 0; row < fileTable->rowCount() && row < records.size(); ++row) {
        const RecoveryRecord &record = records.at(row);
        const bool saved = !record.source.isEmpty();
        (saved ? anySaved : anyUnsaved) = true;
        QCheckBox *box = rowCheckBox(row);
        if (!box || !box->isEnabled())
            continue;
        ++enabledRows;
        if (!box->isChecked())
            continue;
        ++checkedRows;
        (saved ? checkedSaved : checkedUnsaved) = true;
        if (saved && QFileInfo::exists(record.source))
            checkedSourceExists = true;
    }
    {
        // Zero is tested first, so a table whose rows are all blocked (0 of 0) reads unchecked
        // instead of checked. With 3 enabled rows, 2 checked gives partial and 3 gives checked;
        // blocked rows do not count.
        const QSignalBlocker blocker(selectAll);
        selectAll->setCheckState(checkedRows == 0                 ? Qt::Unchecked
                                     : checkedRows == enabledRows ? Qt::Checked
                                                                  : Qt::PartiallyChecked);
        selectAll->setEnabled(enabledRows > 0);
    }
    savedPanel->setVisible(anySaved);
    savedPanel->setEnabled(checkedSaved);
    unsavedPanel->setVisible(anyUnsaved);
    unsavedPanel->setEnabled(checkedUnsaved);
    panelSeparator->setVisible(anySaved && anyUnsaved);
    buttonSeparator->setVisible(anySaved || anyUnsaved);
    applyButton->setEnabled(checkedRows > 0 && !busy);
    const int action = savedActions->checkedId();
    // Discarding a snapshot leaves no recovered file to open, and replacing leaves no saved one.
    // The ticks themselves are kept while disabled, which is why apply asks for isEnabled as well
    // as isChecked.
    openRecovered->setEnabled(checkedSaved && action != DiscardSnapshot);
    openSaved->setEnabled(checkedSaved && checkedSourceExists && action != ReplaceSaved);
}

void RecoveryWindow::adjustRowHeights()
{
    const QFontMetrics metrics(fileTable->font());
    for (int row = 0; row < fileTable->rowCount(); ++row) {
        int height = metrics.height();
        if (QCheckBox *box = rowCheckBox(row))
            height = qMax(height, box->sizeHint().height());
        for (int column = 1; column < fileTable->columnCount(); ++column) {
            const QTableWidgetItem *item = fileTable->item(row, column);
            if (!item)
                continue;
            // The text is measured as if wrapped in the column's width less 10 pixels, in a
            // rectangle far taller than needed so that height never limits it. The 180 pixel File
            // column wraps at 170. The tallest of text, check box and one line of font wins, and
            // 20 pixels are added as padding.
            const QRect bounds(0, 0, qMax(fileTable->columnWidth(column) - 10, 1), 100000);
            height = qMax(height,
                          metrics
                              .boundingRect(bounds, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                            item->text())
                              .height());
        }
        fileTable->setRowHeight(row, height + 20);
    }
}

void RecoveryWindow::applyTheme()
{
    Theme theme;
    if (hostObject) {
        theme = host->recoveryTheme();
    } else {
        // With no host to ask, the light palette is the base, and the theme named in the
        // application property replaces it if that property is set.
        theme.applyLightPalette(false);
        const QString name = qApp->property("zbrx_theme_name").toString();
        if (!name.isEmpty())
            theme.setTheme(name);
    }
    setProperty("titleBarColor", theme.background1Color());
    syncWindowTitleBarColor(this);
    applyThemedWindowIcon(this, theme);
}

void RecoveryWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Theme and column widths may have changed since construction or the last time the window was
    // shown, so both are brought up to date here.
    applyTheme();
    adjustRowHeights();
    auto *hostWidget = qobject_cast<QWidget *>(hostObject.data());
    // Spontaneous show events come from the window system, for example on restoring a minimized
    // window. Skipping them leaves the window where the user moved it; only a show made by the
    // program centres it on the host.
    if (hostWidget && !event->spontaneous()) {
        QRect frame = frameGeometry();
        frame.moveCenter(hostWidget->mapToGlobal(hostWidget->rect().center()));
        move(frame.topLeft());
    }
}

void RecoveryWindow::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    adjustRowHeights();
}

void RecoveryWindow::recordError(const RecoveryRecord &record, const QString &text)
{
    // populate later turns these into row tooltips by record id. The summary quotes just the first
    // one, prefixed with its file name, as in "sales.csv: " and the text.
    errors.insert(record.id, text);
    if (firstError.isEmpty()) {
        const QString file
            = QFileInfo(record.source.isEmpty() ? record.snapshot : record.source).fileName();
        firstError = tr("%1: %2").arg(file, text);
    }
}

void RecoveryWindow::apply()
{
    if (busy)
        return;
    // The choices are read once, before any dialog or task runs, so that what is confirmed is also
    // what is carried out for each item.
    const auto savedAction = RecoveryAction(savedActions->checkedId());
    const int unsavedAction = unsavedActions->checkedId();
    const bool withRecovered = openRecovered->isEnabled() && openRecovered->isChecked();
    const bool withSaved = openSaved->isEnabled() && openSaved->isChecked();

    // Replacing or renaming the saved file works for one snapshot per source only: a second would
    // treat the first one's result as the last saved version. All listed records are counted, not
    // just checked ones, so with two snapshots of a.csv and one checked, the count is 2 and that
    // one is saved under a separate name. pathKey supplies the key by which sources are compared.
    QHash<QString, int> sourceCounts;
    const bool counted = savedAction == KeepBothRenameSaved || savedAction == ReplaceSaved;
    if (counted) {
        for (const RecoveryRecord &record : std::as_const(records)) {
            if (!record.source.isEmpty())
                ++sourceCounts[RecoveryManager::pathKey(record.source)];
        }
    }

    QList<RecoverySelection> selections;
    QStringList deleteList;
    QStringList replaceList;
    QStringList multipleList;
    for (int row = 0; row < fileTable->rowCount() && row < records.size(); ++row) {
        QCheckBox *box = rowCheckBox(row);
        if (!box || !box->isChecked() || !box->isEnabled())
            continue;
        const RecoveryRecord &record = records.at(row);
        const QString name = fileTable->item(row, 1) ? fileTable->item(row, 1)->text() : QString();
        const bool saved = !record.source.isEmpty();
        // Unsaved documents have no saved file to keep or replace, so they carry DiscardSnapshot.
        // When they are to be reopened instead, carryOut handles them before it looks at this
        // action.
        RecoveryAction action = saved ? savedAction : DiscardSnapshot;
        if (saved && counted && sourceCounts.value(RecoveryManager::pathKey(record.source)) > 1) {
            action = KeepBothRenameRecovered;
            if (!multipleList.contains(name))
                multipleList << name;
        }
        // The three lists only feed the confirmation. A saved file with a single snapshot whose
        // versions are both kept lands in none of them, so such a selection starts without a
        // question.
        if ((!saved && unsavedAction == 1) || (saved && action == DiscardSnapshot))
            deleteList << name;
        else if (saved && action == ReplaceSaved)
            replaceList << name;
        selections.append({ record, action });
    }
    if (selections.isEmpty())
        return;

    // The window deletes itself on close, and the dialog and tasks below can process events. After
    // each of them self has to be tested before a member is touched.
    const QPointer<RecoveryWindow> self(this);
    busy = true;
    applyButton->setEnabled(false);
    // Runs on every way out, the user's Cancel included. updateControls is needed again here
    // because the one inside populate ran while busy was still set and left Apply disabled.
    const auto finish = qScopeGuard([self] {
        if (self) {
            self->busy = false;
            self->updateControls();
        }
    });

    if (!deleteList.isEmpty() || !replaceList.isEmpty() || !multipleList.isEmpty()) {
        // The names are the user's own files: escaped, they cannot turn into markup that
        // changes or hides what is being confirmed.
        const auto names = [](const QStringList &list) {
            QStringList escaped;
            for (const QString &name : list)
                escaped << name.toHtmlEscaped();
            return escaped.join(QStringLiteral("<br>"));
        };
        QStringList paragraphs;
        if (!deleteList.isEmpty())
            paragraphs << tr("This will delete the recovery files for these documents. Are you "
                             "sure?<br><br>%1")
                              .arg(names(deleteList));
        if (!replaceList.isEmpty())
            paragraphs << tr("This will delete the last saved versions of these files and "
                             "replace them with their recovered versions. Are you sure?<br><br>%1")
                              .arg(names(replaceList));
        if (!multipleList.isEmpty())
            paragraphs << tr("These files have multiple pending snapshots. Their recovered "
                             "versions will be saved as separate files and the originals will "
                             "be kept.<br><br>%1")
                              .arg(names(multipleList));
        // A specific label is used only when all questions are of one kind; a mix, or any file
        // with multiple snapshots, gets the neutral "Apply".
        QString confirmText;
        if (!multipleList.isEmpty())
            confirmText = tr("Apply");
        else if (!replaceList.isEmpty() && deleteList.isEmpty())
            confirmText = tr("Replace Saved Versions");
        else if (!replaceList.isEmpty())
            confirmText = tr("Apply");
        else
            confirmText = tr("Delete Recovery Files");
        MsgBox box(this);
        box.setWindowTitle(windowTitleText());
        box.setStyledText(paragraphs.join(QStringLiteral("<br><br>")));
        QPushButton *confirm = box.addStyledButton(confirmText, QMessageBox::DestructiveRole);
        confirm->setStyleSheet(QStringLiteral("padding-left: 16px; padding-right: 16px;"));
        QPushButton *cancel = box.addStyledStandardButton(QMessageBox::Cancel);
        box.styleButtons();
        // Pressing Enter picks Cancel, so nothing is deleted or replaced by reflex.
        box.setDefaultButton(cancel);
        box.exec();
        if (!self || box.clickedButton() != confirm)
            return;
    }

    errors.clear();
    firstError.clear();
    toOpen.clear();
    successes = 0;
    cancelled = false;
    // A failed item is noted and the loop goes on; a cancelled one ends it and leaves the
    // remaining selections untouched. With three items and one failure the summary reads "Applied
    // to 2 of 3 selected items."
    for (const RecoverySelection &selection : std::as_const(selections)) {
        carryOut(selection, withRecovered, withSaved, unsavedAction);
        if (!self)
            return;
        if (cancelled)
            break;
    }

    QString summary
        = tr("Applied to %1 of %2 selected items.").arg(successes).arg(selections.size());
    if (cancelled)
        summary += QLatin1Char('\n') + tr("Recovery was canceled.");
    if (!firstError.isEmpty())
        summary += QLatin1Char('\n') + firstError;
    if (errors.size() > 1)
        summary += QLatin1Char('\n') + tr("Hover over a file name for details.");
    populate(errors, summary);

    if (records.isEmpty() && errors.isEmpty() && !cancelled) {
        // Copied to locals because close() leads to the deletion of this window, after which its
        // members are gone. The host is tested before each file, since it may go away between two
        // of them; without a host nothing is opened.
        const QList<OpenEntry> opening = toOpen;
        const QPointer<QObject> window = hostObject;
        RecoveryWindowHostInterface *target = host;
        close();
        for (const OpenEntry &entry : opening) {
            if (!window)
                break;
            RecoveryManager::openRecoveredFile(target, entry.path, entry.header, entry.recovered);
        }
    }
}

void RecoveryWindow::carryOut(const RecoverySelection &selection, bool withRecovered,
                              bool withSaved, int unsavedAction)
{
    const RecoveryRecord &record = selection.record;
    QString error;
    bool userCancelled = false;
    if (record.source.isEmpty() && unsavedAction == 0) {
        // The snapshot is discarded only after the document has been opened, so a failure or
        // cancel leaves it in the list for another try.
        if (RecoveryManager::openUnsaved(hostObject ? host : nullptr, record, &error,
                                         &userCancelled)) {
            if (RecoveryManager::discardRecord(record, &error))
                ++successes;
            else
                recordError(record, error);
        } else if (userCancelled) {
            cancelled = true;
        } else {
            recordError(record, error);
        }
        return;
    }

    const RecoveryAction action = selection.action;
    // Checked again although populate disabled such rows: the file may have been edited since the
    // list was built.
    if (!record.source.isEmpty() && RecoveryManager::isOpenWithUnsavedChanges(record.source)) {
        recordError(record, tr(unsavedChangesNote));
        return;
    }
    // savedPath follows the last saved version, target is where the recovered one goes. For
    // /d/a.csv, KeepBothRenameRecovered gives a tagged sibling as target, the other recovering
    // actions /d/a.csv itself. DiscardSnapshot writes nothing and leaves target empty.
    QString savedPath = record.source;
    QString target;
    if (action == KeepBothRenameRecovered)
        target = taggedSiblingPath(record.source, QStringLiteral("recovered"));
    else if (action != DiscardSnapshot)
        target = record.source;
    if (action != DiscardSnapshot && RecoveryManager::isOpenWithUnsavedChanges(target)) {
        recordError(record, tr("Close %1 before replacing it.").arg(target));
        return;
    }
    // Only these two actions move the file at the original path, so only they need it closed
    // first.
    if ((action == KeepBothRenameSaved || action == ReplaceSaved)
        && !RecoveryManager::closeFileForRecovery(target, &error)) {
        recordError(record,
                    error.isEmpty() ? tr("The file could not be closed for recovery.") : error);
        return;
    }

    // Captures locals by reference, so it must not outlive this call; savedPath may be changed
    // inside and is read after runTask returns. Failures leave the task as RecoveryError.
    const RecoveryTask task = [&](const RecoveryProgressCallback &progress) {
        if (action != DiscardSnapshot) {
            const bool gz
                = QFileInfo(target).suffix().compare(QLatin1String("gz"), Qt::CaseInsensitive) == 0;
            QString temporaryPath;
            {
                // Created beside the target so that the final step is a rename within one folder.
                // Only the unique name is kept: the inner scope ends the QTemporaryFile before the
                // data is written, since its destructor would delete the file of that name.
                QTemporaryFile reserve(QFileInfo(target).absolutePath()
                                       + QStringLiteral("/.zbrx_recovery_XXXXXX")
                                       + (gz ? QStringLiteral(".gz") : QStringLiteral(".csv")));
                if (!reserve.open())
                    throw RecoveryError(reserve.errorString());
                temporaryPath = reserve.fileName();
                reserve.close();
                if (!reserve.remove())
                    throw RecoveryError(reserve.errorString());
            }
            // Removes a partly written file when a later step throws. After a successful rename
            // the temporary path no longer exists and this does nothing.
            const auto cleanUp = qScopeGuard([&temporaryPath] { QFile::remove(temporaryPath); });
            RecoveryManager::writeRecoveredFile(record, temporaryPath, progress);
            QString preserved;
            // The recovered data is completely written before the saved file is touched.
            // QFile::rename does not overwrite, so an existing target has to be moved aside first;
            // if the source is missing, preserved stays empty and the later steps skip it.
            if (QFileInfo::exists(target)) {
                if (action == KeepBothRenameRecovered)
                    throw RecoveryError(tr("The destination already exists: %1").arg(target));
                preserved = taggedSiblingPath(target, QStringLiteral("before_recovery"));
                if (!QFile::rename(target, preserved))
                    throw RecoveryError(
                        tr("Could not preserve the last saved file: %1").arg(target));
            }
            if (!QFile::rename(temporaryPath, target)) {
                // Puts the last saved file back under its own name, since the recovered one did
                // not take its place.
                if (!preserved.isEmpty())
                    QFile::rename(preserved, target);
                throw RecoveryError(tr("Could not save the recovered file: %1").arg(target));
            }
            // The old version is dropped only now that the recovered file is in place. When both
            // are kept, savedPath moves to the new name so that the saved version can still be
            // opened below.
            if (!preserved.isEmpty()) {
                if (action == KeepBothRenameSaved)
                    savedPath = preserved;
                else if (action == ReplaceSaved && !QFile::remove(preserved))
                    throw RecoveryError(tr("The recovered file was saved, but the previous "
                                           "version could not be deleted: %1")
                                            .arg(preserved));
            }
        }
        QString discardError;
        // Comes last on purpose: an exception in any step above skips it, and the snapshot remains
        // available.
        if (!RecoveryManager::discardRecord(record, &discardError))
            throw RecoveryError(discardError);
    };
    const QString label
        = action == DiscardSnapshot ? tr("Deleting recovery files...") : tr("Recovering file...");
    if (!RecoveryManager::runTask(this, label, task, &error, &userCancelled)) {
        if (userCancelled)
            cancelled = true;
        else
            recordError(record, error);
        return;
    }
    ++successes;
    if (action != DiscardSnapshot && withRecovered)
        toOpen.append({ target, record.header, true });
    // Also reached after DiscardSnapshot, where the untouched source is the saved version. The
    // existence test covers sources that were already missing.
    if (action != ReplaceSaved && withSaved && QFileInfo::exists(savedPath))
        toOpen.append({ savedPath, record.header, false });
}

QString RecoveryWindow::taggedSiblingPath(const QString &path, const QString &tag)
{
    const QFileInfo info(path);
    QString suffix = info.suffix();
    QString base = info.completeBaseName();
    // For sales.csv.gz the suffix is gz and the base sales.csv; the inner csv moves over, giving
    // csv.gz and sales. With the tag "recovered" the result is
    // sales_recovered_20261102_125959.csv.gz. A plain sales.gz has no inner suffix and keeps gz.
    if (suffix.compare(QLatin1String("gz"), Qt::CaseInsensitive) == 0) {
        const QString inner = QFileInfo(base).suffix();
        if (!inner.isEmpty()) {
            suffix = inner + QLatin1Char('.') + suffix;
            base.chop(inner.size() + 1);
        }
    }
    const QDateTime now = fixedTime.isValid() ? fixedTime : QDateTime::currentDateTime();
    QString candidate = info.absolutePath() + QLatin1Char('/') + base + QLatin1Char('_') + tag
        + QLatin1Char('_') + now.toString(QStringLiteral("yyyyMMdd_HHmmss"));
    if (!suffix.isEmpty())
        candidate += QLatin1Char('.') + suffix;
    // The stamp is only exact to the second, so two calls within one second can build the same
    // candidate; uniqueFilePath has the final say on the name.
    return RecoveryManager::uniqueFilePath(candidate);
}
