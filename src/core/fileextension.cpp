#include "core/fileextension.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// The text after the last '.' of a file name, and the name before that dot.
struct NameParts
{
    QString suffix;
    QString completeBaseName;
};

NameParts splitName(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0)
        return { QString(), name };
    return { name.mid(dot + 1).toLower(), name.left(dot) };
}

} // namespace

QString effectiveFileExtension(const QString &path, const QString &fallback)
{
    // Only the file name counts: dots in folder names are no extension.
    const NameParts name = splitName(QFileInfo(path).fileName());
    if (name.suffix != QLatin1String("gz"))
        return name.suffix.isEmpty() || name.completeBaseName.isEmpty() ? noFileExtension
                                                                        : name.suffix;
    const QString inner = splitName(name.completeBaseName).suffix;
    if (!inner.isEmpty())
        return inner;
    return fallback.isEmpty() ? noFileExtension : fallback.toLower();
}

QString displayedNoneOption()
{
    return QCoreApplication::translate("FileExtension", "(none)");
}

QString canonicalNoneOption(const QString &text)
{
    return text == displayedNoneOption() ? noFileExtension : text;
}

QString extensionSuffix(const QString &extension)
{
    if (extension.isEmpty() || extension == noFileExtension)
        return QString();
    return QLatin1Char('.') + extension;
}
