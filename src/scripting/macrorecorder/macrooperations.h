#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// The macro line of one operation record that an undo command hands the recorder. Each writer
// gives the empty text for a record it cannot express; macroCodeForOperation then writes the raw
// record as zb.record_operation, so no step is lost from a macro.

QString macroCodeForOperation(const QJsonObject &record);
QString operationToMacroCode(const QJsonObject &record);

QString insertRemoveMacroCode(const QJsonObject &record, const QString &callee, const QString &axis,
                              const QString &indexKey);
QString duplicateMacroCode(const QJsonObject &record, const QString &callee,
                           const QString &rangesKeyword);
QString moveCellContentsMacroCode(const QJsonObject &record);
QString moveMacroCode(const QJsonObject &record, const QString &callee,
                      const QString &rangesKeyword, const QString &targetKeyword,
                      const QString &indexKey);
QString rangesAndKeysMacroCode(const QJsonObject &record, const QString &callee,
                               const QStringList &keys);
QString sortMacroCode(const QJsonObject &record);
QJsonArray normalizeFilterTypes(const QJsonArray &filters);
QString setCellsMacroCode(const QJsonObject &record);
