// Prints the built command table in declaration order, one tab-separated line per command in
// the columns of tests/fixtures/commands/builtin-commands.tsv, so the two can be compared with
// diff.

#include "commands/commandtable.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const CommandTable table;
    QTextStream out(stdout);
    out << "position\tname\tmenu text\tcategory\tkind\tin launcher\trequired\texcluded\t"
           "shortcut\tsetting\tscope\tshortcut context\tstable id\n";
    for (std::size_t p = 0; p < table.declarationIndex.size(); ++p) {
        const Command &c = table.commands[std::size_t(table.declarationIndex[p])];
        const QStringList cells = {
            QString::number(p),
            c.name,
            c.menuText,
            c.category,
            QString::number(c.kind),
            c.inLauncher ? QStringLiteral("yes") : QStringLiteral("no"),
            contextMaskText(c.requiredContext, true),
            contextMaskText(c.excludedContext, false),
            c.shortcut,
            settingStableId(c.settingId),
            c.scope,
            c.shortcutContext,
            c.stableId,
        };
        out << cells.join(QLatin1Char('\t')) << '\n';
    }
    return 0;
}
