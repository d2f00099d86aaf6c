// The console panel with a shell terminal tab that runs a few commands in a small folder;
// with --screenshot <file> the panel's picture is saved once the last command has ended.

#include "panes/consolepanelwidget.h"
#include "panes/terminalwidget.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

namespace {

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Save the panel's picture and quit."),
                                        QStringLiteral("file"));
    parser.addOption(screenshot);
    parser.process(application);

    QTemporaryDir scratch;
    const QString folder = QDir(scratch.path()).filePath(QStringLiteral("sales-data"));
    QDir().mkpath(folder);
    writeFile(QDir(folder).filePath(QStringLiteral("customers.csv")), "id,name\n1,Ada\n");
    writeFile(QDir(folder).filePath(QStringLiteral("orders.csv")), "id,total\n7,12.50\n");
    writeFile(QDir(folder).filePath(QStringLiteral("notes.txt")), "checked\n");

    ConsolePanelWidget panel;
    panel.setStyleSheet(QStringLiteral("TerminalWidget { background: #1e1f22; border: none; }"
                                       "QTabWidget::pane { border: none; }"));
    auto *terminal = new TerminalWidget;
    terminal->setWorkingDirectory(folder);
    terminal->clearTerminal();
    panel.addConsoleTab(terminal, QStringLiteral("Terminal"));
    panel.resize(760, 300);
    panel.show();

    const QStringList commands { QStringLiteral("echo hello"), QStringLiteral("ls"),
                                 QStringLiteral("ls missing") };
    int next = 0;
    const QString picturePath = parser.value(screenshot);
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (terminal->isCommandRunning())
            return;
        if (next < commands.size()) {
            terminal->runCommand(commands.at(next++));
            return;
        }
        driver.stop();
        if (picturePath.isEmpty())
            return;
        QDir().mkpath(QFileInfo(picturePath).absolutePath());
        terminal->scrollToBottom();
        const bool saved = panel.grab().save(picturePath);
        application.exit(saved ? 0 : 1);
    });
    driver.start(100);
    return application.exec();
}
