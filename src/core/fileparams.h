#pragma once

#include <QMetaType>

// The parameters that describe a table file. Plain int enums: they are stored as ints in
// settings, recovery files and queued signals.

enum EncodingType : int {
    UTF8 = 0,
    UTF16 = 1,
    UTF16BE = 2,
    UTF16LE = 3,
    UTF16FEFF = 4,
    UTF16FFFE = 5,
    UTF32 = 6,
    UTF32LE = 7,
    UTF32BE = 8,
    UTF32FEFF = 9,
    UTF32FFFE = 10,
    ISO8859_1 = 11,
    ISO8859_2,
    ISO8859_3,
    ISO8859_4,
    ISO8859_5,
    ISO8859_6,
    ISO8859_7,
    ISO8859_8,
    ISO8859_9,
    ISO8859_10 = 20,
    ISO8859_13 = 21,
    ISO8859_14,
    ISO8859_15,
    ISO8859_16 = 24,
    WINDOWS_1250 = 25,
    WINDOWS_1251,
    WINDOWS_1252,
    WINDOWS_1253,
    WINDOWS_1254,
    WINDOWS_1255,
    WINDOWS_1256,
    WINDOWS_1257,
    WINDOWS_1258 = 33,
    WINDOWS_949 = 34,
    EUC_KR = 35,
    EUC_JP = 36,
    ISO_2022_JP = 37,
    SHIFT_JIS = 38,
    BIG5_HKSCS = 39,
    BIG5 = 40,
    GB18030 = 41,
    KOI8_U = 42,
    KOI8_R = 43,
    AUTO = 44,
    NO_ENCODING = 45 // parser result only; never a file's encoding
};

enum LineEndingType : int {
    WINDOWS = 0,
    UNIX = 1,
    MAC = 2,
    LINUX = 3,
    RECORD_SEPARATOR = 4,
    NO_LINE_ENDING = 5 // parser result only
};

enum ParsingStandard : int {
    RFC_4180 = 0,
    DELIMITER = 1,
    ALL_QUOTES = 2,
    SPARSE_QUOTES = 3,
    ASCII_SEPARATED = 4,
    NO_STANDARD = 5 // parser result only
};

// NO_FILE_HANDLING_MODE: a view that has not taken its mode from the settings yet.
enum FileHandlingModeType : int {
    EDIT = 0,
    STREAM_EDIT = 1,
    PREVIEW = 2,
    READ_ONLY = 3,
    NO_FILE_HANDLING_MODE = 4
};

enum BomPolicyType : int { BOM_PRESERVE = 0, BOM_WRITE = 1, BOM_NO_WRITE = 2 };

Q_DECLARE_METATYPE(EncodingType)
Q_DECLARE_METATYPE(LineEndingType)
Q_DECLARE_METATYPE(ParsingStandard)
Q_DECLARE_METATYPE(FileHandlingModeType)
Q_DECLARE_METATYPE(BomPolicyType)
