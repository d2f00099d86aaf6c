#pragma once

#include "core/fileparams.h"
#include "table/model/tablemodel.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>

#include <functional>
#include <utility>
#include <vector>

class ConversionWorker;
class ExportOutput;
class JsonItem;
class QElapsedTimer;
class TableSnapshot;
class TableView;
class Worker;
class XmlNode;
struct ExtensionData;
struct NonTableFile;

// Turns JSON and XML documents into delimited table files and tables into JSON and XML
// documents. The routines run synchronously on the caller's thread; convert() runs a table
// export on the object's own thread behind the table's progress dialog. Only the progress
// fields of the running table export and the last export's error text live between calls.
class Conversion : public QObject
{
    Q_OBJECT

public:
    using ProgressCallback = std::function<bool(float)>;

    explicit Conversion(QObject *parent = nullptr);
    // Waits for a running job, without limit: the worker reads this object's routines.
    ~Conversion() override;

    // Exports the view's table as JSON (type 4) or else XML, blocking in a local event loop
    // until the worker answers. True when the file was written; errorString() says why not.
    bool convert(int type, TableView *view, const QString &target);
    // The name the export prompts call.
    bool exportTable(int type, TableView *view, const QString &target)
    {
        return convert(type, view, target);
    }
    bool convertFromTable(int type, TableView *view, const QString &target);

    // Writes a JSON (4) or XML (8) source as a table file; any other type writes nothing and
    // answers false with the reason.
    bool convertSourceToTable(const NonTableFile &source, const QString &target,
                              const ExtensionData &parameters, bool preserveStructure,
                              const ProgressCallback &progress, QString *error) const;

    // How big a table a document may make. Column names are whole relative paths and the
    // table is rows x columns, so a few megabytes of nesting could otherwise ask for
    // gigabytes; discovery stops as soon as one bound is passed.
    struct TableLimits
    {
        qint64 maxColumns = 100'000;
        qint64 maxNameChars = qint64(64) << 20;
        qint64 maxCells = 100'000'000;
    };

    const TableLimits &tableLimits() const { return limits; }
    void setTableLimits(const TableLimits &value) { limits = value; }

    // True when the table file was written. The error text (may be null) is cleared first and
    // stays empty on cancel.
    bool convertJsonToTable(const NonTableFile &source, const QString &target,
                            const ExtensionData &parameters, bool preserveStructure,
                            const ProgressCallback &progress, QString *error) const;
    bool convertXmlToTable(const NonTableFile &source, const QString &target,
                           const ExtensionData &parameters, bool preserveStructure,
                           const ProgressCallback &progress, QString *error) const;

    // Reports at most once per 100 ms unless forced; false when the callback cancelled.
    static bool reportThrottledProgress(const ProgressCallback &progress, QElapsedTimer &timer,
                                        float spanStart, float spanEnd, qint64 done, qint64 total,
                                        bool forced);

    // The names of the open elements 0..depth joined with "/"; empty for a negative depth.
    static QString joinElementPath(const QStringList &names, int depth);
    // "name/index" for each open element from firstDepth to lastDepth, joined with "/".
    static QString indexedElementPath(const QStringList &names, const std::vector<int> &indexes,
                                      int firstDepth, int lastDepth);

    // The exports of a table's visible cells, visible row 0 being the header row. True when
    // the file was written; false on cancel (nothing written), without a model, or when the
    // file could not be written (errorString() then says why).
    bool tableToJson(TableModel *model, const QString &target, LineEndingType lineEnding,
                     Worker *worker);
    bool tableToXml(TableModel *model, const QString &target, LineEndingType lineEnding,
                    Worker *worker);
    QString errorString() const { return lastError; }
    // The columns the last export wrote under another name than their header, one line each;
    // empty when every column kept its own.
    QString exportNote() const { return lastNote.join(QLatin1Char('\n')); }
    // A column without a header is written under its column's letters.
    QString unnamedColumnName(int column);
    // Paths that another used path continues below get one more level, "_value" (with more
    // "_" in front while that is taken too), so that neither column's cells are lost.
    void separateShadowedPaths(std::vector<QStringList> &paths, const std::vector<bool> &used,
                               const QStringList &headers);
    // The builders recurse once per header level; deeper headers are refused, not followed.
    // The bound leaves room on the stack even where frames are large (sanitized builds, small
    // worker stacks): a thousand levels overflowed an address-sanitizer build.
    static constexpr qsizetype maxHeaderLevels = 256;

    // Reports through the export's worker at most once per 100 ms unless forced; true
    // without a worker, false when the job was cancelled.
    bool reportWorkerProgress(float fraction, bool forced);

    // One JSON entry: a key path made of a shared head (record keys) and a column's parts.
    struct JsonEntry
    {
        const QStringList *head = nullptr;
        const QStringList *tail = nullptr;
        QString value;

        qsizetype size() const { return head->size() + tail->size(); }
        const QString &part(qsizetype level) const
        {
            return level < head->size() ? head->at(level) : tail->at(level - head->size());
        }
    };
    // Entries order[first..end) at one level under parent (none for the root). Reorders that
    // range so that equal member names of one object become one member.
    bool buildJsonItems(QList<JsonItem *> &items, const std::vector<JsonEntry> &entries,
                        std::vector<qint64> &order, qsizetype level, qint64 first, qint64 end,
                        JsonItem *parent);

    using XmlAttribute = std::pair<QString, QString>;
    // Attributes per element key, each key's attributes in the order they were filed.
    using XmlAttributeMap = QHash<QString, QList<XmlAttribute>>;

    // Record keys and occurrence parts: a decimal whole number, optionally signed.
    static bool readsAsWholeNumber(const QString &text, qint64 *number = nullptr);

    static void sanitizeXmlPath(QString &text);
    // A name usable as an XML name: sanitised, and "_" in front of a leading digit, "-" or
    // ".", or in place of nothing.
    static QString xmlNameFromText(const QString &text);
    static QStringList buildElementPath(const QStringList &containerParts,
                                        const QStringList &columnParts, const QString &recordKey,
                                        bool keyIsNumeric);
    // With foldTrailing the last part's occurrence index is folded too, as attribute keys
    // name the element that carries the index.
    static QStringList normalizeElementPath(const QStringList &parts, bool foldTrailing = false);
    bool buildXmlElements(QList<XmlNode *> &nodes, const std::vector<QStringList> &paths,
                          const XmlAttributeMap &attributes, const std::vector<QString> &values,
                          qsizetype level, qint64 first, qint64 end, XmlNode *parent,
                          const QString &parentKey);

Q_SIGNALS:
    void convertTableToJsonSignal(TableModel *model, const QString &target,
                                  LineEndingType lineEnding);
    void convertTableToXmlSignal(TableModel *model, const QString &target,
                                 LineEndingType lineEnding);
    void endConvertFromTableLoopSignal();

public Q_SLOTS:
    void onConvertFinished(bool completed);

protected:
    // Answers from the worker thread arrive here; see ThreadHandoff.
    bool event(QEvent *event) override;

private:
    // A table without a record path is an array of one object per row, and each row's object
    // depends on that row alone: it is built, written and dropped row by row, so memory holds a
    // row rather than the document.
    bool streamJsonRows(const TableSnapshot &snapshot, const std::vector<QStringList> &valueParts,
                        const QString &target, LineEndingType lineEnding, Worker *worker);
    // A table with a record path is one container of records; each record depends on its own
    // rows alone, bar the records' names, which decide the container's kind. The document
    // around the records is built with one stand-in for them, and each record is then built,
    // written and dropped in turn: memory holds a record and a name per run of rows.
    bool streamJsonRecords(const TableSnapshot &snapshot, int recordPathColumn,
                           const std::vector<int> &attributeColumns,
                           const std::vector<QStringList> &attributeParts,
                           const std::vector<QStringList> &valueParts, const QString &target,
                           LineEndingType lineEnding, Worker *worker);
    // False for the rare documents that are built whole instead: attributes among the
    // records, or records without a value.
    static bool recordsStreamable(const TableSnapshot &snapshot, int recordPathColumn,
                                  const std::vector<int> &attributeColumns,
                                  const std::vector<QStringList> &attributeParts);
    // The same for XML: one record element per row inside the root element. collectRow files a
    // row's cells into paths, values and attributes.
    bool streamXmlRecords(int rowCount, const std::function<bool(int)> &collectRow,
                          std::vector<QStringList> &paths, std::vector<QString> &values,
                          XmlAttributeMap &attributes, const QString &rootName,
                          const QString &target, LineEndingType lineEnding, Worker *worker);
    bool progressStep();
    void clearProgress();
    bool writeExport(const QString &target, const QByteArray &bytes);
    // Opens the export's target; false, with the reason in lastError, when it is refused.
    bool openExport(ExportOutput &output, const QString &target);
    // Puts the written document in place unless the job was cancelled meanwhile, and reports
    // the end; false, with the earlier file kept, on cancel or a failed write.
    bool commitExport(ExportOutput &output, const QString &target, Worker *worker);
    // Reports the fraction when progress is due; false, with the output dropped, once the
    // export was cancelled.
    bool continueExport(ExportOutput &output, Worker *worker, float fraction);
    // False, with the reason in lastError, when a header has more levels than the builders follow.
    bool headerLevelsBounded(const QStringList &headers);

    QThread thread;
    ConversionWorker *worker = nullptr;
    bool completed = false;
    bool jobAnswered = false;
    TableLimits limits;
    Worker *progressWorker = nullptr;
    qint64 progressTotal = 0;
    qint64 progressDone = 0;
    float progressBase = 0;
    float progressSpan = 0;
    QString lastError;
    QStringList lastNote;
};
