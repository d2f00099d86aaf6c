#include "preferences/pluginsmanagerwidget.h"

#include "core/filedialoghelper.h"
#include "core/runroot.h"
#include "core/utilities_appinfo.h"
#include "core/utilities_fonts.h"
#include "plugins/plugincatalog.h"
#include "plugins/plugincompatibility.h"
#include "plugins/pluginnetworkpolicy.h"
#include "preferences/downloadpluginswindow.h"
#include "preferences/pluginpageicons.h"
#include "ui/msgbox.h"

#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

using namespace PluginPageIcons;

namespace {

constexpr int columnCount = 6;
constexpr int versionColumn = 2;
constexpr int firstActionColumn = 3;
constexpr int versionColumnWidth = 210;
constexpr int actionColumnWidth = 38;

QFont pageFont(float points, int weight)
{
    QFont font(uiFontFamily());
    // Single precision and truncation, so that the sizes match the other pages at every scale.
    font.setPointSize(std::max(1, static_cast<int>(points / Utilities::screenScaleFactor())));
    if (weight > 0)
        font.setWeight(QFont::Weight(weight));
    return font;
}

QTableWidgetItem *textItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
    return item;
}

// A manifest's documentation text becomes a web address or nothing: the desktop would run a
// program named by a file URL instead of showing it.
QUrl documentationTarget(const QString &text)
{
    if (text.isEmpty())
        return {};
    const QUrl url = QUrl::fromUserInput(text);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    return url;
}

} // namespace

PluginsManagerWidget::PluginsManagerWidget(QWidget *parent)
    : QWidget(parent)
    , lastPackageFolder(QDir::homePath())
    , network(new QNetworkAccessManager(this))
    , catalogBase(defaultPluginCatalogBase())
{
    setAcceptDrops(true);
    setFocusPolicy(Qt::StrongFocus);
    buildUi();
    retranslateUi();
    setPlugins({});
    // Queued, so that a caller may hand the page another manager first.
    QTimer::singleShot(0, this, &PluginsManagerWidget::fetchAvailableVersions);
}

void PluginsManagerWidget::buildUi()
{
    const QFont titleFont = pageFont(13.0f, 600);
    titleLabel = new QLabel(this);
    titleLabel->setFont(titleFont);
    descriptionLabel = new QLabel(this);
    descriptionLabel->setFont(pageFont(11.0f, 400));
    descriptionLabel->setWordWrap(true);

    installButton = new QPushButton(this);
    downloadButton = new QPushButton(this);
    for (QPushButton *button : { installButton, downloadButton }) {
        button->setFlat(true);
        button->setFixedHeight(30);
        button->setIconSize(QSize(20, 20));
    }
    paintInstallIcon();
    downloadButton->setIcon(paintDownloadIcon(iconColour));
    connect(installButton, &QPushButton::clicked, this, &PluginsManagerWidget::installFromFile);
    connect(downloadButton, &QPushButton::clicked, this, [this] { openDownloadWindow(QString()); });

    headingLabel = new QLabel(this);
    headingLabel->setFont(titleFont);

    table = new QTableWidget(0, columnCount, this);
    setupPluginTable();
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    layout->addWidget(titleLabel);
    layout->addWidget(descriptionLabel);
    layout->addSpacing(8);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(headingLabel);
    buttonRow->addStretch();
    buttonRow->addWidget(downloadButton);
    buttonRow->addWidget(installButton);
    layout->addLayout(buttonRow);
    layout->addWidget(table, 0);
    // The table's height is fixed; the room below it stays empty instead of spreading the
    // labels apart.
    layout->addStretch(1);
}

void PluginsManagerWidget::setupPluginTable()
{
    table->setShowGrid(false);
    table->verticalHeader()->hide();
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setFocusPolicy(Qt::NoFocus);
    table->setWordWrap(true);
    table->setTextElideMode(Qt::ElideNone);
    table->setAlternatingRowColors(true);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QHeaderView *header = table->horizontalHeader();
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    for (int column = 0; column < columnCount; ++column)
        header->setSectionResizeMode(column, QHeaderView::Fixed);
    header->setFont(pageFont(10.0f, 0));
    // The File Extension Options page's header name, so that one style-sheet rule serves both.
    header->setObjectName(QStringLiteral("file_ext_options_hor_header"));
}

void PluginsManagerWidget::retranslateUi()
{
    titleLabel->setText(tr("Plugins"));
    descriptionLabel->setText(
        tr("Install and manage plugins. Loaded plugin actions appear under Tools and in the "
           "Utilities panel. Drag and drop files or click Install from File."));
    installButton->setText(tr("Install from File..."));
    installButton->setToolTip(tr("Install plugin from a file"));
    downloadButton->setText(tr("Download Plugins..."));
    downloadButton->setToolTip(
        tr("Download plugins from the %1 catalog").arg(Utilities::applicationName()));
    updateButtonMinimumWidths();
    headingLabel->setText(tr("Installed Plugins"));
    table->setHorizontalHeaderLabels(
        { tr("Name"), tr("Description"), tr("Version"), QString(), QString(), QString() });
    rebuildTable();
}

void PluginsManagerWidget::updateButtonMinimumWidths()
{
    if (!installButton)
        return;
    for (QPushButton *button : { installButton, downloadButton })
        button->setMinimumWidth(button->sizeHint().width() + 18);
}

void PluginsManagerWidget::setPlugins(const QList<PluginInfo> &rows)
{
    pluginRows = rows;
    rebuildTable();
}

void PluginsManagerWidget::requestPluginInstall(const QStringList &paths)
{
    if (!paths.isEmpty())
        Q_EMIT pluginInstallRequestedSignal(paths);
}

void PluginsManagerWidget::rebuildTable()
{
    table->setRowCount(0);
    for (const PluginInfo &info : std::as_const(pluginRows))
        addPluginRow(info);
    scheduleLayoutUpdate();
}

QString PluginsManagerWidget::availableVersionOf(const QString &id) const
{
    const QString key = id.trimmed().toLower();
    QString available = availableVersions.value(key);
    if (available.isEmpty())
        available = availableVersions.value(normalizedPluginId(key));
    return available.trimmed();
}

void PluginsManagerWidget::addPluginRow(const PluginInfo &info)
{
    const QString name = info.displayName.isEmpty() ? info.id : info.displayName;
    const QString installed = info.version.trimmed();
    const QString available = availableVersionOf(info.id);
    const bool updateAvailable = !installed.isEmpty() && !available.isEmpty()
        && compareVersionStrings(available, installed) > 0;

    const int row = table->rowCount();
    table->insertRow(row);
    QTableWidgetItem *nameItem = textItem(name);
    nameItem->setToolTip(name);
    table->setItem(row, 0, nameItem);
    QTableWidgetItem *descriptionItem = textItem(info.description);
    descriptionItem->setToolTip(info.description);
    table->setItem(row, 1, descriptionItem);
    QTableWidgetItem *versionItem
        = textItem(installed.isEmpty() ? QStringLiteral("\u2014") : installed);
    if (updateAvailable) {
        versionItem->setText(tr("%1 (%2 available)").arg(installed, available));
        versionItem->setToolTip(
            tr("Version %1 is installed. Version %2 is available.").arg(installed, available));
    }
    table->setItem(row, versionColumn, versionItem);

    const QUrl documentation = documentationTarget(info.documentationUrl);
    addActionButton(row, firstActionColumn, DocumentIcon, documentation.isValid(),
                    documentation.isValid() ? tr("View documentation")
                                            : tr("Documentation unavailable"),
                    tr("Documentation"), [this, info, documentation] {
                        QDesktopServices::openUrl(documentation);
                        Q_EMIT pluginDocumentationRequestedSignal(info.id, info.documentationUrl);
                    });

    // A plug-in that was skipped at start-up needs loading before any update matters.
    const bool retry = info.retryAvailable;
    const QString updateTip = retry
        ? tr("Retry loading this plugin")
        : (updateAvailable ? tr("Update available") : tr("No updates available"));
    addActionButton(row, firstActionColumn + 1, DownloadIcon, retry || updateAvailable, updateTip,
                    retry ? tr("Retry") : tr("Upgrade"), [this, info] {
                        if (info.retryAvailable)
                            Q_EMIT pluginRetryRequestedSignal(info.id);
                        else
                            openDownloadWindow(info.id);
                    });

    addActionButton(row, firstActionColumn + 2, TrashIcon, true, tr("Uninstall %1").arg(name),
                    tr("Uninstall"), [this, info, name] { confirmUninstall(info.id, name); });
}

void PluginsManagerWidget::addActionButton(int row, int column, int kind, bool enabled,
                                           const QString &toolTip, const QString &accessibleName,
                                           const std::function<void()> &onClick)
{
    auto *container = new QWidget;
    auto *layout = new QHBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignVCenter);
    auto *button = new QToolButton(container);
    configureActionButton(button, kind, iconColour);
    button->setEnabled(enabled);
    button->setToolTip(toolTip);
    button->setAccessibleName(accessibleName);
    connect(button, &QToolButton::clicked, this, onClick);
    layout->addWidget(button, 0, Qt::AlignHCenter | Qt::AlignVCenter);
    table->setCellWidget(row, column, container);
}

void PluginsManagerWidget::confirmUninstall(const QString &id, const QString &name)
{
    const QMessageBox::StandardButton answer = MsgBox::showMessage(
        this, tr("Confirm Uninstall"),
        tr("Are you sure you want to uninstall the plugin \"%1\"?").arg(name.toHtmlEscaped()),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == QMessageBox::Yes)
        Q_EMIT pluginUninstallRequestedSignal(id);
}

void PluginsManagerWidget::openDownloadWindow(const QString &preselectedId)
{
    // The page may go with its window while the dialog's loop runs; the dialog goes with it.
    const QPointer<PluginsManagerWidget> self(this);
    const QPointer<DownloadPluginsWindow> window
        = new DownloadPluginsWindow(pluginRows, DownloadPluginsWindow::fallbackTheme(), this,
                                    preselectedId, catalogBase, network);
    const int result = window->exec();
    if (!self || !window)
        return;
    // The packages lie in the dialog's temporary folder: the receivers install them before the
    // emission returns, and only then may the dialog and its folder go.
    const QStringList packages = window->downloadedFiles();
    if (result == QDialog::Accepted && !packages.isEmpty())
        Q_EMIT pluginInstallRequestedSignal(packages);
    delete window;
}

void PluginsManagerWidget::installFromFile()
{
    const QStringList paths = FileDialogHelper::getOpenFileNames(
        this, tr("Select Plugin Package"), lastPackageFolder,
        tr("Plugin Packages (*.zbrx-plugin *.zbrx-dependency);;All Files (*)"));
    if (paths.isEmpty())
        return;
    lastPackageFolder = QFileInfo(paths.first()).absolutePath();
    Q_EMIT pluginInstallRequestedSignal(paths);
}

QStringList PluginsManagerWidget::collectDroppedFilePaths(const QMimeData *mime)
{
    QStringList paths;
    if (!mime)
        return paths;
    const QList<QUrl> urls = mime->urls();
    for (const QUrl &url : urls) {
        const QString path = url.isLocalFile() ? url.toLocalFile() : QString();
        if (!path.isEmpty())
            paths.append(path);
    }
    return paths;
}

void PluginsManagerWidget::dragEnterEvent(QDragEnterEvent *event)
{
    if (collectDroppedFilePaths(event->mimeData()).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

void PluginsManagerWidget::dragMoveEvent(QDragMoveEvent *event)
{
    if (collectDroppedFilePaths(event->mimeData()).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

void PluginsManagerWidget::dropEvent(QDropEvent *event)
{
    const QStringList paths = collectDroppedFilePaths(event->mimeData());
    if (paths.isEmpty()) {
        event->ignore();
        return;
    }
    Q_EMIT pluginInstallRequestedSignal(paths);
    event->acceptProposedAction();
}

void PluginsManagerWidget::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::LanguageChange:
        if (table)
            retranslateUi();
        break;
    case QEvent::PaletteChange:
    case QEvent::ApplicationPaletteChange:
        repaintIcons();
        break;
    case QEvent::StyleChange:
    case QEvent::FontChange:
        updateButtonMinimumWidths();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

void PluginsManagerWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    scheduleLayoutUpdate();
}

void PluginsManagerWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    scheduleLayoutUpdate();
}

void PluginsManagerWidget::scheduleLayoutUpdate()
{
    if (layoutPending)
        return;
    layoutPending = true;
    QTimer::singleShot(0, this, &PluginsManagerWidget::updateTableLayout);
}

void PluginsManagerWidget::updateTableLayout()
{
    layoutPending = false;
    updateColumnWidths();
    updateRowHeights();
    int height = 2 * table->frameWidth() + 1;
    const QHeaderView *header = table->horizontalHeader();
    if (header && !header->isHidden())
        height += std::max(header->minimumHeight(), header->sizeHint().height());
    if (const int rows = table->rowCount(); rows > 0)
        height += table->verticalHeader()->sectionPosition(rows - 1) + table->rowHeight(rows - 1);
    table->setMinimumHeight(height);
    table->setMaximumHeight(height);
}

PluginsManagerWidget::TextColumnWidths PluginsManagerWidget::textColumnWidths(int viewportWidth,
                                                                              int nameContentsWidth)
{
    const int fixed = versionColumnWidth + 3 * actionColumnWidth;
    const int avail = std::max(0, viewportWidth - fixed);
    const int minName = std::min(avail, 160);
    int name = std::clamp(nameContentsWidth, minName, 220);
    const int minDescription = std::min(avail, 360);
    if (avail - name < minDescription)
        name = std::max(minName, avail - minDescription);
    name = std::min(avail, std::max(name, 0));
    return { name, std::max(0, avail - name) };
}

void PluginsManagerWidget::updateColumnWidths()
{
    table->resizeColumnToContents(0);
    table->setColumnWidth(versionColumn, versionColumnWidth);
    for (int column = firstActionColumn; column < columnCount; ++column)
        table->setColumnWidth(column, actionColumnWidth);
    const int viewportWidth = table->viewport()->width();
    if (viewportWidth <= 0)
        return;
    const TextColumnWidths widths = textColumnWidths(viewportWidth, table->columnWidth(0));
    table->setColumnWidth(0, widths.name);
    table->setColumnWidth(1, widths.description);
}

int PluginsManagerWidget::wrappedTextHeight(const QFont &font, const QString &text, int width)
{
    const QFontMetrics metrics(font);
    const QRect bounds
        = metrics.boundingRect(QRect(0, 0, std::max(width, 1), 100000),
                               Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    return std::max(bounds.height(), metrics.height());
}

void PluginsManagerWidget::updateRowHeights()
{
    const int nameWidth = std::max(1, table->columnWidth(0) - 8);
    const int descriptionWidth = std::max(1, table->columnWidth(1) - 8);
    for (int row = 0; row < table->rowCount(); ++row) {
        int height = 0;
        for (const auto &[column, width] :
             { std::pair { 0, nameWidth }, { 1, descriptionWidth } }) {
            QTableWidgetItem *item = table->item(row, column);
            if (!item)
                continue;
            const int textHeight = wrappedTextHeight(table->font(), item->text(), width);
            item->setSizeHint(QSize(width, textHeight));
            height = std::max(height, textHeight);
        }
        for (int column = firstActionColumn; column < columnCount; ++column) {
            if (const QWidget *cell = table->cellWidget(row, column))
                height = std::max(height, cell->sizeHint().height());
        }
        table->setRowHeight(row, height + 20);
    }
}

void PluginsManagerWidget::setStaticTextColor(const QColor &colour)
{
    if (colour == iconColour)
        return;
    iconColour = colour;
    repaintIcons();
}

void PluginsManagerWidget::paintInstallIcon()
{
    if (installButton)
        installButton->setIcon(paintPlusIcon(iconColour));
}

void PluginsManagerWidget::refreshActionIcons()
{
    const QList<QToolButton *> buttons = table->findChildren<QToolButton *>();
    for (QToolButton *button : buttons)
        refreshActionButtonIcon(button, iconColour);
}

void PluginsManagerWidget::repaintIcons()
{
    paintInstallIcon();
    if (downloadButton)
        downloadButton->setIcon(paintDownloadIcon(iconColour));
    if (table)
        refreshActionIcons();
}

void PluginsManagerWidget::setNetworkAccessManager(QNetworkAccessManager *manager, const QUrl &base)
{
    catalogBase = base;
    if (manager == network)
        return;
    delete network;
    network = manager;
    if (network)
        network->setParent(this);
}

void PluginsManagerWidget::fetchAvailableVersions()
{
    const QUrl url = pluginCatalogUrl(catalogBase);
    if (!network || pendingReply || !PluginNetworkPolicy::isAllowedUrl(url))
        return;
    QNetworkReply *reply = network->get(PluginNetworkPolicy::request(url));
    pendingReply = reply;
    // Reads as the bytes arrive, so an endless answer is cut off instead of filling memory.
    auto *reader = new BoundedReplyReader(reply, PluginNetworkPolicy::maxCatalogBytes);
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, reader] { onCatalogFinished(reply, reader); });
}

void PluginsManagerWidget::onCatalogFinished(QNetworkReply *reply, BoundedReplyReader *reader)
{
    pendingReply = nullptr;
    reader->drain();
    if (reply->error() == QNetworkReply::NoError && !reader->stoppedEarly()) {
        QString error;
        const QHash<QString, QString> latest
            = latestCatalogVersions(reader->data(), reply->url(), &error);
        if (error.isEmpty()) {
            availableVersions = latest;
            rebuildTable();
        }
    }
    reply->deleteLater();
}
