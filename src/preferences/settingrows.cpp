/*
 * Turns settings into the rows of a preferences page: a translated name, a sorted list per scope,
 * and rich text with the letters a search matched in bold. The functions keep no state between
 * calls. A caller takes a list from listedSettings, its keys from settingKeys in the same order,
 * and passes each setting through describeSettingRow to settingLabelText. Sorting and labels both
 * rest on settingDisplayName, so rows stand in the order of the names they show.
 */
#include "preferences/settingrows.h"

#include "commands/commanddisplayname.h"
#include "core/runroot.h"
#include "core/utilities_fuzzy.h"
#include "preferences/preferencepage.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

QString translated(const char *context, const QString &key)
{
    const QByteArray utf8 = key.toUtf8();
    // QCoreApplication::translate returns the source text when it finds no translation. The caller
    // relies on that and takes a result equal to the key as not found.
    return QCoreApplication::translate(context, utf8.constData());
}

// The catalogues of the plug-ins that ship with the program, in the order they are tried.
QList<const char *> pluginContexts(const QString &source)
{
    const QString id = normalizedPluginId(source);
    QList<const char *> contexts;
    // "shared" passes both this test and the next, so it gets two catalogues, with FormulasPlugin
    // tried first. An id that matches none of the tests gives an empty list.
    if (id == QLatin1String("formulas") || id == QLatin1String("shared"))
        contexts.append("FormulasPlugin");
    if (id == QLatin1String("scripts") || id == QLatin1String("shared"))
        contexts.append("ScriptsPlugin");
    if (id == QLatin1String("terminal_commands"))
        contexts.append("TerminalCommandsPlugin");
    return contexts;
}

QStringList settingSearchWords(const QString &search)
{
    return search.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

QString settingDisplayName(const Setting &setting)
{
    // For this one setting another text replaces the name as the lookup key, and it is also what
    // shows when no catalogue translates it.
    const QString key = setting.id == TEXT_EDITOR_REFRESH_BEHAVIOR_SETTING
        ? QStringLiteral("Behavior When File Is Changed Externally")
        : setting.name;
    QString text = translated("Settings", key);
    if (text == key)
        text = translated("QObject", key);
    if (text == key && isPluginSource(setting.source)) {
        for (const char *context : pluginContexts(setting.source)) {
            text = translated(context, key);
            if (text != key)
                break;
        }
    }
    return text;
}

bool settingDisplayLess(const Setting &a, const Setting &b)
{
    return preferenceRowLess({ settingDisplayName(a), a.name, a.source, a.stableId },
                             { settingDisplayName(b), b.name, b.source, b.stableId });
}

std::vector<Settings::SettingPtr> listedSettings(const Settings &settings, int scope)
{
    std::vector<Settings::SettingPtr> listed;
    for (const Settings::SettingPtr &record : settings.settings) {
        // Null records are dropped here, which lets the comparator below and settingKeys
        // dereference every entry.
        if (record && record->listed && record->scope == scope)
            listed.push_back(record);
    }
    std::stable_sort(listed.begin(), listed.end(),
                     [](const Settings::SettingPtr &a, const Settings::SettingPtr &b) {
                         return settingDisplayLess(*a, *b);
                     });
    return listed;
}

QStringList settingKeys(const std::vector<Settings::SettingPtr> &records)
{
    QStringList keys;
    keys.reserve(qsizetype(records.size()));
    for (const Settings::SettingPtr &record : records)
        keys.append(record->key());
    return keys;
}

PreferenceDisplayInfo describeSettingRow(const Setting &setting)
{
    const QString scope = setting.stableId.startsWith(QLatin1String("TEXT_EDITOR_"))
        ? QStringLiteral("abstract_text_editor_widget")
        : QString();
    return describePreference(settingDisplayName(setting), setting.source, setting.stableId, scope);
}

SettingLabelText settingLabelText(const PreferenceDisplayInfo &info, const QString &search,
                                  const SettingLabelTags &tags)
{
    SettingLabelText label;
    const QString plain
        = Utilities::wrapText(info.name.toHtmlEscaped(), tags.spanOpen, tags.spanClose);
    // A search of nothing but spaces counts as no search: no bold letters, and the pill stays
    // unhighlighted.
    if (search.trimmed().isEmpty()) {
        label.text = plain;
        return label;
    }
    QList<int> positions;
    for (const QString &word : settingSearchWords(search)) {
        int score = -1;
        QList<int> matched;
        Utilities::fuzzyMatch(word, info.name, score, matched);
        // The score starts at -1, so a word that leaves it there adds nothing, while a score of 0
        // is still a match.
        if (score >= 0)
            positions.append(matched);
    }
    // Two words may match the same letters. Positions 0, 1 and 1, 2 become 0, 1, 2, since
    // std::unique drops only neighbouring repeats and so needs the sort.
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    // The positions count letters of the unescaped name, so the raw name goes in here, unlike in
    // plain, which is escaped beforehand.
    label.text = positions.isEmpty()
        ? plain
        : Utilities::highlightPositionsEscaped(info.name, positions, tags.spanOpen, tags.spanClose,
                                               tags.boldOpen, tags.boldClose);
    label.pillHighlighted = preferenceOwnerMatchesSearch(search, info)
        || (positions.isEmpty() && !info.ownerLabel.trimmed().isEmpty());
    return label;
}
