#include "preferences/preferencedisplay.h"

#include "commands/commanddisplayname.h"
#include "core/runroot.h"
#include "core/utilities_fuzzy.h"

#include <QCoreApplication>

namespace {

struct DisplayText
{
    Q_DECLARE_TR_FUNCTIONS(PreferenceDisplay)
};

bool matchesAny(const QString &word, const QStringList &candidates)
{
    for (const QString &candidate : candidates) {
        if (Utilities::fuzzyMatches(word, candidate))
            return true;
    }
    return false;
}

// The plug-ins that hold many user-made commands label each after its kind, since a user thinks
// of "my script", not of the plug-in that runs it.
struct KindLabel
{
    QLatin1String pluginId;
    QLatin1String stableIdPrefix;
    const char *label;
    const char *pluginLabel;
};

const KindLabel kindLabels[] = {
    { QLatin1String("scripts"), QLatin1String("script."),
      QT_TRANSLATE_NOOP("PreferenceDisplay", "Script"),
      QT_TRANSLATE_NOOP("PreferenceDisplay", "Scripts plugin") },
    { QLatin1String("formulas"), QLatin1String("formula."),
      QT_TRANSLATE_NOOP("PreferenceDisplay", "Formula"),
      QT_TRANSLATE_NOOP("PreferenceDisplay", "Formulas plugin") },
    { QLatin1String("terminal_commands"), QLatin1String("terminal_command."),
      QT_TRANSLATE_NOOP("PreferenceDisplay", "Terminal Command"),
      QT_TRANSLATE_NOOP("PreferenceDisplay", "Terminal Commands plugin") },
};

void describePluginOwner(PreferenceDisplayInfo &info, const QString &source,
                         const QString &stableId)
{
    const QString id = normalizedPluginId(source);
    const QString pluginName = pluginDisplayName(source);
    const QString sid = stableId.trimmed().toLower();
    bool labelled = false;
    for (const KindLabel &kind : kindLabels) {
        if (id == kind.pluginId && sid.startsWith(kind.stableIdPrefix)) {
            info.ownerLabel = DisplayText::tr(kind.label);
            appendUniqueTerm(info.searchTerms, info.ownerLabel);
            appendUniqueTerm(info.searchTerms, DisplayText::tr(kind.pluginLabel));
            labelled = true;
            break;
        }
    }
    if (!labelled && !pluginName.isEmpty()) {
        info.ownerLabel = DisplayText::tr("%1 plugin").arg(pluginName);
        appendUniqueTerm(info.searchTerms, info.ownerLabel);
    }
    appendUniqueTerm(info.searchTerms, pluginName);
    appendUniqueTerm(info.searchTerms, id);
    appendUniqueTerm(info.searchTerms, source);
}

} // namespace

void appendUniqueTerm(QStringList &terms, const QString &text)
{
    const QString term = text.trimmed();
    if (!term.isEmpty() && !terms.contains(term, Qt::CaseInsensitive))
        terms.append(term);
}

PreferenceDisplayInfo describePreference(const QString &name, const QString &source,
                                         const QString &stableId, const QString &scope)
{
    PreferenceDisplayInfo info;
    info.name = name;
    const QString src = source.trimmed().toLower();
    if (isPluginSource(src)) {
        describePluginOwner(info, src, stableId);
        return info;
    }
    const QString host = scope.trimmed().toLower();
    if (!host.isEmpty() && host != QLatin1String("main_window")) {
        info.ownerLabel = DisplayText::tr("Text editor");
        appendUniqueTerm(info.searchTerms, info.ownerLabel);
    }
    return info;
}

bool preferenceMatchesSearch(const QString &search, const PreferenceDisplayInfo &info)
{
    const QString s = search.trimmed();
    if (s.isEmpty())
        return true;
    QStringList candidates;
    appendUniqueTerm(candidates, info.name);
    appendUniqueTerm(candidates, info.ownerLabel);
    for (const QString &term : info.searchTerms)
        appendUniqueTerm(candidates, term);
    QStringList words = s.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        words.append(s);
    for (const QString &word : std::as_const(words)) {
        if (!matchesAny(word, candidates))
            return false;
    }
    return true;
}

bool preferenceOwnerMatchesSearch(const QString &search, const PreferenceDisplayInfo &info)
{
    if (info.ownerLabel.trimmed().isEmpty())
        return false;
    QStringList candidates = info.searchTerms;
    appendUniqueTerm(candidates, info.ownerLabel);
    QStringList words = search.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString trimmed = search.trimmed();
    if (words.isEmpty() && !trimmed.isEmpty())
        words.append(trimmed);
    for (const QString &word : std::as_const(words)) {
        if (matchesAny(word, candidates))
            return true;
    }
    return false;
}
