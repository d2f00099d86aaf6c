#pragma once

#include <QJsonObject>
#include <QString>

// What a plug-in library must agree with: the constants of one build of the program.
struct PluginBuildProfile
{
    QString platform;
    QString stdlibAbi;
    // Normalised (normalizePluginArchitecture).
    QString architecture;
    QString qtRuntime;
    QString buildMode;

    // The running build: its operating system, standard library, processor, Qt and mode.
    static PluginBuildProfile running();
};

constexpr int pluginAbiRevision = 2;

// Lower case, with "aarch64" as "arm64" and "amd64" and "x64" as "x86_64".
QString normalizePluginArchitecture(const QString &architecture);

// The first mismatch between a plug-in's manifest and metadata and the program, as one
// message; empty when the plug-in may be loaded.
QString checkPluginCompatibility(const QJsonObject &manifest, const QJsonObject &metadata,
                                 const QString &appVersion);
QString checkPluginCompatibility(const QJsonObject &manifest, const QJsonObject &metadata,
                                 const QString &appVersion, const PluginBuildProfile &profile);
QString checkPluginMinimumAppVersion(const QJsonObject &manifest, const QString &appVersion);

// Negative, 0 or positive as a is older than, equal to or newer than b.
int compareVersionStrings(const QString &a, const QString &b);

// A manifest is a few keys; anything larger is refused before it is parsed.
constexpr qint64 maxPluginManifestBytes = 1024 * 1024;

// "--validate-plugin <library>": checks a plug-in library in its package and loads it.
int validatePlugin(int argc, char *argv[]);
