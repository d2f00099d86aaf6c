#include "app/openeditoroptions.h"

#include "core/pluginpackage.h"
#include "core/utilities_fileparams.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtDebug>

namespace {

// The option's value: glued after "=", else the next argument, which is consumed.
bool takeOptionValue(const QStringList &arguments, int &index, const QString &entry,
                     bool hasGluedValue, const QString &gluedValue, QString &value, QString &error)
{
    if (hasGluedValue) {
        value = gluedValue;
        return true;
    }
    if (index + 1 >= arguments.size()) {
        error = QStringLiteral("%1 requires a value.").arg(entry);
        return false;
    }
    value = arguments.at(++index);
    return true;
}

bool parseIntegerOption(const QString &name, const QString &value, int &out, QString &error)
{
    bool ok = false;
    const int number = value.toInt(&ok, 10);
    if (!ok) {
        error = QStringLiteral("%1 must be an integer.").arg(name);
        return false;
    }
    out = number;
    return true;
}

bool parsePositiveIntegerOption(const QString &name, const QString &value, int &out, QString &error)
{
    bool ok = false;
    const int number = value.toInt(&ok, 10);
    if (!ok || number <= 0) {
        error = QStringLiteral("%1 must be a positive integer.").arg(name);
        return false;
    }
    out = number;
    return true;
}

void parseGeometryOption(const QString &value, OpenEditorOptions &options, QString &error)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(?:(\\d+)[xX](\\d+))?(?:([+-]\\d+)([+-]\\d+))?\\s*$"));
    const QRegularExpressionMatch match = pattern.match(value);
    const bool sizeGiven = match.hasMatch() && match.capturedStart(1) >= 0;
    const bool positionGiven = match.hasMatch() && match.capturedStart(3) >= 0;
    if (!sizeGiven && !positionGiven) {
        error = QStringLiteral("--geometry expects WIDTHxHEIGHT, WIDTHxHEIGHT+X+Y, or +X+Y.");
        return;
    }
    if (sizeGiven) {
        int width = 0;
        int height = 0;
        if (!parsePositiveIntegerOption(QStringLiteral("--geometry width"), match.captured(1),
                                        width, error)
            || !parsePositiveIntegerOption(QStringLiteral("--geometry height"), match.captured(2),
                                           height, error))
            return;
        options.width = width;
        options.height = height;
        options.widthGiven = options.heightGiven = true;
    }
    if (positionGiven) {
        int x = 0;
        int y = 0;
        if (!parseIntegerOption(QStringLiteral("--geometry x"), match.captured(3), x, error)
            || !parseIntegerOption(QStringLiteral("--geometry y"), match.captured(4), y, error))
            return;
        options.x = x;
        options.y = y;
        options.xGiven = options.yGiven = true;
    }
}

void parseDelimiterOption(const QString &value, OpenEditorOptions &options)
{
    const QString trimmed = value.trimmed();
    if (trimmed.compare(QLatin1String("auto"), Qt::CaseInsensitive) == 0
        || trimmed.compare(QLatin1String("(auto)"), Qt::CaseInsensitive) == 0) {
        options.delimiter = QStringLiteral("(auto)");
    } else {
        options.delimiter = Utilities::delimiterFromText(value);
    }
    options.delimiterGiven = true;
}

// Absolute entries name what they say; relative ones mean the folder the user typed them in,
// never the process's own current folder, which the start moves to the home folder.
void addCommandLinePath(const QString &entry, const QString &workingDirectory,
                        OpenEditorOptions &options)
{
    if (entry.isEmpty())
        return;
    const QString base = workingDirectory.isEmpty() ? QDir::currentPath() : workingDirectory;
    const QFileInfo info(QDir::isAbsolutePath(entry) ? entry : QDir(base).absoluteFilePath(entry));
    if (!info.exists())
        return;
    const QString path = QDir::cleanPath(info.absoluteFilePath());
    if (info.isDir())
        options.folders.append(path);
    else if (isPluginPackagePath(path))
        options.pluginPackages.append(path);
    else
        options.files.append(path);
}

// Applies one recognised option; false when the name is no option of ours.
bool applyOption(const QStringList &arguments, int &index, const QString &entry,
                 OpenEditorOptions &options, QString &error)
{
    const qsizetype equals = entry.indexOf(u'=');
    const bool glued = equals >= 0;
    const QString name = glued ? entry.left(equals) : entry;
    const QString gluedValue = glued ? entry.mid(equals + 1) : QString();
    auto isOneOf = [&name](std::initializer_list<const char *> names) {
        for (const char *candidate : names) {
            if (name == QLatin1String(candidate))
                return true;
        }
        return false;
    };
    auto value = [&](QString &out) {
        return takeOptionValue(arguments, index, entry, glued, gluedValue, out, error);
    };
    QString text;
    if (isOneOf({ "--width" })) {
        if (value(text) && parsePositiveIntegerOption(name, text, options.width, error))
            options.widthGiven = true;
    } else if (isOneOf({ "--height" })) {
        if (value(text) && parsePositiveIntegerOption(name, text, options.height, error))
            options.heightGiven = true;
    } else if (isOneOf({ "-x", "--x" })) {
        if (value(text) && parseIntegerOption(name, text, options.x, error))
            options.xGiven = true;
    } else if (isOneOf({ "-y", "--y" })) {
        if (value(text) && parseIntegerOption(name, text, options.y, error))
            options.yGiven = true;
    } else if (isOneOf({ "-g", "--geometry" })) {
        if (value(text))
            parseGeometryOption(text, options, error);
    } else if (isOneOf({ "-d", "--delimiter" })) {
        if (value(text))
            parseDelimiterOption(text, options);
    } else if (isOneOf({ "-e", "--encoding" })) {
        if (value(text)) {
            const EncodingType encoding = Utilities::stringToEncodingType(text);
            if (encoding == NO_ENCODING) {
                error = QStringLiteral("--encoding has an unknown value.");
            } else {
                options.encoding = encoding;
                options.encodingGiven = true;
            }
        }
    } else if (isOneOf({ "-p", "--parsing", "--parsing-standard" })) {
        if (value(text)) {
            const ParsingStandard standard = Utilities::stringToParsingStandard(text);
            if (standard == NO_STANDARD) {
                error = QStringLiteral("--parsing has an unknown value.");
            } else {
                options.parsingStandard = standard;
                options.parsingGiven = true;
            }
        }
    } else if (isOneOf({ "-m", "--mode" })) {
        if (value(text) && !Utilities::commandLineFileHandlingMode(text, options.mode))
            error = QStringLiteral("--mode must be edit, stream-edit, or read-only.");
    } else if (isOneOf({ "--goto" })) {
        if (value(text)) {
            options.gotoCell = text;
            options.gotoGiven = true;
        }
    } else {
        return false;
    }
    return true;
}

} // namespace

void parseOpenEditorOptions(const QStringList &arguments, const QString &workingDirectory,
                            OpenEditorOptions &options)
{
    bool optionsEnded = false;
    for (int index = 1; index < arguments.size(); ++index) {
        const QString &entry = arguments.at(index);
        if (!optionsEnded && entry == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        QString error;
        const bool looksLikeOption
            = !optionsEnded && entry.startsWith(u'-') && entry != QLatin1String("-");
        if (!looksLikeOption || !applyOption(arguments, index, entry, options, error))
            addCommandLinePath(entry, workingDirectory, options);
        if (!error.isEmpty())
            qWarning().noquote() << error;
    }
}
