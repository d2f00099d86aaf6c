#pragma once

#include "core/fileparams.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

class QIODevice;

// What a generated file ends its rows with.
enum class CsvRowEnd { CrLf, Lf, Rs };

struct CsvGeneratorOptions
{
    quint64 seed = 1;
    qint64 targetBytes = 1 << 20; // generation stops at the first row end at or past it
    qint64 targetRows = 0;        // when positive, generation stops after exactly this many rows
    int columns = 10;
    int quotedPercent = 20;   // share of cells written quoted
    int lineBreakPercent = 0; // share of quoted cells that hold a CR LF or LF
    int longPercent = 0;      // share of cells of a few hundred to a few thousand bytes
    EncodingType encoding = UTF8;
    bool bom = false;
    QString delimiter = QStringLiteral(",");
    CsvRowEnd rowEnd = CsvRowEnd::Lf;
    bool nonAscii = true; // mix in words of the encoding's own script where it has one
};

// Deterministic CSV text: the same options give the same bytes, whatever block size the
// caller pulls them in. Every piece of text is encoded once up front, so generating is only
// byte copies and a small random generator; a gigabyte takes seconds.
class CsvGenerator
{
public:
    explicit CsvGenerator(const CsvGeneratorOptions &options);

    bool isValid() const { return m_error.isEmpty(); }
    QString errorText() const { return m_error; }

    // Appends whole rows to out until it grew by at least blockBytes or the target is met;
    // false once nothing is left to generate.
    bool appendBlock(std::string &out, qint64 blockBytes);
    bool atEnd() const { return m_done; }

    bool writeTo(QIODevice &device, QString *error = nullptr);
    bool writeToFile(const QString &path, QString *error = nullptr);
    QByteArray generateAll();

    qint64 rowsGenerated() const { return m_rows; }
    qint64 cellsGenerated() const { return m_cells; }
    qint64 bytesGenerated() const { return m_bytes; }

    // Text in a file's encoding; false when this machine has no codec for it or the text
    // cannot be represented.
    static bool encodeForFile(const QString &text, EncodingType encoding, std::string &out);
    static std::string bomForFile(EncodingType encoding);

private:
    quint64 nextRandom()
    {
        // splitmix64: small, fast, and the same stream on every platform.
        quint64 z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    quint32 below(quint32 n) { return static_cast<quint32>((nextRandom() >> 32) * n >> 32); }
    bool chance(int percent) { return percent > 0 && static_cast<int>(below(100)) < percent; }
    void appendRow(std::string &out);
    void appendContent(std::string &out, bool quoted);
    void appendWords(std::string &out, int count);
    bool addToken(const QString &text, std::string &token);

    CsvGeneratorOptions m_options;
    QString m_error;
    quint64 m_state = 0;
    bool m_done = false;
    bool m_bomWritten = false;
    qint64 m_rows = 0;
    qint64 m_cells = 0;
    qint64 m_bytes = 0;

    static constexpr size_t cellPoolSize = 4096;
    std::vector<std::string> m_shortCells;
    std::vector<std::string> m_words;
    std::vector<std::string> m_digits;
    std::string m_delimiter;
    std::string m_quote;
    std::string m_doubledQuote;
    std::string m_rowEnd;
    std::string m_crlf;
    std::string m_lf;
    std::string m_space;
};
