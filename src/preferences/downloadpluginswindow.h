#pragma once

#include "plugins/plugincatalog.h"
#include "plugins/plugininfo.h"
#include "ui/theme.h"

#include <QColor>
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

class QCheckBox;
class QFocusEvent;
class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QProgressBar;
class QPushButton;
class QShowEvent;
class QTableWidget;
class QTemporaryDir;
class SearchEdit;

// The modal dialog in which the user picks plug-ins from the catalog: it loads the catalog,
// keeps the ticks together with everything they require, fetches the packages in dependency
// order into a temporary folder, checks each against the catalog and closes with Accepted. The
// packages live as long as the dialog, so the opener installs them before destroying it.
class DownloadPluginsWindow : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(QColor highlightedTextColor READ highlightedTextColor WRITE setHighlightedTextColor)

public:
    // The network manager, when given, serves every request and stays the caller's; without
    // one the dialog makes its own.
    DownloadPluginsWindow(const QList<PluginInfo> &installed, const Theme &theme,
                          QWidget *parent = nullptr, const QString &preselectedId = QString(),
                          const QUrl &catalogBase = defaultPluginCatalogBase(),
                          QNetworkAccessManager *network = nullptr);
    ~DownloadPluginsWindow() override;

    // The theme of the application object's "zbrx_theme_name" property, else the Light one, for
    // an opener that has no theme of its own.
    static Theme fallbackTheme();

    // The packages of the completed run in download order; valid until the dialog is gone.
    const QStringList &downloadedFiles() const { return downloaded; }

    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    QColor highlightedTextColor() const { return m_highlightedTextColor; }
    void setHighlightedTextColor(const QColor &color);

    void requestCatalog();
    void onCatalogReply(QNetworkReply *reply);
    void downloadSelectedPlugins();
    void reject() override;

    QString installedVersionFor(const QString &id) const;
    int findCatalogIndex(const QString &id) const;
    void addRequiredDependencies(int index);
    void syncSelection();
    const PluginCatalogSelection &selection() const { return catalogSelection; }
    bool isBusy() const { return busy; }

    QTableWidget *table() const { return catalogTable; }
    SearchEdit *searchField() const { return searchEdit; }
    QCheckBox *selectAllBox() const { return selectAll; }
    QPushButton *refreshButton() const { return refreshBtn; }
    QPushButton *downloadButton() const { return downloadBtn; }
    QPushButton *closeButton() const { return closeBtn; }
    QLabel *statusLabel() const { return status; }
    QProgressBar *progressBar() const { return progress; }
    // The check box of a shown row, or null.
    QCheckBox *rowCheckBox(int row) const;
    // The catalog index a shown row stands for, or -1.
    int catalogIndexOfRow(int row) const;

    static bool catalogEntryMatchesSearch(const QString &query, const QString &name,
                                          const QString &id, const QString &description);
    static QList<int> searchHighlightPositions(const QString &query, const QString &name);
    static QString downloadFileName(const QString &id, const QString &version, const QUrl &url);
    static QString packageExtensionForPluginId(const QString &id);
    static QString formatDownloadSize(qint64 bytes);
    static QString spanOpenTag(const QColor &color);
    static QString boldOpenTag(const QColor &color);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildUi();
    void rebuildTable();
    void appendRow(int index, const QString &query);
    void onRowCheckChanged(int index, int state);
    void onSelectAllChanged(int state);
    void syncRowCheckBoxes();
    void updateSelectAllState();
    void updateDownloadButton();
    void setBusy(bool busy, const QString &message);
    void applyPreselection();
    bool downloadPackage(const PluginCatalogEntry &entry, QString &path, QString &error);
    void focusSearchLater();

    Theme theme;
    QUrl catalogBase;
    QNetworkAccessManager *network = nullptr;
    QPointer<QNetworkReply> currentReply;
    std::unique_ptr<QTemporaryDir> downloadFolder;
    PluginCatalogSelection catalogSelection;
    QStringList downloaded;
    QString preselectedId;

    bool updating = false;
    bool busy = false;
    bool cancelRequested = false;
    bool searchFocusPending = true;

    QLabel *intro = nullptr;
    SearchEdit *searchEdit = nullptr;
    QPushButton *refreshBtn = nullptr;
    QCheckBox *selectAll = nullptr;
    QTableWidget *catalogTable = nullptr;
    QProgressBar *progress = nullptr;
    QLabel *status = nullptr;
    QPushButton *downloadBtn = nullptr;
    QPushButton *closeBtn = nullptr;

    QString nameOpenTag = QStringLiteral("<span>");
    QString nameCloseTag = QStringLiteral("</span>");
    QString highlightOpenTag = QStringLiteral("<b>");
    QString highlightCloseTag = QStringLiteral("</b>");
    QColor m_textColor;
    QColor m_highlightedTextColor;
};
