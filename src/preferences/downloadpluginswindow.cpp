/*
 * Shows the plug-in catalog in a modal dialog and fetches the chosen packages into a temporary
 * folder. The catalog request starts once the event loop runs; its reply fills catalogSelection,
 * from which the table, the check boxes and the download button are redrawn. Ticks go into
 * catalogSelection first, and the boxes are then set from its effective() set, so the widgets
 * never hold the selection themselves. Downloads run one after another, each checked against the
 * catalog, and the dialog is accepted only when all of them succeeded. The flag busy locks the
 * controls during network work, updating silences the check box handlers while code changes them,
 * and cancelRequested tells a user's cancel from a network error.
 */
#include "preferences/downloadpluginswindow.h"

#include "core/runroot.h"
#include "core/utilities_appinfo.h"
#include "core/utilities_fuzzy.h"
#include "plugins/pluginfolders.h"
#include "plugins/pluginnetworkpolicy.h"
#include "ui/labelwithpillwidget.h"
#include "ui/msgbox.h"
#include "ui/searchedit.h"
#include "ui/textfit.h"
#include "ui/windowtitlebarcolorsync.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QShowEvent>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The order must match the header labels and the column count given to the table in buildUi().
enum Column { CheckColumn, NameColumn, VersionColumn, DescriptionColumn, SizeColumn, StatusColumn };

// Holds an entry's catalog index on its row's check item. Row numbers can't serve for this,
// because a search leaves out rows: the first row may show entry 7.
constexpr int catalogIndexRole = Qt::UserRole;

// Catalog texts come from the network; a tool tip would read one that looks like markup as
// markup.
QString plainToolTip(const QString &text)
{
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text) : text;
}

QString shownName(const PluginCatalogEntry &entry)
{
    return entry.displayName.isEmpty() ? entry.id : entry.displayName;
}

// A blank term or text is no match here, so an entry can't be found through a field it leaves
// empty.
bool searchTermMatches(const QString &term, const QString &text)
{
    if (term.trimmed().isEmpty() || text.trimmed().isEmpty())
        return false;
    return Utilities::fuzzyMatches(term, text);
}

// Two catalog entries may end in the same file name ("latest.zbrx-plugin" under two folders);
// the second must not replace the first in the download folder.
QString uniqueFilePath(const QDir &folder, const QString &name)
{
    // The folder itself is the record of names in use, so a file has to be created before the next
    // name is asked for.
    const QStringList taken = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    const auto isTaken = [&taken](const QString &candidate) {
        // Case is ignored because "A.zbrx-plugin" and "a.zbrx-plugin" are one file on some file
        // systems.
        return std::any_of(taken.begin(), taken.end(), [&candidate](const QString &existing) {
            return existing.compare(candidate, Qt::CaseInsensitive) == 0;
        });
    };
    if (!isTaken(name))
        return folder.filePath(name);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A dot in first place doesn't start an extension, so ".x" becomes ".x (2)", while
    // "latest.zbrx-plugin" becomes "latest (2).zbrx-plugin".
    const QString stem = dot > 0 ? name.left(dot) : name;
    const QString extension = dot > 0 ? name.mid(dot) : QString();
    for (int number = 2;; ++number) {
        // The stem is filled in first, so a "%2" inside it would be taken for a placeholder.
        // downloadFileName() has already replaced every percent sign.
        const QString candidate = QStringLiteral("%1 (%2)%3").arg(stem).arg(number).arg(extension);
        if (!isTaken(candidate))
            return folder.filePath(candidate);
    }
}

} // namespace

// A network manager passed in stays the caller's; without one the dialog creates its own as a
// child, which is deleted with it.
DownloadPluginsWindow::DownloadPluginsWindow(const QList<PluginInfo> &installed, const Theme &theme,
                                             QWidget *parent, const QString &preselectedId,
                                             const QUrl &catalogBase,
                                             QNetworkAccessManager *network)
    : QDialog(parent)
    , theme(theme)
    , catalogBase(catalogBase)
    , network(network ? network : new QNetworkAccessManager(this))
    , preselectedId(preselectedId)
{
    catalogSelection.setInstalled(installed);
    setWindowTitle(tr("Download Plugins"));
    setModal(true);
    resize(840, 520);
    // The two colour setters below rebuild the table, which reads the search field and updates the
    // buttons, so the widgets have to exist before they run.
    buildUi();
    setTextColor(theme.role(Theme::TextColor));
    setHighlightedTextColor(theme.fuzzySearchHighlightedTextColor());
    // The dialog is on screen before the request starts.
    QTimer::singleShot(0, this, &DownloadPluginsWindow::requestCatalog);
}

DownloadPluginsWindow::~DownloadPluginsWindow() = default;

// Takes the theme name from a property of the application object. With no application or a blank
// name it falls back to the light palette.
Theme DownloadPluginsWindow::fallbackTheme()
{
    Theme theme;
    const QString name = qApp ? qApp->property("zbrx_theme_name").toString().trimmed() : QString();
    if (!name.isEmpty())
        theme.setTheme(name);
    else
        theme.applyLightPalette(false);
    return theme;
}

void DownloadPluginsWindow::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(8);

    intro = new QLabel(tr("Select plugins to download and install from the %1 plugin catalog.")
                           .arg(Utilities::applicationName()),
                       this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto *searchRow = new QHBoxLayout;
    searchEdit = new SearchEdit(this);
    searchEdit->setPlaceholderText(tr("Search plugins"));
    refreshBtn = new QPushButton(tr("Refresh"), this);
    refreshBtn->setFlat(true);
    searchRow->addWidget(searchEdit, 1);
    searchRow->addWidget(refreshBtn);
    layout->addLayout(searchRow);

    auto *selectRow = new QHBoxLayout;
    selectAll = new QCheckBox(tr("Select all"), this);
    selectRow->addWidget(selectAll);
    selectRow->addStretch();
    layout->addLayout(selectRow);

    catalogTable = new QTableWidget(0, 6, this);
    catalogTable->setShowGrid(false);
    catalogTable->setAlternatingRowColors(true);
    catalogTable->setSelectionMode(QAbstractItemView::NoSelection);
    catalogTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    catalogTable->setWordWrap(true);
    catalogTable->setTextElideMode(Qt::ElideRight);
    catalogTable->verticalHeader()->hide();
    catalogTable->setHorizontalHeaderLabels(
        { QString(), tr("Name"), tr("Version"), tr("Description"), tr("Size"), tr("Status") });
    QHeaderView *header = catalogTable->horizontalHeader();
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setSectionResizeMode(CheckColumn, QHeaderView::Fixed);
    catalogTable->setColumnWidth(CheckColumn, 40);
    // These columns take their width from the items' size hints, which is why appendRow() computes
    // one for the name, and the description gets what is left.
    for (const int column : { NameColumn, VersionColumn, SizeColumn, StatusColumn })
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(DescriptionColumn, QHeaderView::Stretch);
    layout->addWidget(catalogTable, 1);

    progress = new QProgressBar(this);
    progress->setRange(0, 100);
    progress->setValue(0);
    progress->setTextVisible(false);
    progress->hide();
    layout->addWidget(progress);

    auto *buttonRow = new QHBoxLayout;
    status = new QLabel(this);
    status->setWordWrap(true);
    downloadBtn = new QPushButton(tr("Download and Install"), this);
    downloadBtn->setFlat(true);
    downloadBtn->setEnabled(false);
    closeBtn = new QPushButton(tr("Close"), this);
    closeBtn->setFlat(true);
    buttonRow->addWidget(status, 1);
    buttonRow->addWidget(downloadBtn);
    buttonRow->addWidget(closeBtn);
    layout->addLayout(buttonRow);

    const int buttonHeight = std::max(searchEdit->sizeHint().height(), 28);
    for (QPushButton *button : { refreshBtn, downloadBtn, closeBtn }) {
        button->setStyleSheet(QStringLiteral(
            "QPushButton { padding-left: 12px; padding-right: 12px; padding-top: 4px; "
            "padding-bottom: 4px; }"));
        button->setMinimumHeight(buttonHeight);
        button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    }
    fitButtonWidthsToText({ refreshBtn, downloadBtn, closeBtn });

    // The signals are connected after all widgets exist, since the handlers touch the table, the
    // buttons and the status label together.
    connect(searchEdit, &QLineEdit::textChanged, this, &DownloadPluginsWindow::rebuildTable);
    connect(refreshBtn, &QPushButton::clicked, this, &DownloadPluginsWindow::requestCatalog);
    connect(selectAll, &QCheckBox::stateChanged, this, &DownloadPluginsWindow::onSelectAllChanged);
    connect(catalogTable, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        // Filling the table changes items too. Those changes are skipped, and rebuildTable()
        // recounts once at the end.
        if (updating || !item || item->column() != CheckColumn)
            return;
        updateSelectAllState();
        updateDownloadButton();
    });
    connect(downloadBtn, &QPushButton::clicked, this,
            &DownloadPluginsWindow::downloadSelectedPlugins);
    connect(closeBtn, &QPushButton::clicked, this, &DownloadPluginsWindow::reject);
}

// An invalid colour gives a plain tag, so the text keeps the label's own colour. Either form is
// closed by the same end tag.
QString DownloadPluginsWindow::spanOpenTag(const QColor &color)
{
    return color.isValid() ? QStringLiteral("<span style=\"color:%1;\">").arg(color.name())
                           : QStringLiteral("<span>");
}

QString DownloadPluginsWindow::boldOpenTag(const QColor &color)
{
    return color.isValid() ? QStringLiteral("<b style=\"color:%1;\">").arg(color.name())
                           : QStringLiteral("<b>");
}

void DownloadPluginsWindow::setTextColor(const QColor &color)
{
    m_textColor = color;
    // The tag is kept ready for all rows, so it has to be renewed before the table is rebuilt from
    // it.
    nameOpenTag = spanOpenTag(color);
    if (catalogTable)
        rebuildTable();
}

void DownloadPluginsWindow::setHighlightedTextColor(const QColor &color)
{
    m_highlightedTextColor = color;
    highlightOpenTag = boldOpenTag(color);
    if (catalogTable)
        rebuildTable();
}

QString DownloadPluginsWindow::installedVersionFor(const QString &id) const
{
    return catalogSelection.installedVersionFor(id);
}

int DownloadPluginsWindow::findCatalogIndex(const QString &id) const
{
    return catalogSelection.findCatalogIndex(id);
}

void DownloadPluginsWindow::addRequiredDependencies(int index)
{
    catalogSelection.addRequiredDependencies(index);
}

void DownloadPluginsWindow::syncSelection()
{
    catalogSelection.syncSelection();
}

// Loads the catalog, at first and on each refresh. The old entries, ticks and downloaded paths go
// before the request is sent, so a failed refresh leaves an empty table and not a stale one. While
// busy it does nothing, which keeps a single reply in progress.
void DownloadPluginsWindow::requestCatalog()
{
    if (busy)
        return;
    catalogSelection.setCatalog({});
    downloaded.clear();
    // The table still has the previous rows here, as rebuildTable() has not run yet. With none, as
    // on the first load, the search field is to get the focus once loading ends; a refresh of a
    // filled table leaves the focus alone.
    if (catalogTable->rowCount() == 0)
        searchFocusPending = true;
    rebuildTable();
    setBusy(true, tr("Loading plugin catalog..."));
    progress->hide();
    // Without this a cancel from an earlier run would make onCatalogReply() discard the new reply
    // as canceled.
    cancelRequested = false;

    const QUrl url = pluginCatalogUrl(catalogBase);
    if (!PluginNetworkPolicy::isAllowedUrl(url)) {
        setBusy(
            false,
            tr("Failed to load plugin catalog: %1").arg(tr("only https addresses are accepted.")));
        return;
    }
    QNetworkReply *reply = network->get(PluginNetworkPolicy::request(url));
    // The pointer is not kept: onCatalogReply() looks for the reader among the reply's children.
    new BoundedReplyReader(reply, PluginNetworkPolicy::maxCatalogBytes);
    currentReply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        // Cleared before the reply is handled, so reject() can no longer abort a reply that has
        // finished.
        if (currentReply == reply)
            currentReply = nullptr;
        onCatalogReply(reply);
        // The reply is still emitting finished at this point, so it may only be deleted after
        // control returns to the event loop.
        reply->deleteLater();
    });
}

// Ends the busy state and either shows the catalog or says why it can't. The tests run from the
// most specific cause to the most general, because a cancel and an overrun both leave a network
// error on the reply as well.
void DownloadPluginsWindow::onCatalogReply(QNetworkReply *reply)
{
    // The empty message leaves the loading text standing; each way out of this method then sets
    // its own.
    setBusy(false, QString());
    auto *reader = reply->findChild<BoundedReplyReader *>();
    if (!reader)
        reader = new BoundedReplyReader(reply, PluginNetworkPolicy::maxCatalogBytes);
    const QVariant httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (cancelRequested) {
        status->setText(tr("Catalog request canceled."));
        return;
    }
    // The reader aborted the reply itself, which leaves a cancel as the reply's own error.
    if (reader->tooLarge()) {
        status->setText(tr("The plugin catalog is too large."));
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        status->setText(tr("Failed to load plugin catalog: %1")
                            .arg(PluginNetworkPolicy::replyErrorText(*reply)));
        return;
    }
    // The attribute is missing when the reply carries no HTTP status, and the test is skipped
    // then. A status of 399 passes, 400 fails.
    if (httpStatus.isValid() && httpStatus.toInt() > 399) {
        status->setText(
            tr("Failed to load plugin catalog. HTTP status %1.").arg(httpStatus.toInt()));
        return;
    }
    // Bytes may still wait in the reply after it finished. Reading them can cross the limit, hence
    // the second size test.
    reader->drain();
    if (reader->tooLarge()) {
        status->setText(tr("The plugin catalog is too large."));
        return;
    }
    QString error;
    catalogSelection.setCatalog(parsePluginCatalog(reader->data(), reply->url(), &error));
    if (!error.isEmpty()) {
        status->setText(error);
        return;
    }
    // The rows must exist before the preselection, which ticks boxes that are already in the
    // table.
    rebuildTable();
    applyPreselection();
    const int shown = catalogTable->rowCount();
    if (shown == 1)
        status->setText(tr("1 plugin available."));
    else if (shown > 1)
        status->setText(tr("%1 plugins available.", nullptr, shown).arg(shown));
    else
        status->setText(tr("No plugins are currently available for this platform."));
}

// Ticks the plug-in the dialog was opened for, once the catalog is there.
void DownloadPluginsWindow::applyPreselection()
{
    if (preselectedId.trimmed().isEmpty())
        return;
    const int index = findCatalogIndex(preselectedId);
    // Forgotten even when the catalog lacks it, so a later refresh doesn't tick it again against
    // the user's choice. A load that failed never gets here, and the next one still applies it.
    preselectedId.clear();
    if (index < 0)
        return;
    catalogSelection.setChecked(index, true);
    syncRowCheckBoxes();
    updateSelectAllState();
    updateDownloadButton();
}

// Every word of the query must match, but each may do so in a different field: "foo chart" finds
// an entry with "foo" in its name and "chart" in its description. Name and id are matched fuzzily,
// the description only by plain substring. An empty query has no words and so matches everything.
bool DownloadPluginsWindow::catalogEntryMatchesSearch(const QString &query, const QString &name,
                                                      const QString &id, const QString &description)
{
    const QStringList terms = query.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return std::all_of(terms.begin(), terms.end(), [&](const QString &term) {
        return searchTermMatches(term, name) || searchTermMatches(term, id)
            || description.contains(term, Qt::CaseInsensitive);
    });
}

// Collects the character positions in the name that any word of the query hit. A word that matched
// only the id or the description adds nothing.
QList<int> DownloadPluginsWindow::searchHighlightPositions(const QString &query,
                                                           const QString &name)
{
    QList<int> positions;
    if (query.trimmed().isEmpty() || name.trimmed().isEmpty())
        return positions;
    for (const QString &term : query.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The score starts below zero, so a word for which the matcher reports no score adds no
        // positions.
        int score = -1;
        QList<int> matched;
        Utilities::fuzzyMatch(term, name, score, matched);
        if (score >= 0)
            positions << matched;
    }
    // Two words may hit the same character, and std::unique drops only neighbouring duplicates, so
    // the list is sorted first: 0, 1, 2 and 1, 2, 5 become 0, 1, 2, 5.
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    return positions;
}

// Builds all rows anew from catalogSelection, the search text and the colours. Ticks survive this
// because they live in the selection and not in the boxes, which are deleted with their rows.
void DownloadPluginsWindow::rebuildTable()
{
    updating = true;
    catalogTable->setRowCount(0);
    const QString query = searchEdit->text().trimmed().toLower();
    const QList<PluginCatalogEntry> &catalog = catalogSelection.catalog();
    for (int index = 0; index < catalog.size(); ++index) {
        const PluginCatalogEntry &entry = catalog[index];
        const QString installed = installedVersionFor(entry.id);
        if (!catalogEntryMatchesSearch(query, shownName(entry), entry.id,
                                       catalogEntryDescription(entry, installed)))
            continue;
        appendRow(index, query);
    }
    // Row heights depend on the wrapped texts, so they are fitted once, after the last row is in.
    catalogTable->resizeRowsToContents();
    updating = false;
    updateSelectAllState();
    updateDownloadButton();
}

// Adds the row for one catalog entry. The index counts in the catalog, not in the table, and is
// what the check box and its item remember. An entry that can't be selected is still listed,
// greyed out and with its box disabled.
void DownloadPluginsWindow::appendRow(int index, const QString &query)
{
    const PluginCatalogEntry &entry = catalogSelection.catalog()[index];
    const QString name = shownName(entry);
    const QString installed = installedVersionFor(entry.id);
    const bool selectable = isCatalogEntrySelectable(entry);
    const int row = catalogTable->rowCount();
    catalogTable->insertRow(row);

    auto *checkItem = new QTableWidgetItem;
    checkItem->setData(catalogIndexRole, index);
    checkItem->setTextAlignment(Qt::AlignCenter);
    // The item only carries the index; ticking goes through the box in the cell widget.
    checkItem->setFlags(Qt::NoItemFlags);
    catalogTable->setItem(row, CheckColumn, checkItem);
    // The holder centres the box in the cell and is transparent, so the alternating row colours
    // show through. The table owns it once it is set as cell widget.
    auto *holder = new QWidget;
    holder->setAutoFillBackground(false);
    holder->setAttribute(Qt::WA_NoSystemBackground);
    holder->setAttribute(Qt::WA_TranslucentBackground);
    holder->setStyleSheet(QStringLiteral("background: transparent;"));
    auto *holderLayout = new QHBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    auto *box = new QCheckBox(holder);
    // A click on the box leaves the keyboard focus where it was, so typing in the search field can
    // go on.
    box->setFocusPolicy(Qt::NoFocus);
    box->setEnabled(selectable);
    // Set before the signal is connected, so drawing a box never counts as the user's tick.
    box->setChecked(catalogSelection.effective().contains(index));
    holderLayout->addWidget(box, 0, Qt::AlignCenter);
    connect(box, &QCheckBox::stateChanged, this,
            [this, index](int state) { onRowCheckChanged(index, state); });
    catalogTable->setCellWidget(row, CheckColumn, holder);

    const QPalette::ColorGroup group = selectable ? QPalette::Active : QPalette::Disabled;
    // Rows that can't be selected take the disabled palette colour even when a text colour is set.
    const QColor nameColor = selectable && m_textColor.isValid()
        ? m_textColor
        : palette().color(group, QPalette::Text);
    // The highlight colour is the one set on the dialog, else the theme's, else one from the
    // palette.
    QColor highlightColor = m_highlightedTextColor;
    if (!highlightColor.isValid())
        highlightColor = theme.fuzzySearchHighlightedTextColor();
    if (!highlightColor.isValid())
        highlightColor = selectable ? palette().color(QPalette::Active, QPalette::Highlight)
                                    : palette().color(QPalette::Disabled, QPalette::Text);
    // The prepared tags carry the colours of selectable rows, so a greyed row needs tags of its
    // own.
    const QString openName = selectable ? nameOpenTag : spanOpenTag(nameColor);
    const QString openHighlight = selectable ? highlightOpenTag : boldOpenTag(highlightColor);

    // The item has no text, since the label on top draws the name. It supplies the tool tip and
    // the size hint for the column width.
    auto *nameItem = new QTableWidgetItem;
    nameItem->setToolTip(plainToolTip(entry.id));
    auto *label = new LabelWithPillWidget;
    label->setContentsMargins(5, 0, 5, 0);
    label->textLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    label->setStyleSheet(QStringLiteral("LabelWithPillWidget { background: transparent; }"));
    label->setEnabled(selectable);
    label->setToolTip(plainToolTip(entry.id));
    label->setPillColors(nameColor, highlightColor);
    label->setPillText(QString());
    const QList<int> positions
        = query.isEmpty() ? QList<int>() : searchHighlightPositions(query, name);
    // The name comes from the network: it is text, never markup, while the positions count its
    // characters as given.
    label->setText(positions.isEmpty()
                       ? Utilities::wrapText(name.toHtmlEscaped(), openName, nameCloseTag)
                       : Utilities::highlightPositionsEscaped(name, positions, openName,
                                                              nameCloseTag, openHighlight,
                                                              highlightCloseTag));
    QFont bold = label->textLabel->font();
    bold.setWeight(QFont::Bold);
    // Measured on the bare name, because the label's text contains tags, and in both weights,
    // because highlighted characters are bold and may be wider. With 120 pixels plain and 131
    // bold, the hint is at least 159 wide.
    const int nameWidth = std::max(QFontMetrics(label->textLabel->font()).horizontalAdvance(name),
                                   QFontMetrics(bold).horizontalAdvance(name));
    QSize hint = label->sizeHint();
    hint.setWidth(std::max(hint.width(), nameWidth + 28));
    nameItem->setSizeHint(hint);
    catalogTable->setItem(row, NameColumn, nameItem);
    catalogTable->setCellWidget(row, NameColumn, label);

    const QString description = catalogEntryDescription(entry, installed);
    const QString statusText = catalogEntryStatus(entry, installed);
    QString statusTip = statusText;
    if (!entry.capabilities.isEmpty())
        statusTip += tr("\nCapabilities: %1").arg(entry.capabilities.join(QStringLiteral(", ")));
    // The table draws item text as plain text, so only the tool tip has to be guarded against
    // markup.
    const auto textItem = [](const QString &text, const QString &tip) {
        auto *item = new QTableWidgetItem(text);
        item->setToolTip(plainToolTip(tip));
        return item;
    };
    catalogTable->setItem(row, VersionColumn, textItem(entry.version, QString()));
    catalogTable->setItem(row, DescriptionColumn, textItem(description, description));
    catalogTable->setItem(row, SizeColumn,
                          textItem(formatDownloadSize(entry.sizeBytes), QString()));
    catalogTable->setItem(row, StatusColumn, textItem(statusText, statusTip));
    // Starts after the check column, whose item keeps the flags it was given above.
    for (int column = NameColumn; column <= StatusColumn; ++column) {
        QTableWidgetItem *item = catalogTable->item(row, column);
        item->setTextAlignment((column == SizeColumn ? Qt::AlignRight : Qt::AlignLeft)
                               | Qt::AlignVCenter);
        item->setFlags(selectable ? Qt::ItemIsEnabled : Qt::NoItemFlags);
    }
}

// Finds the box inside its holder widget. The result is null for a row without a cell widget, and
// callers have to test for it.
QCheckBox *DownloadPluginsWindow::rowCheckBox(int row) const
{
    QWidget *cell = catalogTable->cellWidget(row, CheckColumn);
    if (!cell)
        return nullptr;
    if (auto *box = qobject_cast<QCheckBox *>(cell))
        return box;
    return cell->findChild<QCheckBox *>();
}

int DownloadPluginsWindow::catalogIndexOfRow(int row) const
{
    const QTableWidgetItem *item = catalogTable->item(row, CheckColumn);
    return item ? item->data(catalogIndexRole).toInt() : -1;
}

// Passes a user's tick to the selection and then redraws every box from effective(), as one tick
// may change more than its own row. A box unticked while effective() still contains its entry is
// ticked again at once.
void DownloadPluginsWindow::onRowCheckChanged(int index, int state)
{
    // syncRowCheckBoxes() changes boxes too, and each change lands here. Without the guard they
    // would be stored as ticks made by the user.
    if (updating)
        return;
    catalogSelection.setChecked(index, state == Qt::Checked);
    syncRowCheckBoxes();
    updateSelectAllState();
    updateDownloadButton();
}

// Ticks or unticks the rows on screen that can be selected, and hands the result over as one set.
void DownloadPluginsWindow::onSelectAllChanged(int state)
{
    if (updating)
        return;
    updating = true;
    // Starts from the present ticks, so those on rows hidden by the search are kept: with entries
    // 2 and 3 on screen and 7 ticked but hidden, unticking all leaves 7 in the set.
    QSet<int> checked = catalogSelection.checked();
    for (int row = 0; row < catalogTable->rowCount(); ++row) {
        const QCheckBox *box = rowCheckBox(row);
        if (!box || !box->isEnabled())
            continue;
        if (state == Qt::Checked)
            checked.insert(catalogIndexOfRow(row));
        else
            checked.remove(catalogIndexOfRow(row));
    }
    catalogSelection.setCheckedSet(checked);
    syncRowCheckBoxes();
    updating = false;
    updateSelectAllState();
    updateDownloadButton();
}

// Shows the effective selection in the boxes without setting off their handler.
void DownloadPluginsWindow::syncRowCheckBoxes()
{
    // The old value is put back at the end instead of false, because onSelectAllChanged() calls
    // this with the flag already set and still needs it afterwards.
    const bool wasUpdating = updating;
    updating = true;
    for (int row = 0; row < catalogTable->rowCount(); ++row) {
        if (QCheckBox *box = rowCheckBox(row))
            box->setChecked(catalogSelection.effective().contains(catalogIndexOfRow(row)));
    }
    updating = wasUpdating;
}

// Derives the "Select all" box from the rows on screen, counting only enabled boxes. Of four such
// rows, four ticked show a tick, two the partial state and none an empty box.
void DownloadPluginsWindow::updateSelectAllState()
{
    int counted = 0;
    int checked = 0;
    for (int row = 0; row < catalogTable->rowCount(); ++row) {
        const QCheckBox *box = rowCheckBox(row);
        if (!box || !box->isEnabled())
            continue;
        ++counted;
        if (box->isChecked())
            ++checked;
    }
    const bool wasUpdating = updating;
    updating = true;
    // Only the dialog shows the partial state; a click always ticks or unticks.
    if (counted > 0 && checked == counted) {
        // Setting the partial state switches tristate on in Qt. It is switched off again here, or
        // the next click on an empty box would stop at the partial state.
        selectAll->setTristate(false);
        selectAll->setCheckState(Qt::Checked);
    } else if (checked > 0) {
        selectAll->setCheckState(Qt::PartiallyChecked);
    } else {
        selectAll->setTristate(false);
        selectAll->setCheckState(Qt::Unchecked);
    }
    selectAll->setEnabled(!busy && counted > 0);
    updating = wasUpdating;
}

// Counts the effective selection and not the rows, so entries hidden by the search are included in
// the number, as they will be downloaded too.
void DownloadPluginsWindow::updateDownloadButton()
{
    const qsizetype count = catalogSelection.effective().size();
    downloadBtn->setText(count == 0 ? tr("Download and Install")
                                    : tr("Download and Install (%1)").arg(count));
    downloadBtn->setEnabled(!busy && count > 0);
}

// Locks or frees the controls around network work. An empty message keeps the present status text.
void DownloadPluginsWindow::setBusy(bool flag, const QString &message)
{
    // Assigned first, because updateSelectAllState() and updateDownloadButton() below read it to
    // enable or disable their controls.
    busy = flag;
    searchEdit->setEnabled(!busy);
    refreshBtn->setEnabled(!busy);
    catalogTable->setEnabled(!busy);
    closeBtn->setText(busy ? tr("Cancel") : tr("Close"));
    if (!message.isEmpty())
        status->setText(message);
    updateSelectAllState();
    updateDownloadButton();
    // A disabled field can't take the focus, so a wish for it that came up while loading is met
    // now.
    if (!busy && searchFocusPending)
        focusSearchLater();
}

// Serves the close button under both its captions, and also Esc and closing the window, which Qt
// routes here. While a reply is in progress the dialog stays open and only the request is stopped.
void DownloadPluginsWindow::reject()
{
    if (busy && currentReply) {
        // Has to be set before the abort, which makes the reply emit finished, so that the code
        // handling its end already finds the flag.
        cancelRequested = true;
        currentReply->abort();
        return;
    }
    QDialog::reject();
}

// Downloads the selection in the order catalogSelection gives. One failure or cancel ends the
// whole run, so the dialog never reports a partial set as done.
void DownloadPluginsWindow::downloadSelectedPlugins()
{
    if (busy)
        return;
    const QList<int> order = catalogSelection.downloadOrder();
    if (order.isEmpty())
        return;
    // Dropping the old folder deletes the packages of an earlier run with it. The new one is a
    // member because the paths in downloaded point into it and are needed after this method
    // returns.
    downloadFolder.reset();
    downloadFolder = std::make_unique<QTemporaryDir>();
    if (!downloadFolder->isValid()) {
        MsgBox::showMessage(this, tr("Download Failed"),
                            tr("Failed to create a temporary download folder."), QMessageBox::Ok);
        downloadFolder.reset();
        return;
    }
    downloaded.clear();
    cancelRequested = false;
    progress->show();
    setBusy(true, tr("Downloading selected plugins..."));
    for (int i = 0; i < order.size(); ++i) {
        // A copy, not a reference, since downloadPackage() runs an event loop and uses the entry
        // until after it ends.
        const PluginCatalogEntry entry = catalogSelection.catalog()[order[i]];
        status->setText(
            tr("Downloading %1 (%2 of %3)...").arg(shownName(entry)).arg(i + 1).arg(order.size()));
        progress->setRange(0, 100);
        progress->setValue(0);
        QString path;
        QString error;
        if (!downloadPackage(entry, path, error)) {
            // What the stopped run fetched stays in the folder but is never installed.
            downloaded.clear();
            setBusy(false, QString());
            progress->hide();
            // A cancel is the user's own wish and gets only a status text, while a failure also
            // opens a message box.
            if (cancelRequested) {
                status->setText(tr("Download canceled."));
            } else {
                MsgBox::showMessage(this, tr("Download Failed"), error, QMessageBox::Ok);
                status->setText(error);
            }
            return;
        }
        downloaded << path;
    }
    setBusy(false, tr("Download complete. Installing selected plugins..."));
    progress->hide();
    accept();
}

// Fetches one package into the download folder, blocking the caller but not the window. The path
// is filled in before anything is fetched, so it counts only when the result is true; the failures
// after the transfer remove the file.
bool DownloadPluginsWindow::downloadPackage(const PluginCatalogEntry &entry, QString &path,
                                            QString &error)
{
    if (!downloadFolder || !downloadFolder->isValid()) {
        error = tr("Failed to create a temporary download folder.");
        return false;
    }
    const QString name = shownName(entry);
    const QUrl url(entry.downloadUrl, QUrl::TolerantMode);
    if (!url.isValid() || url.scheme().isEmpty() || !PluginNetworkPolicy::isAllowedUrl(url)) {
        error = tr("Invalid download URL for %1.").arg(name);
        return false;
    }
    // Opening the file below claims this name, so the next package's uniqueFilePath() steers
    // around it.
    path = uniqueFilePath(QDir(downloadFolder->path()),
                          downloadFileName(entry.id, entry.version, url));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        error = tr("Failed to create download file: %1").arg(path);
        return false;
    }

    QNetworkReply *reply = network->get(PluginNetworkPolicy::request(url));
    currentReply = reply;
    // A catalog size says how much may come; the reply stops as soon as more arrives. The
    // digest is taken as the bytes arrive: reading a large package back afterwards froze the
    // window for as long as the read took.
    QCryptographicHash digest(QCryptographicHash::Sha256);
    // Without a size in the catalog, -1 is passed as the limit. The function returns false on a
    // short write, which is asked for as sinkFailed() afterwards.
    auto *reader = new BoundedReplyReader(
        reply, entry.sizeBytes >= 1 ? entry.sizeBytes : -1, [&file, &digest](QByteArrayView bytes) {
            digest.addData(bytes);
            return file.write(bytes.data(), bytes.size()) == bytes.size();
        });
    connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        // 3,000,000 of 12,000,000 bytes show as 25. When the server names no total, the range 0 to
        // 0 makes the bar a moving busy indicator.
        if (total > 0) {
            progress->setRange(0, 100);
            progress->setValue(int(std::clamp<qint64>(received * 100 / total, 0, 100)));
        } else {
            progress->setRange(0, 0);
        }
    });
    // A reply that has already finished won't emit the signal again, and the loop would never end.
    // While it runs, the window keeps drawing and the cancel button reaches reject(), whose abort
    // ends the loop through finished.
    if (!reply->isFinished()) {
        QEventLoop loop;
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    currentReply = nullptr;
    // The last bytes may still be in the reply. They must pass through the file and the digest
    // before either is judged.
    reader->drain();
    const bool tooLarge = reader->tooLarge();
    const bool unwritable = reader->sinkFailed();
    // The reader's function refers to the local file and digest, while the reply outlives this
    // method until the event loop deletes it. The reader must therefore go first.
    delete reader;
    // Closing writes out buffered bytes, so the size read from disk below is complete, and lets
    // the file be removed on systems that refuse to delete an open one.
    file.close();
    const QNetworkReply::NetworkError networkError = reply->error();
    const QString networkText = PluginNetworkPolicy::replyErrorText(*reply);
    const QVariant httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    reply->deleteLater();

    const auto fail = [&](const QString &text) {
        QFile::remove(path);
        error = text;
        return false;
    };
    // A cancel or an overrun also leaves a network error on the reply, so these are tested first
    // and the message names the real cause.
    if (cancelRequested)
        return fail(tr("Download canceled."));
    if (tooLarge)
        return fail(tr("Downloaded size for %1 did not match the catalog.").arg(name));
    if (unwritable)
        return fail(tr("Failed to write download file: %1").arg(path));
    if (networkError != QNetworkReply::NoError)
        return fail(tr("Failed to download %1: %2").arg(name, networkText));
    if (httpStatus.isValid() && httpStatus.toInt() > 399)
        return fail(tr("Failed to download %1. HTTP status %2.").arg(name).arg(httpStatus.toInt()));
    // The reader's limit catches a package that is too long; this catches one that is too short.
    if (entry.sizeBytes >= 1 && QFileInfo(path).size() != entry.sizeBytes)
        return fail(tr("Downloaded size for %1 did not match the catalog.").arg(name));
    // Letter case and surrounding blanks in the catalog's digest don't matter. An entry without a
    // digest always fails, as nothing equals the 64 hex digits computed here.
    if (QString::fromLatin1(digest.result().toHex())
            .compare(entry.sha256.trimmed(), Qt::CaseInsensitive)
        != 0)
        return fail(tr("SHA-256 verification failed for %1.").arg(name));
    return true;
}

// Gives the Python dependency its own extension under any of its ids, whatever their case or outer
// blanks; other ids get the plug-in extension.
QString DownloadPluginsWindow::packageExtensionForPluginId(const QString &id)
{
    const QString lowered = id.trimmed().toLower();
    if (lowered == QLatin1String("plugin.python-dependency") || lowered == QLatin1String("python")
        || normalizedPluginId(lowered) == QLatin1String("python-dependency"))
        return QStringLiteral(".zbrx-dependency");
    return QStringLiteral(".zbrx-plugin");
}

// Uses the file name in the address, or builds one from id and version: "csv" and "1.2" with an
// address ending in a slash give "csv-1.2.zbrx-plugin".
QString DownloadPluginsWindow::downloadFileName(const QString &id, const QString &version,
                                                const QUrl &url)
{
    const QString extension = packageExtensionForPluginId(id);
    QString name = url.fileName(QUrl::FullyDecoded);
    if (name.trimmed().isEmpty()) {
        name = id.trimmed();
        if (!version.trimmed().isEmpty())
            name += QLatin1Char('-') + version.trimmed();
        name += extension;
    }
    // Each run of other characters becomes one underscore, so "my plugin (1).zbrx-plugin" turns
    // into "my_plugin_1_.zbrx-plugin". Slashes are replaced as well, so the name can't add a
    // folder level.
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]+"));
    name.replace(unsafe, QStringLiteral("_"));
    if (name.isEmpty())
        name = QStringLiteral("plugin") + extension;
    return name;
}

// Scales by 1024 and shows one decimal only for values below 10 in a unit above bytes: 500 gives
// "500 B", 1536 gives 1.5 KB and 10240 gives "10 KB". The number is written in the user's locale.
QString DownloadPluginsWindow::formatDownloadSize(qint64 bytes)
{
    if (bytes <= 0)
        return tr("Unknown");
    static const char *const units[]
        = { QT_TR_NOOP("B"), QT_TR_NOOP("KB"), QT_TR_NOOP("MB"), QT_TR_NOOP("GB") };
    double value = double(bytes);
    int unit = 0;
    // Stops at the last unit, so larger sizes stay in GB with a number above 1023.
    while (value >= 1024 && unit < 3) {
        value /= 1024;
        ++unit;
    }
    const int decimals = unit > 0 && value < 10 ? 1 : 0;
    return QStringLiteral("%1 %2").arg(QLocale().toString(value, 'f', decimals), tr(units[unit]));
}

// Waits for the next turn of the event loop, so that the show or focus event now being handled is
// over before the focus moves.
void DownloadPluginsWindow::focusSearchLater()
{
    QTimer::singleShot(0, this, [this] {
        // Tested when the timer fires, not when it is set. If the field is disabled by then,
        // searchFocusPending keeps its value and setBusy() can try again after loading.
        if (!searchEdit->isEnabled() || !isVisible())
            return;
        activateWindow();
        raise();
        searchEdit->setFocus();
        searchFocusPending = false;
    });
}

// Focus given to the dialog itself is passed on to the search field.
void DownloadPluginsWindow::focusInEvent(QFocusEvent *event)
{
    QDialog::focusInEvent(event);
    focusSearchLater();
}

void DownloadPluginsWindow::showEvent(QShowEvent *event)
{
    syncWindowTitleBarColor(this);
    QDialog::showEvent(event);
    focusSearchLater();
}
