#pragma once

#include "core/settingenums.h"

#include <QString>

// Names and forgiving parsers of the setting-value enums. Display names are English; with
// translate set they are looked up in the context "Utilities". All functions are reentrant.
namespace Utilities {

QString dateOrderingTypeToString(DateOrderingType type, bool translate = false);
DateOrderingType stringToDateOrderingType(const QString &text, DateOrderingType fallback);

QString numberFormatTypeToString(NumberFormatType type, bool translate = false);
NumberFormatType stringToNumberFormatType(const QString &text, NumberFormatType fallback);

QString languageTypeToString(LanguageType type, bool translate = false);
LanguageType stringToLanguageType(const QString &text, LanguageType fallback);

QString panelPlacementTypeToString(PanelPlacementType type, bool translate = false);
PanelPlacementType stringToPanelPlacementType(const QString &text, PanelPlacementType fallback);

// The style-sheet word; never translated.
QString plotColorModeToString(PlotColorMode mode);
PlotColorMode stringToPlotColorMode(const QString &text);

QString fileChangeBehaviorToString(FileChangeBehavior behavior, bool lowerCase = false,
                                   bool translate = false);
// Deliberately does not trim: the stored words are written without blanks.
FileChangeBehavior stringToFileChangeBehavior(const QString &text);

QString uuidTypeToString(UuidType type, bool translate = false);
UuidType stringToUuidType(const QString &text, UuidType fallback);

// The words of the "Scope" column of "Settings.csv"; never translated.
QString settingScopeToString(int scope);

bool stringToBool(const QString &text, bool fallback);

} // namespace Utilities
