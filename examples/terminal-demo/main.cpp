// The console panel with a shell terminal tab that runs a few commands in a small folder, or
// with --python a Python terminal tab that evaluates a few lines; with --screenshot <file> the
// panel's picture is saved once the last line has been answered.

#include "panes/panels/consolepanelwidget.h"
#include "panes/terminal/pythonterminalwidget.h"
#include "panes/terminal/terminalwidget.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace {

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

// Types the line into the terminal as the user would and presses Return.
void typeLine(QWidget *terminal, const QString &line)
{
    for (const QChar character : line) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
        QApplication::sendEvent(terminal, &press);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(terminal, &enter);
}

// Enters the lines one by one, each once the terminal is ready for it; then saves the
// panel's picture when a path is given and ends the program.
struct Driver
{
    QStringList lines;
    std::function<bool()> ready;
    std::function<void(const QString &)> enter;
    QString picturePath;

    int run(QApplication &application, QWidget &panel)
    {
        int next = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (!ready())
                return;
            if (next < lines.size()) {
                enter(lines.at(next++));
                return;
            }
            timer.stop();
            if (picturePath.isEmpty())
                return;
            QDir().mkpath(QFileInfo(picturePath).absolutePath());
            application.exit(panel.grab().save(picturePath) ? 0 : 1);
        });
        timer.start(150);
        return application.exec();
    }
};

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
    const QCommandLineOption python(QStringLiteral("python"),
                                    QStringLiteral("Show a Python terminal tab instead."));
    parser.addOption(python);
    parser.process(application);

    ConsolePanelWidget panel;
    panel.setStyleSheet(QStringLiteral("TerminalWidget, PythonTerminalWidget"
                                       " { background: #1e1f22; border: none; }"
                                       "QTabWidget::pane { border: none; }"));
    panel.resize(760, 300);
    Driver driver;
    driver.picturePath = parser.value(screenshot);

    if (parser.isSet(python)) {
        auto *terminal = new PythonTerminalWidget;
        panel.addConsoleTab(terminal, QStringLiteral("Python"));
        panel.show();
        terminal->startProcess();
        // A result, a block with its continuation prompts and an error report.
        driver.lines = QStringList { QStringLiteral("1+1"), QStringLiteral("for n in range(3):"),
                                     QStringLiteral("    print(n, n * n)"), QString(),
                                     QStringLiteral("1/0") };
        // The interpreter is ready for a line once its marked prompt ends the display.
        driver.ready = [terminal] {
            const QString text = terminal->toPlainText();
            return text.endsWith(QStringLiteral(">>> ")) || text.endsWith(QStringLiteral("... "));
        };
        driver.enter = [terminal](const QString &line) { typeLine(terminal, line); };
        return driver.run(application, panel);
    }

    QTemporaryDir scratch;
    const QString folder = QDir(scratch.path()).filePath(QStringLiteral("sales-data"));
    QDir().mkpath(folder);
    writeFile(QDir(folder).filePath(QStringLiteral("customers.csv")), "id,name\n1,Ada\n");
    writeFile(QDir(folder).filePath(QStringLiteral("orders.csv")), "id,total\n7,12.50\n");
    writeFile(QDir(folder).filePath(QStringLiteral("notes.txt")), "checked\n");
    auto *terminal = new TerminalWidget;
    terminal->setWorkingDirectory(folder);
    terminal->clearTerminal();
    panel.addConsoleTab(terminal, QStringLiteral("Terminal"));
    panel.show();
    driver.lines = QStringList { QStringLiteral("echo hello"), QStringLiteral("ls"),
                                 QStringLiteral("ls missing") };
    driver.ready = [terminal] { return !terminal->isCommandRunning(); };
    driver.enter = [terminal](const QString &line) { terminal->runCommand(line); };
    return driver.run(application, panel);
}
