#include "panes/terminal/terminallineclassifier.h"

#include <QProcess>

namespace {

QString withoutSurroundingQuotes(const QString &text)
{
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        return text.mid(1, text.size() - 2);
    return text;
}

} // namespace

const QStringList &TerminalLine::interactiveInterpreters()
{
    static const QStringList names { QStringLiteral("python"),    QStringLiteral("python2"),
                                     QStringLiteral("python3"),   QStringLiteral("py"),
                                     QStringLiteral("node"),      QStringLiteral("ruby"),
                                     QStringLiteral("irb"),       QStringLiteral("lua"),
                                     QStringLiteral("perl"),      QStringLiteral("pwsh"),
                                     QStringLiteral("powershell") };
    return names;
}

TerminalLine TerminalLine::classify(const QString &line)
{
    if (line.trimmed().compare(QLatin1String("exit"), Qt::CaseInsensitive) == 0)
        return { Action::Exit, {} };
    if (line == QLatin1String("clear") || line == QLatin1String("cls"))
        return { Action::Clear, {} };
    if (line.startsWith(QLatin1String("cd ")))
        return { Action::ChangeDirectory, withoutSurroundingQuotes(line.mid(3).trimmed()) };

    const QStringList words = QProcess::splitCommand(line);
    if (words.size() == 1) {
        const QString program = withoutSurroundingQuotes(words.first().trimmed());
        QString key = program.toLower();
        key = key.mid(qMax(key.lastIndexOf(QLatin1Char('\\')), key.lastIndexOf(QLatin1Char('/')))
                      + 1);
        if (key.endsWith(QLatin1String(".exe")))
            key.chop(4);
        if (interactiveInterpreters().contains(key))
            return { Action::RefusedInterpreter, program };
    }
    return { Action::Run, {} };
}
