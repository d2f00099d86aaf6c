/*
 * Turns a setting into an input widget and reads the widget back into the setting. The data type
 * picks an editor kind; creating, connecting, refreshing and reading an editor each branch on that
 * kind and cast the widget to the class it implies, so a widget has to be used with the data type
 * it was created for. Fixed, language and theme lists carry the stored value as item data beside
 * the shown text, which keeps lookups independent of the interface language. Refreshing blocks
 * signals, so an update from the program does not come back as a change by the user.
 */
#include "preferences/settingeditors.h"

#include "core/fileparams.h"
#include "core/languagetable.h"
#include "core/utilities_appinfo.h"
#include "core/utilities_desktop.h"
#include "settings/settings.h"
#include "settings/settingvalues.h"
#include "ui/textfit.h"
#include "ui/theme.h"
#include "ui/themenametranslation.h"
#include "ui/togglebutton.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include <span>

namespace SettingEditors {

namespace {

// Has to equal the context in the QT_TRANSLATE_NOOP entries below; with another one the lookup
// finds no translation and the source text is shown.
constexpr const char *context = "SettingsManagerWidget";

// Several data types can share one kind. A new kind needs a branch in connectEditor, refreshEditor
// and applyEditorValue as well as in createEditor or createComboEditor.
enum class EditorKind { Switch, FixedItems, Domain, FilePath, Font, Spin, Language, Theme, Text };

// One row of a fixed list: the untranslated source text, translated when the box is filled, and
// the number kept as the row's item data.
struct FixedItem
{
    const char *text;
    int value;
};

// In this and the following tables the order is the order shown, and the first row is the last
// resort when neither the value nor the default has a row.
constexpr FixedItem dateOrderingItems[] = {
    { QT_TRANSLATE_NOOP("SettingsManagerWidget", "Month Day Year"), MDY },
    { QT_TRANSLATE_NOOP("SettingsManagerWidget", "Day Month Year"), DMY },
    { QT_TRANSLATE_NOOP("SettingsManagerWidget", "Year Month Day"), YMD },
};
constexpr FixedItem bomPolicyItems[] = {
    { QT_TRANSLATE_NOOP("SettingsManagerWidget", "Preserve BOM state"), BOM_PRESERVE },
    { QT_TRANSLATE_NOOP("SettingsManagerWidget", "Always write"), BOM_WRITE },
    { QT_TRANSLATE_NOOP("SettingsManagerWidget", "Never write"), BOM_NO_WRITE },
};
// Preview is a way to open one file, not a default for every file.
constexpr FixedItem fileHandlingModeItems[] = {
    { QT_TRANSLATE_NOOP("SettingsManagerWidget", "Edit Mode"), EDIT },
    { QT_TRANSLATE_NOOP("SettingsManagerWidget", "Stream Edit Mode"), STREAM_EDIT },
    { QT_TRANSLATE_NOOP("SettingsManagerWidget", "Read-Only Mode"), READ_ONLY },
};
constexpr FixedItem lineEndingItems[] = {
    { QT_TRANSLATE_NOOP("SettingsManagerWidget", "Windows (CRLF)"), WINDOWS },
    { QT_TRANSLATE_NOOP("SettingsManagerWidget", "Unix/Linux (LF)"), UNIX },
    { QT_TRANSLATE_NOOP("SettingsManagerWidget", "Record Separator"), RECORD_SEPARATOR },
};
// Uses the same enumerators as bomPolicyItems but has no row for BOM_PRESERVE, so a setting of
// this type that holds it is shown with its default.
constexpr FixedItem writeBomItems[] = {
    { QT_TRANSLATE_NOOP("SettingsManagerWidget", "Write BOM"), BOM_WRITE },
    { QT_TRANSLATE_NOOP("SettingsManagerWidget", "Do not write BOM"), BOM_NO_WRITE },
};
constexpr FixedItem numberFormatItems[] = {
    { QT_TRANSLATE_NOOP("SettingsManagerWidget", "Dot Decimal (1,234.56)"), DOT_DECIMAL },
    { QT_TRANSLATE_NOOP("SettingsManagerWidget", "Comma Decimal (1.234,56)"), COMMA_DECIMAL },
};
constexpr FixedItem panelPlacementItems[] = {
    { QT_TRANSLATE_NOOP("SettingsManagerWidget", "Docked"), DOCKED },
    { QT_TRANSLATE_NOOP("SettingsManagerWidget", "Separate"), SEPARATE },
};
constexpr FixedItem refreshBehaviorItems[] = {
    { QT_TRANSLATE_NOOP("SettingsManagerWidget", "Refresh automatically."), AUTO_REFRESH },
    { QT_TRANSLATE_NOOP("SettingsManagerWidget", "Ask me what to do."), ASK },
    { QT_TRANSLATE_NOOP("SettingsManagerWidget", "Ignore it (do nothing)."), IGNORE },
};
constexpr FixedItem uuidItems[] = {
    { QT_TRANSLATE_NOOP("SettingsManagerWidget", "Random (v4)"), V4 },
    { QT_TRANSLATE_NOOP("SettingsManagerWidget", "Time-ordered (v7)"), V7 },
};

// The spans view the constant tables above, so they stay valid for the whole run. An empty span
// means that the type has no fixed list, which kindOf relies on.
std::span<const FixedItem> fixedItems(SettingDataType type)
{
    switch (type) {
    case DATE_ORDERING_TYPE:
        return dateOrderingItems;
    case BOM_POLICY_TYPE:
        return bomPolicyItems;
    case FILE_HANDLING_MODE_TYPE:
        return fileHandlingModeItems;
    case LINE_ENDING_TYPE:
        return lineEndingItems;
    case WRITE_BOM_TYPE:
        return writeBomItems;
    case NUMBER_FORMAT_TYPE:
        return numberFormatItems;
    case PANEL_PLACEMENT_TYPE:
        return panelPlacementItems;
    case REFRESH_BEHAVIOR_TYPE:
        return refreshBehaviorItems;
    case UUID_VERSION_TYPE:
        return uuidItems;
    default:
        return {};
    }
}

EditorKind kindOf(SettingDataType type)
{
    // Asking the tables first means that a type given a table in fixedItems gets a list editor
    // without a case of its own below.
    if (!fixedItems(type).empty())
        return EditorKind::FixedItems;
    switch (type) {
    case BOOL_TYPE:
        return EditorKind::Switch;
    case DOMAIN_TYPE:
        return EditorKind::Domain;
    case FILE_PATH_TYPE:
        return EditorKind::FilePath;
    case FONT_TYPE:
        return EditorKind::Font;
    case NON_NEGATIVE_INT_TYPE:
    case POSITIVE_INT_TYPE:
    case INT_TYPE:
        return EditorKind::Spin;
    case LANGUAGE_TYPE:
        return EditorKind::Language;
    case THEME_TYPE:
        return EditorKind::Theme;
    default:
        // A type a plug-in invented is edited as text, which every setting can store.
        return EditorKind::Text;
    }
}

// False for an unset value and for a text that is no number.
bool enumValue(const QVariant &value, int &result)
{
    if (!value.isValid())
        return false;
    // A value may be held as a registered enumeration or as something convertible to a number. An
    // integer 2 and the text "2" both take the toInt path and give 2, while "abc" makes ok false.
    if (value.metaType().flags() & QMetaType::IsEnumeration) {
        result = SettingValues::toInt(value);
        return true;
    }
    bool ok = false;
    result = value.toInt(&ok);
    return ok;
}

// Returns the row whose item data is the value's number, or -1 when the value gives no number or
// no row has it. Callers use the negative result to try the next candidate.
int itemOfValue(const QComboBox *combo, const QVariant &value)
{
    int number = 0;
    return enumValue(value, number) ? combo->findData(number) : -1;
}

// The value may hold a whole Theme or just a theme's name as text; both are brought to the name
// form that addThemeItems stores as item data.
QString themeNameOf(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<Theme>())
        return value.value<Theme>().storedThemeName();
    return value.toString().trimmed();
}

int itemOfThemeName(const QComboBox *combo, const QString &name)
{
    if (name.isEmpty())
        return -1;
    // Compares the item data and not the visible text, since the latter is translated. Letter case
    // is ignored, so "dark" finds an item stored as "Dark".
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemData(i).toString().compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int itemOfFontFamily(const QComboBox *combo, const QVariant &value)
{
    const QString family = SettingValues::fontFamily(value);
    return family.isEmpty() ? -1
                            : combo->findText(family, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

// The value's text, else the default's.
QString textOrDefault(const Setting &setting)
{
    const QString text = SettingValues::toText(setting.value);
    return text.isEmpty() ? SettingValues::toText(setting.defaultValue) : text;
}

int spinValue(const Setting &setting)
{
    // With a default of 4, the text "12" gives 12 and "abc" gives 4. A default that is no number
    // either gives 0, which the spin box then fits into its range.
    bool ok = false;
    const int value = setting.value.toInt(&ok);
    return ok ? value : setting.defaultValue.toInt();
}

void setSpinRange(QSpinBox *spin, SettingDataType type)
{
    constexpr int limit = 1000000;
    if (type == NON_NEGATIVE_INT_TYPE)
        spin->setRange(0, limit);
    else if (type == POSITIVE_INT_TYPE)
        spin->setRange(1, limit);
    else
        spin->setRange(-limit, limit);
}

// The first of the candidates that names an item; the first item when none does.
int firstFoundItem(std::initializer_list<int> candidates)
{
    // Rows are counted from 0, so 0 is a hit: { -1, 2 } gives 2, { 0, 2 } gives 0 and { -1, -1 }
    // falls through to 0.
    for (int index : candidates) {
        if (index >= 0)
            return index;
    }
    return 0;
}

// Centres the items and widens the box for a translated interface.
void finishComboBox(QComboBox *combo)
{
    for (int i = 0; i < combo->count(); ++i)
        combo->setItemData(i, int(Qt::AlignCenter), Qt::TextAlignmentRole);
    fitComboBoxWidthToText(combo);
}

void addLanguageItems(QComboBox *combo, const Settings &pageSettings)
{
    const LanguageType current = pageSettings.language();
    const QHash<LanguageType, QString> nativeNames = languageDisplayNames(NativeName);
    for (const auto &[language, name] : sortedLanguageList(TranslatedName)) {
        const QString native = nativeNames.value(language);
        // The native name is added only where it tells the reader something more. With English as
        // the current language, German can appear as "German (Deutsch)", while English itself
        // stays plain, as does a language whose two names differ in letter case alone.
        const bool plain = language == current || native.isEmpty()
            || native.compare(name, Qt::CaseInsensitive) == 0;
        // Both names go into one arg call, so a percent sign in the first is not taken for a
        // placeholder of the second. The language is stored as an int because itemOfValue searches
        // by int.
        combo->addItem(plain ? name : QStringLiteral("%1 (%2)").arg(name, native), int(language));
    }
}

void addThemeItems(QComboBox *combo, const Setting &setting, const Settings &pageSettings)
{
    // A default light or dark theme is what "System" resolves to, so it cannot be "System".
    const bool offerSystem = setting.id == THEME_SETTING;
    for (const QString &name : pageSettings.theme().themeNames()) {
        if (!offerSystem && name.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0)
            continue;
        // The shown text is translated but the data keeps the untranslated name, which
        // itemOfThemeName searches and applyEditorValue passes to setTheme.
        combo->addItem(translateThemeName(name), name);
    }
}

QLineEdit *filePathLine(const QWidget *editor)
{
    // Finds the field by its type, so the path editor must contain no second QLineEdit, or the
    // wrong one could be connected and read. A null editor gives null.
    return editor ? editor->findChild<QLineEdit *>() : nullptr;
}

QWidget *createFilePathEditor(const Setting &setting)
{
    auto *editor = new QWidget;
    auto *layout = new QHBoxLayout(editor);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *line = new QLineEdit(textOrDefault(setting), editor);
    auto *browse = new QPushButton(QStringLiteral("..."), editor);
    browse->setFlat(true);
    browse->setFixedWidth(30);
    layout->addWidget(line);
    layout->addWidget(browse);
    // The line is the connection's context object, so the handler cannot run after the line is
    // destroyed. A result with ok false keeps the old path; an accepted one goes through setText,
    // whose textChanged signal reports it like typed text.
    QObject::connect(browse, &QPushButton::clicked, line, [line] {
        bool ok = false;
        const QString path = Utilities::selectExternalTextEditor(ok);
        if (ok)
            line->setText(path);
    });
    return editor;
}

// Fills the box before choosing the current row, because the lookups search the items already
// added. The box is returned without a parent.
QWidget *createComboEditor(const Setting &setting, const Settings &pageSettings, EditorKind kind)
{
    auto *combo = new QComboBox;
    switch (kind) {
    case EditorKind::FixedItems:
        for (const FixedItem &item : fixedItems(setting.dataType))
            combo->addItem(QCoreApplication::translate(context, item.text), item.value);
        combo->setCurrentIndex(firstFoundItem(
            { itemOfValue(combo, setting.value), itemOfValue(combo, setting.defaultValue) }));
        break;
    case EditorKind::Language:
        addLanguageItems(combo, pageSettings);
        combo->setCurrentIndex(firstFoundItem(
            { itemOfValue(combo, setting.value), itemOfValue(combo, setting.defaultValue) }));
        break;
    case EditorKind::Theme:
        addThemeItems(combo, setting, pageSettings);
        combo->setCurrentIndex(
            firstFoundItem({ itemOfThemeName(combo, themeNameOf(setting.value)),
                             itemOfThemeName(combo, themeNameOf(setting.defaultValue)) }));
        break;
    case EditorKind::Font:
        combo->addItems(QFontDatabase::families());
        combo->setCurrentIndex(firstFoundItem({ itemOfFontFamily(combo, setting.value),
                                                itemOfFontFamily(combo, setting.defaultValue) }));
        break;
    case EditorKind::Domain:
        // Editable, so that a text outside the offered list can be shown and typed. Settings other
        // than the two named below start with an empty list and act as a plain text field.
        combo->setEditable(true);
        if (setting.id == SEARCH_ENGINE_SETTING)
            combo->addItems(Utilities::searchEngineOptions());
        else if (setting.id == ONLINE_MAP_SETTING)
            combo->addItems(Utilities::onlineMapOptions());
        combo->setCurrentText(textOrDefault(setting));
        break;
    default:
        break;
    }
    // Has to come after the items are added: the alignment is set row by row on the rows that
    // exist, and the width is fitted to them.
    finishComboBox(combo);
    return combo;
}

void refreshFixedItems(QComboBox *combo, const Setting &setting)
{
    int index = itemOfValue(combo, setting.value);
    // A version picked earlier stays when the value names none.
    if (index < 0 && setting.dataType != UUID_VERSION_TYPE)
        index = itemOfValue(combo, setting.defaultValue);
    // Reached with a negative index when the default has no row either. These two types then show
    // their first row; the others leave the box on its present row.
    if (index < 0
        && (setting.dataType == FILE_HANDLING_MODE_TYPE
            || setting.dataType == PANEL_PLACEMENT_TYPE))
        index = 0;
    if (index >= 0)
        combo->setCurrentIndex(index);
}

void setLineText(QLineEdit *line, const QString &text)
{
    // Setting the same text again would move the cursor of a field being typed in.
    if (line && line->text() != text)
        line->setText(text);
}

} // namespace

// The widget comes back without a parent, so the caller must place it in a layout or own it. The
// change callback is not connected yet, so the starting value is not reported through it.
QWidget *createEditor(const Setting &setting, const Settings &pageSettings)
{
    const EditorKind kind = kindOf(setting.dataType);
    switch (kind) {
    case EditorKind::Switch: {
        auto *toggle = new ToggleButton;
        toggle->setMinimumHeight(25);
        toggle->setSwitchAlignment(Qt::AlignHCenter);
        toggle->switchButton->setCheckedWithoutAnimation(setting.value.toBool());
        return toggle;
    }
    case EditorKind::FilePath:
        return createFilePathEditor(setting);
    case EditorKind::Spin: {
        auto *spin = new QSpinBox;
        // The range must be set before the value: a new QSpinBox accepts 0 to 99, so a value of
        // 250 set first would be cut to 99.
        setSpinRange(spin, setting.dataType);
        spin->setAlignment(Qt::AlignHCenter);
        spin->setValue(spinValue(setting));
        return spin;
    }
    case EditorKind::Text:
        return new QLineEdit(textOrDefault(setting));
    default:
        return createComboEditor(setting, pageSettings, kind);
    }
}

void connectEditor(QWidget *editor, const Setting &setting, const std::function<void()> &onChange)
{
    // Holds its own copy of the callback, so the caller's may go away. The generic parameters
    // swallow whatever a signal passes, be it an index, a text or a number, which lets one lambda
    // serve all the connections below.
    const auto changed = [onChange](auto &&...) { onChange(); };
    // A widget of another class than the kind implies fails the cast and is left unconnected. Each
    // connection uses the sender as its context too, so it ends with the widget.
    switch (kindOf(setting.dataType)) {
    case EditorKind::Switch:
        if (auto *toggle = qobject_cast<ToggleButton *>(editor))
            QObject::connect(toggle, &ToggleButton::toggledSignal, toggle, changed);
        break;
    case EditorKind::FixedItems:
    case EditorKind::Language:
    case EditorKind::Theme:
        if (auto *combo = qobject_cast<QComboBox *>(editor))
            QObject::connect(combo, &QComboBox::currentIndexChanged, combo, changed);
        break;
    case EditorKind::Domain:
    case EditorKind::Font:
        // Typing into an editable box changes its text without having to change the current index,
        // so the index signal used above would miss keystrokes.
        if (auto *combo = qobject_cast<QComboBox *>(editor))
            QObject::connect(combo, &QComboBox::currentTextChanged, combo, changed);
        break;
    case EditorKind::FilePath:
        if (QLineEdit *line = filePathLine(editor))
            QObject::connect(line, &QLineEdit::textChanged, line, changed);
        break;
    case EditorKind::Spin:
        if (auto *spin = qobject_cast<QSpinBox *>(editor))
            QObject::connect(spin, &QSpinBox::valueChanged, spin, changed);
        break;
    case EditorKind::Text:
        if (auto *line = qobject_cast<QLineEdit *>(editor))
            QObject::connect(line, &QLineEdit::textChanged, line, changed);
        break;
    }
}

void refreshEditor(QWidget *editor, const Setting &setting)
{
    if (!editor)
        return;
    const EditorKind kind = kindOf(setting.dataType);
    // The path editor's signal is its field's; every other editor emits its own.
    const QSignalBlocker editorBlocker(editor);
    // A null object is allowed here and blocks nothing. Both blockers last until the function
    // returns and then restore the earlier blocking state.
    const QSignalBlocker pathBlocker(kind == EditorKind::FilePath ? filePathLine(editor) : nullptr);
    auto *combo = qobject_cast<QComboBox *>(editor);
    switch (kind) {
    case EditorKind::Switch:
        if (auto *toggle = qobject_cast<ToggleButton *>(editor))
            toggle->switchButton->setCheckedWithoutAnimation(setting.value.toBool());
        break;
    case EditorKind::FixedItems:
    case EditorKind::Language:
        if (combo)
            refreshFixedItems(combo, setting);
        break;
    case EditorKind::Theme:
        if (combo) {
            QString name = themeNameOf(setting.value);
            // The default stands in only for a value that names no theme. A name that is not in
            // the list gives -1 and leaves the present choice.
            if (name.isEmpty())
                name = themeNameOf(setting.defaultValue);
            const int index = itemOfThemeName(combo, name);
            if (index >= 0)
                combo->setCurrentIndex(index);
        }
        break;
    case EditorKind::Font:
        // As at creation, so that a reset shows the default family whenever it is installed
        // and the box never shows a family that is not.
        if (combo)
            combo->setCurrentIndex(
                firstFoundItem({ itemOfFontFamily(combo, setting.value),
                                 itemOfFontFamily(combo, setting.defaultValue) }));
        break;
    case EditorKind::Domain:
        // Equal text is not set again, which would move the cursor. An empty value is shown as
        // empty instead of as the default, so a field just cleared by the user does not fill up
        // again while it is edited.
        if (combo && combo->currentText() != SettingValues::toText(setting.value))
            combo->setEditText(SettingValues::toText(setting.value));
        break;
    case EditorKind::FilePath:
        setLineText(filePathLine(editor), textOrDefault(setting));
        break;
    case EditorKind::Spin:
        if (auto *spin = qobject_cast<QSpinBox *>(editor))
            spin->setValue(spinValue(setting));
        break;
    case EditorKind::Text:
        setLineText(qobject_cast<QLineEdit *>(editor), SettingValues::toText(setting.value));
        break;
    }
}

// Changes nothing but setting.value, and leaves even that alone when the widget is not of the
// expected class or a list has no current row.
void applyEditorValue(Setting &setting, const QWidget *editor, const Settings &pageSettings)
{
    const auto *combo = qobject_cast<const QComboBox *>(editor);
    switch (kindOf(setting.dataType)) {
    case EditorKind::Switch:
        if (const auto *toggle = qobject_cast<const ToggleButton *>(editor))
            setting.value = toggle->isChecked();
        break;
    case EditorKind::FixedItems:
    case EditorKind::Language:
        if (combo && combo->currentIndex() >= 0) {
            const int value = combo->currentData().toInt();
            // The two BOM types are stored as a typed BomPolicyType and the other lists as a plain
            // int. enumValue accepts both forms, so a stored value finds its row again on the next
            // refresh.
            if (setting.dataType == BOM_POLICY_TYPE || setting.dataType == WRITE_BOM_TYPE)
                setting.value = QVariant::fromValue(BomPolicyType(value));
            else
                setting.value = value;
        }
        break;
    case EditorKind::Theme:
        if (combo && combo->currentIndex() >= 0) {
            // Works on a copy of the page's theme and switches that copy to the chosen name, so
            // the page's own settings stay as they are.
            Theme theme = pageSettings.theme();
            theme.setTheme(combo->currentData().toString());
            setting.value = QVariant::fromValue(theme);
        }
        break;
    case EditorKind::Domain:
    case EditorKind::Font:
        if (combo)
            setting.value = combo->currentText();
        break;
    case EditorKind::FilePath:
        if (const QLineEdit *line = filePathLine(editor))
            setting.value = line->text();
        break;
    case EditorKind::Spin:
        // Stored as decimal text, so 42 becomes "42"; spinValue turns it back into a number
        // through QVariant's toInt.
        if (const auto *spin = qobject_cast<const QSpinBox *>(editor))
            setting.value = QString::number(spin->value());
        break;
    case EditorKind::Text:
        if (const auto *line = qobject_cast<const QLineEdit *>(editor))
            setting.value = line->text();
        break;
    }
}

} // namespace SettingEditors
