#include "app/externaleditor.h"

#include "platform/platformdesktop.h"

#include <QDir>
#include <QFileInfo>

#include <array>

namespace {

struct EditorKind
{
    QStringList names;
    int positionStyle;
    bool passesFolder;
};

const std::array<EditorKind, 11> &editorKinds()
{
    static const std::array<EditorKind, 11> kinds = { {
        { { "code", "vscode", "code-oss", "codium", "cursor", "visual studio code" }, 3, true },
        { { "subl", "sublime_text", "sublime", "sublime text" }, 1, true },
        { { "idea", "pycharm", "clion", "webstorm", "phpstorm", "rider", "goland", "rubymine",
            "datagrip" },
          4, true },
        { { "bbedit" }, 1, true },
        { { "kate" }, 5, true },
        { { "emacs", "emacsclient" }, 2, true },
        { { "vim", "gvim", "mvim", "macvim", "vi" }, 2, true },
        { { "nvim" }, 2, true },
        { { "gedit" }, 2, true },
        { { "nano" }, 2, false },
        { { "notepad++" }, 6, false },
    } };
    return kinds;
}

constexpr int otherEditorKind = 11;

const QString &windowsDefaultEditor()
{
    static const QString path = QStringLiteral("C:/Windows/System32/notepad.exe");
    return path;
}

QString numberText(int value)
{
    return value < 0 ? QString() : QString::number(value);
}

} // namespace

bool hasEditorPlaceholders(const QString &text)
{
    for (const char *placeholder : { "{file}", "{folder}", "{line}", "{column}" }) {
        if (text.contains(QLatin1String(placeholder)))
            return true;
    }
    return false;
}

int editorKindForProgram(const QString &programPath)
{
    const QString name = QFileInfo(programPath).completeBaseName().toLower();
    const auto &kinds = editorKinds();
    for (size_t kind = 0; kind < kinds.size(); ++kind) {
        if (kinds[kind].names.contains(name))
            return int(kind);
    }
    return otherEditorKind;
}

QStringList splitCommandLine(const QString &text)
{
    QStringList arguments;
    QString current;
    bool begun = false;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == u'"') {
            quoted = !quoted;
            begun = true;
        } else if (quoted || !c.isSpace()) {
            current.append(c);
            begun = true;
        } else if (begun) {
            arguments.append(current);
            current.clear();
            begun = false;
        }
    }
    if (begun)
        arguments.append(current);
    return arguments;
}

ExternalEditorCommand expandEditorTemplate(const QString &commandTemplate,
                                           const ExternalEditorTarget &target)
{
    const QString folder = QDir::toNativeSeparators(target.folder);
    const QString file = QDir::toNativeSeparators(target.file);
    const QString line = numberText(target.line);
    const QString column = numberText(target.column);
    QStringList pieces;
    for (QString piece : splitCommandLine(commandTemplate)) {
        piece.replace(QLatin1String("{folder}"), folder)
            .replace(QLatin1String("{file}"), file)
            .replace(QLatin1String("{line}"), line)
            .replace(QLatin1String("{column}"), column);
        if (!piece.isEmpty())
            pieces.append(piece);
    }
    ExternalEditorCommand command;
    if (pieces.isEmpty())
        return command;
    command.program = pieces.takeFirst();
    command.arguments = pieces;
    command.valid = true;
    return command;
}

void appendEditorFileArguments(QStringList &arguments, int positionStyle,
                               const ExternalEditorTarget &target)
{
    const QString file = QDir::toNativeSeparators(target.file);
    if (target.line < 0) {
        arguments.append(file);
        return;
    }
    const QString line = QString::number(target.line);
    const bool withColumn = target.column >= 0;
    const QString column = QString::number(target.column);
    switch (positionStyle) {
    case 1:
        arguments.append(file + u':' + line + (withColumn ? u':' + column : QString()));
        break;
    case 2:
        arguments.append(u'+' + line + (withColumn ? u':' + column : QString()));
        arguments.append(file);
        break;
    case 3:
        arguments.append(QStringLiteral("-g"));
        arguments.append(file + u':' + line + (withColumn ? u':' + column : QString()));
        break;
    case 4:
    case 5: {
        const bool longForm = positionStyle == 4;
        arguments << (longForm ? QStringLiteral("--line") : QStringLiteral("-l")) << line;
        if (withColumn)
            arguments << (longForm ? QStringLiteral("--column") : QStringLiteral("-c")) << column;
        arguments.append(file);
        break;
    }
    case 6:
        arguments.append(QStringLiteral("-n") + line);
        if (withColumn)
            arguments.append(QStringLiteral("-c") + column);
        arguments.append(file);
        break;
    default:
        arguments.append(file);
        break;
    }
}

ExternalEditorCommand buildExternalEditorCommand(const QString &editorSetting,
                                                 const ExternalEditorTarget &target)
{
    const QString text = editorSetting.trimmed();
    if (text.isEmpty())
        return {};
    if (hasEditorPlaceholders(text))
        return expandEditorTemplate(text, target);
    ExternalEditorCommand command;
    // A path is never split, so one with blanks needs no quotes.
    command.program = text;
    command.valid = true;
    const int kind = editorKindForProgram(text);
    const bool passesFolder = kind < otherEditorKind && editorKinds()[size_t(kind)].passesFolder;
    if (!target.folder.isEmpty() && passesFolder)
        command.arguments.append(QDir::toNativeSeparators(target.folder));
    if (!target.file.isEmpty()) {
        const int style = kind < otherEditorKind ? editorKinds()[size_t(kind)].positionStyle : 0;
        appendEditorFileArguments(command.arguments, style, target);
    }
    return command;
}

bool openInExternalTextEditor(const QString &editorSetting, const ExternalEditorTarget &target)
{
    QString setting = editorSetting;
    // The Windows default names no program on other systems; the desktop's handler of the
    // file is the nearest equivalent (it takes the file alone, like any unknown editor).
    if (setting.trimmed() == windowsDefaultEditor() && !QFileInfo::exists(windowsDefaultEditor()))
        setting = QStringLiteral("xdg-open");
    const ExternalEditorCommand command = buildExternalEditorCommand(setting, target);
    if (!command.valid)
        return false;
    return PlatformDesktop::startDetached(command.program, command.arguments);
}
