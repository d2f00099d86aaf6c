#include "commands/commanddisplayname.h"

QString commandDisplayName(const Command &command)
{
    return command.translatedName.isEmpty() ? command.name : command.translatedName;
}
