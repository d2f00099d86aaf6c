#pragma once

#include "core/fileparams.h"
#include "core/settingenums.h"
#include "settings/settingdatatype.h"

#include <QJsonValue>

#include <optional>

// The readers of the values a script sets. The word parsers read the value's text
// (scriptArgumentText): first the words the replies carry, then the forgiving names of the
// settings' own parsers. Each gives the enumeration value, or its refusal value named here.

// "PRESERVE" only when allowed; blanks and "-" read as "_". None: refused.
std::optional<BomPolicyType> parseBomPolicyWord(const QJsonValue &value, bool allowPreserve);
// Refused: AUTO and NO_ENCODING.
EncodingType parseEncodingWord(const QJsonValue &value);
// Refused: NO_FILE_HANDLING_MODE.
FileHandlingModeType parseFileHandlingModeWord(const QJsonValue &value);
// Refused: CURRENT_LANGUAGE.
LanguageType parseLanguageWord(const QJsonValue &value);
// Refused: unknownNumberFormat.
NumberFormatType parseNumberFormatWord(const QJsonValue &value);
// Refused: UNDEFINED.
PanelPlacementType parsePanelPlacementWord(const QJsonValue &value);
// Refused: NO_STANDARD.
ParsingStandard parseParsingStandardWord(const QJsonValue &value);
// Refused: FILE_CHANGE_INVALID.
FileChangeBehavior parseRefreshBehaviorWord(const QJsonValue &value);

inline constexpr NumberFormatType unknownNumberFormat = static_cast<NumberFormatType>(2);
inline constexpr DateOrderingType unknownDateOrdering = static_cast<DateOrderingType>(3);
inline constexpr UuidType unknownUuidType = static_cast<UuidType>(2);

// A switch: JSON true or false, nothing else.
std::optional<bool> scriptSettingBool(const QJsonValue &value);
// A number of an integer kind: a whole number of the 32-bit range; for the real kind (the
// auto-fit bounds) any finite number, truncated toward zero, that an int holds. Either way not
// below the minimum when there is one.
std::optional<int> scriptSettingInteger(const QJsonValue &value, SettingDataType kind,
                                        std::optional<int> minimum);
