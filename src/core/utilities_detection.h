#pragma once

#include "core/fileparams.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringView>

#include <QTextCodec>

// Detection of a file's encoding and delimiter, and of the delimiter of a pasted text block.
// Deterministic and reentrant; they never fail but fall back to UTF-8 and ",".
namespace Utilities {

// Bytes looked at for the encoding of a file and for its delimiter.
inline constexpr qsizetype encodingSampleSize = 65536;
inline constexpr qsizetype delimiterSampleSize = 10000;

// The 33 legacy encodings tried in order; a later one wins only with a strictly higher score.
const QList<EncodingType> &legacyEncodingCandidates();

// Up to maxBytes from the start of a file's text: a gzip file's (by its name) read through zlib
// without unpacking it anywhere. Empty when the file cannot be read.
QByteArray readFileSample(const QString &path, qsizetype maxBytes);

// Reads a gzip file's head through zlib directly, without unpacking it anywhere.
EncodingType detectFileEncoding(const QString &path);
// sampleIsCut tells that the source holds more bytes than the sample, so a UTF-8 character may
// have been cut at its end.
EncodingType detectEncoding(const QByteArray &bytes, bool sampleIsCut = false);
EncodingType guessLegacyEncoding(const QByteArray &bytes);
double scoreDecodedText(EncodingType type, QByteArrayView bytes, QStringView text,
                        const QTextCodec::ConverterState &state);
bool startsWithBytes(QByteArrayView bytes, QByteArrayView sequence);
// The encoding the byte-order mark at the start of bytes names (its byte order too); false,
// leaving type as it was, when they start with none.
bool byteOrderMarkEncoding(QByteArrayView bytes, EncodingType &type);

// Reads a gzip file's head through zlib as detectFileEncoding does.
QString detectDelimiter(const QString &path);
QChar detectTextDelimiter(const QByteArray &bytes);

} // namespace Utilities
