#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaMethod>
#include <QObject>
#include <QStringList>
#include <QVariant>

#include <vector>

// Calls a slot by its meta-method as a plug-in does, each argument converted to the parameter's
// type (QString, bool or a QJsonArray written as JSON text). False when an argument does not
// convert or the call was not made; reply then holds nothing.
inline bool callHostMethod(QObject *target, const QMetaMethod &method, const QStringList &arguments,
                           QVariant &reply)
{
    if (method.parameterCount() != arguments.size() || arguments.size() > 10)
        return false;
    std::vector<QVariant> values;
    values.reserve(arguments.size());
    for (int i = 0; i < arguments.size(); ++i) {
        const QMetaType type = method.parameterMetaType(i);
        if (type.id() == QMetaType::QString) {
            values.emplace_back(arguments.at(i));
        } else if (type.id() == QMetaType::Bool) {
            values.emplace_back(arguments.at(i) == QLatin1String("true")
                                || arguments.at(i) == QLatin1String("1"));
        } else if (type.id() == QMetaType::QJsonArray) {
            QJsonParseError error;
            const QJsonDocument document
                = QJsonDocument::fromJson(arguments.at(i).toUtf8(), &error);
            if (error.error != QJsonParseError::NoError || !document.isArray())
                return false;
            values.emplace_back(document.array());
        } else {
            return false;
        }
    }
    QGenericArgument generic[10];
    for (size_t i = 0; i < values.size(); ++i)
        generic[i] = QGenericArgument(values[i].typeName(), values[i].constData());
    reply = method.returnMetaType().id() == QMetaType::Void ? QVariant()
                                                            : QVariant(method.returnMetaType());
    const QGenericReturnArgument returned = reply.isValid()
        ? QGenericReturnArgument(method.typeName(), reply.data())
        : QGenericReturnArgument();
    return method.invoke(target, Qt::DirectConnection, returned, generic[0], generic[1], generic[2],
                         generic[3], generic[4], generic[5], generic[6], generic[7], generic[8],
                         generic[9]);
}

// The public slot of that name taking that many arguments; an invalid method when none does.
inline QMetaMethod hostMethod(const QObject *target, const QByteArray &name, int argumentCount)
{
    const QMetaObject *meta = target->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.name() == name && method.parameterCount() == argumentCount
            && method.access() == QMetaMethod::Public && method.methodType() == QMetaMethod::Slot)
            return method;
    }
    return QMetaMethod();
}
