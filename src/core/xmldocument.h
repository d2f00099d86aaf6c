#pragma once

#include "core/xmlnode.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The top-level nodes of a write-only XML tree, written in list order.
class XmlDocument
{
public:
    explicit XmlDocument(const QString &text = QString());
    ~XmlDocument();

    XmlDocument(const XmlDocument &) = delete;
    XmlDocument &operator=(const XmlDocument &) = delete;

    // Deletes the listed nodes that have no parent (a listed node with a parent belongs to it).
    void clear();
    void write(QByteArray &out, bool indent, int lineEnding) const;

    QString source;
    QList<XmlNode *> nodes;
    // Not used by the writer.
    QString title;
    QString rootName;
    QStringList columnNames;
    QStringList rowNames;
    QStringList notes;
    QString encodingName;
    QString version;
    QString standalone;
    QString doctype;
    QString namespaceUri;
    QString prefix;
    QString errorText;
};
