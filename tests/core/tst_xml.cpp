/*
 * Checks how a tree of nodes is written as XML bytes, how text is escaped on the way and who frees
 * the nodes. A node joins its parent's children when it is constructed, and writing walks down
 * from there, appending to a byte array with the requested indentation and line ending. A document
 * lists nodes, but it writes and frees just those that no parent owns. The last test ties this
 * together: it writes random cells, reads them back with QXmlStreamReader and compares them with a
 * separate model of the replacement rule.
 */
#include "core/xmldocument.h"
#include "core/xmlnode.h"

#include <QRandomGenerator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

QByteArray written(const XmlNode &node, bool indent, int lineEnding = 1)
{
    QByteArray out;
    node.write(out, indent, lineEnding);
    return out;
}

QByteArray escaped(const QString &text, bool inAttribute)
{
    QByteArray out;
    appendXmlEscaped(out, text, inAttribute);
    return out;
}

// What a parser must give back: every character XML 1.0 allows, and U+FFFD for the rest.
QString allowedForm(const QString &text)
{
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        // Pairs come first, since either half alone would be replaced below. A high surrogate at
        // the end of the text fails the length test and is treated as unpaired.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size()
            && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
            result.append(text.at(i));
            result.append(text.at(i + 1));
            ++i;
            continue;
        }
        // CR is expected back unchanged although a parser turns a raw CR LF into LF. That works
        // because the writer emits it as a character reference.
        const bool allowed = c == 0x9 || c == 0xA || c == 0xD
            || (c >= 0x20 && !QChar::isSurrogate(c) && c != 0xFFFE && c != 0xFFFF);
        result.append(allowed ? QChar(c) : QChar(QChar::ReplacementCharacter));
    }
    return result;
}

QString randomCellText(QRandomGenerator &random)
{
    // Mixes markup, whitespace, forbidden controls, noncharacters and lone surrogates. 0xD800
    // followed by 0xDFFF happens to form a valid pair, which must then be kept.
    static const char16_t alphabet[]
        = { u'a', u'Z', u' ', u'<', u'>', u'&', u'"',   u'\'',  u'\t',  u'\n',  u'\r',  0x01,
            0x08, 0x0B, 0x0C, 0x1F, 0x7F, 0xE9, 0x4E2D, 0xFFFD, 0xFFFE, 0xFFFF, 0xD800, 0xDFFF };
    QString text;
    const int length = random.bounded(0, 24);
    for (int i = 0; i < length; ++i) {
        // The upper bound is exclusive, so the two values past the end of the table select the
        // special cases below.
        const int pick = random.bounded(0, int(std::size(alphabet)) + 2);
        if (pick == int(std::size(alphabet))) {
            text.append(u"\r\n");
        } else if (pick == int(std::size(alphabet)) + 1) {
            // Ranges from 0x10000 to 0x10FFFF, the last code point, so it always takes two UTF-16
            // units.
            const char32_t code = 0x10000 + random.bounded(0, 0x100000);
            text.append(QChar::fromUcs4(code));
        } else {
            text.append(QChar(alphabet[pick]));
        }
    }
    return text;
}

} // namespace

// A node with a parent is made with new and left for that parent to free. A root lives on the
// stack, belongs to a document or is deleted by the test.
class TestXml : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newNodeFields();
    void escaping_data();
    void escaping();
    void elementText();
    void nestedElements();
    void declarationLineBreak_data();
    void declarationLineBreak();
    void childlessAndEmptyElements();
    void unknownKindWritesOnlyIndentation();
    void parentLinks();
    void documentClearLeavesParentedNodes();
    void randomTextsParseBack_data();
    void randomTextsParseBack();
};

void TestXml::newNodeFields()
{
    XmlNode root(XmlNode::Element, nullptr);
    auto *child = new XmlNode(XmlNode::Element, &root);
    auto *grandChild = new XmlNode(XmlNode::EmptyElement, child);
    QCOMPARE(root.depth, 0);
    QCOMPARE(child->depth, 1);
    QCOMPARE(grandChild->depth, 2);
    QCOMPARE(root.children, QList<XmlNode *>({ child }));
    QVERIFY(child->note.isEmpty());
    QCOMPARE(child->sourceStart, -1);
    QCOMPARE(child->sourceEnd, -1);
    QCOMPARE(child->contentStart, -1);
    QCOMPARE(child->contentEnd, -1);
    QVERIFY(child->extra.isEmpty());

    // The constructor stores the text without parsing it, so no nodes exist yet.
    XmlDocument document(QStringLiteral("<a/>"));
    QCOMPARE(document.source, QStringLiteral("<a/>"));
    QVERIFY(document.nodes.isEmpty());
    QVERIFY(document.title.isEmpty() && document.columnNames.isEmpty());
}

void TestXml::escaping_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("inAttribute");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("markup characters in text")
        << u"x < y & z > w"_qs << false << QByteArray("x &lt; y &amp; z &gt; w");
    QTest::newRow("quotes stay in text") << u"\"it's\""_qs << false << QByteArray("\"it's\"");
    QTest::newRow("quotes escaped in attribute")
        << u"\"it's\""_qs << true << QByteArray("&quot;it&apos;s&quot;");
    QTest::newRow("tab and LF stay in text") << u"a\tb\nc"_qs << false << QByteArray("a\tb\nc");
    // A parser turns a raw tab or line feed in an attribute value into a space, so both need
    // references there. In element text they survive as they are.
    QTest::newRow("tab and LF referenced in attribute")
        << u"a\tb\nc"_qs << true << QByteArray("a&#9;b&#10;c");
    QTest::newRow("CR referenced in text") << u"a\r\nb"_qs << false << QByteArray("a&#13;\nb");
    QTest::newRow("CR referenced in attribute")
        << u"a\r\nb"_qs << true << QByteArray("a&#13;&#10;b");
    // Six characters in, six replacements out: each forbidden one becomes its own U+FFFD, which is
    // EF BF BD in UTF-8.
    QTest::newRow("C0 controls replaced") << u"\u0001\u0008\u000B\u000C\u000E\u001F"_qs << false
                                          << QByteArray("\xEF\xBF\xBD").repeated(6);
    QTest::newRow("NUL replaced") << QString(QChar(0)) << true << QByteArray("\xEF\xBF\xBD");
    QTest::newRow("DEL and C1 kept") << u"\u007F\u0085"_qs << false << QByteArray("\x7F\xC2\x85");
    QTest::newRow("noncharacters FFFE and FFFF replaced")
        << u"\uFFFE\uFFFF"_qs << false << QByteArray("\xEF\xBF\xBD\xEF\xBF\xBD");
    // The character after the lone surrogate must not be swallowed as if it were the second half.
    QTest::newRow("unpaired high surrogate replaced")
        << QString(QChar(0xD800)) + u"x" << false << QByteArray("\xEF\xBF\xBDx");
    QTest::newRow("unpaired low surrogate replaced")
        << u"x"_qs + QChar(0xDC00) << false << QByteArray("x\xEF\xBF\xBD");
    QTest::newRow("surrogate pair kept")
        << QString::fromUcs4(U"\U0001F600") << false << QByteArray("\xF0\x9F\x98\x80");
    QTest::newRow("non-ASCII kept")
        << u"\u00E9\u4E2D"_qs << true << QByteArray("\xC3\xA9\xE4\xB8\xAD");
}

void TestXml::escaping()
{
    QFETCH(QString, text);
    QFETCH(bool, inAttribute);
    QFETCH(QByteArray, expected);
    QCOMPARE(escaped(text, inAttribute), expected);
}

void TestXml::elementText()
{
    XmlNode node(XmlNode::Element, nullptr);
    node.name = QStringLiteral("a");
    node.text = QStringLiteral("x < y & z");
    node.attributes.append(QStringLiteral("v"), QStringLiteral("say \"hi\" & 'bye'"));
    node.attributes.append(QStringLiteral("w"), QStringLiteral("2"));
    QCOMPARE(written(node, false),
             QByteArray("<a v=\"say &quot;hi&quot; &amp; &apos;bye&apos;\" w=\"2\">"
                        "x &lt; y &amp; z</a>"));
}

void TestXml::nestedElements()
{
    XmlNode root(XmlNode::Element, nullptr);
    root.name = QStringLiteral("rows");
    // An element with children writes the children and leaves out its own text.
    root.text = QStringLiteral("not written");
    auto *row = new XmlNode(XmlNode::Element, &root);
    row->name = QStringLiteral("row");
    auto *cell = new XmlNode(XmlNode::Element, row);
    cell->name = QStringLiteral("c");
    cell->text = QStringLiteral("1");
    auto *empty = new XmlNode(XmlNode::EmptyElement, row);
    empty->name = QStringLiteral("e");

    // The indentation is four spaces per depth level. An element without children keeps its text
    // on one line with its tags, because added whitespace would become part of the content.
    QCOMPARE(written(root, true, 0),
             QByteArray("<rows>\r\n    <row>\r\n        <c>1</c>\r\n        <e/>\r\n"
                        "    </row>\r\n</rows>\r\n"));
    QCOMPARE(
        written(root, true, 1),
        QByteArray("<rows>\n    <row>\n        <c>1</c>\n        <e/>\n    </row>\n</rows>\n"));
    QCOMPARE(written(root, false, 0), QByteArray("<rows><row><c>1</c><e/></row></rows>"));
}

void TestXml::declarationLineBreak_data()
{
    QTest::addColumn<int>("lineEnding");
    QTest::addColumn<QByteArray>("lineBreak");
    QTest::newRow("windows") << 0 << QByteArray("\r\n");
    QTest::newRow("unix") << 1 << QByteArray("\n");
    // Of the three values tested, 0 alone gives CR LF.
    QTest::newRow("record separator") << 4 << QByteArray("\n");
}

void TestXml::declarationLineBreak()
{
    QFETCH(int, lineEnding);
    QFETCH(QByteArray, lineBreak);
    XmlDocument document;
    document.nodes.append(new XmlNode(XmlNode::Declaration, nullptr));
    auto *root = new XmlNode(XmlNode::Element, nullptr);
    root->name = QStringLiteral("r");
    document.nodes.append(root);
    QByteArray out;
    document.write(out, true, lineEnding);
    const QByteArray declaration("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    // Checks the literal of the test itself, so that a slip in it is not blamed on the writer.
    QCOMPARE(declaration.size(), 38);
    QCOMPARE(out, declaration + lineBreak + "<r></r>" + lineBreak);
}

void TestXml::childlessAndEmptyElements()
{
    XmlNode element(XmlNode::Element, nullptr);
    element.name = QStringLiteral("a");
    // The kind decides the form, not the content: an Element keeps both tags even when it holds
    // nothing.
    QCOMPARE(written(element, false), QByteArray("<a></a>"));

    XmlNode empty(XmlNode::EmptyElement, nullptr);
    empty.name = QStringLiteral("a");
    QCOMPARE(written(empty, false), QByteArray("<a/>"));
    empty.attributes.append(QStringLiteral("z"), QStringLiteral("1"));
    empty.attributes.append(QStringLiteral("b"), QStringLiteral("2"));
    empty.attributes.append(QStringLiteral("m"), QStringLiteral("3"));
    // Attributes keep the order in which they were added and are not sorted by name.
    QCOMPARE(written(empty, false), QByteArray("<a z=\"1\" b=\"2\" m=\"3\"/>"));
}

void TestXml::unknownKindWritesOnlyIndentation()
{
    XmlNode root(XmlNode::Element, nullptr);
    root.name = QStringLiteral("a");
    auto *odd = new XmlNode(7, &root);
    odd->name = QStringLiteral("ignored");
    QCOMPARE(written(*odd, true), QByteArray("    "));
    // The odd node adds its four spaces but no line break, so the closing tag of the root follows
    // on the same line.
    QCOMPARE(written(root, true), QByteArray("<a>\n    </a>\n"));
}

void TestXml::parentLinks()
{
    XmlNode first(XmlNode::Element, nullptr);
    XmlNode second(XmlNode::Element, nullptr);
    auto *a = new XmlNode(XmlNode::Element, &first);
    auto *b = new XmlNode(XmlNode::Element, &first);
    // A node without a parent also returns 0, so the index does not tell a root from a first
    // child.
    QCOMPARE(first.indexInParent(), 0);
    QCOMPARE(a->indexInParent(), 0);
    QCOMPARE(b->indexInParent(), 1);

    auto *grandChild = new XmlNode(XmlNode::Element, a);
    // With move set, the node leaves the old list, joins the new one and takes its parent's depth
    // plus one: b has 1, so a gets 2.
    XmlNode::setParent(a, b, true);
    QCOMPARE(first.children, QList<XmlNode *>({ b }));
    QCOMPARE(b->children, QList<XmlNode *>({ a }));
    QCOMPARE(a->depth, 2);
    QCOMPARE(grandChild->depth, 2); // descendants keep their depth

    // Without move the old parent still lists the node, the new one does not.
    XmlNode::setParent(b, &second, false);
    QCOMPARE(b->parent, &second);
    QCOMPARE(b->indexInParent(), -1);
    // The list of first never lost b, so restoring the parent link is enough to find it at 0
    // again.
    XmlNode::setParent(b, &first, false);
    QCOMPARE(b->indexInParent(), 0);
}

void TestXml::documentClearLeavesParentedNodes()
{
    auto *owner = new XmlNode(XmlNode::Element, nullptr);
    owner->name = QStringLiteral("owner");
    auto *child = new XmlNode(XmlNode::Element, owner);
    child->name = QStringLiteral("child");
    {
        XmlDocument document;
        document.nodes.append(new XmlNode(XmlNode::Declaration, nullptr));
        document.nodes.append(child);
        QByteArray out;
        document.write(out, false, 1);
        // The child is listed but has a parent, so the document leaves it out of the output.
        QCOMPARE(out, QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        document.clear();
        QVERIFY(document.nodes.isEmpty());
    }
    // Reads the child after the document is gone, which works only if neither clear nor the
    // destructor freed it.
    QCOMPARE(owner->children, QList<XmlNode *>({ child }));
    QCOMPARE(child->name, QStringLiteral("child"));
    delete owner;

    // A listed node whose parent is listed before it is freed with that parent, once.
    XmlDocument document;
    auto *root = new XmlNode(XmlNode::Element, nullptr);
    document.nodes.append(root);
    document.nodes.append(new XmlNode(XmlNode::Element, root));
    document.clear();
    QVERIFY(document.nodes.isEmpty());
}

// The layout varies because indentation and line breaks must not leak into the cell values.
void TestXml::randomTextsParseBack_data()
{
    QTest::addColumn<int>("lineEnding");
    QTest::addColumn<bool>("indent");
    QTest::newRow("indented CR LF") << 0 << true;
    QTest::newRow("indented LF") << 1 << true;
    QTest::newRow("one line") << 1 << false;
}

void TestXml::randomTextsParseBack()
{
    QFETCH(int, lineEnding);
    QFETCH(bool, indent);
    const quint32 seed = 20261221;
    // A fixed seed repeats the same texts in every run, so a cell named in a warning can be found
    // again.
    QRandomGenerator random(seed);

    XmlDocument document;
    document.nodes.append(new XmlNode(XmlNode::Declaration, nullptr));
    auto *root = new XmlNode(XmlNode::Element, nullptr);
    root->name = QStringLiteral("table");
    document.nodes.append(root);
    QStringList texts;
    QStringList values;
    for (int i = 0; i < 400; ++i) {
        auto *cell = new XmlNode(XmlNode::Element, root);
        cell->name = QStringLiteral("cell");
        cell->text = randomCellText(random);
        cell->attributes.append(QStringLiteral("value"), randomCellText(random));
        texts.append(cell->text);
        values.append(cell->attributes.value(QStringLiteral("value")).toString());
    }
    QByteArray out;
    document.write(out, indent, lineEnding);

    QXmlStreamReader reader(out);
    int index = 0;
    // The table is entered by continuing. Reading a cell's text moves past its end tag, so the
    // next call finds the next cell, and the loop stops at the end of the table.
    while (reader.readNextStartElement()) {
        if (reader.name() == u"table")
            continue;
        QCOMPARE(reader.name(), u"cell");
        QVERIFY(index < texts.size());
        // Must come before readElementText, which moves the reader on and loses the attributes of
        // the start tag.
        const QString value = reader.attributes().value(QLatin1String("value")).toString();
        const QString text = reader.readElementText();
        // Prints the seed and cell first, because a failing QCOMPARE returns from the function.
        if (value != allowedForm(values.at(index)) || text != allowedForm(texts.at(index)))
            qWarning("seed %u, cell %d", seed, index);
        QCOMPARE(value, allowedForm(values.at(index)));
        QCOMPARE(text, allowedForm(texts.at(index)));
        ++index;
    }
    if (reader.hasError())
        qWarning("seed %u: %s", seed, qPrintable(reader.errorString()));
    QVERIFY(!reader.hasError());
    // The loop would also end quietly if cells were missing; this catches it.
    QCOMPARE(index, texts.size());
}

QTEST_GUILESS_MAIN(TestXml)
#include "tst_xml.moc"
