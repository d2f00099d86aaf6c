#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

// One entry of a launcher option list; lists travel as std::vector<OptionData>.
struct OptionData
{
    QString text;      // shown, and what the launcher matches
    QString valueText; // shown beside the text, e.g. a bound setting's current value
    QString shortcut;
    QString detail;   // secondary text, e.g. a file's full path
    QString response; // handed back when chosen, e.g. "main_window|" and a command key
    QVariant data;

    OptionData() = default;
    OptionData(const QString &text, const QString &detail, const QString &response);
    OptionData(const OptionData &) = default;
    OptionData(OptionData &&) noexcept = default;
    OptionData &operator=(const OptionData &) = default;
    // Leaves `other` empty, as a move construction would.
    OptionData &operator=(OptionData &&other) noexcept
    {
        text = std::exchange(other.text, {});
        valueText = std::exchange(other.valueText, {});
        shortcut = std::exchange(other.shortcut, {});
        detail = std::exchange(other.detail, {});
        response = std::exchange(other.response, {});
        data = std::exchange(other.data, {});
        return *this;
    }
};

Q_DECLARE_METATYPE(OptionData)
Q_DECLARE_METATYPE(std::vector<OptionData>)

// Registers "OptionData" and "std::vector<OptionData>"; safe to call any number of times.
int registerOptionDataMetaTypes();
