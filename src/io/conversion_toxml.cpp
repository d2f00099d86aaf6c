#include "io/conversion.h"

#include "core/worker.h"
#include "core/xmldocument.h"
#include "core/xmlnode.h"
#include "io/exportoutput.h"
#include "io/tablesnapshot.h"

#include <algorithm>
#include <utility>

namespace {

enum class ColumnKind { None, RecordPath, Attribute, Element };

// Every character outside letters, digits and the allowed marks becomes "-", and a leading
// "-" becomes "_".
void replaceOutsideName(QString &part, QStringView allowedMarks, bool numbersAsDigits)
{
    for (QChar &c : part) {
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

QString attributeName(const QString &header)
{
    QString name = header.split(QLatin1Char('/')).constLast().chopped(1).trimmed();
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
    const QString key = Conversion::normalizeElementPath(elementPath, true).join(QLatin1Char('/'));
    attributes[key].append({ name, value });
}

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

} // namespace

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

QString Conversion::xmlNameFromText(const QString &text)
{
    QString name = text.trimmed();
    replaceOutsideName(name, u"-_.", true);
    makeNameStart(name);
    return name;
}

QStringList Conversion::normalizeElementPath(const QStringList &parts, bool foldTrailing)
{
    QStringList out;
    out.reserve(parts.size());
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        if (part.isEmpty())
            continue;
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
    separateShadowedPaths(elementPaths, elementColumns, snapshot.headers);

    // Records side by side without a container would make several document elements.
    if (recordPathColumn >= 0 && containerParts.isEmpty())
        containerParts = QStringList { QStringLiteral("root") };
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
    const qint64 total
        = std::max<qint64>(1, qint64(std::max(1, snapshot.rowCount - 1)) * std::max(1, columns));
    qint64 examined = 0;
    auto examinedCell = [&]() {
        ++examined;
        if (!progressWorker || !progressWorker->isProgressDue())
            return true;
        return reportWorkerProgress(0.05f + 0.7f * float(double(examined) / double(total)), true);
    };
    const int p = recordPathColumn;
    int firstRecordRow = 1;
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
    qint64 counter = 0;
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
            const bool used
                = kind == ColumnKind::Element || (kind == ColumnKind::Attribute && c > p);
            if (used) {
                QString text = snapshot.cellText(row, c);
                if (!text.isEmpty()) {
                    if (kind == ColumnKind::Attribute) {
                        fileAttribute(attributes,
                                      buildElementPath(containerParts, attributePaths[size_t(c)],
                                                       key, numeric),
                                      attributeNames[size_t(c)], text);
                    } else {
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
    if (p < 0)
        return streamXmlRecords(snapshot.rowCount, collectRow, paths, values, attributes,
                                xmlNameFromText(containerParts.constFirst()), target, lineEnding,
                                worker);
    for (int row = firstRecordRow; row < snapshot.rowCount; ++row) {
        if (!collectRow(row))
            return false;
    }

    XmlDocument document;
    document.nodes.append(new XmlNode(XmlNode::Declaration, nullptr));
    progressTotal = std::max<qint64>(1, qint64(paths.size()));
    progressDone = 0;
    progressBase = 0.75f;
    progressSpan = 0.2f;
    const bool built = buildXmlElements(document.nodes, paths, attributes, values, 0, 0,
                                        qint64(paths.size()), nullptr, QString());
    clearProgress();
    if (!built || (worker && worker->isCanceled()))
        return false;
    if (document.nodes.size() == 1) {
        // A document needs an element even when the table has no records.
        const QString key
            = containerParts.isEmpty() ? QStringLiteral("root") : containerParts.constFirst();
        auto *node = new XmlNode(XmlNode::EmptyElement, nullptr);
        node->name = xmlNameFromText(key);
        addAttributes(node, attributes, key);
        document.nodes.append(node);
    }

    QByteArray bytes;
    document.write(bytes, true, int(lineEnding));
    if (!reportWorkerProgress(0.97f, true) || (worker && worker->isCanceled()))
        return false;
    if (!writeExport(target, bytes))
        return false;
    reportWorkerProgress(1.0f, true);
    return true;
}

bool Conversion::streamXmlRecords(int rowCount, const std::function<bool(int)> &collectRow,
                                  std::vector<QStringList> &paths, std::vector<QString> &values,
                                  XmlAttributeMap &attributes, const QString &rootName,
                                  const QString &target, LineEndingType lineEnding, Worker *worker)
{
    ExportOutput output;
    if (!output.open(target)) {
        lastError = tr("Could not write '%1'.").arg(target);
        return false;
    }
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
        progressWorker = reporting;
        if (!built || (worker && worker->isCanceled()))
            return stop();
        if (!any)
            output.append('<' + rootName.toUtf8() + '>' + lineBreak);
        any = true;
        text.clear();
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
    if (!reportWorkerProgress(0.97f, true) || (worker && worker->isCanceled()))
        return stop();
    if (!output.commit()) {
        lastError = tr("Could not write '%1'.").arg(target);
        return false;
    }
    reportWorkerProgress(1.0f, true);
    return true;
}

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
        nodes.append(node);
        node->name = xmlNameFromText(name);
        addAttributes(node, attributes, key);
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
