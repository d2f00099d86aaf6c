#include "settings/stagedinifile.h"

#include "platform/platformregularfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

namespace {

struct StagedIniText
{
    Q_DECLARE_TR_FUNCTIONS(StagedIniFile)
};

} // namespace

StagedIniFile::StagedIniFile(const QString &path)
    : path(path)
{
    reread();
}

StagedIniFile::StagedIniFile(const QByteArray &bytes)
{
    stage(bytes);
}

StagedIniFile::~StagedIniFile() = default;

void StagedIniFile::reread()
{
    QByteArray bytes;
    why = regularFileRefusalText(readRegularFile(path, maxBytes, bytes), path, maxBytes);
    stage(bytes);
}

void StagedIniFile::stage(const QByteArray &bytes)
{
    // The settings object caches what it read: it is made anew over the new bytes.
    ini.reset();
    const bool staged = (copy.isOpen() || copy.open()) && copy.resize(0) && copy.seek(0)
        && copy.write(bytes) == bytes.size() && copy.flush();
    if (!staged && why.isEmpty())
        why = StagedIniText::tr("its copy could not be made: %1").arg(copy.errorString());
    // A copy that could not be made reads as no file at all.
    ini = std::make_unique<QSettings>(staged ? copy.fileName() : QString(), QSettings::IniFormat);
}
