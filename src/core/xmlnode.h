#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamAttributes>

// One node of a write-only XML tree. A node owns its children; a top-level node belongs to
// the XmlDocument that lists it.
class XmlNode
{
public:
    enum Kind : int { Element = 0, EmptyElement = 1, Declaration = 2 };

    XmlNode(int kind, XmlNode *parent);
    ~XmlNode();

    XmlNode(const XmlNode &) = delete;
    XmlNode &operator=(const XmlNode &) = delete;

    int indexInParent() const;
    // With move, the node leaves its old parent's children and joins the new parent's. The
    // depths of its descendants are left as they are.
    static void setParent(XmlNode *node, XmlNode *parent, bool move);

    void write(QByteArray &out, bool indent, int lineEnding) const;

    XmlNode *parent = nullptr;
    QList<XmlNode *> children;
    int kind = Element;
    QString name;
    QString text;
    QXmlStreamAttributes attributes;
    // Not read by the writer; kept for owners that annotate their nodes.
    QString note;
    qint64 sourceStart = -1;
    qint64 sourceEnd = -1;
    qint64 contentStart = -1;
    qint64 contentEnd = -1;
    int depth = 0;
    QStringList extra;
};

// Appends text as UTF-8 with the XML escapes. Characters that XML 1.0 does not allow
// (controls, unpaired surrogates, U+FFFE, U+FFFF) become U+FFFD, CR becomes "&#13;" and, in
// attribute values, tab and LF become "&#9;" and "&#10;", so that a parser gives back what
// was written.
void appendXmlEscaped(QByteArray &out, QStringView text, bool inAttribute);
