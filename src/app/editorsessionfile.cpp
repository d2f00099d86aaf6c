/*
 * Turns the JSON bytes of a saved editor session into a list of windows no larger than the limits
 * allow, with counts of what was left out. Each kept window is trimmed on the way in: repeated
 * files in a pane go first, then those past the tab cap. Windows stay JSON objects, so fields not
 * handled here pass through unchanged.
 */
#include "app/editorsessionfile.h"

#include "core/pathcompare.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <algorithm>

namespace EditorSessionFile {

namespace {

// The entries of a file listed before in the same pane go: each would open another tab of it.
// True when any went.
bool dropRepeatedFiles(QJsonArray &files)
{
    QSet<QString> seen;
    QJsonArray kept;
    for (const QJsonValue &file : std::as_const(files)) {
        const QString path = file.toObject().value(QStringLiteral("path")).toString();
        const QString identity = pathIdentityKey(path);
        // Entries without a path are kept however many there are, as they name no file to compare.
        // Otherwise the first entry stays: a, b, a becomes a, b.
        if (!path.isEmpty() && seen.contains(identity))
            continue;
        seen.insert(identity);
        kept.append(file);
    }
    if (kept.size() == files.size())
        return false;
    files = kept;
    return true;
}

// The panes' file lists lose their repeated files, and past the cap are cut; the number cut
// comes back.
int capTabs(QJsonObject &window)
{
    int skipped = 0;
    bool windowChanged = false;
    QJsonArray columns = window.value(QStringLiteral("columns")).toArray();
    for (qsizetype c = 0; c < columns.size(); ++c) {
        QJsonObject column = columns.at(c).toObject();
        QJsonArray panes = column.value(QStringLiteral("panes")).toArray();
        bool changed = false;
        for (qsizetype p = 0; p < panes.size(); ++p) {
            QJsonObject pane = panes.at(p).toObject();
            QJsonArray files = pane.value(QStringLiteral("files")).toArray();
            const bool repeated = dropRepeatedFiles(files);
            // Repeats are already gone, so they neither use up the cap nor count as skipped.
            if (!repeated && files.size() <= maxTabsPerPane)
                continue;
            // A pane that only lost repeats may be below the cap; the 0 keeps its negative
            // difference from lowering the count.
            skipped += int(std::max<qsizetype>(files.size() - maxTabsPerPane, 0));
            while (files.size() > maxTabsPerPane)
                files.removeLast();
            // The JSON values taken out above are copies, so a change must be put back at each
            // level: files into pane, pane into panes, panes into column, column into columns and
            // columns into window.
            pane.insert(QStringLiteral("files"), files);
            panes.replace(p, pane);
            changed = true;
        }
        if (!changed)
            continue;
        column.insert(QStringLiteral("panes"), panes);
        columns.replace(c, column);
        windowChanged = true;
    }
    if (windowChanged)
        window.insert(QStringLiteral("columns"), columns);
    return skipped;
}

} // namespace

Session parse(const QByteArray &bytes)
{
    Session session;
    const QJsonObject top = QJsonDocument::fromJson(bytes).object();
    // Bytes that are not JSON give an empty object, whose version reads as 0.
    if (top.value(QStringLiteral("version")).toInt(0) != version)
        return session;
    const QJsonArray list = top.value(QStringLiteral("windows")).toArray();
    const qsizetype kept = std::min<qsizetype>(list.size(), maxWindows);
    // Counts whole windows; the tabs inside them are not added to skippedTabs.
    session.skippedWindows = int(list.size() - kept);
    for (qsizetype i = 0; i < kept; ++i) {
        QJsonObject window = list.at(i).toObject();
        session.skippedTabs += capTabs(window);
        session.windows.append(window);
    }
    // With 3 windows a stored 5 becomes 2 and -1 becomes 0. An empty list would make the upper
    // bound -1, below the lower one, which std::clamp does not allow.
    if (!session.windows.isEmpty())
        session.activeWindow = std::clamp(top.value(QStringLiteral("active_window")).toInt(0), 0,
                                          int(session.windows.size()) - 1);
    return session;
}

} // namespace EditorSessionFile
