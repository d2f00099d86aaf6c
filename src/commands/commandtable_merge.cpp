#include "commands/commandtable.h"

void CommandTable::mergeExternalCommands(const QVector<Command> &rows, QWidget *window)
{
    Q_UNUSED(window)
    commands.erase(commands.begin() + builtInCount, commands.end());
    for (Command row : rows) {
        row.external = true;
        commands.push_back(row);
    }
    keyIndex.clear();
    for (int i = 0; i < int(commands.size()); ++i)
        keyIndex.insert(commands[std::size_t(i)].key(), i);
}
