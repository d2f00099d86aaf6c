/*
 * Moves the window configuration and its print options between records in memory and an INI file.
 * The key tables of the two records say which key belongs to which member and how it is stored;
 * the hashes here turn a member's name into functions that get and set it, so one pair of
 * templates reads and writes both records. Reading starts from defaults, overlays what the file
 * holds and then bounds the panel sizes. Saving to a path goes through a staged copy that is
 * checked before it replaces the file.
 */
#include "app/configini.h"

#include "core/fileparams.h"
#include "core/regularfileread.h"
#include "core/utilities_appinfo.h"
#include "core/utilities_fileparams.h"
#include "mainwindow/window/panelgeometry.h"
#include "platform/platformregularfile.h"
#include "settings/preferencetable.h"
#include "settings/stagedinifile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSettings>
#include <QTemporaryFile>

namespace {

// How one member of a record is read from and written to a variant.
template<typename Record> struct MemberAccess
{
    // Plain function pointers suffice because the lambdas that fill them capture nothing; the
    // record is passed in at each call.
    QVariant (*get)(const Record &record);
    void (*set)(Record &record, const QVariant &value);
};

// The member's own spelling becomes its hash key, so it must equal the member text in the key
// table. Setting converts to the member's declared type, and a value that cannot be converted
// gives that type's default: the text "abc" for an int member stores 0, not the default the record
// held before.
#define ZBRX_CONFIG_MEMBER(Record, member) \
    { \
        QStringLiteral(#member), MemberAccess<Record> \
        { \
            [](const Record &record) { return QVariant::fromValue(record.member); }, \
                [](Record &record, const QVariant &value) { \
                    record.member = value.value<decltype(Record::member)>(); \
                } \
        } \
    }

// Built on the first call and shared afterwards. A key whose member is not listed here is passed
// over without a message by both readKeys() and writeKeys(), so a new stored member needs a line
// here as well as in the key table.
const QHash<QString, MemberAccess<MainWindowConfig>> &configMembers()
{
    using C = MainWindowConfig;
    static const QHash<QString, MemberAccess<C>> members {
        ZBRX_CONFIG_MEMBER(C, windowGeometry),
        ZBRX_CONFIG_MEMBER(C, windowState),
        ZBRX_CONFIG_MEMBER(C, showSideBar),
        ZBRX_CONFIG_MEMBER(C, showSideBarOpenFiles),
        ZBRX_CONFIG_MEMBER(C, showSideBarFolders),
        ZBRX_CONFIG_MEMBER(C, showUtilitiesPanel),
        ZBRX_CONFIG_MEMBER(C, showCellEditorPanel),
        ZBRX_CONFIG_MEMBER(C, showConsolePanel),
        ZBRX_CONFIG_MEMBER(C, showTextEditorPanel),
        ZBRX_CONFIG_MEMBER(C, showDataAnalysisPanel),
        ZBRX_CONFIG_MEMBER(C, sideBarShowWidth),
        ZBRX_CONFIG_MEMBER(C, utilitiesPanelShowWidth),
        ZBRX_CONFIG_MEMBER(C, cellEditorPanelShowHeight),
        ZBRX_CONFIG_MEMBER(C, consolePanelShowHeight),
        ZBRX_CONFIG_MEMBER(C, textEditorPanelShowWidth),
        ZBRX_CONFIG_MEMBER(C, dataAnalysisPanelShowHeight),
        ZBRX_CONFIG_MEMBER(C, consoleWindowSize),
        ZBRX_CONFIG_MEMBER(C, textEditorWindowSize),
        ZBRX_CONFIG_MEMBER(C, dataAnalysisWindowSize),
        ZBRX_CONFIG_MEMBER(C, defaultOpenFolderPath),
        ZBRX_CONFIG_MEMBER(C, sidebarFolderPaths),
        ZBRX_CONFIG_MEMBER(C, recentFilePaths),
        ZBRX_CONFIG_MEMBER(C, hasDefaultOpenFolderPath),
        ZBRX_CONFIG_MEMBER(C, hasSidebarFolderPaths),
        ZBRX_CONFIG_MEMBER(C, hasRecentFilePaths),
        ZBRX_CONFIG_MEMBER(C, useThousandsSeparator),
        ZBRX_CONFIG_MEMBER(C, pivotTableGrandTotal),
        ZBRX_CONFIG_MEMBER(C, hideColsWithNoData),
        ZBRX_CONFIG_MEMBER(C, excludeEmptyCells),
        ZBRX_CONFIG_MEMBER(C, importExtension),
        ZBRX_CONFIG_MEMBER(C, importDelimiter),
        ZBRX_CONFIG_MEMBER(C, importSaveDelimiter),
        ZBRX_CONFIG_MEMBER(C, importLineEnding),
        ZBRX_CONFIG_MEMBER(C, importEncoding),
        ZBRX_CONFIG_MEMBER(C, importParsingStandard),
        ZBRX_CONFIG_MEMBER(C, importSaveLocalInOriginatingDir),
        ZBRX_CONFIG_MEMBER(C, importOpenFilesAfterImport),
        ZBRX_CONFIG_MEMBER(C, importPreserveStructure),
    };
    return members;
}

// Kept apart from configMembers() because the accessors are typed by record: these work on the
// PrintOptions nested in the configuration, with its own key table.
const QHash<QString, MemberAccess<PrintOptions>> &printMembers()
{
    using P = PrintOptions;
    static const QHash<QString, MemberAccess<P>> members {
        ZBRX_CONFIG_MEMBER(P, pageSize),
        ZBRX_CONFIG_MEMBER(P, customWidth),
        ZBRX_CONFIG_MEMBER(P, customHeight),
        ZBRX_CONFIG_MEMBER(P, isPortrait),
        ZBRX_CONFIG_MEMBER(P, marginLeft),
        ZBRX_CONFIG_MEMBER(P, marginRight),
        ZBRX_CONFIG_MEMBER(P, marginTop),
        ZBRX_CONFIG_MEMBER(P, marginBottom),
        ZBRX_CONFIG_MEMBER(P, pageUnits),
        ZBRX_CONFIG_MEMBER(P, printerName),
        ZBRX_CONFIG_MEMBER(P, copies),
        ZBRX_CONFIG_MEMBER(P, collate),
        ZBRX_CONFIG_MEMBER(P, reverse),
        ZBRX_CONFIG_MEMBER(P, duplexMode),
        ZBRX_CONFIG_MEMBER(P, showTitle),
        ZBRX_CONFIG_MEMBER(P, showPageNumbers),
        ZBRX_CONFIG_MEMBER(P, showRowHeaders),
        ZBRX_CONFIG_MEMBER(P, showColumnHeaders),
        ZBRX_CONFIG_MEMBER(P, showRowLabels),
        ZBRX_CONFIG_MEMBER(P, showColumnLabels),
        ZBRX_CONFIG_MEMBER(P, rowWise),
        ZBRX_CONFIG_MEMBER(P, selectedRowsOnly),
        ZBRX_CONFIG_MEMBER(P, selectedColumnsOnly),
        ZBRX_CONFIG_MEMBER(P, showRowGridlines),
        ZBRX_CONFIG_MEMBER(P, showColumnGridlines),
        ZBRX_CONFIG_MEMBER(P, centerVertically),
        ZBRX_CONFIG_MEMBER(P, centerHorizontally),
    };
    return members;
}

#undef ZBRX_CONFIG_MEMBER

// These two members go through delimiterFromText() when read, instead of the plain variant
// conversion; writeKeys() stores them like other members.
bool isDelimiterMember(const ConfigKey &entry)
{
    return entry.member == QLatin1String("importDelimiter")
        || entry.member == QLatin1String("importSaveDelimiter");
}

// The enum kinds stored by their untranslated names; a name that matches nothing gives the
// parser's own no-match value.
QVariant enumFromName(const ConfigKey &entry, const QString &text)
{
    // Whatever is neither a line ending nor an encoding is taken for a parsing standard. Another
    // member stored by name needs its own branch here and in enumName().
    if (entry.member == QLatin1String("importLineEnding"))
        return int(Utilities::stringToLineEndingType(text));
    if (entry.member == QLatin1String("importEncoding"))
        return int(Utilities::stringToEncodingType(text));
    return int(Utilities::stringToParsingStandard(text));
}

// The way back from enumFromName(): both must pick the same enum for a member, or a saved name
// would be looked up among the wrong names at the next start.
QString enumName(const ConfigKey &entry, int value)
{
    if (entry.member == QLatin1String("importLineEnding"))
        return Utilities::lineEndingTypeToName(LineEndingType(value));
    if (entry.member == QLatin1String("importEncoding"))
        return Utilities::encodingTypeToString(EncodingType(value));
    return Utilities::parsingStandardToString(ParsingStandard(value));
}

// The stored value of the key, else of its older names in turn; invalid when none is there.
QVariant storedValue(const QSettings &ini, const ConfigKey &entry)
{
    // Presence decides, not content: a current key with an empty value still wins over an older
    // name that holds something.
    if (ini.contains(entry.key))
        return ini.value(entry.key);
    for (const QLatin1String &older : entry.fallbackKeys) {
        if (ini.contains(older))
            return ini.value(older);
    }
    return QVariant();
}

// Changes only the members the file has something for, so the caller must put the defaults into
// the record first.
template<typename Record>
void readKeys(const QSettings &ini, const QList<ConfigKey> &keys,
              const QHash<QString, MemberAccess<Record>> &members, Record &record)
{
    for (const ConfigKey &entry : keys) {
        const auto member = members.constFind(QString(entry.member));
        if (entry.use == ConfigKey::NotStored || member == members.constEnd())
            continue;
        // Such a member records whether the key itself is in the file. Older names do not count
        // here, and a missing key sets false instead of leaving the default.
        if (entry.use == ConfigKey::Presence) {
            member->set(record, ini.contains(entry.key));
            continue;
        }
        const QVariant value = storedValue(ini, entry);
        // No value under the key or its older names: the default in the record stays.
        if (!value.isValid())
            continue;
        if (entry.use == ConfigKey::StoredByName)
            member->set(record, enumFromName(entry, value.toString()));
        else if (isDelimiterMember(entry))
            member->set(record, Utilities::delimiterFromText(value.toString()));
        else
            member->set(record, value);
    }
}

// Stores under the current key only; older names are neither written nor removed. Keys marked
// Presence or NotStored match neither branch below and so leave the settings untouched.
template<typename Record>
void writeKeys(QSettings &ini, const QList<ConfigKey> &keys,
               const QHash<QString, MemberAccess<Record>> &members, const Record &record)
{
    for (const ConfigKey &entry : keys) {
        const auto member = members.constFind(QString(entry.member));
        if (member == members.constEnd())
            continue;
        if (entry.use == ConfigKey::StoredByName)
            ini.setValue(entry.key, enumName(entry, member->get(record).toInt()));
        else if (entry.use == ConfigKey::Stored)
            ini.setValue(entry.key, member->get(record));
    }
}

// Has to select the same uses as writeKeys(). It does not look at the member tables, so the two
// agree only while each stored key has an entry there.
void appendWrittenKeys(const QList<ConfigKey> &keys, QStringList &out)
{
    for (const ConfigKey &entry : keys) {
        if (entry.use == ConfigKey::Stored || entry.use == ConfigKey::StoredByName)
            out.append(QString(entry.key));
    }
}

// A hand-edited or damaged file may hold any int; the window adds and divides these.
void boundPanelSizes(MainWindowConfig &config, const QRect &area)
{
    using PanelGeometry::boundedLength;
    using PanelGeometry::boundedWindowSize;
    // The loops run over pointers so that the bounded value lands in the configuration itself.
    // Widths are held against the width of the area, heights against its height.
    for (int *width : { &config.sideBarShowWidth, &config.utilitiesPanelShowWidth,
                        &config.textEditorPanelShowWidth })
        *width = boundedLength(*width, area.width());
    for (int *height : { &config.cellEditorPanelShowHeight, &config.consolePanelShowHeight,
                         &config.dataAnalysisPanelShowHeight })
        *height = boundedLength(*height, area.height());
    for (QSize *size : { &config.consoleWindowSize, &config.textEditorWindowSize,
                         &config.dataAnalysisWindowSize })
        *size = boundedWindowSize(*size, area.size());
}

struct ConfigIniText
{
    Q_DECLARE_TR_FUNCTIONS(ConfigIni)
};

// Callers that do not want the reason may pass null.
void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// Qt writes each key on a line of its own, besides the section headers and the blank lines
// between sections, and ends the file with a line end: a file the disk cut short lacks a line
// or its end. (Reading it back through another settings object would show Qt's cached values,
// not the file.)
bool holdsEveryKey(const QByteArray &bytes, qsizetype keyCount)
{
    // With two keys, "[main]\na=1\nb=2\n" passes. Cut after "a=1\n" it still ends in a line end
    // but counts 1 key, not 2; cut inside "b=2" it fails here. An empty file passes only when no
    // keys are expected.
    if (!bytes.isEmpty() && !bytes.endsWith('\n'))
        return false;
    qsizetype keys = 0;
    for (const QByteArray &line : bytes.split('\n')) {
        // Trimming also takes off the carriage return that Qt writes before the line end on
        // Windows, so a blank line there is not counted as a key.
        const QByteArray text = line.trimmed();
        if (!text.isEmpty() && !text.startsWith('['))
            ++keys;
    }
    return keys == keyCount;
}

} // namespace

namespace ConfigIni {

ReadResult read(const QSettings &ini)
{
    ReadResult result;
    // Set before the keys are read, so that a stored folder replaces it.
    result.config.defaultOpenFolderPath = QDir::homePath();
    readKeys(ini, MainWindowConfig::settingsKeys(), configMembers(), result.config);
    readKeys(ini, PrintOptions::settingsKeys(), printMembers(), result.config.printOptions);
    // Done after both reads, so that defaults and stored sizes alike fit the screen area.
    boundPanelSizes(result.config, PanelGeometry::availableScreenArea());
    if (ini.contains(QStringLiteral("main/window_state")))
        result.windowState = result.config.windowState;
    return result;
}

ReadResult readBytes(const QByteArray &bytes)
{
    // Must stay in scope until read() has copied the values into its result.
    StagedIniFile staged(bytes);
    return read(staged.settings());
}

void write(QSettings &ini, const QString &updateIgnoreVersion, const MainWindowConfig &config)
{
    // The two version keys come first, then the configuration, then the print options;
    // writtenKeys() repeats this order and has to change with it. Nothing is removed, so other
    // keys already in the settings survive.
    ini.setValue(preferenceFileVersionKey, Utilities::applicationVersion());
    ini.setValue(updateIgnoreVersionKey, updateIgnoreVersion);
    writeKeys(ini, MainWindowConfig::settingsKeys(), configMembers(), config);
    writeKeys(ini, PrintOptions::settingsKeys(), printMembers(), config.printOptions);
}

QStringList writtenKeys()
{
    QStringList keys { QString::fromLatin1(preferenceFileVersionKey),
                       QString::fromLatin1(updateIgnoreVersionKey) };
    appendWrittenKeys(MainWindowConfig::settingsKeys(), keys);
    appendWrittenKeys(PrintOptions::settingsKeys(), keys);
    return keys;
}

bool writeFile(const QString &path, const QString &updateIgnoreVersion,
               const MainWindowConfig &config, QString *error)
{
    const QString cutShort
        = ConfigIniText::tr("the file could not be written in full (the disk may be full)");
    QByteArray old;
    // A missing file is no failure: the staged copy then starts empty and a new file comes of it.
    const RegularFileRead read = readRegularFile(path, StagedIniFile::maxBytes, old);
    if (read != RegularFileRead::Read && read != RegularFileRead::Missing) {
        // Writing over a file that cannot be read would drop the keys it holds.
        setError(error, regularFileRefusalText(read, path, StagedIniFile::maxBytes));
        return false;
    }
    // The staged copy starts as the old file, so that keys of other versions stay in it.
    QTemporaryFile staged(path + QStringLiteral(".XXXXXX"));
    // The name is the target's with a random ending, so the copy lies in the same folder. The
    // object removes it on leaving this function, whichever return is taken.
    if (!staged.open()) {
        setError(error, staged.errorString());
        return false;
    }
    // The write may only have reached a buffer; without the flush a full disk could go unnoticed
    // until after this test.
    if (staged.write(old) != old.size() || !staged.flush()) {
        setError(error, cutShort);
        return false;
    }
    // Closing does not delete the temporary file, so QSettings can now open it by name.
    staged.close();
    qsizetype keyCount = 0;
    {
        // The inner block ends the settings object before the file is read back. sync() is called
        // explicitly because the destructor would write too, but leave no status to ask for.
        QSettings ini(staged.fileName(), QSettings::IniFormat);
        write(ini, updateIgnoreVersion, config);
        ini.sync();
        // Only a failed access ends the save here. A format error, as from a damaged old file,
        // does not; the key count below still has to match.
        if (ini.status() == QSettings::AccessError) {
            setError(error, cutShort);
            return false;
        }
        // Counts the keys carried over from the old file as well as those just written, since the
        // file must hold both.
        keyCount = ini.allKeys().size();
    }
    // Opened afresh by name, because QSettings may have put a new file in place of the one the
    // temporary object opened.
    QFile result(staged.fileName());
    if (!result.open(QIODevice::ReadOnly)) {
        setError(error, result.errorString());
        return false;
    }
    const QByteArray bytes = result.readAll();
    if (!holdsEveryKey(bytes, keyCount)) {
        setError(error, cutShort);
        return false;
    }
    QString reason;
    // The target is first touched here, with bytes that passed the check; each earlier return
    // leaves the old file as it was.
    if (!writeFileAtomically(path, bytes, &reason)) {
        setError(error, reason.isEmpty() ? cutShort : reason);
        return false;
    }
    return true;
}

} // namespace ConfigIni
