/*
 * Collects Python lines and pairs of literal and JSON value, and turns them into one script that a
 * python3 process runs. Callers add everything first with addLine() and addLiteral(), then call
 * run() and expect an empty text. The script holds the lines first and one check() call per pair
 * after them, so a line that raises ends the script before the literals are compared.
 */
#pragma once

#include "scripting/macrorecorder/macrowriters.h"
#include "support/fixtures.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Runs the lines a writer suite expects in a real Python against the stub module zb, and checks
// that each literal reads back as the JSON value it was written from. Returns what went wrong,
// or an empty text.
class MacroPythonCheck
{
public:
    void addLine(const QString &line) { lines << line; }
    void addLiteral(const QString &literal, const QJsonValue &value)
    {
        literals.append({ literal, value });
    }

    QString run() const
    {
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty())
            return QStringLiteral("python3 is missing: run scripts/deps.sh");
        QTemporaryDir dir;
        if (!dir.isValid())
            return QStringLiteral("no temporary folder");
        // same() tests bool before the numbers because Python counts True as an int, which would
        // let True pass for 1. Numbers may differ by a relative 1e-14; with abs_tol at 0, zero
        // matches nothing but zero.
        QString script
            = QStringLiteral(
                  "import ast, json, math, sys\n"
                  "sys.path.insert(0, %1)\n"
                  "import zb\n"
                  "def same(a, b):\n"
                  "    if isinstance(a, bool) or isinstance(b, bool):\n"
                  "        return type(a) is type(b) and a == b\n"
                  "    if isinstance(a, (int, float)) and isinstance(b, (int, float)):\n"
                  "        return math.isclose(a, b, rel_tol=1e-14, abs_tol=0.0)\n"
                  "    if isinstance(a, list) and isinstance(b, list):\n"
                  "        return len(a) == len(b) and all(same(x, y) for x, y in zip(a, b))\n"
                  "    if isinstance(a, dict) and isinstance(b, dict):\n"
                  "        return a.keys() == b.keys() and all(same(a[k], b[k]) for k in a)\n"
                  "    return type(a) is type(b) and a == b\n"
                  "def check(text, expected):\n"
                  "    got = ast.literal_eval(text)\n"
                  "    if not same(got, json.loads(expected)[0]):\n"
                  "        raise SystemExit('literal %r reads back as %r, not %s' % (text, got, "
                  "expected))\n")
                  .arg(pythonStringLiteral(fixturePath("/macro")));
        for (const QString &line : lines)
            script += line + QLatin1Char('\n');
        for (const auto &[literal, value] : literals) {
            // The value travels as a one-element array, 5 as [5], because a QJsonDocument holds an
            // array or an object at its top; check() unwraps it with [0].
            const QByteArray json
                = QJsonDocument(QJsonArray { value }).toJson(QJsonDocument::Compact);
            // The two-argument arg() fills both places in one pass, so a %2 inside the literal
            // itself is left alone.
            script += QStringLiteral("check(%1, %2)\n")
                          .arg(pythonStringLiteral(literal),
                               pythonStringLiteral(QString::fromUtf8(json)));
        }
        QFile file(dir.filePath(QStringLiteral("lines.py")));
        if (!file.open(QIODevice::WriteOnly) || file.write(script.toUtf8()) < 0)
            return QStringLiteral("cannot write the script");
        file.close();
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        // -B keeps Python from writing bytecode files beside the imported stub.
        process.start(python, { QStringLiteral("-B"), file.fileName() });
        if (!process.waitForFinished(60000))
            return QStringLiteral("python3 did not finish");
        // An uncaught exception, or the SystemExit text from check(), gives a nonzero exit code,
        // and the merged channels bring its message into the returned text.
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            return QString::fromUtf8(process.readAll());
        return {};
    }

private:
    QStringList lines;
    QList<QPair<QString, QJsonValue>> literals;
};
