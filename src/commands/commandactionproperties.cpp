/*
 * Records an action's untranslated texts as dynamic properties; since a stored empty string is
 * still a valid value, a later call leaves it alone too, whatever the action shows by then.
 */
#include "commands/commandactionproperties.h"

#include "commands/command.h"

#include <QAction>

#include <utility>

void CommandActionProperty::stampUntranslatedTexts(QAction *action, const Command &command)
{
    const std::pair<const char *, QString> stamps[] = {
        { originalText, action->text() },
        { originalName, command.name },
        { originalCategory, command.category },
    };
    for (const auto &[property, value] : stamps) {
        if (!action->property(property).isValid())
            action->setProperty(property, value);
    }
}
