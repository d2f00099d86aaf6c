// The Download Plugins dialog over a catalog of five entries served from memory (one to
// install, an update, one installed already, one of another plug-in ABI and one that needs a
// newer program), searched for "form" with the first entry ticked:
//   kit-gallery --page download-plugins --screenshot OUT.png
#include "gallerypage.h"

#include "plugins/plugincatalog.h"
#include "preferences/downloadpluginswindow.h"
#include "ui/searchedit.h"
#include "ui/theme.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <cstring>

namespace {

// One finished reply with a body, so the page needs no server.
class MemoryReply : public QNetworkReply
{
public:
    // The reply is complete when the constructor ends, but its signals wait for the next turn of
    // the event loop. The caller can connect to it only after createRequest() has returned it, so
    // signals sent from here directly would reach nobody. With this as the timer's context, a
    // reply deleted earlier sends nothing.
    MemoryReply(const QNetworkRequest &request, const QByteArray &body, QObject *parent)
        : QNetworkReply(parent), body(body)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(QNetworkAccessManager::GetOperation);
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, 200);
        setHeader(QNetworkRequest::ContentLengthHeader, body.size());
        // A QIODevice must be open before it can be read. Unbuffered keeps QIODevice from reading
        // ahead into a buffer of its own.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        QTimer::singleShot(0, this, [this] {
            Q_EMIT metaDataChanged();
            Q_EMIT readyRead();
            // Set before finished() goes out, so that isFinished() is already true in the slots
            // connected to it.
            setFinished(true);
            Q_EMIT finished();
        });
    }
    // QNetworkReply requires this method; the body is in memory from the start, so no transfer has
    // to be stopped.
    void abort() override { }
    bool isSequential() const override { return true; }
    // The unread rest of the body plus whatever the base class holds, such as bytes put back by a
    // reader.
    qint64 bytesAvailable() const override
    {
        return body.size() - offset + QNetworkReply::bytesAvailable();
    }

protected:
    // Copies the next piece and moves offset on. With 100 bytes, offset 90 and maxSize 64 it hands
    // out 10; the call after that finds nothing left and returns -1, the end of the data. A
    // maxSize of 0 before the end returns 0, which does not mean the end.
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 count = qMin(maxSize, body.size() - offset);
        if (count <= 0)
            return offset >= body.size() ? -1 : 0;
        std::memcpy(data, body.constData() + offset, size_t(count));
        offset += count;
        return count;
    }

private:
    QByteArray body;
    // The next unread byte, from 0 to body.size(); only readData() moves it.
    qint64 offset = 0;
};

// Answers every request with the same catalog, whatever its address or operation, so nothing
// started through this manager reaches the network.
class MemoryCatalog : public QNetworkAccessManager
{
public:
    explicit MemoryCatalog(const QByteArray &catalog) : catalog(catalog) { }

protected:
    QNetworkReply *createRequest(Operation, const QNetworkRequest &request,
                                 QIODevice *) override
    {
        // The manager is the parent and frees replies that nobody deleted before.
        return new MemoryReply(request, catalog, this);
    }

private:
    QByteArray catalog;
};

// The fields all entries share. The .invalid domain is reserved and never resolves, and the
// checksum is just 64 letters, the length of a SHA-256 digest in hex.
QJsonObject catalogEntry(const char *id, const char *name, const char *version,
                         const char *description, qint64 size)
{
    return { { "id", id },
             { "name", name },
             { "version", version },
             { "description", description },
             { "url", QStringLiteral("https://gallery.invalid/%1.zbrx-plugin").arg(id) },
             { "sha256", QString(64, QLatin1Char('a')) },
             { "size_bytes", size } };
}

// The last two entries are built first because each needs one key more than catalogEntry() writes.
// Every name holds "form" in upper or lower case, which matters for the search the page types.
QByteArray galleryCatalog()
{
    QJsonObject old = catalogEntry("oldformat", "Old Format Reader", "0.9",
                                   "Reads the files of the first release.", 80 * 1024);
    old.insert("plugin_abi", 1);
    QJsonObject newer = catalogEntry("reformat", "Reformat Studio", "2.0",
                                     "Rewrites columns into new formats.", 3 * 1024 * 1024);
    newer.insert("min_app_version", "4.0");
    return QJsonDocument(QJsonArray{
                             catalogEntry("formats", "Formats Pack", "1.4",
                                          "Opens fixed-width and JSON lines files.", 1536 * 1024),
                             catalogEntry("formulas", "Formula Tools", "2.1",
                                          "Adds spreadsheet functions to formulas.", 640 * 1024),
                             catalogEntry("forms", "Form Letters", "1.0",
                                          "Fills letter templates from rows.", 12 * 1024 * 1024),
                             old,
                             newer,
                         })
        .toJson();
}

GalleryShot downloadPluginsPage(const Theme &theme)
{
    GalleryShot shot;
    // Declared before the window that gets a pointer to it, so it is destroyed after the window.
    MemoryCatalog network(galleryCatalog());
    // The installed plug-ins decide the states: 2.0 here against 2.1 in the catalog makes formulas
    // the update, while forms has 1.0 on both sides. The id of the latter carries a "plugin."
    // prefix that the catalog's does not.
    PluginInfo formulas;
    formulas.id = QStringLiteral("formulas");
    formulas.version = QStringLiteral("2.0");
    PluginInfo forms;
    forms.id = QStringLiteral("plugin.forms");
    forms.version = QStringLiteral("1.0");
    DownloadPluginsWindow window({ formulas, forms }, theme, nullptr, QString(),
                                 QUrl(QStringLiteral("https://gallery.invalid/")), &network);
    window.setStyleSheet(theme.styleSheet());
    window.show();
    // The catalog arrives through the event loop, so the page waits up to 5 seconds for the
    // loading to end; touching the table earlier could find no rows.
    if (!QTest::qWaitForWindowExposed(&window)
        || !QTest::qWaitFor([&window] { return !window.isBusy(); }, 5000)) {
        shot.description = QStringLiteral("the dialog was never shown or never loaded");
        return shot;
    }
    // Read before the search text is set, so it tells of the loaded catalog and not of the search.
    const QString loaded = window.statusLabel()->text();
    window.searchField()->setText(QStringLiteral("form"));
    // click() also emits clicked(), as a user's click does, which setChecked() would not.
    if (QCheckBox *box = window.rowCheckBox(0))
        box->click();
    QTest::qWait(100);
    shot.image = window.grab().toImage();
    QStringList statuses;
    for (int row = 0; row < window.table()->rowCount(); ++row)
        statuses << window.table()->item(row, 5)->text();
    shot.description = QStringLiteral("%1 %2 rows for \"form\": %3; button \"%4\"")
                           .arg(loaded)
                           .arg(window.table()->rowCount())
                           .arg(statuses.join(QStringLiteral(", ")),
                                window.downloadButton()->text());
    return shot;
}

const GalleryPage page(QStringLiteral("download-plugins"), &downloadPluginsPage);

} // namespace
