#pragma once

#include <QPointer>
#include <QString>

#include <functional>
#include <type_traits>
#include <vector>

class QObject;

// A window gives each widget its text once, through here, and a language change sets every
// one of them again: the window does not keep a second list of its widgets that would drift
// from the first. Sources are marked with QT_TR_NOOP or QT_TRANSLATE_NOOP so the extraction
// sees them under the window's context.
class RetranslatedTexts
{
public:
    explicit RetranslatedTexts(const char *context);

    QString translated(const char *source) const;

    // Sets the translated source now and at every retranslate().
    template<typename Target, typename Owner>
    Target *bind(Target *target, void (Owner::*setter)(const QString &), const char *source)
    {
        static_assert(std::is_base_of_v<Owner, Target>);
        const char *context = contextName;
        add(target,
            [target, setter, context, source] { (target->*setter)(translate(context, source)); });
        return target;
    }

    // For a text put together from several sources; `apply` runs now and at every
    // retranslate() while `target` lives.
    void add(QObject *target, std::function<void()> apply);

    void retranslate() const;

private:
    static QString translate(const char *context, const char *source);

    struct Entry
    {
        QPointer<QObject> target;
        std::function<void()> apply;
    };

    const char *contextName;
    std::vector<Entry> entries;
};
