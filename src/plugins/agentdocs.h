#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// Copies the guides for coding assistants ("AGENTS.md" and ".reference/*.md") from a source
// folder into a user folder and keeps them current across versions, never overwriting one the
// user has edited: the manifest ".zelbrix-agent-docs.json" holds the hashes of every content
// the program wrote, and its lock file keeps two processes out of one folder. Problems are
// warnings only.
void exportAgentDocs(const QString &sourceFolder, const QString &targetFolder);

// SHA-256 as 64 lower-case hexadecimal digits.
QString hashHex(const QByteArray &bytes);
// The whole file, or nothing (with a warning) when it cannot be read.
std::optional<QByteArray> readAgentDocFile(const QString &path);
// An atomic replacement; false (with a warning) when any step fails.
bool writeAgentDocFile(const QString &path, const QByteArray &bytes);

// While set, a write whose path the filter refuses fails as a failed commit would; for tests.
using AgentDocWriteFilter = std::function<bool(const QString &path)>;
void setAgentDocWriteFilter(AgentDocWriteFilter filter);

inline constexpr const char *agentDocsManifestName = ".zelbrix-agent-docs.json";
