/*
 * Checks a lenient JSON parser, the tree of items it builds and the writer that turns the tree
 * back into bytes. Small helpers flatten a tree into lists of strings, so a whole parse result can
 * be compared at once. Text taken from a document keeps its escapes and is marked raw, whereas
 * text set by a caller is literal; many expectations depend on which of the two an item holds. The
 * round-trip tests join the parts: build or parse a tree, write it, parse the output and require
 * the same strings and the same bytes again.
 */
#include "core/jsonitem.h"
#include "core/jsonitemtree.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

// One line per item: the number of its kind, then the key with a colon if there is one, then the
// value for strings, numbers and booleans. {"a": null} gives "0" and "5 a:". Key and value are
// shown as stored, with their escapes.
QString itemSummary(const JsonItem *item)
{
    // The tables below contain these numbers as text: 0 object, 1 array, 2 string, 3 number, 4
    // boolean, 5 null. Reordering the enum would break them.
    QString text = QString::number(item->kind());
    if (!item->key().isEmpty())
        text += u' ' + item->key() + u':';
    if (item->kind() == JsonString || item->kind() == JsonNumber)
        text += u' ' + item->value().toString();
    else if (item->kind() == JsonBool)
        text += item->value().toBool() ? u" true"_qs : u" false"_qs;
    return text;
}

QStringList summaries(const JsonItemTree &tree)
{
    // items() runs in document order, a container before its content, so the nesting is visible
    // from the sequence alone.
    QStringList list;
    for (const JsonItem *item : tree.items())
        list.append(itemSummary(item));
    return list;
}

// Compact output with plain line feeds unless asked otherwise. Starting from an empty array makes
// the result comparable as a whole, since the writer appends.
QByteArray written(const JsonItemTree &tree, bool indent = false, bool lfOnly = true)
{
    QByteArray out;
    tree.writeJson(out, indent, lfOnly);
    return out;
}

// Keys and string values in document order, as the caller means them.
QStringList stringsOf(const JsonItemTree &tree)
{
    QStringList list;
    for (const JsonItem *item : tree.items()) {
        // Only members of an object have a key worth listing, and an empty key is listed too. The
        // prefixes keep a key from matching a value with the same text.
        if (item->parent() && item->parent()->kind() == JsonObject)
            list.append(u"key:"_qs + item->keyText());
        if (item->kind() == JsonString)
            list.append(u"value:"_qs + item->valueText());
    }
    return list;
}

QString randomString(QRandomGenerator &random)
{
    static const char16_t alphabet[]
        = { u'a', u'"', u'\\', u'/', u'\b', u'\f', u'\n', u'\r', u'\t', 0x01,   0x1F,
            u' ', u'u', u'{',  u'}', u'[',  u']',  u',',  u':',  0xE9,  0x4E2D, 0xFFFD };
    QString text;
    const int length = random.bounded(0, 16);
    for (int i = 0; i < length; ++i) {
        // The bound is two above the alphabet's 22 entries: 0 to 21 pick a character, 22 a code
        // point outside the BMP, and 23 the literal text of an escape.
        const int pick = random.bounded(0, int(std::size(alphabet)) + 2);
        // The sum runs from 0x10000 to 0x10FFFF, the last Unicode code point, and is stored as a
        // surrogate pair. The string can therefore be longer than length.
        if (pick == int(std::size(alphabet)))
            text.append(QChar::fromUcs4(char32_t(0x10000 + random.bounded(0, 0x100000))));
        else if (pick == int(std::size(alphabet)) + 1)
            text.append(u"\\u0041"); // looks like an escape, must stay text
        else
            text.append(QChar(alphabet[pick]));
    }
    return text;
}

// A random nested value under parent; every key and string goes to expected in document order.
void addRandomValue(JsonItem *parent, const QString &key, int level, QRandomGenerator &random,
                    QStringList &expected)
{
    // Below level 4 all six picks are possible; from level 4 on only 2 to 5 remain, which are not
    // containers. This bounds the recursion: a call at level 1 can nest containers down to level
    // 3.
    const int pick = level > 3 ? random.bounded(2, 6) : random.bounded(0, 6);
    // The constructor attaches the new item to its parent, so the pointer is not kept or deleted
    // here.
    auto *item = new JsonItem(parent);
    // For an array parent the key is ignored, in the item and in expected. The key is noted before
    // the value and before any children, which is the order stringsOf reads them in.
    if (parent && parent->kind() == JsonObject) {
        item->setKey(key);
        expected.append(u"key:"_qs + key);
    }
    switch (pick) {
    case 0:
    case 1: {
        // The kind has to be set before the children are added, because each child looks at its
        // parent's kind to decide whether it takes a key.
        item->setKind(pick == 0 ? JsonObject : JsonArray);
        const int count = random.bounded(0, 5);
        for (int i = 0; i < count; ++i)
            addRandomValue(item, randomString(random), level + 1, random, expected);
        break;
    }
    case 2:
    case 3: {
        item->setKind(JsonString);
        const QString value = randomString(random);
        item->setValue(value);
        expected.append(u"value:"_qs + value);
        break;
    }
    case 4:
        item->setKind(JsonNumber);
        // Numbers are stored as text, the same form the parser gives them.
        item->setValue(QString::number(random.bounded(-1000, 1000)));
        break;
    // Only pick 5 arrives here. Nulls and booleans add nothing to expected, as stringsOf does not
    // list them; the comparison of written bytes covers them.
    default:
        item->setKind(random.bounded(2) ? JsonNull : JsonBool);
        item->setValue(bool(random.bounded(2)));
        break;
    }
}

} // namespace

class TestJson : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parseShapes_data();
    void parseShapes();
    void parseFailures_data();
    void parseFailures();
    void itemLimit_data();
    void itemLimit();
    void commentAttachment();
    void lineCommentBeforeCrLf();
    void positionsAndExtents();
    void pathCachingAndInvalidation();
    void setParentMovesAndInvalidates();
    void setValueDetectsKind_data();
    void setValueDetectsKind();
    void writerFiveLines();
    void writerEmptyContainersAndRoots();
    void writeJsonString_data();
    void writeJsonString();
    void unescapeTable_data();
    void unescapeTable();
    void unescapeKeepingLoneSurrogates_data();
    void unescapeKeepingLoneSurrogates();
    void rawMarks();
    void lenientTextRoundTrip();
    void randomRoundTrip();
    void cancel_data();
    void cancel();
    void progressFractions();
    void deepNesting();
};

// Each row pairs a text with the itemSummary lines of its items. Several texts are not strict
// JSON, with trailing commas, bare keys, comments or malformed numbers, and have to parse all the
// same.
void TestJson::parseShapes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("items");

    QTest::newRow("empty object") << u"{}"_qs << QStringList { u"0"_qs };
    QTest::newRow("empty array") << u"[ ]"_qs << QStringList { u"1"_qs };
    QTest::newRow("trailing comma in array")
        << u"[1, 2, ]"_qs << QStringList { u"1"_qs, u"3 1"_qs, u"3 2"_qs };
    QTest::newRow("trailing comma in object")
        << u"{\"a\": null,}"_qs << QStringList { u"0"_qs, u"5 a:"_qs };
    QTest::newRow("unquoted keys")
        << u"{a: 1, $b_2: true}"_qs << QStringList { u"0"_qs, u"3 a: 1"_qs, u"4 $b_2: true"_qs };
    QTest::newRow("number to the end of the text") << u"123"_qs << QStringList { u"3 123"_qs };
    QTest::newRow("string") << u"\"abc\""_qs << QStringList { u"2 abc"_qs };
    // In the document this is "a\"b". The backslash stays in the stored value, and the quote after
    // it must not end the string.
    QTest::newRow("escaped quote kept as written")
        << u"[\"a\\\"b\", \"c\"]"_qs << QStringList { u"1"_qs, u"2 a\\\"b"_qs, u"2 c"_qs };
    // Here the backslash is itself escaped, so the quote that follows does end the string. Looking
    // only at the one character before the quote would run on into the next element.
    QTest::newRow("escaped backslash before the closing quote")
        << u"[\"a\\\\\", \"c\"]"_qs << QStringList { u"1"_qs, u"2 a\\\\"_qs, u"2 c"_qs };
    // The parser takes such tokens as numbers without judging them. setValue with detection is
    // stricter: it makes "12abc" and "+5" strings.
    QTest::newRow("numbers unchecked")
        << u"[12abc, +5, ., -]"_qs
        << QStringList { u"1"_qs, u"3 12abc"_qs, u"3 +5"_qs, u"3 ."_qs, u"3 -"_qs };
    QTest::newRow("literals") << u"[true,false,null]"_qs
                              << QStringList { u"1"_qs, u"4 true"_qs, u"4 false"_qs, u"5"_qs };
    QTest::newRow("nested") << u"{\"a\": [1, {\"b\": \"x\"}]}"_qs
                            << QStringList { u"0"_qs, u"1 a:"_qs, u"3 1"_qs, u"0"_qs,
                                             u"2 b: x"_qs };
    // The count matters here: comments are attached to an item and do not become items of their
    // own.
    QTest::newRow("comments only around the value")
        << u"/* a */ 1 // b"_qs << QStringList { u"3 1"_qs };
}

void TestJson::parseShapes()
{
    QFETCH(QString, text);
    QFETCH(QStringList, items);
    JsonItemTree tree(text);
    QVERIFY(tree.parse());
    QCOMPARE(summaries(tree), items);
    QCOMPARE(tree.itemAt(0)->depth(), 0);
    // An index one past the end or below zero gives null, so callers may probe without checking
    // the range first.
    QCOMPARE(tree.itemAt(tree.itemCount()), nullptr);
    QCOMPARE(tree.itemAt(-1), nullptr);
}

// Lenient parsing has limits: an empty document, a missing value between commas and anything after
// the first top-level value are still errors.
void TestJson::parseFailures_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty text") << QString();
    QTest::newRow("only a comment") << u"// nothing"_qs;
    QTest::newRow("unterminated block comment") << u"1 /* open"_qs;
    QTest::newRow("unterminated string") << u"[\"abc]"_qs;
    QTest::newRow("string ending in an escaped quote") << u"\"abc\\\""_qs;
    QTest::newRow("missing closing bracket") << u"[1, 2"_qs;
    QTest::newRow("wrong closing bracket") << u"[1}"_qs;
    QTest::newRow("two top-level values") << u"1 2"_qs;
    QTest::newRow("missing colon") << u"{a 1}"_qs;
    QTest::newRow("missing value") << u"{\"a\": }"_qs;
    QTest::newRow("two commas") << u"[1,,2]"_qs;
    QTest::newRow("bad literal") << u"[tru]"_qs;
    QTest::newRow("key starting with a digit") << u"{1: 2}"_qs;
    QTest::newRow("lone slash") << u"[/]"_qs;
}

void TestJson::parseFailures()
{
    QFETCH(QString, text);
    JsonItemTree tree(text);
    // Starts as true to show that parse resets it. A syntax error and a cancel both return false,
    // and this flag is how a caller tells them apart.
    bool cancelled = true;
    // -1 means no limit on the number of items.
    QVERIFY(!tree.parse(-1, {}, &cancelled));
    QVERIFY(!cancelled);
}

// With a maximum, parse returns true as soon as that many items exist, counting the container
// itself, and leaves the rest unread.
void TestJson::itemLimit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("count");
    QTest::newRow("lone opening brace, one item") << u"{"_qs << 1 << true << 1;
    // The same text without a limit fails for want of a closing brace, but the object item has
    // already been created and stays.
    QTest::newRow("lone opening brace, whole text") << u"{"_qs << -1 << false << 1;
    QTest::newRow("empty text, one item") << QString() << 1 << false << 0;
    QTest::newRow("returns at the first item") << u"[1, 2, 3]"_qs << 1 << true << 1;
    QTest::newRow("stops at two items") << u"[1, 2, 3]"_qs << 2 << true << 2;
    // False although "[1]" is complete: the array and its element make two items, and five were
    // asked for.
    QTest::newRow("fewer items than asked") << u"[1]"_qs << 5 << false << 2;
    // The return value and the count are separate answers: one item exists, yet the result is
    // false. A caller sniffing for JSON has to look at the result.
    QTest::newRow("what follows the limit is not read") << u"<xml/>"_qs << 1 << false << 1;
}

void TestJson::itemLimit()
{
    QFETCH(QString, text);
    QFETCH(int, maximum);
    QFETCH(bool, result);
    QFETCH(int, count);
    JsonItemTree tree(text);
    QCOMPARE(tree.parse(maximum), result);
    QCOMPARE(tree.itemCount(), count);
}

void TestJson::commentAttachment()
{
    const QString text = uR"(// lead
{
    // before a
    "a": 1, // after a
    "b": [
        2, /* after 2 */
        // end of b
    ],
    /* before c */ "c": {
        // in empty c
    },
    "d": [] /* after d */
}
)"_qs;
    JsonItemTree tree(text);
    QVERIFY(tree.parse());
    QCOMPARE(tree.itemCount(), 6);
    const JsonItem *root = tree.itemAt(0);
    const JsonItem *a = tree.itemAt(1);
    const JsonItem *b = tree.itemAt(2);
    const JsonItem *two = tree.itemAt(3);
    const JsonItem *c = tree.itemAt(4);
    const JsonItem *d = tree.itemAt(5);
    QCOMPARE(root->comments(), QStringList { u"// lead"_qs });
    // A comment after the comma, still on the line of the value, belongs to that value and not to
    // the member that follows.
    QCOMPARE(a->comments(), QStringList({ u"// before a"_qs, u"// after a"_qs }));
    QCOMPARE(two->comments(), QStringList { u"/* after 2 */"_qs });
    // With no further element to attach to, a comment before the closing bracket goes to the
    // container. The same happens in the empty object "c".
    QCOMPARE(b->comments(), QStringList { u"// end of b"_qs });
    QCOMPARE(c->comments(), QStringList({ u"/* before c */"_qs, u"// in empty c"_qs }));
    QCOMPARE(d->comments(), QStringList { u"/* after d */"_qs });

    // A leading comment moves the item's start to the comment.
    QCOMPARE(root->startLine(), 0);
    QCOMPARE(root->startOffset(), 0);
    QCOMPARE(a->startLine(), 2);
    QCOMPARE(a->startColumn(), 4);
    QCOMPARE(a->startOffset(), int(text.indexOf(u"// before a")));
    QCOMPARE(c->startLine(), 8);
    QCOMPARE(c->startOffset(), int(text.indexOf(u"/* before c")));
    // The end positions refer to the closing bracket itself, so comments do not shift them.
    QCOMPARE(b->endLine(), 7);
    QCOMPARE(b->endColumn(), 4);
    QCOMPARE(root->endLine(), 12);
    QCOMPARE(root->endOffset(), int(text.lastIndexOf(u'}')));
}

void TestJson::lineCommentBeforeCrLf()
{
    JsonItemTree tree(u"[\r\n  // first\r\n  1 // one\r\n]"_qs);
    QVERIFY(tree.parse());
    QCOMPARE(tree.itemAt(1)->comments(), QStringList({ u"// first"_qs, u"// one"_qs }));
    QCOMPARE(tree.itemAt(1)->startLine(), 1);
    QCOMPARE(tree.itemAt(0)->endLine(), 3);
}

void TestJson::positionsAndExtents()
{
    const QString text = u"{\"a\": 1, \"b\": [2, 3]}  \n"_qs;
    JsonItemTree tree(text);
    QVERIFY(tree.parse());
    QCOMPARE(tree.itemCount(), 5);
    // Cuts an item's own part out of the text: key, colon, value and the following comma for a
    // scalar, but only up to the opening bracket for a container.
    auto own
        = [&](const JsonItem *item) { return text.mid(item->startOffset(), item->startExtent()); };
    auto closing
        = [&](const JsonItem *item) { return text.mid(item->endOffset(), item->endExtent()); };
    QCOMPARE(own(tree.itemAt(0)), u"{"_qs);
    QCOMPARE(own(tree.itemAt(1)), u"\"a\": 1,"_qs);
    QCOMPARE(own(tree.itemAt(2)), u"\"b\": ["_qs);
    QCOMPARE(own(tree.itemAt(3)), u"2,"_qs);
    QCOMPARE(own(tree.itemAt(4)), u"3"_qs);
    QCOMPARE(closing(tree.itemAt(2)), u"]"_qs);
    QCOMPARE(closing(tree.itemAt(0)), u"}"_qs);
    // A scalar has no closing bracket, so its end position and extent are both -1.
    QCOMPARE(tree.itemAt(1)->endOffset(), -1);
    QCOMPARE(tree.itemAt(1)->endExtent(), -1);
    // Columns count from 0: the brace is at 0, "b" starts at 9, its bracket is at 14 and the 2 at
    // 15.
    QCOMPARE(tree.itemAt(3)->startColumn(), 15);
}

void TestJson::pathCachingAndInvalidation()
{
    JsonItemTree tree(u"{\"a\": [1, {\"b\": 3}]}"_qs);
    QVERIFY(tree.parse());
    QCOMPARE(tree.itemCount(), 5);
    JsonItem *a = tree.itemAt(1);
    const JsonItem *three = tree.itemAt(4);
    QCOMPARE(three->value().toString(), u"3"_qs);
    // The root contributes nothing to a path. Below it, members add their key and array elements
    // their index, joined by slashes.
    QCOMPARE(tree.itemAt(0)->path(), QString());
    QCOMPARE(tree.itemAt(2)->path(), u"a/0"_qs);
    // Asking for the path before the rename matters: it gives the item a chance to remember
    // "a/1/b", so the second call shows whether a stale path is dropped.
    QCOMPARE(three->path(), u"a/1/b"_qs);
    // The rename happens two levels above the item whose path is checked, so resetting the renamed
    // item alone would not be enough.
    a->setKey(u"x"_qs);
    QCOMPARE(three->path(), u"x/1/b"_qs);
    QCOMPARE(tree.itemAt(3)->path(), u"x/1"_qs);
}

void TestJson::setParentMovesAndInvalidates()
{
    JsonItemTree tree(u"{\"a\": [1, 2], \"b\": {}}"_qs);
    QVERIFY(tree.parse());
    JsonItem *two = tree.itemAt(3);
    JsonItem *b = tree.itemAt(4);
    // Path and index are read first so that remembered values would be caught after the move.
    QCOMPARE(two->path(), u"a/1"_qs);
    QCOMPARE(two->indexInParent(), 1);
    two->setParent(b, true);
    // An array element has no key, so one is given once the item sits in an object; both the path
    // and the writer use it.
    two->setKey(u"moved"_qs);
    // The old parent has to let go of the item. If it stayed in both lists, the writer would print
    // it twice.
    QCOMPARE(tree.itemAt(1)->childCount(), 1);
    QCOMPARE(b->childCount(), 1);
    QCOMPARE(two->depth(), 2);
    QCOMPARE(two->path(), u"b/moved"_qs);
    QCOMPARE(two->indexInParent(), 0);
    QCOMPARE(written(tree), QByteArray("{\"a\" : [1],\"b\" : {\"moved\" : 2}}"));

    // An item with neither parent nor tree has no place in a document, and -1 says so for depth,
    // index and positions. Extents follow the same rule.
    JsonItem loose(JsonNull, nullptr);
    QCOMPARE(loose.depth(), -1);
    QCOMPARE(loose.indexInParent(), -1);
    QCOMPARE(loose.startLine(), -1);
    QCOMPARE(loose.startExtent(), -1);
    QCOMPARE(loose.endOffset(), -1);
}

// Detection keeps the text exactly as given and only chooses the kind. Whatever is not a valid
// JSON number, true, false or null becomes a string, so the output stays valid JSON.
void TestJson::setValueDetectsKind_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("integer") << u"12"_qs << int(JsonNumber) << QByteArray("12");
    // Spaces around a number are tolerated and written back unchanged, as JSON allows them there.
    QTest::newRow("number with spaces") << u" 1.5 "_qs << int(JsonNumber) << QByteArray(" 1.5 ");
    QTest::newRow("exponent") << u"1e3"_qs << int(JsonNumber) << QByteArray("1e3");
    QTest::newRow("true") << u"true"_qs << int(JsonBool) << QByteArray("true");
    QTest::newRow("false") << u"false"_qs << int(JsonBool) << QByteArray("false");
    QTest::newRow("null") << u"null"_qs << int(JsonNull) << QByteArray("null");
    QTest::newRow("capitalised true is text")
        << u"True"_qs << int(JsonString) << QByteArray("\"True\"");
    QTest::newRow("digits then letters are text")
        << u"12abc"_qs << int(JsonString) << QByteArray("\"12abc\"");
    QTest::newRow("empty text") << QString() << int(JsonString) << QByteArray("\"\"");
    QTest::newRow("signed exponent") << u"-0.5e+3"_qs << int(JsonNumber) << QByteArray("-0.5e+3");
    QTest::newRow("nan is text") << u"nan"_qs << int(JsonString) << QByteArray("\"nan\"");
    QTest::newRow("NaN is text") << u"NaN"_qs << int(JsonString) << QByteArray("\"NaN\"");
    QTest::newRow("inf is text") << u"-inf"_qs << int(JsonString) << QByteArray("\"-inf\"");
    QTest::newRow("plus sign is text") << u"+5"_qs << int(JsonString) << QByteArray("\"+5\"");
    QTest::newRow("leading point is text") << u".5"_qs << int(JsonString) << QByteArray("\".5\"");
    QTest::newRow("trailing point is text") << u"5."_qs << int(JsonString) << QByteArray("\"5.\"");
    // JSON forbids leading zeros, and treating such text as a string also keeps the zero, as in a
    // postal code.
    QTest::newRow("leading zero is text")
        << u"0123"_qs << int(JsonString) << QByteArray("\"0123\"");
    // JSON's whitespace does not include U+00A0. The expected bytes are split into two literals
    // because a hex escape takes all hex digits that follow, so the 1 would otherwise become part
    // of \xA0.
    QTest::newRow("no-break space is text") << u"\u00A01"_qs << int(JsonString)
                                            << QByteArray("\"\xC2\xA0"
                                                          "1\"");
}

void TestJson::setValueDetectsKind()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(QByteArray, json);
    JsonItem item(nullptr);
    // The second argument asks for detection; without it, as in writerFiveLines, the kind chosen
    // by the caller stands.
    item.setValue(text, true);
    QCOMPARE(int(item.kind()), kind);
    QByteArray out;
    item.writeJson(out, true, true);
    QCOMPARE(out, json);
}

void TestJson::writerFiveLines()
{
    JsonItemTree tree;
    auto *root = new JsonItem(JsonObject, nullptr);
    // An item created without a parent has depth -1, while the root of a parsed document has 0. A
    // root built by hand therefore needs this before it is written.
    root->setDepth(0);
    // Only the root is handed to the tree. The members are reached through it, since their
    // constructor attaches them to root.
    tree.appendItem(root);
    auto *k = new JsonItem(JsonString, root);
    k->setKey(u"k"_qs);
    k->setValue(u"v"_qs);
    auto *n = new JsonItem(JsonNumber, root);
    n->setKey(u"n"_qs);
    n->setValue(u"1"_qs);
    // Each level is indented by four spaces, and no line break follows the last brace. The colon
    // has a space on both sides in compact output too.
    QCOMPARE(written(tree, true, true), QByteArray("{\n    \"k\" : \"v\",\n    \"n\" : 1\n}"));
    QCOMPARE(written(tree, true, false),
             QByteArray("{\r\n    \"k\" : \"v\",\r\n    \"n\" : 1\r\n}"));
    QCOMPARE(written(tree, false), QByteArray("{\"k\" : \"v\",\"n\" : 1}"));
}

void TestJson::writerEmptyContainersAndRoots()
{
    JsonItemTree empty;
    // A tree without items writes nothing at all, not even "null".
    QCOMPARE(written(empty, true), QByteArray());

    JsonItemTree tree(u"{\"a\": [], \"b\": {}, \"c\": [[1]]}"_qs);
    QVERIFY(tree.parse());
    // With indentation an empty container still puts its closing bracket on a line of its own. The
    // element 1 is three containers deep and so gets 12 spaces.
    QCOMPARE(written(tree, true),
             QByteArray("{\n    \"a\" : [\n    ],\n    \"b\" : {\n    },\n    \"c\" : [\n"
                        "        [\n            1\n        ]\n    ]\n}"));
    QCOMPARE(written(tree, false), QByteArray("{\"a\" : [],\"b\" : {},\"c\" : [[1]]}"));
}

void TestJson::writeJsonString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("U+0001") << u"\u0001"_qs << QByteArray("\"\\u0001\"");
    // Control characters without a short escape use four lower-case hex digits.
    QTest::newRow("U+001F lower-case hex") << u"\u001F"_qs << QByteArray("\"\\u001f\"");
    QTest::newRow("named controls") << u"\b\t\n\f\r"_qs << QByteArray("\"\\b\\t\\n\\f\\r\"");
    QTest::newRow("quote and backslash") << u"a\"b\\c"_qs << QByteArray("\"a\\\"b\\\\c\"");
    QTest::newRow("slash and DEL unchanged") << u"a/b\u007F"_qs << QByteArray("\"a/b\x7F\"");
    QTest::newRow("non-ASCII as UTF-8")
        << u"\u00E9\u4E2D"_qs << QByteArray("\"\xC3\xA9\xE4\xB8\xAD\"");
    QTest::newRow("non-BMP as UTF-8")
        << QString::fromUcs4(U"\U0001F600") << QByteArray("\"\xF0\x9F\x98\x80\"");
    // Half of a surrogate pair has no UTF-8 form, so U+FFFD is written in its place, the bytes EF
    // BF BD.
    QTest::newRow("unpaired surrogate") << QString(QChar(0xD800)) << QByteArray("\"\xEF\xBF\xBD\"");
    QTest::newRow("empty") << QString() << QByteArray("\"\"");
}

void TestJson::writeJsonString()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, json);
    // The leading x shows that the function appends to its buffer and does not replace it. The
    // call below needs the :: because the slot of the same name hides the free function.
    QByteArray out("x");
    ::writeJsonString(out, text);
    QCOMPARE(out, "x" + json);
}

void TestJson::unescapeTable_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("text");
    QTest::newRow("no escapes") << u"plain text"_qs << u"plain text"_qs;
    QTest::newRow("quote") << u"a\\\"b"_qs << u"a\"b"_qs;
    QTest::newRow("backslash") << u"a\\\\b"_qs << u"a\\b"_qs;
    QTest::newRow("slash") << u"a\\/b"_qs << u"a/b"_qs;
    QTest::newRow("named controls") << u"\\b\\f\\n\\r\\t"_qs << u"\b\f\n\r\t"_qs;
    QTest::newRow("unicode escape") << u"\\u0041\\u00e9\\u4E2D"_qs << u"A\u00E9\u4E2D"_qs;
    QTest::newRow("escaped NUL") << u"\\u0000"_qs << QString(QChar(0));
    // The halves join to one code point: 0x10000 + (0xD83D - 0xD800) * 0x400 + (0xDE00 - 0xDC00) =
    // 0x1F600.
    QTest::newRow("surrogate pair") << u"\\uD83D\\uDE00"_qs << QString::fromUcs4(U"\U0001F600");
    QTest::newRow("lone high surrogate") << u"\\uD83Dx"_qs << u"\uFFFDx"_qs;
    // The second escape is not a low half, so only the first becomes U+FFFD; the second is still
    // decoded by itself and must not be swallowed.
    QTest::newRow("high surrogate then BMP escape") << u"\\uD83D\\u0041"_qs << u"\uFFFDA"_qs;
    QTest::newRow("lone low surrogate") << u"\\uDE00"_qs << u"\uFFFD"_qs;
    // Unknown, short or malformed escapes are kept letter by letter, backslash included, so no
    // part of the text is lost.
    QTest::newRow("unknown escape") << u"a\\xb"_qs << u"a\\xb"_qs;
    QTest::newRow("short unicode escape") << u"\\u12"_qs << u"\\u12"_qs;
    QTest::newRow("non-hex unicode escape") << u"\\uZZZZ"_qs << u"\\uZZZZ"_qs;
    QTest::newRow("trailing backslash") << u"a\\"_qs << u"a\\"_qs;
    // Needs a single pass from left to right. Replacing one kind of escape after another could
    // read the second backslash together with the n as a line break.
    QTest::newRow("escaped backslash before n") << u"\\\\n"_qs << u"\\n"_qs;
}

void TestJson::unescapeTable()
{
    QFETCH(QString, raw);
    QFETCH(QString, text);
    QCOMPARE(unescapeJsonString(raw), text);
}

// In this mode an unpaired half stays as its six characters instead of becoming U+FFFD, so the
// original code remains visible. Other escapes are decoded as usual.
void TestJson::unescapeKeepingLoneSurrogates_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("text");
    QTest::newRow("lone high surrogate") << u"a\\uD83Dx"_qs << u"a\\uD83Dx"_qs;
    QTest::newRow("high surrogate then BMP escape") << u"\\uD83D\\u0041"_qs << u"\\uD83DA"_qs;
    QTest::newRow("lone low surrogate") << u"\\uDE00\\n"_qs << u"\\uDE00\n"_qs;
    QTest::newRow("pair still joined") << u"\\uD83D\\uDE00"_qs << QString::fromUcs4(U"\U0001F600");
}

void TestJson::unescapeKeepingLoneSurrogates()
{
    QFETCH(QString, raw);
    QFETCH(QString, text);
    QCOMPARE(unescapeJsonString(raw, LoneSurrogateEscape::KeepAsWritten), text);
}

void TestJson::rawMarks()
{
    JsonItemTree tree(u"{\"k\\\"1\": \"v\\\\n\\u00e9\", bare: \"x\"}"_qs);
    QVERIFY(tree.parse());
    JsonItem *first = tree.itemAt(1);
    JsonItem *bare = tree.itemAt(2);
    QVERIFY(first->isKeyRaw());
    QVERIFY(first->isValueRaw());
    // A key without quotes has no escapes to decode, so it is not marked raw.
    QVERIFY(!bare->isKeyRaw());
    QCOMPARE(first->key(), u"k\\\"1"_qs);
    QCOMPARE(first->keyText(), u"k\"1"_qs);
    QCOMPARE(first->value().toString(), u"v\\\\n\\u00e9"_qs);
    QCOMPARE(first->valueText(), u"v\\n\u00E9"_qs);
    // Paths use the decoded key, not the text as written.
    QCOMPARE(first->path(), u"k\"1"_qs);
    QCOMPARE(written(tree), QByteArray("{\"k\\\"1\" : \"v\\\\n\xC3\xA9\",\"bare\" : \"x\"}"));

    // A text set by the caller is meant as written.
    first->setKey(u"a\\b"_qs);
    first->setValue(u"c\\d"_qs);
    QVERIFY(!first->isKeyRaw());
    QVERIFY(!first->isValueRaw());
    QCOMPARE(written(tree), QByteArray("{\"a\\\\b\" : \"c\\\\d\",\"bare\" : \"x\"}"));
}

void TestJson::lenientTextRoundTrip()
{
    const QString text = uR"(/* head */ {
  name: "Ann \"A\" \\ B", // comment
  list: [1, 2.5e3, true, null, "\u00e9\uD83D\uDE00\t",],
  "nested": {"k\/x": "\b\f\n\r\t\u0001"},
})"_qs;
    JsonItemTree first(text);
    QVERIFY(first.parse());
    const QByteArray once = written(first, true);
    JsonItemTree second(QString::fromUtf8(once));
    QVERIFY(second.parse());
    QCOMPARE(stringsOf(second), stringsOf(first));
    // stringsOf ignores numbers, booleans and nulls; equal item counts show that none of those was
    // lost.
    QCOMPARE(summaries(second).size(), summaries(first).size());
    // Writing what was read from written output must change nothing, so the first pass has already
    // brought the text into its final form.
    QCOMPARE(written(second, true), once);
    // Two parses that agree could both be wrong, so one value and one key are also compared with
    // their literal decoded text.
    QVERIFY(stringsOf(first).contains(u"value:Ann \"A\" \\ B"_qs));
    QVERIFY(stringsOf(first).contains(u"key:k/x"_qs));
}

void TestJson::randomRoundTrip()
{
    // Fixed, so a failure repeats. The warning below prints the seed, the round and the text, and
    // has to come before QVERIFY, which leaves the function.
    const quint32 seed = 7121;
    QRandomGenerator random(seed);
    for (int round = 0; round < 200; ++round) {
        QStringList expected;
        JsonItemTree built;
        auto *root = new JsonItem(random.bounded(2) ? JsonObject : JsonArray, nullptr);
        root->setDepth(0);
        built.appendItem(root);
        const int count = random.bounded(1, 8);
        // expected is collected while building, independently of stringsOf, so it records what was
        // put in and not what the tree reports.
        for (int i = 0; i < count; ++i)
            addRandomValue(root, randomString(random), 1, random, expected);
        const bool indent = random.bounded(2);
        const bool lfOnly = random.bounded(2);
        const QByteArray once = written(built, indent, lfOnly);

        JsonItemTree parsed(QString::fromUtf8(once));
        const bool ok = parsed.parse();
        if (!ok || stringsOf(parsed) != expected)
            qWarning("seed %u, round %d: %s", seed, round, once.constData());
        QVERIFY(ok);
        QCOMPARE(stringsOf(parsed), expected);
        // once came from literal strings, twice comes from raw ones. Equal bytes show that both
        // routes through the writer escape alike.
        const QByteArray twice = written(parsed, indent, lfOnly);
        QCOMPARE(twice, once);

        JsonItemTree again(QString::fromUtf8(twice));
        QVERIFY(again.parse());
        QCOMPARE(stringsOf(again), expected);
    }
}

void TestJson::cancel_data()
{
    QTest::addColumn<int>("refuseCall");
    QTest::newRow("at the last character") << 1;
    QTest::newRow("at the final report") << 2;
}

void TestJson::cancel()
{
    QFETCH(int, refuseCall);
    JsonItemTree tree(u"[1, 2, 3]"_qs);
    int calls = 0;
    bool cancelled = false;
    // So short a text brings two reports, one at the last character and one at the end. The
    // callback refuses the one numbered refuseCall and accepts the rest.
    const bool ok = tree.parse(
        -1, [&](float) { return ++calls != refuseCall; }, &cancelled);
    // Refusing the final report cancels as well, although the whole text has been read by then.
    QVERIFY(!ok);
    QVERIFY(cancelled);
    QCOMPARE(calls, refuseCall);
    QCOMPARE(tree.itemCount(), 4); // kept until the next clear
    // clear() drops the items but not the text, so the same tree can be parsed again below.
    tree.clear();
    QCOMPARE(tree.itemCount(), 0);

    calls = 0;
    QVERIFY(tree.parse(
        -1, [&](float) { return ++calls > 0; }, &cancelled));
    // cancelled is still true from the first run, so this shows that a successful parse resets it.
    QVERIFY(!cancelled);
    QCOMPARE(calls, 2);
}

void TestJson::progressFractions()
{
    QString text = u"["_qs;
    // Each line has 22 characters, which makes about 4.4 million in all, enough for reports along
    // the way.
    for (int i = 0; i < 200000; ++i)
        text += u"{\"k\": \"value\", n: 1},\n"_qs;
    text += u"0]"_qs;
    JsonItemTree tree(text);
    QList<float> fractions;
    QVERIFY(tree.parse(-1, [&](float f) {
        fractions.append(f);
        return true;
    }));
    QVERIFY(fractions.size() >= 2);
    QCOMPARE(fractions.last(), 1.0f);
    for (qsizetype i = 1; i < fractions.size(); ++i) {
        // Fractions may repeat but not fall. Together with the check below, this bounds the first
        // one as well.
        QVERIFY(fractions.at(i) >= fractions.at(i - 1));
        QVERIFY(fractions.at(i) <= 1.0f);
    }
    // The outer array, three items per object (the object and its two members), and the closing 0
    // make 600002.
    QCOMPARE(tree.itemCount(), 1 + 200000 * 3 + 1);
}

void TestJson::deepNesting()
{
    // A million levels would exhaust a usual thread stack if parsing, writing or destruction used
    // one call per level.
    const int depth = 1000000;
    const QString text = QString(depth, u'[') + QString(depth, u']');
    {
        JsonItemTree tree(text);
        QVERIFY(!tree.parse());
        // Tells a document over the nesting limit apart from one with a syntax error, as parse
        // returns false for both.
        QVERIFY(tree.tooDeep());
        tree.setMaxNestingDepth(depth);
        QVERIFY(tree.parse());
        QVERIFY(!tree.tooDeep());
        // An exact count also shows that the second parse threw away what the failed one had
        // built.
        QCOMPARE(tree.itemCount(), depth);
        QCOMPARE(tree.itemAt(depth - 1)->depth(), depth - 1);
        QCOMPARE(written(tree), text.toLatin1());
    } // destroying the tree must not recurse per level
    // An object has to begin with a key, so "{{" is a syntax error. With the limit raised, the
    // failure must not be reported as too deep.
    JsonItemTree unclosed(QString(depth, u'{'));
    unclosed.setMaxNestingDepth(depth);
    QVERIFY(!unclosed.parse());
    QVERIFY(!unclosed.tooDeep());
}

QTEST_GUILESS_MAIN(TestJson)
#include "tst_json.moc"
