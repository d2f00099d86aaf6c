#pragma once

#include "settings/settingdatatype.h"
#include "settings/settingtype.h"

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <functional>

// One user-adjustable option. A plain value: copying it copies every field, and its two text
// functions act on whichever record they are handed, so a copy never writes into the record it
// was copied from.
struct Setting
{
    // Sets record.value from a text (the form of "Settings.csv" and of prompts).
    using FromTextFunction = std::function<void(Setting &record, const QString &text)>;
    // The display text of record.value in the user-interface language.
    using ToTextFunction = std::function<QString(const Setting &record)>;

    SettingType id = AUTO_FIT_COLUMN_WIDTH_SETTING;
    QString name;
    QVariant value;
    QVariant defaultValue;
    int scope = 0;
    SettingDataType dataType = BOOL_TYPE;
    bool listed = false;
    bool userValueSet = false;
    FromTextFunction fromText;
    ToTextFunction toText;
    bool external = false;
    QString source = QStringLiteral("core");
    QString stableId;
    QString category;
    int order = 0;
    QString alternateId;
    QString auxText1;
    QString auxText2;

    // Whether two values of this setting count as the same, by its data type.
    bool valuesEqual(const QVariant &a, const QVariant &b) const;

    // Runs fromText on this record; nothing without a function.
    void setValueFromText(const QString &text);
    // Runs toText on this record; empty without a function.
    QString valueToText() const;

    // The lookup key of settingByKey: source, "|", stable id.
    QString key() const;

    // A built-in setting, or one that says it belongs to the core.
    bool isCore() const;
    // An external setting of that owner (both compared trimmed and lower-cased).
    bool isFromPlugin(const QString &owner) const;
    // The key of its row in a plug-in's "Settings.csv".
    QString fileKey() const;
};

Q_DECLARE_METATYPE(Setting)
