#include "ui/retranslatedtexts.h"

#include <QCoreApplication>
#include <QObject>

#include <utility>

RetranslatedTexts::RetranslatedTexts(const char *context)
    : contextName(context)
{ }

QString RetranslatedTexts::translate(const char *context, const char *source)
{
    return QCoreApplication::translate(context, source);
}

QString RetranslatedTexts::translated(const char *source) const
{
    return translate(contextName, source);
}

void RetranslatedTexts::add(QObject *target, std::function<void()> apply)
{
    apply();
    entries.push_back({ target, std::move(apply) });
}

void RetranslatedTexts::retranslate() const
{
    for (const Entry &entry : entries) {
        if (entry.target)
            entry.apply();
    }
}
