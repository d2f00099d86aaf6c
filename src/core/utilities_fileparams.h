#pragma once

#include "core/charvec.h"
#include "core/fileparams.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <QTextCodec>

// Names, text forms and forgiving parsers of the file-parameter enums. Everything here is
// reentrant; the constant lists are built once.
namespace Utilities {

// Encodings
QString encodingTypeToString(EncodingType type, bool translate = false);
QString encodingTypeToCodecName(EncodingType type);
QString encodingTypeToEnumName(EncodingType type);
EncodingType stringToEncodingType(const QString &text);
bool isValidEncodingText(const QString &text);
const QList<EncodingType> &offeredEncodingTypes();
QStringList translatedEncodingNames(bool withAuto);
void appendTranslatedEncodingNames(QStringList &list, bool withAuto);
bool isUnicodeEncoding(EncodingType type);
bool isUtf8Encoding(EncodingType type);
int encodingCodeUnitSize(EncodingType type);
int encodingByteOrder(EncodingType type); // 0 little-endian, 1 big-endian, 2 not fixed
CharVec toByteVector(const QByteArray &bytes);
QString decodeBytes(CharVec bytes, EncodingType type, QTextCodec *codec = nullptr);
// state.invalidChars counts invalid and unmappable input (U+FFFD from the legacy codecs, lone
// surrogates from UTF-16/32), also where the codec itself does not count.
bool decodeBytesWithState(EncodingType type, const CharVec &bytes, QString &out,
                          QTextCodec::ConverterState &state);
// The codec behind an encoding (AUTO gives UTF-8's), or null when this machine has none for it
// or the value is no encoding. The one check before an encoding is accepted for a file: without
// a codec, decodeBytes gives empty texts rather than guessing UTF-8.
QTextCodec *codecForEncoding(EncodingType type);

// Line endings
QString lineEndingTypeToDisplayString(LineEndingType type, bool translate = false);
QString lineEndingTypeToName(LineEndingType type, bool shortForm = false, bool translate = false);
LineEndingType stringToLineEndingType(const QString &text);
bool isValidLineEndingText(const QString &text);
const QList<LineEndingType> &offeredLineEndingTypes();
QStringList lineEndingDisplayNames(bool withPlatform);

// Parsing standards
QString parsingStandardToString(ParsingStandard standard, bool translate = false);
ParsingStandard stringToParsingStandard(const QString &text);
bool isValidParsingStandardText(const QString &text);
const QList<ParsingStandard> &offeredParsingStandards();
QStringList parsingStandardNames();

// File handling modes
QString fileHandlingModeTypeToString(FileHandlingModeType mode, bool translate = false);
FileHandlingModeType stringToFileHandlingModeType(const QString &text,
                                                  FileHandlingModeType fallback);
// The words a command line takes for a mode ("edit", "stream-edit", "read-only" and their short
// forms); false leaves mode as it was.
bool commandLineFileHandlingMode(const QString &text, FileHandlingModeType &mode);

// BOM policies
QString bomPolicyTypeToString(BomPolicyType policy, bool settingForm, bool translate = false);
BomPolicyType stringToBomPolicyType(const QString &text, BomPolicyType fallback);
QString writeBomToString(BomPolicyType policy, bool settingForm, bool translate = false);
BomPolicyType stringToWriteBom(const QString &text, BomPolicyType fallback);

// Delimiters
struct DelimiterOption {
    QString key;
    const char *label; // untranslated; context "DelimiterOptions"
};
QString delimiterToDisplayString(const QString &delimiter);
bool delimiterToDisplayString(const QString &delimiter, QString &out);
QString delimiterToFileText(const QString &delimiter);
bool parseDelimiterText(const QString &text, QString &out);
QString delimiterFromText(const QString &text);
const QList<DelimiterOption> &delimiterOptions();
QStringList delimiterOptionKeys(bool withAuto);
QString delimiterToDisplayName(const QString &text);
QString normalizeDelimiterText(const QString &text);
bool isValidDelimiterText(const QString &text);

} // namespace Utilities
