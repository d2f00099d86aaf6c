#pragma once

#include "core/fileparams.h"
#include "core/settingenums.h"

#include <QString>

// The fixed upper-case words that scripts read and write for enumerated settings. Macro setting
// lines reuse them, so they sit beside the recorder, which knows no settings model. Each writer
// gives a word for every value: one outside its enumeration gives the enumeration's first word
// (encodings and languages excepted, below).

QString dateOrderingWord(DateOrderingType value);
// "PRESERVE", "WRITE" or "NO_WRITE".
QString bomPolicyWord(BomPolicyType value);
// The two-word form of the policies for new files: "WRITE" for BOM_WRITE, else "NO_WRITE".
QString writeBomPolicyWord(BomPolicyType value);
QString fileHandlingModeWord(FileHandlingModeType value);
// "WINDOWS", "UNIX", "MAC" or "LINUX"; the record separator reads "UNIX", as it is shown.
QString lineEndingWord(LineEndingType value);
QString numberFormatWord(NumberFormatType value);
// "DOCKED", "SEPARATE" or "UNDEFINED".
QString panelPlacementWord(PanelPlacementType value);
QString parsingStandardWord(ParsingStandard value);
QString refreshBehaviorWord(FileChangeBehavior value);
QString uuidTypeWord(UuidType value);
// The English display name cut before its note in brackets, with "-" and blanks as "_"
// ("ISO_8859_1", "UTF_16"; the byte-order-mark variants read as their plain form); auto
// detection is "(AUTO)", and a value that is no encoding gives the empty text.
QString encodingWord(EncodingType value);
// The English name with blanks and "-" as "_" ("BRAZILIAN_PORTUGUESE"); "UNDEFINED" for a
// value that is no language.
QString languageWord(LanguageType value);
