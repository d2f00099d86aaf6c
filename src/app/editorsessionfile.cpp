#include "app/editorsessionfile.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace EditorSessionFile {

namespace {

// The panes' file lists past the cap are cut; the number cut comes back.
int capTabs(QJsonObject &window)
{
    int skipped = 0;
    QJsonArray columns = window.value(QStringLiteral("columns")).toArray();
    for (qsizetype c = 0; c < columns.size(); ++c) {
        QJsonObject column = columns.at(c).toObject();
        QJsonArray panes = column.value(QStringLiteral("panes")).toArray();
        const int before = skipped;
        for (qsizetype p = 0; p < panes.size(); ++p) {
            QJsonObject pane = panes.at(p).toObject();
            QJsonArray files = pane.value(QStringLiteral("files")).toArray();
            if (files.size() <= maxTabsPerPane)
                continue;
            skipped += int(files.size() - maxTabsPerPane);
            while (files.size() > maxTabsPerPane)
                files.removeLast();
            pane.insert(QStringLiteral("files"), files);
            panes.replace(p, pane);
        }
        if (skipped == before)
            continue;
        column.insert(QStringLiteral("panes"), panes);
        columns.replace(c, column);
    }
    if (skipped > 0)
        window.insert(QStringLiteral("columns"), columns);
    return skipped;
}

} // namespace

Session parse(const QByteArray &bytes)
{
    Session session;
    const QJsonObject top = QJsonDocument::fromJson(bytes).object();
    if (top.value(QStringLiteral("version")).toInt(0) != version)
        return session;
    const QJsonArray list = top.value(QStringLiteral("windows")).toArray();
    const qsizetype kept = std::min<qsizetype>(list.size(), maxWindows);
    session.skippedWindows = int(list.size() - kept);
    for (qsizetype i = 0; i < kept; ++i) {
        QJsonObject window = list.at(i).toObject();
        session.skippedTabs += capTabs(window);
        session.windows.append(window);
    }
    if (!session.windows.isEmpty())
        session.activeWindow = std::clamp(top.value(QStringLiteral("active_window")).toInt(0), 0,
                                          int(session.windows.size()) - 1);
    return session;
}

} // namespace EditorSessionFile
