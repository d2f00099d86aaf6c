#pragma once

#include "plugins/plugincatalog.h"
#include "plugins/plugininfo.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <functional>

class BoundedReplyReader;
class QEvent;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QFont;
class QLabel;
class QMimeData;
class QNetworkAccessManager;
class QNetworkReply;
class QPushButton;
class QResizeEvent;
class QShowEvent;
class QTableWidget;

// The Plugins page of the Preferences window: the installed plug-ins, one row each, marked
// where the vendor's catalog lists a newer version, with documentation, update (or retry) and
// uninstall buttons. The page asks and never acts: installing, retrying and removing are the
// application's, which hands the page a fresh list afterwards.
class PluginsManagerWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor staticTextColor READ staticTextColor WRITE setStaticTextColor)

public:
    explicit PluginsManagerWidget(QWidget *parent = nullptr);

    void setPlugins(const QList<PluginInfo> &rows);
    const QList<PluginInfo> &plugins() const { return pluginRows; }
    QTableWidget *pluginTable() const { return table; }
    // Emits the install request for a list that is not empty.
    void requestPluginInstall(const QStringList &paths);

    QColor staticTextColor() const { return iconColour; }
    void setStaticTextColor(const QColor &colour);

    // The catalog is asked for once, just after construction; a manager and catalog server set
    // in between serve that request (the page takes the manager), and null asks nothing at all.
    // The download window is given the same two.
    void setNetworkAccessManager(QNetworkAccessManager *manager,
                                 const QUrl &catalogBase = defaultPluginCatalogBase());

    struct TextColumnWidths
    {
        int name = 0;
        int description = 0;
    };
    // Name and Description share what the fixed columns leave of the viewport: the name gets
    // its contents width within [160, 220] unless the description would drop below 360.
    static TextColumnWidths textColumnWidths(int viewportWidth, int nameContentsWidth);
    // The height the text takes wrapped at the width, never below one line.
    static int wrappedTextHeight(const QFont &font, const QString &text, int width);
    // Local paths of the dropped URLs in their order; anything else is skipped.
    static QStringList collectDroppedFilePaths(const QMimeData *mime);

Q_SIGNALS:
    void pluginInstallRequestedSignal(QStringList paths);
    void pluginUninstallRequestedSignal(QString id);
    void pluginRetryRequestedSignal(QString id);
    void pluginDocumentationRequestedSignal(QString id, QString documentationUrl);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void buildUi();
    void setupPluginTable();
    void retranslateUi();
    void updateButtonMinimumWidths();
    void rebuildTable();
    void addPluginRow(const PluginInfo &info);
    void addActionButton(int row, int column, int kind, bool enabled, const QString &toolTip,
                         const QString &accessibleName, const std::function<void()> &onClick);
    QString availableVersionOf(const QString &id) const;
    void confirmUninstall(const QString &id, const QString &name);
    void openDownloadWindow(const QString &preselectedId);
    void installFromFile();
    void scheduleLayoutUpdate();
    void updateTableLayout();
    void updateColumnWidths();
    void updateRowHeights();
    void paintInstallIcon();
    void refreshActionIcons();
    void repaintIcons();
    void fetchAvailableVersions();
    void onCatalogFinished(QNetworkReply *reply, BoundedReplyReader *reader);

    QList<PluginInfo> pluginRows;
    QHash<QString, QString> availableVersions;
    QString lastPackageFolder;
    QNetworkAccessManager *network = nullptr;
    QUrl catalogBase;
    QPointer<QNetworkReply> pendingReply;
    QColor iconColour;
    bool layoutPending = false;

    QLabel *titleLabel = nullptr;
    QLabel *descriptionLabel = nullptr;
    QLabel *headingLabel = nullptr;
    QPushButton *installButton = nullptr;
    QPushButton *downloadButton = nullptr;
    QTableWidget *table = nullptr;
};
