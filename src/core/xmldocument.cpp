#include "core/xmldocument.h"

XmlDocument::XmlDocument(const QString &text)
    : source(text)
{ }

XmlDocument::~XmlDocument()
{
    clear();
}

void XmlDocument::clear()
{
    // Find the parentless nodes before deleting any: deleting one frees its descendants,
    // which may also stand in the list.
    QList<XmlNode *> topLevel;
    for (XmlNode *node : std::as_const(nodes)) {
        if (node && !node->parent)
            topLevel.append(node);
    }
    nodes.clear();
    qDeleteAll(topLevel);
}

void XmlDocument::write(QByteArray &out, bool indent, int lineEnding) const
{
    for (const XmlNode *node : nodes) {
        if (node && !node->parent)
            node->write(out, indent, lineEnding);
    }
}
