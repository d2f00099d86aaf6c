#include "plugins/plugincompatibility.h"

#include "core/regularfileread.h"
#include "core/utilities_appinfo.h"
#include "platform/platformregularfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPluginLoader>
#include <QSysInfo>
#include <QTextStream>
#include <QVersionNumber>

#include <cstdio>

namespace {

struct CompatibilityText
{
    Q_DECLARE_TR_FUNCTIONS(PluginCompatibility)
};

const char *standardLibraryAbi()
{
#if defined(_MSC_VER) && defined(_DLL) && defined(_ITERATOR_DEBUG_LEVEL) \
    && _ITERATOR_DEBUG_LEVEL == 0
    return "msvc-md-iter0";
#elif defined(__GLIBCXX__) && defined(_GLIBCXX_USE_CXX11_ABI) && _GLIBCXX_USE_CXX11_ABI
    return "gnu-libstdcxx-cxx11";
#elif defined(__GLIBCXX__)
    return "gnu-libstdcxx-cxx98";
#elif defined(_LIBCPP_VERSION)
    return "llvm-libcxx";
#else
    return "unknown";
#endif
}

const char *operatingSystem()
{
#if defined(Q_OS_WIN)
    return "windows";
#elif defined(Q_OS_MACOS)
    return "macos";
#elif defined(Q_OS_LINUX)
    return "linux";
#else
    return "unknown";
#endif
}

bool qtRuntimeAccepts(const QString &runtime, const QString &pluginQt)
{
    const QVersionNumber plugin = QVersionNumber::fromString(pluginQt);
    const QVersionNumber app = QVersionNumber::fromString(runtime);
    if (plugin.segmentCount() < 1)
        return false;
    return plugin.majorVersion() == app.majorVersion()
        && app.minorVersion() >= plugin.minorVersion();
}

} // namespace

PluginBuildProfile PluginBuildProfile::running()
{
    PluginBuildProfile profile;
    profile.platform = QString::fromLatin1(operatingSystem());
    profile.stdlibAbi = QString::fromLatin1(standardLibraryAbi());
    profile.architecture = normalizePluginArchitecture(QSysInfo::buildCpuArchitecture());
    profile.qtRuntime = QString::fromLatin1(qVersion());
#ifdef QT_NO_DEBUG
    profile.buildMode = QStringLiteral("release");
#else
    profile.buildMode = QStringLiteral("debug");
#endif
    return profile;
}

QString normalizePluginArchitecture(const QString &architecture)
{
    const QString lower = architecture.toLower();
    if (lower == QLatin1String("aarch64"))
        return QStringLiteral("arm64");
    if (lower == QLatin1String("amd64") || lower == QLatin1String("x64"))
        return QStringLiteral("x86_64");
    return lower;
}

QString checkPluginCompatibility(const QJsonObject &manifest, const QJsonObject &metadata,
                                 const QString &appVersion)
{
    return checkPluginCompatibility(manifest, metadata, appVersion, PluginBuildProfile::running());
}

QString checkPluginCompatibility(const QJsonObject &manifest, const QJsonObject &metadata,
                                 const QString &appVersion, const PluginBuildProfile &profile)
{
    const QString minimum = checkPluginMinimumAppVersion(manifest, appVersion);
    if (!minimum.isEmpty())
        return minimum;

    const QJsonValue abi = metadata.value(QLatin1String("plugin_abi"));
    if (!abi.isDouble() || abi.toDouble() != pluginAbiRevision)
        return CompatibilityText::tr(
                   "Plugin ABI does not match this application (required revision %1). Rebuild "
                   "or update the plugin.")
            .arg(pluginAbiRevision);
    if (manifest.contains(QLatin1String("plugin_abi"))
        && manifest.value(QLatin1String("plugin_abi")) != abi)
        return CompatibilityText::tr("Plugin manifest and binary ABI revisions disagree.");

    if (metadata.value(QLatin1String("platform")).toString() != profile.platform)
        return CompatibilityText::tr("Plugin was built for a different operating system.");

    bool hasArchitecture = false;
    const QJsonArray architectures = metadata.value(QLatin1String("architectures")).toArray();
    for (const QJsonValue &architecture : architectures) {
        if (normalizePluginArchitecture(architecture.toString()) == profile.architecture)
            hasArchitecture = true;
    }
    if (!hasArchitecture)
        return CompatibilityText::tr(
                   "Plugin does not contain the application's CPU architecture (%1).")
            .arg(profile.architecture);

    if (metadata.value(QLatin1String("stdlib_abi")).toString() != profile.stdlibAbi)
        return CompatibilityText::tr(
            "Plugin uses incompatible C++ runtime settings. Rebuild it with the "
            "application's toolchain.");

    const QString pluginQt = metadata.value(QLatin1String("qt_version")).toString();
    if (!qtRuntimeAccepts(profile.qtRuntime, pluginQt))
        return CompatibilityText::tr(
                   "Plugin requires an incompatible Qt runtime (%1; application runtime %2).")
            .arg(pluginQt, profile.qtRuntime);

    if (metadata.value(QLatin1String("build_mode")).toString() != profile.buildMode)
        return CompatibilityText::tr("Plugin and application debug/release modes do not match.");
    return QString();
}

QString checkPluginMinimumAppVersion(const QJsonObject &manifest, const QString &appVersion)
{
    const QString minimum = manifest.value(QLatin1String("min_app_version")).toString().trimmed();
    if (minimum.isEmpty())
        return QString();
    if (QVersionNumber::fromString(minimum).isNull()
        || QVersionNumber::fromString(appVersion).isNull())
        return CompatibilityText::tr("Invalid minimum application version in plugin metadata.");
    if (compareVersionStrings(appVersion, minimum) < 0)
        return CompatibilityText::tr("Requires Zelbrix %1 or newer.").arg(minimum);
    return QString();
}

int compareVersionStrings(const QString &a, const QString &b)
{
    const QString left = a.trimmed();
    const QString right = b.trimmed();
    qsizetype leftSuffix = 0;
    qsizetype rightSuffix = 0;
    const QVersionNumber leftVersion = QVersionNumber::fromString(left, &leftSuffix);
    const QVersionNumber rightVersion = QVersionNumber::fromString(right, &rightSuffix);
    if (leftVersion.isNull() || rightVersion.isNull())
        return left.compare(right, Qt::CaseInsensitive);
    const int numeric
        = QVersionNumber::compare(leftVersion.normalized(), rightVersion.normalized());
    if (numeric != 0)
        return numeric;
    return left.mid(leftSuffix).compare(right.mid(rightSuffix), Qt::CaseInsensitive);
}

int validatePlugin(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype option = arguments.indexOf(QLatin1String("--validate-plugin"));
    if (option < 0 || option + 1 >= arguments.size()) {
        err << "Missing plugin library path" << '\n';
        return 1;
    }
    const QString library = QFileInfo(arguments.at(option + 1)).absoluteFilePath();
    const QDir libraryFolder = QFileInfo(library).absoluteDir();
    const QString manifestPath = libraryFolder.absoluteFilePath(QStringLiteral("../manifest.json"));
    QByteArray manifestBytes;
    switch (readRegularFile(manifestPath, maxPluginManifestBytes, manifestBytes)) {
    case RegularFileRead::Read:
        break;
    case RegularFileRead::NotRegular:
        err << PlatformRegularFile::notRegularFileText(manifestPath) << '\n';
        return 1;
    case RegularFileRead::TooLarge:
        err << "Plugin manifest is larger than 1 MiB" << '\n';
        return 1;
    case RegularFileRead::Missing:
    case RegularFileRead::Failed:
        err << "Missing plugin manifest" << '\n';
        return 1;
    }
    const QJsonObject manifest = QJsonDocument::fromJson(manifestBytes).object();

    QPluginLoader loader(library);
    const QJsonObject metaData = loader.metaData();
    QString error;
    if (metaData.value(QLatin1String("IID")).toString()
        == QLatin1String("com.zelbrix.PluginInterface"))
        error = checkPluginCompatibility(manifest,
                                         metaData.value(QLatin1String("MetaData")).toObject(),
                                         Utilities::applicationVersion());
    else
        error = QStringLiteral("Plugin interface metadata is missing");
    // Resolving every symbol now is what finds a missing dependent library.
    loader.setLoadHints(loader.loadHints() | QLibrary::ResolveAllSymbolsHint);
    if (error.isEmpty() && !loader.load())
        error = loader.errorString();
    if (!error.isEmpty()) {
        err << error << '\n';
        return 1;
    }
    QTextStream(stdout) << "Plugin dependencies and ABI validated" << '\n';
    return 0;
}
