#include "core/extensiondata.h"

#include "core/utilities_fileparams.h"

bool ExtensionData::isValid() const
{
    // Range checks rather than "not the parser's invalid value": a row read from a damaged
    // file may carry any int.
    return !extension.isEmpty() && Utilities::isValidDelimiterText(delimiter)
        && Utilities::isValidDelimiterText(saveDelimiter) && lineEnding >= WINDOWS
        && lineEnding < NO_LINE_ENDING && encoding >= UTF8 && encoding < NO_ENCODING
        && parsingStandard >= RFC_4180 && parsingStandard < NO_STANDARD;
}
