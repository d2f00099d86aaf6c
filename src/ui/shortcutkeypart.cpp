/*
 * Decides whether a search lights up a key cap, by looking for the terms inside the cap's aliases
 * and its text.
 */
#include "ui/shortcutkeypart.h"

bool ShortcutKeyPart::matches(const QStringList &terms) const
{
    if (terms.isEmpty() || kind != Key)
        return false;
    QStringList candidates = aliases;
    if (!text.trimmed().isEmpty())
        candidates.append(text);
    for (const QString &term : terms) {
        const QString trimmed = term.trimmed();
        // Any string contains the empty string, so a blank term would match all caps.
        if (trimmed.isEmpty())
            continue;
        for (const QString &candidate : std::as_const(candidates)) {
            if (candidate.contains(trimmed, Qt::CaseInsensitive))
                return true;
        }
    }
    return false;
}
