#include "core/fileextension.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

const QString noExtension = QStringLiteral("(none)");

// The suffix after the last '.', or empty when the name has none or nothing before it.
QString suffixOf(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot <= 0 || dot == name.size() - 1)
        return QString();
    return name.mid(dot + 1).toLower();
}

} // namespace

QString effectiveFileExtension(const QString &path, const QString &fallback)
{
    const QString name = QFileInfo(path).fileName();
    const QString suffix = suffixOf(name);
    if (suffix.isEmpty())
        return noExtension;
    if (suffix != QLatin1String("gz"))
        return suffix;
    const QString inner = suffixOf(name.left(name.size() - 3));
    if (!inner.isEmpty())
        return inner;
    return fallback.isEmpty() ? noExtension : fallback.toLower();
}

QString displayedNoneOption()
{
    return QCoreApplication::translate("FileExtension", "(none)");
}

QString canonicalNoneOption(const QString &text)
{
    return text == displayedNoneOption() ? noExtension : text;
}

QString extensionSuffix(const QString &extension)
{
    if (extension.isEmpty() || extension == noExtension)
        return QString();
    return QLatin1Char('.') + extension;
}
