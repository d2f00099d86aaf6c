/*
 * Writes a table as an XML document, reading the headers as element paths. The column loop in
 * tableToXml sorts columns into record path, attributes and elements, and collectRow turns a row
 * into parallel lists of paths and values plus a map of attributes keyed by element path. Without
 * a record path, streamXmlRecords builds and writes one row's tree at a time. With one, a first
 * pass gathers the attributes and a second feeds XmlElementStream, which has to give the same
 * elements as buildXmlElements. Attributes find their elements because both sides spell an
 * occurrence alike, as in record&3.
 */
#include "io/conversion.h"

#include "core/worker.h"
#include "core/xmldocument.h"
#include "core/xmlnode.h"
#include "io/exportoutput.h"
#include "io/tablesnapshot.h"

#include <algorithm>
#include <utility>

namespace {

// A RecordPath cell gives the key of its row's record and makes no element of its own. An
// Attribute cell goes on an element's tag, and an Element cell becomes an element or an element's
// text.
enum class ColumnKind { None, RecordPath, Attribute, Element };

// Every character outside letters, digits and the allowed marks becomes "-", and a leading
// "-" becomes "_".
void replaceOutsideName(QString &part, QStringView allowedMarks, bool numbersAsDigits)
{
    for (QChar &c : part) {
        // isDigit accepts decimal digits alone, while isLetterOrNumber also accepts other numeric
        // characters such as a superscript two, which becomes "-" when numbersAsDigits is set.
        const bool kept = numbersAsDigits ? (c.isLetter() || c.isDigit()) : c.isLetterOrNumber();
        if (!kept && !allowedMarks.contains(c))
            c = QLatin1Char('-');
    }
    if (part.startsWith(QLatin1Char('-')))
        part[0] = QLatin1Char('_');
}

// XML names cannot begin with a digit, "-" or ".", nor be empty.
void makeNameStart(QString &name)
{
    if (name.isEmpty() || name.front().isDigit() || name.front() == QLatin1Char('-')
        || name.front() == QLatin1Char('.'))
        name.prepend(QLatin1Char('_'));
}

// Expects a header that ends in "_", since the last character is cut off unseen: "item/unit
// price_" gives "unit-price". A colon stays, so "xlink:href_" keeps its prefix, whereas
// xmlNameFromText would replace the colon.
QString attributeName(const QString &header)
{
    QString name = header.split(QLatin1Char('/')).constLast().chopped(1).trimmed();
    // makeNameStart would turn an empty name into "_", and fileAttribute could then no longer tell
    // that the column has no name.
    if (name.isEmpty())
        return name;
    replaceOutsideName(name, u"-_.:", false);
    makeNameStart(name);
    return name;
}

void fileAttribute(Conversion::XmlAttributeMap &attributes, const QStringList &elementPath,
                   const QString &name, const QString &value)
{
    // An attribute without a name cannot be written.
    if (name.isEmpty())
        return;
    // Folding the trailing number too files [root, record, 0] under "root/record&0", the key that
    // the record&0 level of an element path such as [root, record&0, name] looks up.
    const QString key = Conversion::normalizeElementPath(elementPath, true).join(QLatin1Char('/'));
    attributes[key].append({ name, value });
}

// Copies the attributes filed under exactly this key; an unknown key leaves the node as it is. One
// node may be passed several times with different keys, and the names set by an earlier call then
// win.
void addAttributes(XmlNode *node, const Conversion::XmlAttributeMap &attributes, const QString &key)
{
    const auto found = attributes.constFind(key);
    if (found == attributes.constEnd())
        return;
    for (const Conversion::XmlAttribute &attribute : *found) {
        // A repeated attribute name makes the element malformed; the first one stays.
        if (!node->attributes.hasAttribute(attribute.first))
            node->attributes.append(attribute.first, attribute.second);
    }
}

// Writes the elements that Conversion::buildXmlElements builds from a list of element paths,
// fed one path at a time: only the open element of each level is held. An element's start
// tag waits for its first child, as a lone numbered leaf below it becomes its text instead.
class XmlElementStream
{
public:
    // The map and the output are held by reference and must outlive the stream. An element's
    // attributes must be in the map before its start tag is written, as nothing already written is
    // changed later.
    XmlElementStream(const Conversion::XmlAttributeMap &attributes, int lineEnding,
                     ExportOutput &output)
        : attributes(attributes)
        , lineEnding(lineEnding)
        , output(output)
    {
    }

    // Compares the path with the open elements from the root down, closes those it leaves and
    // opens the rest. After [root, record&0, name], the path [root, record&1, name] keeps root,
    // closes record&0 and starts record&1 with a new name leaf. The value must not be empty:
    // unlike buildXmlElements, this does not skip empty ones.
    void add(const QStringList &path, const QString &value)
    {
        // The levels whose open element the path continues; a leaf takes no more.
        qsizetype kept = 0;
        while (kept < qsizetype(stack.size()) && path.size() > kept
               && path.at(kept) == stack[size_t(kept)].part) {
            // The same path twice in a row, or one that goes on below a leaf, is dropped with its
            // value, so the first value stands, as in buildXmlElements.
            if (stack[size_t(kept)].leaf)
                return;
            ++kept;
        }
        closeFrom(kept);
        // A path that ends where an element stays open ends that element's run unseen.
        if (path.size() <= kept)
            return;
        for (qsizetype level = kept; level < path.size(); ++level)
            startGroup(path.at(level), level == path.size() - 1, value);
    }

    // Has to follow the last add: the elements still open get their end tags here, and a candidate
    // still waiting is written.
    void finish() { closeFrom(0); }
    bool wroteAny() const { return wrote; }

private:
    // One open level of the current path; its index in the stack is the element's depth.
    struct Frame
    {
        // The path part as add compares it, occurrence included, such as "record&3"; name is the
        // piece before the first "&".
        QString part;
        QString name;
        // The parts from the root down joined with "/", for looking up attributes; left empty when
        // the map has none.
        QString key;
        bool leaf = false;
        // Set once the start tag is in the output. A leaf gets it right after its push, whether it
        // was written whole or waits as its parent's candidate.
        bool opened = false;
        // Children started so far; a candidate can become the element's text only while this is 1.
        int groups = 0;
        // A first child that is a numbered leaf: the element's text if no other child follows.
        bool candidate = false;
        QString candidateName;
        QString candidateKey;
        QString candidateValue;
    };

    // Renders one element through a temporary node, so the stream's tags look like those
    // XmlNode::write gives for a whole tree. The attributes of a merged child move to this element
    // under both keys they may have: for item with the child 0 these are "root/item/0" and
    // "root/item&0".
    QByteArray childless(const QString &name, qsizetype depth, const QString &key,
                         const QString &text, const Frame *mergedChild = nullptr) const
    {
        XmlNode node(XmlNode::Element, nullptr);
        node.name = Conversion::xmlNameFromText(name);
        node.depth = int(depth);
        node.text = text;
        addAttributes(&node, attributes, key);
        if (mergedChild && !attributes.isEmpty()) {
            addAttributes(&node, attributes, mergedChild->candidateKey);
            addAttributes(&node, attributes,
                          key + QLatin1Char('&') + mergedChild->candidateName);
        }
        QByteArray out;
        node.write(out, true, lineEnding);
        return out;
    }

    // Writes the start tags still missing down to this level, outermost first, since a parent's
    // tag has to precede its child's.
    void openFrame(qsizetype level)
    {
        Frame &frame = stack[size_t(level)];
        if (frame.opened)
            return;
        if (level > 0)
            openFrame(level - 1);
        frame.opened = true;
        // The start tag is the childless form without its end tag.
        const QByteArray whole = childless(frame.name, level, frame.key, QString());
        // This cut holds only while childless ends in exactly what endTag returns, line break
        // included; both pass the name through xmlNameFromText.
        output.append(whole.left(whole.size() - endTag(frame.name).size()));
        output.append(lineBreak);
        wrote = true;
    }

    // Writes the numbered leaf as an element of its own because a second child has arrived. [list,
    // 0] with "a" followed by [list, 1] with "b" gives list the children _0 and _1, while [list,
    // 0] alone gives list the text "a".
    void writeCandidate(qsizetype level)
    {
        Frame &frame = stack[size_t(level)];
        frame.candidate = false;
        openFrame(level);
        output.append(
            childless(frame.candidateName, level + 1, frame.candidateKey, frame.candidateValue));
    }

    // Adds the next level below the top of the stack. A branch writes nothing yet; a leaf is
    // written at once, after its parents' start tags, unless it may still become its parent's
    // text.
    void startGroup(const QString &part, bool leaf, const QString &value)
    {
        const qsizetype level = qsizetype(stack.size());
        Frame *parent = level > 0 ? &stack[size_t(level - 1)] : nullptr;
        const QString key = attributes.isEmpty() ? QString()
            : !parent || parent->key.isEmpty() ? part
                                               : parent->key + QLatin1Char('/') + part;
        const QString name = part.section(QLatin1Char('&'), 0, 0);
        if (parent) {
            // Has to come before the new child is written, so that the earlier sibling stays ahead
            // of it in the output.
            if (parent->candidate)
                writeCandidate(level - 1);
            if (++parent->groups == 1 && leaf && Conversion::readsAsWholeNumber(name)) {
                parent->candidate = true;
                parent->candidateName = name;
                parent->candidateKey = key;
                parent->candidateValue = value;
                pushFrame(part, name, key, true);
                stack.back().opened = true;
                return;
            }
        }
        // The push can move the frames in memory, so parent must not be read through after it; the
        // code below only tests it for null.
        pushFrame(part, name, key, leaf);
        if (leaf) {
            if (parent)
                openFrame(level - 1);
            output.append(childless(name, level, key, value));
            stack.back().opened = true;
            wrote = true;
        }
    }

    void pushFrame(const QString &part, const QString &name, const QString &key, bool leaf)
    {
        Frame frame;
        frame.part = part;
        frame.name = name;
        frame.key = key;
        frame.leaf = leaf;
        stack.push_back(std::move(frame));
    }

    // Pops from the deepest frame up to the given level, so end tags come out innermost first. A
    // branch has had at least one child by now, as add always goes down to a leaf, so it is either
    // opened or still holds its candidate.
    void closeFrom(qsizetype level)
    {
        while (qsizetype(stack.size()) > level) {
            const qsizetype at = qsizetype(stack.size()) - 1;
            Frame &frame = stack.back();
            if (!frame.leaf) {
                // The numbered leaf stayed the only child: its value becomes this element's text,
                // and the element is written whole, end tag included.
                if (frame.candidate && frame.groups == 1 && !frame.opened) {
                    if (at > 0)
                        openFrame(at - 1);
                    output.append(
                        childless(frame.name, at, frame.key, frame.candidateValue, &frame));
                    wrote = true;
                } else {
                    if (frame.candidate)
                        writeCandidate(at);
                    // Only the indentation before the first "<" is used, so neither key nor text
                    // is needed.
                    const QByteArray whole = childless(frame.name, at, QString(), QString());
                    output.append(whole.left(whole.indexOf('<')));
                    output.append(endTag(frame.name));
                }
            }
            stack.pop_back();
        }
    }

    QByteArray endTag(const QString &name) const
    {
        return "</" + Conversion::xmlNameFromText(name).toUtf8() + '>' + lineBreak;
    }

    const Conversion::XmlAttributeMap &attributes;
    const int lineEnding;
    // Whatever XmlNode::write puts after the last ">" of a declaration is the line break in use.
    // The initializer reads lineEnding, so this member must stay declared after it.
    const QByteArray lineBreak = [this] {
        QByteArray out;
        XmlNode(XmlNode::Declaration, nullptr).write(out, true, lineEnding);
        return out.mid(out.lastIndexOf('>') + 1);
    }();
    ExportOutput &output;
    std::vector<Frame> stack;
    bool wrote = false;
};

} // namespace

// Cleans a header path in place: "/a b//c" becomes "a-b/c". Only the whole text is trimmed, so
// spaces around an inner slash turn into marks, and "a / b" gives "a-/_b". A leading digit stays,
// unlike in xmlNameFromText, since a part such as "0" must still read as an occurrence number.
void Conversion::sanitizeXmlPath(QString &text)
{
    if (text.isEmpty())
        return;
    if (text.startsWith(QLatin1Char('/')))
        text.remove(0, 1);
    QStringList parts = text.trimmed().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (QString &part : parts)
        replaceOutsideName(part, u"-_.", true);
    text = parts.join(QLatin1Char('/'));
}

// The result is never empty: "12 x" gives "_12-x" and a blank text gives "_". Start and end tags
// both get their names here, which keeps them equal.
QString Conversion::xmlNameFromText(const QString &text)
{
    QString name = text.trimmed();
    replaceOutsideName(name, u"-_.", true);
    makeNameStart(name);
    return name;
}

// Folds a whole number into the part before it, so [root, record, 3, name] becomes [root,
// record&3, name]. A trailing number stays a part of its own unless foldTrailing is set, because
// the element builders decide later whether it is a child or its parent's text. A number in front
// has nothing to fold into and stays as well.
QStringList Conversion::normalizeElementPath(const QStringList &parts, bool foldTrailing)
{
    QStringList out;
    out.reserve(parts.size());
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        if (part.isEmpty())
            continue;
        // Empty parts count here too, so a number followed only by an empty part is not last and
        // gets folded.
        const bool last = i == parts.size() - 1;
        if ((!last || foldTrailing) && !out.isEmpty() && readsAsWholeNumber(part)) {
            out.last() += QLatin1Char('&');
            out.last() += part;
        } else {
            out.append(part);
        }
    }
    return out;
}

// Places the record key in the path. With the container [items] and the column [item, name], the
// number 3 gives [items, item&3, name], the word bob gives [items, bob, item, name], and no key
// gives [items, item, name]. A number without column parts ends the path, as in [items, 3].
QStringList Conversion::buildElementPath(const QStringList &containerParts,
                                         const QStringList &columnParts, const QString &recordKey,
                                         bool keyIsNumeric)
{
    QStringList parts = containerParts;
    if (recordKey.isEmpty()) {
        parts += columnParts;
    } else if (!keyIsNumeric) {
        parts.append(recordKey);
        parts += columnParts;
    } else if (!columnParts.isEmpty()) {
        parts.append(columnParts.constFirst());
        parts.append(recordKey);
        parts += columnParts.mid(1);
    } else {
        parts.append(recordKey);
    }
    return normalizeElementPath(parts);
}

bool Conversion::tableToXml(TableModel *model, const QString &target, LineEndingType lineEnding,
                            Worker *worker)
{
    progressWorker = worker;
    clearProgress();
    lastError.clear();
    lastNote.clear();
    if (!model)
        return false;
    const TableSnapshot snapshot(model);
    if (!headerLevelsBounded(snapshot.headers))
        return false;
    const int columns = snapshot.columnCount;
    const float columnDivisor = float(std::max(1, columns));

    std::vector<ColumnKind> kinds(size_t(columns), ColumnKind::None);
    std::vector<QStringList> elementPaths(static_cast<size_t>(columns));
    std::vector<QStringList> attributePaths(static_cast<size_t>(columns));
    std::vector<QString> attributeNames(static_cast<size_t>(columns));
    QStringList containerParts;
    int recordPathColumn = -1;
    // Stays true while the headers so far are attributes, blank or a lone "/", and a record path
    // is accepted only then. In "id_", "items/", "name" the second column is the record path; in
    // "name", "items/" the first header ends the search and "items/" is an ordinary element.
    bool looking = true;
    for (int i = 0; i < columns; ++i) {
        const QString &header = snapshot.headers.at(i);
        if (header.isEmpty()) {
            // Its cells are elements of their own; the search for a record path goes on past it.
            kinds[size_t(i)] = ColumnKind::Element;
            elementPaths[size_t(i)] = QStringList { unnamedColumnName(i) };
            continue;
        }
        QString sanitized = header;
        sanitizeXmlPath(sanitized);
        QStringList &path = elementPaths[size_t(i)];
        if (!sanitized.isEmpty())
            path = sanitized.split(QLatin1Char('/'));
        const bool attribute = header.endsWith(QLatin1Char('_'));
        if (looking && !attribute && !header.endsWith(QLatin1Char('/')))
            looking = false;
        if (looking && header.endsWith(QLatin1Char('/')) && header.size() >= 2) {
            recordPathColumn = i;
            kinds[size_t(i)] = ColumnKind::RecordPath;
            containerParts = path;
            looking = false;
        } else if (attribute) {
            kinds[size_t(i)] = ColumnKind::Attribute;
            attributeNames[size_t(i)] = attributeName(header);
            // The last part names the attribute, so "item/id_" is filed on the path [item].
            attributePaths[size_t(i)] = path.mid(0, std::max<qsizetype>(0, path.size() - 1));
        } else {
            kinds[size_t(i)] = ColumnKind::Element;
        }
        if (!reportWorkerProgress(0.05f * float(i + 1) / columnDivisor, false))
            return false;
    }
    std::vector<bool> elementColumns(static_cast<size_t>(columns), false);
    for (int i = 0; i < columns; ++i)
        elementColumns[size_t(i)] = kinds[size_t(i)] == ColumnKind::Element;
    // Runs before root and record are put in front, so it sees the paths as the headers give them.
    separateShadowedPaths(elementPaths, elementColumns, snapshot.headers);

    // Records side by side without a container would make several document elements.
    if (recordPathColumn >= 0 && containerParts.isEmpty())
        containerParts = QStringList { QStringLiteral("root") };
    // Rows become record elements under root: the header "name" gives [root, record&0, name] for
    // the first data row, and "id_" puts its attribute on that same record&0.
    if (recordPathColumn < 0) {
        containerParts = QStringList { QStringLiteral("root") };
        for (int i = 0; i < columns; ++i) {
            if (kinds[size_t(i)] == ColumnKind::Attribute)
                attributePaths[size_t(i)].prepend(QStringLiteral("record"));
            else if (kinds[size_t(i)] == ColumnKind::Element)
                elementPaths[size_t(i)].prepend(QStringLiteral("record"));
        }
    }

    std::vector<QStringList> paths;
    std::vector<QString> values;
    XmlAttributeMap attributes;
    // With a record path the cells are read twice: every attribute is known before the first
    // element is written, as a record's attributes may come from any of its rows and records
    // of one key apart share them.
    const qint64 passes = recordPathColumn >= 0 ? 2 : 1;
    // Eleven rows of four columns count as 40 cells, or 80 when they are read twice. The lower
    // bound of 1 keeps the division in examinedCell valid for an empty table.
    const qint64 total = std::max<qint64>(
        1, passes * qint64(std::max(1, snapshot.rowCount - 1)) * std::max(1, columns));
    qint64 examined = 0;
    // Moves the progress from 0.05 towards 0.75 as cells are counted. Without a worker, or before
    // a report is due, it answers true and the walk goes on.
    auto examinedCell = [&]() {
        ++examined;
        if (!progressWorker || !progressWorker->isProgressDue())
            return true;
        return reportWorkerProgress(0.05f + 0.7f * float(double(examined) / double(total)), true);
    };
    const int p = recordPathColumn;
    int firstRecordRow = 1;
    // Attribute columns left of the record path describe the elements around the records: row 1
    // holds their values, and the records start at row 2. A record path in column 0 has no such
    // row before its records.
    if (p >= 1) {
        firstRecordRow = 2;
        if (snapshot.rowCount >= 2) {
            for (int a = 0; a <= p; ++a) {
                if (kinds[size_t(a)] != ColumnKind::Attribute)
                    continue;
                const QString text = snapshot.cellText(1, a);
                if (!text.isEmpty())
                    fileAttribute(attributes, attributePaths[size_t(a)], attributeNames[size_t(a)],
                                  text);
            }
        }
    }
    // The number for the next record whose key cell is empty. An empty cell, 5 and another empty
    // cell give the keys 0, 5 and 6; a word leaves the counter as it is.
    qint64 counter = 0;
    bool fileAttributes = true;
    bool fileElements = true;
    // Files the cells of one row as element paths and attributes; false on cancel.
    const auto collectRow = [&](int row) {
        QString key;
        bool numeric = true;
        if (p >= 0) {
            key = snapshot.cellText(row, p);
            qint64 number = 0;
            if (key.isEmpty()) {
                key = QString::number(counter++);
            } else if (readsAsWholeNumber(key, &number)) {
                counter = number + 1;
            } else {
                // A word from a cell names an element: it must not carry markup.
                numeric = false;
                key = xmlNameFromText(key);
            }
        } else {
            key = QString::number(row - 1);
        }
        for (int c = 0; c < columns; ++c) {
            const ColumnKind kind = kinds[size_t(c)];
            // Attribute columns left of the record path were read from row 1 and belong to no
            // record. Without a record path p is -1, and every attribute column passes.
            const bool used
                = kind == ColumnKind::Element || (kind == ColumnKind::Attribute && c > p);
            if (used) {
                QString text = snapshot.cellText(row, c);
                // The two flags divide the work between the passes; both are on when there is a
                // single pass.
                if (!text.isEmpty() && (kind == ColumnKind::Attribute ? fileAttributes : fileElements)) {
                    if (kind == ColumnKind::Attribute) {
                        fileAttribute(attributes,
                                      buildElementPath(containerParts, attributePaths[size_t(c)],
                                                       key, numeric),
                                      attributeNames[size_t(c)], text);
                    } else {
                        // paths and values grow together, so the same index in both belongs to one
                        // cell.
                        paths.push_back(buildElementPath(containerParts, elementPaths[size_t(c)],
                                                         key, numeric));
                        values.push_back(std::move(text));
                    }
                }
            }
            if (!examinedCell())
                return false;
        }
        return true;
    };
    // One pass is enough here: the key comes from the row number, so all attributes of a record
    // lie in its own row.
    if (p < 0)
        return streamXmlRecords(snapshot.rowCount, collectRow, paths, values, attributes,
                                xmlNameFromText(containerParts.constFirst()), target, lineEnding,
                                worker);
    fileElements = false;
    for (int row = firstRecordRow; row < snapshot.rowCount; ++row) {
        if (!collectRow(row))
            return false;
    }
    fileAttributes = false;
    fileElements = true;
    // The second pass must number the records as the first did, or elements would not find the
    // attributes filed under their keys.
    counter = 0;

    ExportOutput output;
    if (!openExport(output, target))
        return false;
    // The output is open from here on, so an abort has to cancel it too, while the first pass
    // could simply return.
    const auto stop = [&] {
        output.cancel();
        return false;
    };
    QByteArray text;
    XmlNode(XmlNode::Declaration, nullptr).write(text, true, int(lineEnding));
    output.append(text);
    XmlElementStream elements(attributes, int(lineEnding), output);
    for (int row = firstRecordRow; row < snapshot.rowCount; ++row) {
        paths.clear();
        values.clear();
        if (!collectRow(row) || (worker && worker->isCanceled()))
            return stop();
        for (size_t i = 0; i < paths.size(); ++i)
            elements.add(paths[i], values[i]);
    }
    elements.finish();
    if (!elements.wroteAny()) {
        // A document needs an element even when the table has no records.
        const QString key
            = containerParts.isEmpty() ? QStringLiteral("root") : containerParts.constFirst();
        XmlNode node(XmlNode::EmptyElement, nullptr);
        node.name = xmlNameFromText(key);
        // Row 1 may have filed attributes for the outermost container. For the container a/b only
        // a is written, with its own attributes.
        addAttributes(&node, attributes, key);
        text.clear();
        node.write(text, true, int(lineEnding));
        output.append(text);
    }
    return commitExport(output, target, worker);
}

// collectRow fills the very paths, values and attributes passed in here by reference, so they are
// cleared before each call and hold one row at a time.
bool Conversion::streamXmlRecords(int rowCount, const std::function<bool(int)> &collectRow,
                                  std::vector<QStringList> &paths, std::vector<QString> &values,
                                  XmlAttributeMap &attributes, const QString &rootName,
                                  const QString &target, LineEndingType lineEnding, Worker *worker)
{
    ExportOutput output;
    if (!openExport(output, target))
        return false;
    const int lineEndingCode = int(lineEnding);
    QByteArray text;
    XmlNode(XmlNode::Declaration, nullptr).write(text, true, lineEndingCode);
    output.append(text);
    const QByteArray lineBreak = text.mid(text.lastIndexOf('>') + 1);
    const auto stop = [&] {
        output.cancel();
        return false;
    };
    bool any = false;
    for (int row = 1; row < rowCount; ++row) {
        paths.clear();
        values.clear();
        attributes.clear();
        if (!collectRow(row))
            return stop();
        // A row without an element value makes no record.
        if (paths.empty())
            continue;
        XmlDocument rows;
        // The cells' reports carry the progress; the builder's would start again from zero.
        Worker *const reporting = std::exchange(progressWorker, nullptr);
        const bool built = buildXmlElements(rows.nodes, paths, attributes, values, 0, 0,
                                            qint64(paths.size()), nullptr, QString());
        // Restored before any return: with progressWorker left null, examinedCell would answer
        // true for all remaining cells and no longer report progress or notice a cancel.
        progressWorker = reporting;
        if (!built || (worker && worker->isCanceled()))
            return stop();
        // The root's start tag waits for the first record, so a table without records can get a
        // self-closed root instead.
        if (!any)
            output.append('<' + rootName.toUtf8() + '>' + lineBreak);
        any = true;
        text.clear();
        // nodes is a flat list of the row's tree, children included. Each row has its own root
        // node, but the root's tags are written once around all rows, so just its children are
        // written here.
        for (const XmlNode *root : std::as_const(rows.nodes)) {
            if (root->parent)
                continue;
            for (const XmlNode *record : root->children)
                record->write(text, true, lineEndingCode);
        }
        output.append(text);
    }
    if (any)
        output.append("</" + rootName.toUtf8() + '>' + lineBreak);
    else
        output.append('<' + rootName.toUtf8() + "/>" + lineBreak);
    return commitExport(output, target, worker);
}

// Builds nodes for the paths from first up to, but not including, end, which must agree in all
// parts above level. The outer call passes level 0 and no parent. Adjacent paths with the same
// part at this level share one element; the same part met again after a different one starts a new
// element.
bool Conversion::buildXmlElements(QList<XmlNode *> &nodes, const std::vector<QStringList> &paths,
                                  const XmlAttributeMap &attributes,
                                  const std::vector<QString> &values, qsizetype level, qint64 first,
                                  qint64 end, XmlNode *parent, const QString &parentKey)
{
    struct Group
    {
        qint64 first;
        qint64 end;
    };
    std::vector<Group> groups;
    bool open = false;
    for (qint64 i = first; i < end; ++i) {
        const QStringList &path = paths[size_t(i)];
        // A path that ends above this level adds nothing but breaks the run, so equal parts before
        // and after it make two elements.
        if (path.size() <= level) {
            open = false;
            continue;
        }
        if (open && path.at(level) == paths[size_t(groups.back().first)].at(level)) {
            groups.back().end = i + 1;
            continue;
        }
        groups.push_back(Group { i, i + 1 });
        open = true;
    }

    for (const Group &group : groups) {
        const qint64 e = group.first;
        const QString &part = paths[size_t(e)].at(level);
        const bool leaf = paths[size_t(e)].size() == level + 1;
        if (leaf && values[size_t(e)].isEmpty())
            continue;
        // Keys only find attributes; a table without attribute columns spares building them.
        const QString key = attributes.isEmpty() ? QString()
            : parentKey.isEmpty()                ? part
                                                 : parentKey + QLatin1Char('/') + part;
        const QString name = part.section(QLatin1Char('&'), 0, 0);
        // A lone numbered leaf turns into the parent's text and makes no node. Being the single
        // group, it leaves nothing else to build, hence the direct return.
        if (parent && leaf && groups.size() == 1 && readsAsWholeNumber(name)) {
            parent->text = values[size_t(e)];
            if (!attributes.isEmpty()) {
                addAttributes(parent, attributes, key);
                // Attribute keys carry this occurrence folded into the parent's name.
                addAttributes(parent, attributes, parentKey + QLatin1Char('&') + name);
            }
            return progressStep();
        }
        auto *node = new XmlNode(XmlNode::Element, parent);
        // Added to the list before the steps that can stop the build, so the caller's list holds
        // the node even then.
        nodes.append(node);
        node->name = xmlNameFromText(name);
        addAttributes(node, attributes, key);
        // A leaf takes the value of its group's first path; adjacent paths that repeat it or go on
        // below it are passed over.
        if (leaf) {
            node->text = values[size_t(e)];
            if (!progressStep())
                return false;
        } else if (!buildXmlElements(nodes, paths, attributes, values, level + 1, group.first,
                                     group.end, node, key)) {
            return false;
        }
    }
    return true;
}
