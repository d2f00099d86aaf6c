/*
 * Answers a script's JSON request to list, read or change one setting, either of the whole program
 * or of the active table. scriptSettingReply parses the request, looks up the entry for the name
 * and scope, and hands a change to setTableScriptSetting or setGlobalScriptSetting. Those two
 * return an empty object when they have no objection and an error object otherwise; an accepted
 * change is answered with the value read back afterwards. Table changes go through the view's
 * setters, while global ones go into the shared settings and on to propagateSettings, or through
 * the window's own switches.
 */
#include "mainwindow/mainwindow.h"

#include "core/languagetable.h"
#include "core/utilities_fileparams.h"
#include "core/utilities_settingenums.h"
#include "scripting/host/scriptreply.h"
#include "scripting/host/scriptsettingparsers.h"
#include "scripting/host/scriptsettings.h"
#include "table/view/tableview.h"

#include <QFontDatabase>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>

#include <exception>

namespace {

QString replyText(const QString &error, ScriptErrorType type)
{
    return scriptReplyText(scriptErrorReply(error, type));
}

// Stays an object, unlike the result of replyText, because the caller tests it for emptiness
// before turning it into text.
QJsonObject valueRefusal(const QString &message)
{
    return scriptErrorReply(message, ScriptErrorType::Value);
}

// Used for get and for set alike, so a script finds the setting's value under the same key after
// both.
QString valueReply(const QJsonValue &value)
{
    QJsonObject reply = scriptOkReply();
    reply.insert(QLatin1String("value"), value);
    return scriptReplyText(reply);
}

// An empty list means that no choices are listed for the setting, not that the request failed: the
// caller still sends it in an ok reply.
QStringList availableValues(const ScriptSettingEntry &entry, const Settings &settings)
{
    const QLatin1String name(entry.name);
    if (name == QLatin1String("theme"))
        return themeNameList(settings);
    if (entry.kind == FONT_TYPE)
        return QFontDatabase::families();
    if (name == QLatin1String("language"))
        return languageNameList();
    // A list kept by hand: a placement word added to the parser does not appear here by itself.
    if (entry.kind == PANEL_PLACEMENT_TYPE)
        return { QStringLiteral("DOCKED"), QStringLiteral("SEPARATE") };
    return {};
}

// A switch of the request; anything but JSON true and false is refused rather than read as off,
// so that a script's "true" in quotes does not switch the setting off.
std::optional<bool> settingSwitch(const ScriptSettingEntry &entry, const QJsonValue &value,
                                  QJsonObject &refusal)
{
    // The refusal is written only on failure. Callers rely on this, since an untouched object is
    // empty and so reads as success.
    const std::optional<bool> on = scriptSettingBool(value);
    if (!on)
        refusal = valueRefusal(MainWindow::tr("The value of %1 must be true or false.")
                                   .arg(QLatin1String(entry.name)));
    return on;
}

// A number of the request, not below what the setting may hold: a typo must not set a text
// size or a row height of 0 and report success.
std::optional<int> settingNumber(const ScriptSettingEntry &entry, const QJsonValue &value,
                                 QJsonObject &refusal)
{
    const std::optional<int> minimum = scriptSettingMinimum(entry.setting);
    const std::optional<int> number = scriptSettingInteger(value, entry.kind, minimum);
    if (number)
        return number;
    const QLatin1String name(entry.name);
    // The message names a lower bound only if the setting has one. With a minimum of 1, a script
    // that sends 0 learns that the value must be at least 1.
    refusal = valueRefusal(
        minimum ? MainWindow::tr("The value of %1 must be a whole number of at least %2.")
                      .arg(name)
                      .arg(*minimum)
                : MainWindow::tr("The value of %1 must be a whole number.").arg(name));
    return std::nullopt;
}

using TableSwitchSetter = void (*)(TableView &view, bool on);
using TableNumberSetter = void (*)(TableView &view, int number);

// Each setter announces the change, so the file properties follow; none makes an undo step.
TableSwitchSetter tableSwitchSetter(SettingType setting)
{
    // A lambda without captures converts to a plain function pointer, so one return type serves
    // every case and null can stand for "not a switch". A new on/off table setting needs its case
    // here; without one, setTableScriptSetting goes on to the numbers and the words.
    switch (setting) {
    case WRITE_BOM_POLICY:
        return [](TableView &view, bool on) { view.setWriteBom(on, true); };
    case AUTO_FIT_ROW_HEIGHT_SETTING:
        return [](TableView &view, bool on) { view.setAutoFitRowHeight(on, true); };
    case AUTO_FIT_COLUMN_WIDTH_SETTING:
        return [](TableView &view, bool on) { view.setAutoFitColumnWidth(on, true); };
    case HIGHLIGHT_HEADER_ROWS_SETTING:
        return [](TableView &view, bool on) { view.setHighlightHeaderRows(on, true); };
    case HIGHLIGHT_HEADER_COLUMNS_SETTING:
        return [](TableView &view, bool on) { view.setHighlightHeaderColumns(on, true); };
    case FREEZE_HEADER_ROWS_SETTING:
        return [](TableView &view, bool on) { view.setFreezeHeaderRows(on, true); };
    case FREEZE_HEADER_COLUMNS_SETTING:
        return [](TableView &view, bool on) { view.setFreezeHeaderColumns(on, true); };
    default:
        return nullptr;
    }
}

// The same scheme for whole numbers. The caller runs settingNumber first, so a number that was
// refused does not reach these setters.
TableNumberSetter tableNumberSetter(SettingType setting)
{
    switch (setting) {
    case FIRST_ROW_INDEX_SETTING:
        return [](TableView &view, int number) { view.setFirstRowIndex(number, true); };
    case FIRST_COLUMN_INDEX_SETTING:
        return [](TableView &view, int number) { view.setFirstColIndex(number, true, false); };
    case NUMBER_OF_HEADER_ROWS_SETTING:
        return [](TableView &view, int number) { view.setNumberOfHeaderRows(number, true); };
    case NUMBER_OF_HEADER_COLUMNS_SETTING:
        return [](TableView &view, int number) { view.setNumberOfHeaderColumns(number, true); };
    case MINIMUM_ROW_HEIGHT_FOR_AUTO_FIT_SETTING:
        return
            [](TableView &view, int number) { view.setMinimumRowHeightForAutoFit(number, true); };
    case MINIMUM_COLUMN_WIDTH_FOR_AUTO_FIT_SETTING:
        return
            [](TableView &view, int number) { view.setMinimumColumnWidthForAutoFit(number, true); };
    case MAXIMUM_ROW_HEIGHT_FOR_AUTO_FIT_SETTING:
        return
            [](TableView &view, int number) { view.setMaximumRowHeightForAutoFit(number, true); };
    case MAXIMUM_COLUMN_WIDTH_FOR_AUTO_FIT_SETTING:
        return
            [](TableView &view, int number) { view.setMaximumColumnWidthForAutoFit(number, true); };
    default:
        return nullptr;
    }
}

} // namespace

QString MainWindow::pluginScriptSetting(const QString &setting_json)
{
    // If a script undo group is open, the active table joins it before the request is handled,
    // which covers a table activated after the group began. Without an open group or a table, or
    // if the table has already joined, this does nothing.
    prepareScriptUndoGroup();
    return pluginScriptSettingImpl(setting_json);
}

QString MainWindow::pluginScriptSettingImpl(const QString &setting_json)
{
    // Plug-ins reach this slot by name too: an exception passing the meta-call would end the
    // program with every unsaved table.
    try {
        return scriptSettingReply(setting_json);
    } catch (const std::exception &error) {
        return replyText(tr("Setting access failed: %1").arg(QString::fromUtf8(error.what())),
                         ScriptErrorType::Runtime);
    }
}

// The order of the checks decides which error a script sees: payload, setting name, active table,
// action, value. A request with both an unknown name and an unknown action therefore reports the
// name.
QString MainWindow::scriptSettingReply(const QString &setting_json)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(setting_json.toUtf8(), &parseError);
    // JSON that parses but is not an object, such as an array, is refused here too.
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return replyText(tr("Invalid script setting payload."), ScriptErrorType::Runtime);
    const QJsonObject request = document.object();
    // A missing or non-string field reads as an empty string, so a request without an action ends
    // as an unknown action.
    const QString action = request.value(QLatin1String("action")).toString().trimmed();
    const QString name = request.value(QLatin1String("name")).toString().trimmed();
    // Only "table", in any letter case and with spaces around it allowed, selects the table; a
    // missing or different scope means the global one. The action is compared with its case kept,
    // so "Get" is not recognised.
    const bool tableScope = request.value(QLatin1String("scope")).toString().trimmed().toLower()
        == QLatin1String("table");
    const ScriptSettingEntry *entry
        = findScriptSetting(name, tableScope ? SCOPE_TABLE : SCOPE_GLOBAL);
    if (!entry)
        return replyText(tr("Unknown script setting: %1").arg(name),
                         ScriptErrorType::UnknownSetting);

    // Answered before the table check, so the choices can be listed with no table open, even in
    // table scope.
    if (action == QLatin1String("available")) {
        QJsonObject reply = scriptOkReply();
        reply.insert(QLatin1String("values"),
                     QJsonArray::fromStringList(availableValues(*entry, settings)));
        return scriptReplyText(reply);
    }
    // A set may ask the user and run events meanwhile, in which the table can be closed.
    const QPointer<TableView> view = activeTable();
    const auto noTable
        = [] { return replyText(tr("No active table."), ScriptErrorType::NoActiveTable); };
    // Guards both the read in current() and the reference handed to setTableScriptSetting. Global
    // requests go on without a table.
    if (tableScope && !view)
        return noTable();
    // Captures by reference and reads when called, so the call after a set sees the new state, not
    // the state at this point. In table scope, view must have been checked just before the call.
    const auto current = [&] {
        if (tableScope)
            return valueReply(scriptSettingValue(view->getSettings(), *entry));
        return valueReply(scriptSettingValue(settings, *entry));
    };
    if (action == QLatin1String("get"))
        return current();
    if (action != QLatin1String("set"))
        return replyText(tr("Unknown script setting action."), ScriptErrorType::Runtime);

    const QJsonValue value = request.value(QLatin1String("value"));
    const QJsonObject refusal = tableScope ? setTableScriptSetting(*view, *entry, value)
                                           : setGlobalScriptSetting(*entry, value);
    // An empty object is the sign of success, so a refusal has to carry at least one key.
    if (!refusal.isEmpty())
        return scriptReplyText(refusal);
    // Checked a second time because current() dereferences view, and QPointer turns null when the
    // table is destroyed during the set.
    if (tableScope && !view)
        return noTable();
    // Read back: a setter or the user may have declined the value.
    return current();
}

// Tries the setting as a switch, then as a number, then as one of the word settings below. Apart
// from the delimiters, a word is parsed before the view is touched, and the parser's mark for "not
// understood" becomes a refusal, so a misspelt word leaves the table as it was.
QJsonObject MainWindow::setTableScriptSetting(TableView &view, const ScriptSettingEntry &entry,
                                              const QJsonValue &value)
{
    QJsonObject refusal;
    // Once a setter is found the method returns either way: refusal is still empty if the setter
    // ran, and holds the error if the value was turned down.
    if (const TableSwitchSetter setter = tableSwitchSetter(entry.setting)) {
        if (const std::optional<bool> on = settingSwitch(entry, value, refusal))
            setter(view, *on);
        return refusal;
    }
    if (const TableNumberSetter setter = tableNumberSetter(entry.setting)) {
        if (const std::optional<int> number = settingNumber(entry, value, refusal))
            setter(view, *number);
        return refusal;
    }
    const QString text = scriptArgumentText(value);
    switch (entry.setting) {
    // The reload delimiter is passed for both arguments, whereas the save delimiter leaves the
    // view's present one in first place: on a table with delimiter "," a save delimiter of ";"
    // passes "," and ";".
    case DELIMITER_RELOAD_SETTING:
        view.setDelimiter(value.toString(), value.toString(), true);
        return {};
    case DELIMITER_FILE_SAVE_SETTING:
        view.setDelimiter(view.delimiter, value.toString(), true);
        return {};
    // The table reads and saves in one encoding and one parsing standard.
    case ENCODING_RELOAD_SETTING:
    case ENCODING_FILE_SAVE_SETTING: {
        const EncodingType encoding = parseEncodingWord(value);
        // AUTO is refused along with NO_ENCODING, so a script has to name a definite encoding.
        if (encoding == AUTO || encoding == NO_ENCODING)
            return valueRefusal(tr("Unknown encoding."));
        view.setEncoding(encoding, true);
        return {};
    }
    case PARSING_STANDARD_RELOAD_SETTING:
    case PARSING_STANDARD_FILE_SAVE_SETTING: {
        const ParsingStandard standard = parseParsingStandardWord(value);
        if (standard == NO_STANDARD)
            return valueRefusal(tr("Unknown parsing standard."));
        view.setParsingStandard(standard, true);
        return {};
    }
    case LINE_ENDING_FILE_SAVE_SETTING: {
        const LineEndingType lineEnding = Utilities::stringToLineEndingType(text);
        if (lineEnding == NO_LINE_ENDING)
            return valueRefusal(tr("Unknown line ending."));
        view.setLineEnding(lineEnding, true);
        return {};
    }
    case DATE_ORDERING_SETTING: {
        // The second argument is the fallback for a word the parser does not know; comparing with
        // it below tells a misspelt word from a real ordering.
        const DateOrderingType ordering
            = Utilities::stringToDateOrderingType(text, unknownDateOrdering);
        if (ordering == unknownDateOrdering)
            return valueRefusal(tr("Unknown date ordering."));
        view.setDateOrdering(ordering, true);
        return {};
    }
    case FILE_HANDLING_MODE_SETTING: {
        const FileHandlingModeType mode = parseFileHandlingModeWord(value);
        if (mode == NO_FILE_HANDLING_MODE)
            return valueRefusal(tr("Unknown file handling mode."));
        view.setFileHandlingMode(mode, true);
        return {};
    }
    case NUMBER_FORMAT_SETTING: {
        const NumberFormatType format = parseNumberFormatWord(value);
        if (format == unknownNumberFormat)
            return valueRefusal(tr("Unknown number format."));
        view.setNumberFormat(format, true);
        return {};
    }
    default:
        // Runtime instead of Value, since no other value would help: the setting itself has no
        // branch here.
        return scriptErrorReply(tr("Unsupported table setting."), ScriptErrorType::Runtime);
    }
}

// A case that ends in break reaches propagateSettings at the bottom, while one that returns skips
// it and must see to the effects of the change itself. A new case has to choose between the two.
QJsonObject MainWindow::setGlobalScriptSetting(const ScriptSettingEntry &entry,
                                               const QJsonValue &value)
{
    const SettingType id = entry.setting;
    QJsonObject refusal;
    std::optional<bool> on;
    // Each BOOL_TYPE value is checked here once, ahead of the switch. The cases that read *on
    // depend on it: their entries must be of the kind BOOL_TYPE, because otherwise on is empty and
    // dereferencing it is undefined behaviour.
    if (entry.kind == BOOL_TYPE) {
        on = settingSwitch(entry, value, refusal);
        if (!on)
            return refusal;
    }
    const QString text = scriptArgumentText(value);
    bool themeChanged = false;
    switch (id) {
    case BOM_POLICY_EXISTING_UNICODE_SETTING:
    case BOM_POLICY_UTF8_SETTING:
    case BOM_POLICY_UTF16_UTF32_SETTING: {
        // The flag is true for just one of the three settings that share this branch, so the
        // parser can tell that one apart.
        const std::optional<BomPolicyType> policy
            = parseBomPolicyWord(value, id == BOM_POLICY_EXISTING_UNICODE_SETTING);
        if (!policy)
            return valueRefusal(tr("Unknown BOM policy."));
        settings.setVariantValue(id, int(*policy));
        break;
    }
    case LANGUAGE_SETTING: {
        const LanguageType language = parseLanguageWord(value);
        // CURRENT_LANGUAGE serves as the mark for a word that was not understood, so it cannot be
        // stored through this path.
        if (language == CURRENT_LANGUAGE)
            return valueRefusal(tr("Unknown language."));
        settings.setIntValue(id, language);
        break;
    }
    case REFRESH_BEHAVIOR_SETTING: {
        const FileChangeBehavior behavior = parseRefreshBehaviorWord(value);
        if (behavior == FILE_CHANGE_INVALID)
            return valueRefusal(tr("Unknown refresh behavior."));
        settings.setIntValue(id, behavior);
        break;
    }
    case UUID_TYPE_SETTING: {
        // Parsed with an explicit fallback like the date ordering of a table, so an unknown word
        // is refused instead of being stored as some type.
        const UuidType type = Utilities::stringToUuidType(text, unknownUuidType);
        if (type == unknownUuidType)
            return valueRefusal(tr("Unknown UUID type."));
        settings.setIntValue(id, type);
        break;
    }
    case TABLE_FONT_SETTING:
    case TEXT_EDITOR_FONT_SETTING: {
        const QString family = value.toString();
        // The family must match an installed one exactly: "arial" is refused where the system
        // lists "Arial".
        if (!QFontDatabase::families().contains(family, Qt::CaseSensitive))
            return valueRefusal(tr("Unknown font: %1").arg(family));
        settings.setStringValue(id, family);
        break;
    }
    case THEME_SETTING: {
        const QString name = value.toString();
        // Checked against the same list that the "available" action returns for the theme, so a
        // name taken from there passes.
        if (!themeNameList(settings).contains(name, Qt::CaseSensitive))
            return valueRefusal(tr("Unknown theme: %1").arg(name));
        // A local copy is changed and then handed back; without the setTheme call on settings the
        // new name would be lost with the copy.
        Theme theme = settings.theme();
        theme.setTheme(name);
        settings.setTheme(theme);
        themeChanged = true;
        break;
    }
    // The window's own switches store the setting and change the window at once.
    case SHOW_CELL_EDITOR_PANEL_SETTING:
        showCellEditorPanel(*on, false);
        return {};
    case SHOW_CONSOLE_PANEL_SETTING:
        showConsolePanel(*on, false);
        return {};
    case SHOW_SIDE_BAR_SETTING:
        showSideBar(*on, false);
        return {};
    case SHOW_TAB_BAR_SETTING:
        showTabBar(*on, false);
        return {};
    case SHOW_UTILITIES_PANEL_SETTING:
        showUtilitiesPanel(*on, false);
        return {};
    case SHOW_SIDE_BAR_FOLDERS_SETTING:
        showSideBarFolders(*on);
        return {};
    case SHOW_SIDE_BAR_OPEN_FILES_SETTING:
        showSideBarOpenFiles(*on);
        return {};
    case SYNC_PANES_SETTING:
        // Stored and propagated before the panes are lined up, so the sync runs with the new
        // setting in place. Switching off calls no sync.
        settings.setBoolValue(id, *on);
        propagateSettings(false, false);
        if (*on)
            syncPaneScrollPositions();
        return {};
    default:
        // Settings without a case of their own are stored by the kind of their value. A new one of
        // a kind handled here needs its own case only if it has words to check or effects beyond
        // storing and propagating.
        switch (entry.kind) {
        case BOOL_TYPE:
            settings.setBoolValue(id, *on);
            break;
        // The three number kinds can share a branch because settingNumber passes the exact kind
        // and the setting's minimum on to the parser.
        case NON_NEGATIVE_INT_TYPE:
        case POSITIVE_INT_TYPE:
        case INT_TYPE: {
            const std::optional<int> number = settingNumber(entry, value, refusal);
            if (!number)
                return refusal;
            settings.setIntValue(id, *number);
            break;
        }
        case PANEL_PLACEMENT_TYPE: {
            const PanelPlacementType placement = parsePanelPlacementWord(value);
            if (placement == UNDEFINED)
                return valueRefusal(tr("Unknown panel placement."));
            settings.setIntValue(id, placement);
            break;
        }
        case DOMAIN_TYPE:
        case FILE_PATH_TYPE:
            settings.setStringValue(id, value.toString());
            break;
        default:
            break;
        }
    }
    // Reached only after a value was accepted, since each refusal above returns first. The flag is
    // true for the theme case alone.
    propagateSettings(themeChanged, false);
    return {};
}
