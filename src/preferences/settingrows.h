#pragma once

#include "preferences/preferencedisplay.h"
#include "settings/setting.h"
#include "settings/settings.h"

#include <QString>
#include <QStringList>

#include <vector>

// The rows of the Settings page: which settings it lists, in which order, under which names,
// and the rich text of a row's name for a search.

// The translated name: the "Settings" catalogue, then Qt's global one, then for a plug-in's
// setting the catalogues of the plug-ins that ship with the program.
QString settingDisplayName(const Setting &setting);

// By translated name in the user's locale, code units where the locale sees no difference;
// identical names by English name, then stable id within one source, else by source.
bool settingDisplayLess(const Setting &a, const Setting &b);

// The listed settings of that scope (1 global, 2 default table settings) in display order.
std::vector<Settings::SettingPtr> listedSettings(const Settings &settings, int scope);

// Each record's key, in the same order.
QStringList settingKeys(const std::vector<Settings::SettingPtr> &records);

// The row's name, owner label and search terms: the text-editor settings are told apart from
// the window's by the "Text editor" label.
PreferenceDisplayInfo describeSettingRow(const Setting &setting);

// The tags around a row's name and around each run of matched letters; the page gives them
// its colours.
struct SettingLabelTags
{
    QString spanOpen = QStringLiteral("<span>");
    QString spanClose = QStringLiteral("</span>");
    QString boldOpen = QStringLiteral("<b>");
    QString boldClose = QStringLiteral("</b>");
};

struct SettingLabelText
{
    // Rich text; the name itself is escaped, since a plug-in's may hold "<".
    QString text;
    bool pillHighlighted = false;
};

// The name with the letters each search word matched in bold, and whether the owner pill shows
// as matched: the search matched the owner, or it matched the row by something else than the
// name.
SettingLabelText settingLabelText(const PreferenceDisplayInfo &info, const QString &search,
                                  const SettingLabelTags &tags);
