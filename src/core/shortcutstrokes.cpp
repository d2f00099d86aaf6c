#include "core/shortcutstrokes.h"

#include <Qt>

namespace ShortcutStrokes {

bool isModifierKey(int key)
{
    return key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt
        || key == Qt::Key_Meta || key == Qt::Key_AltGr;
}

namespace {

QString inQtSpelling(const QString &stroke)
{
    const QLatin1String stored("pgdn");
    if (stroke.compare(stored, Qt::CaseInsensitive) == 0
        || stroke.endsWith(QLatin1String("+pgdn"), Qt::CaseInsensitive))
        return stroke.left(stroke.size() - stored.size()) + QLatin1String("pgdown");
    return stroke;
}

} // namespace

QStringList split(const QString &alternative)
{
    QStringList strokes;
    QString current;
    for (const QChar c : alternative) {
        if (c == u',') {
            const QString trimmed = current.trimmed();
            if (!trimmed.isEmpty() && !trimmed.endsWith(u'+')) {
                strokes.append(inQtSpelling(trimmed));
                current.clear();
                continue;
            }
        }
        current += c;
    }
    strokes.append(inQtSpelling(current.trimmed()));
    return strokes;
}

} // namespace ShortcutStrokes
