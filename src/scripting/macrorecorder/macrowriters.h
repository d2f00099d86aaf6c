#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The small writers every recorded macro line is built from: Python literals of JSON values,
// call texts, the zb.Range arguments of range objects and the keyword rules the operation
// writers share. None of them fails: a value they cannot write gives an empty text.

// Written after the positional arguments as name=text, in the order they were added.
using MacroKeywordList = QList<QPair<QString, QString>>;

QString pythonStringLiteral(const QString &text);
QString pythonLiteral(const QJsonValue &value);
QString pythonListLiteral(const QJsonArray &array);
QString pythonDictLiteral(const QJsonObject &object);
QString pythonCall(const QString &callee, const QStringList &positional,
                   const MacroKeywordList &keywords = {});

bool hasDefinedKey(const QJsonObject &object, const QString &key);
QStringList macroRangesForRangeObject(const QJsonObject &range);
QString macroRangeListText(const QJsonArray &ranges);
QString macroRangesOfOperation(const QJsonObject &record);
QString macroIndexRangeText(const QJsonArray &indexes, bool rows);

void addMacroKeyword(MacroKeywordList &keywords, const QString &name, const QString &text);
void addMacroBoolKeyword(MacroKeywordList &keywords, const QJsonObject &record, const QString &key,
                         bool defaultValue);
void addMacroIntKeyword(MacroKeywordList &keywords, const QJsonObject &record, const QString &key,
                        int defaultValue);
// False when the record holds ranges that cannot be written; the caller then writes nothing.
bool addMacroRangesKeyword(MacroKeywordList &keywords, const QJsonObject &record);
bool hasNonEmptyRanges(const QJsonObject &record);
