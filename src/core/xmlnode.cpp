/*
 * Links XML nodes into a tree and serialises it: the constructor or setParent ties a node to its
 * parent and sets its depth, and write walks the tree recursively, appending UTF-8 to the caller's
 * buffer. Depth drives the indentation, so it has to match the tree before write runs with indent
 * on. Text and attribute values both go through appendXmlEscaped, with a flag for the stricter
 * attribute rules. Destroying a node frees everything below it.
 */
#include "core/xmlnode.h"

namespace {

void appendLineBreak(QByteArray &out, int lineEnding)
{
    // The LineEndingType is passed straight in: only WINDOWS (0) writes CR LF.
    if (lineEnding == 0)
        out.append("\r\n", 2);
    else
        out.append('\n');
}

// Four spaces per level: a node at depth 2 starts after 8 spaces, a root at depth 0 after none.
void appendXmlIndent(QByteArray &out, int depth)
{
    if (depth > 0)
        out.append(qsizetype(depth) * 4, ' ');
}

void appendUtf8(QByteArray &out, char32_t code)
{
    if (code < 0x80) {
        out.append(char(code));
    } else if (code < 0x800) {
        const char bytes[2] = { char(0xC0 | (code >> 6)), char(0x80 | (code & 0x3F)) };
        out.append(bytes, 2);
    } else if (code < 0x10000) {
        // Three bytes carry 4, 6 and 6 bits: U+20AC becomes E2 82 AC.
        const char bytes[3] = { char(0xE0 | (code >> 12)), char(0x80 | ((code >> 6) & 0x3F)),
                                char(0x80 | (code & 0x3F)) };
        out.append(bytes, 3);
    } else {
        const char bytes[4] = { char(0xF0 | (code >> 18)), char(0x80 | ((code >> 12) & 0x3F)),
                                char(0x80 | ((code >> 6) & 0x3F)), char(0x80 | (code & 0x3F)) };
        out.append(bytes, 4);
    }
}

void appendAttributes(QByteArray &out, const QXmlStreamAttributes &attributes)
{
    for (const QXmlStreamAttribute &attribute : attributes) {
        out.append(' ');
        out.append(attribute.qualifiedName().toUtf8());
        out.append("=\"", 2);
        appendXmlEscaped(out, attribute.value(), true);
        out.append('"');
    }
}

} // namespace

void appendXmlEscaped(QByteArray &out, QStringView text, bool inAttribute)
{
    const char16_t *units = text.utf16();
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = units[i];
        // A case that deals with its character continues the for loop; only default goes on to the
        // range checks below.
        switch (unit) {
        case u'&':
            out.append("&amp;", 5);
            continue;
        case u'<':
            out.append("&lt;", 4);
            continue;
        case u'>':
            out.append("&gt;", 4);
            continue;
        case u'\r':
            // A parser turns a literal CR (and CR LF) into LF.
            out.append("&#13;", 5);
            continue;
        case u'"':
            if (inAttribute)
                out.append("&quot;", 6);
            else
                out.append('"');
            continue;
        case u'\'':
            if (inAttribute)
                out.append("&apos;", 6);
            else
                out.append('\'');
            continue;
        case u'\t':
        case u'\n':
            // Attribute values are normalised to spaces unless these are written as references.
            if (inAttribute)
                out.append(unit == u'\t' ? "&#9;" : "&#10;", unit == u'\t' ? 4 : 5);
            else
                out.append(char(unit));
            continue;
        default:
            break;
        }
        // Tab, LF and CR were dealt with above, so the controls left here are ones XML 1.0
        // forbids.
        if (unit < 0x20 || unit == 0xFFFE || unit == 0xFFFF) {
            appendUtf8(out, 0xFFFD);
        } else if (QChar::isHighSurrogate(unit)) {
            if (i + 1 < size && QChar::isLowSurrogate(units[i + 1])) {
                // D83D DE00 combine into U+1F600, written as F0 9F 98 80. The extra step of i
                // keeps the low half from being read again as unpaired.
                appendUtf8(out, QChar::surrogateToUcs4(unit, units[i + 1]));
                ++i;
            } else {
                appendUtf8(out, 0xFFFD);
            }
        } else if (QChar::isLowSurrogate(unit)) {
            appendUtf8(out, 0xFFFD);
        } else {
            appendUtf8(out, unit);
        }
    }
}

XmlNode::XmlNode(int kind, XmlNode *parent)
    : parent(parent)
    , kind(kind)
{
    // This is the argument, not the member. The depth is taken once, so the parent must already
    // have its own final depth.
    if (parent) {
        parent->children.append(this);
        depth = parent->depth + 1;
    }
}

XmlNode::~XmlNode()
{
    // Iterative, so that a deep tree cannot exhaust the stack.
    QList<XmlNode *> pending;
    // Each node gives up its children before it is deleted, so the nested destructor finds an
    // empty list and nothing is freed twice. The parent's list is not touched: a node deleted on
    // its own has to be detached first.
    pending.swap(children);
    while (!pending.isEmpty()) {
        XmlNode *node = pending.takeLast();
        pending.append(node->children);
        node->children.clear();
        delete node;
    }
}

int XmlNode::indexInParent() const
{
    if (!parent)
        return 0;
    // Gives -1 if setParent linked the node without move and the parent does not list it.
    return int(parent->children.indexOf(const_cast<XmlNode *>(this)));
}

void XmlNode::setParent(XmlNode *node, XmlNode *parent, bool move)
{
    if (!node)
        return;
    // Removing first means that a move under the same parent puts the node last instead of listing
    // it twice.
    if (move) {
        if (node->parent)
            node->parent->children.removeOne(node);
        if (parent)
            parent->children.append(node);
    }
    node->parent = parent;
    node->depth = parent ? parent->depth + 1 : 0;
}

void XmlNode::write(QByteArray &out, bool indent, int lineEnding) const
{
    if (indent)
        appendXmlIndent(out, depth);
    switch (kind) {
    case Element:
        out.append('<');
        out.append(name.toUtf8());
        appendAttributes(out, attributes);
        out.append('>');
        // Text is written only for an element without children, and on the tag's own line, since
        // added line breaks would become part of it.
        if (children.isEmpty()) {
            appendXmlEscaped(out, text, false);
        } else {
            if (indent)
                appendLineBreak(out, lineEnding);
            for (const XmlNode *child : children)
                child->write(out, indent, lineEnding);
            if (indent)
                appendXmlIndent(out, depth);
        }
        out.append("</", 2);
        out.append(name.toUtf8());
        out.append('>');
        break;
    case EmptyElement:
        out.append('<');
        out.append(name.toUtf8());
        appendAttributes(out, attributes);
        out.append("/>", 2);
        break;
    case Declaration:
        out.append("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
        break;
    default:
        return;
    }
    if (indent)
        appendLineBreak(out, lineEnding);
}
