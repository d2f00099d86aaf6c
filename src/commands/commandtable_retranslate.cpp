#include "commands/commandtable.h"

#include <QAction>

void CommandTable::retranslate()
{
    for (Command &command : commands) {
        const bool shown = command.action;
        command.translatedName = shown ? command.name : QString();
        command.translatedCategory
            = shown && command.category != QLatin1String("-") ? command.category : QString();
    }
}
