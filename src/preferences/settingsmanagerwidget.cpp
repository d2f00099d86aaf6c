/*
 * Shows two tables of setting rows under one search field and keeps them in step with the page's
 * own Settings copy. buildPage fills both SectionRows, builds their tables and measures
 * extraHeight; from then on row n of a table and entry n of its settings and keys must belong to
 * the same setting. An edit arrives in onEditorChanged, is looked up by key in the copy, written
 * there and sent out by settingUpdatedSignal. Labels, row filtering and heights go through
 * onSearchTextChanged, which colour, palette and show events repeat by way of rerunSearch.
 */
#include "preferences/settingsmanagerwidget.h"

#include "core/utilities_fuzzy.h"
#include "preferences/preferencepage.h"
#include "preferences/settingeditors.h"
#include "ui/labelwithpillwidget.h"
#include "ui/searchedit.h"
#include "ui/textfit.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

SettingsManagerWidget::SettingsManagerWidget(const Settings &settings, QWidget *parent)
    : QWidget(parent)
    , settings(settings)
{
    // The page itself must accept focus by Tab and click, so that focusInEvent gets the chance to
    // hand it to the search field.
    setFocusPolicy(Qt::StrongFocus);
    buildPage();
}

void SettingsManagerWidget::buildPage()
{
    scroll = new QScrollArea(this);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);

    sections[GlobalSection].scope = SCOPE_GLOBAL;
    sections[DefaultTableSection].scope = SCOPE_TABLE;
    // The lists come before the tables, because buildSectionTable takes its row count and its rows
    // from section.settings.
    for (SectionRows &section : sections) {
        section.settings = listedSettings(settings, section.scope);
        section.keys = settingKeys(section.settings);
    }

    searchEdit = new SearchEdit(this);
    searchEdit->setPlaceholderText(tr("Search"));
    // The slot dereferences both section tables, so the text of the field must not change before
    // the next loop has built them.
    connect(searchEdit, &QLineEdit::textChanged, this, &SettingsManagerWidget::onSearchTextChanged);

    for (SectionRows &section : sections)
        section.table = buildSectionTable(section);

    const QFont titleFont = preferencePageFont(13, 600);
    const QFont hintFont = preferencePageFont(11, 400);
    // The labels, buttons and tables made without a parent get one when sectionLayout joins the
    // layout of content, which the scroll area then owns.
    auto *globalTitle = new QLabel(tr("Global Settings"));
    globalTitle->setFont(titleFont);
    auto *globalHint = new QLabel(tr("Global settings apply immediately to all files."));
    globalHint->setFont(hintFont);
    auto *defaultTitle = new QLabel(tr("Default Table Settings"));
    defaultTitle->setFont(titleFont);
    auto *defaultHint = new QLabel(
        tr("Default table settings apply only to newly opened files.<br>To change settings in "
           "the current file, use the File Properties pane."));
    defaultHint->setFont(hintFont);

    filePropertiesPushButton = new QPushButton(tr("File Properties"));
    filePropertiesPushButton->setFlat(true);
    filePropertiesPushButton->setFixedSize(100, 30);
    fitButtonWidthToText(filePropertiesPushButton);
    connect(filePropertiesPushButton, &QPushButton::clicked, this,
            [this] { Q_EMIT openFilePropertiesSignal(); });

    restoreDefaultsButton = new QPushButton(tr("Restore Default Settings"));
    restoreDefaultsButton->setFlat(true);
    restoreDefaultsButton->setFixedSize(200, 25);
    fitButtonWidthToText(restoreDefaultsButton);
    connect(restoreDefaultsButton, &QPushButton::clicked, this,
            &SettingsManagerWidget::onRestoreDefaultsButtonClicked);

    auto *line = new QFrame;
    line->setFrameShape(QFrame::HLine);

    sectionLayout = new QVBoxLayout;
    sectionLayout->addSpacing(10);
    sectionLayout->addWidget(globalTitle);
    sectionLayout->addWidget(globalHint);
    sectionLayout->addSpacing(20);
    sectionLayout->addWidget(sections[GlobalSection].table);
    sectionLayout->addSpacing(10);
    sectionLayout->addWidget(line);
    sectionLayout->addSpacing(10);
    sectionLayout->addWidget(defaultTitle);
    auto *hintRow = new QHBoxLayout;
    hintRow->addWidget(defaultHint);
    hintRow->addSpacing(20);
    hintRow->addWidget(filePropertiesPushButton, 128);
    hintRow->addStretch();
    sectionLayout->addLayout(hintRow);
    sectionLayout->addSpacing(20);
    sectionLayout->addWidget(sections[DefaultTableSection].table);
    sectionLayout->addStretch();
    sectionLayout->addSpacing(10);
    auto *restoreRow = new QHBoxLayout;
    restoreRow->addStretch();
    restoreRow->addWidget(restoreDefaultsButton);
    restoreRow->addStretch();
    sectionLayout->addLayout(restoreRow);

    content = new QWidget;
    auto *contentLayout = new QHBoxLayout(content);
    contentLayout->addLayout(sectionLayout);
    contentLayout->addStretch();
    scroll->setWidget(content);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacing(10);
    layout->addWidget(searchEdit);
    layout->addWidget(scroll, 1);

    // This comes last, since it needs both tables at their full size and the finished layout of
    // content.
    takeExtraHeight();
}

void SettingsManagerWidget::takeExtraHeight()
{
    // What is left is the height of titles, hints, buttons and spacing. A size hint of 900 with
    // tables of 400 and 300 gives 200, which onSearchTextChanged adds to the table heights after
    // filtering.
    extraHeight = content->sizeHint().height() - sections[GlobalSection].table->height()
        - sections[DefaultTableSection].table->height();
}

// Builds one row per entry of section.settings, in that order, and sizes the table to fit. The
// table is returned without a parent, so the caller has to put it into a layout, which both
// callers do.
QTableWidget *SettingsManagerWidget::buildSectionTable(const SectionRows &section)
{
    auto *table = new QTableWidget(int(section.settings.size()), 3);
    // Painting is held back until the rows, column widths and size are set.
    table->setUpdatesEnabled(false);
    for (int row = 0; row < table->rowCount(); ++row) {
        const Setting &setting = *section.settings[std::size_t(row)];
        auto *label = new LabelWithPillWidget;
        updateSettingLabel(label, describeSettingRow(setting), QString());
        table->setCellWidget(row, NameColumn, label);
        table->setCellWidget(row, EditorColumn, createEditor(setting));
        auto *button = new QPushButton(tr("Default"));
        button->setFlat(true);
        fitButtonWidthToText(button);
        // Every "Default" button shares one slot, which finds its row by comparing the sender with
        // the widgets of this column.
        connect(button, &QPushButton::clicked, this,
                &SettingsManagerWidget::onDefaultButtonClicked);
        table->setCellWidget(row, DefaultColumn, button);
    }
    table->setShowGrid(false);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    // The table is exactly as large as its rows; the page's scroll area scrolls them.
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setColumnWidth(NameColumn, 420);
    table->setColumnWidth(EditorColumn, 200);
    // Translated texts may need more room than the fixed widths give, so columns grow to their
    // contents but never fall below the minimum. An editor column measured at 310 stays at 310,
    // and a button column measured at 60 becomes 75.
    if (!isEnglishUiLanguage()) {
        table->resizeColumnsToContents();
        const int minimums[] = { 420, 200, 75 };
        for (int column = 0; column < 3; ++column)
            table->setColumnWidth(column, std::max(table->columnWidth(column), minimums[column]));
    }
    // The fit reads the header lengths, so it has to follow the last change of a column width.
    fitTableToContents(table);
    table->setUpdatesEnabled(true);
    return table;
}

void SettingsManagerWidget::fitTableToContents(QTableWidget *table)
{
    const QHeaderView *columns = table->horizontalHeader();
    const QHeaderView *rows = table->verticalHeader();
    // Hidden rows count nothing, so a section without a shown row takes no room at all.
    int width = table->columnCount() > 0 ? columns->length() + 1 : 1;
    // Three shown rows of 30 pixels give 91. With all rows hidden the length is 0, and so is the
    // height.
    int height = rows->length() > 0 ? rows->length() + 1 : 0;
    // isHidden is asked rather than isVisible, because before the page is shown no header is
    // visible, even one that will take room. buildSectionTable hides both headers, so its tables
    // get nothing added here.
    if (!rows->isHidden())
        width += rows->width();
    if (!columns->isHidden())
        height += columns->height();
    table->setFixedSize(width, height);
}

QColor SettingsManagerWidget::currentTextColor() const
{
    return colorOrPaletteRole(m_textColor, *this, QPalette::WindowText);
}

QColor SettingsManagerWidget::currentHighlightColor() const
{
    return colorOrPaletteRole(m_highlightedTextColor, *this, QPalette::Highlight);
}

void SettingsManagerWidget::updateSettingLabel(LabelWithPillWidget *label,
                                               const PreferenceDisplayInfo &info,
                                               const QString &search)
{
    // The colours are set again on every update, so running the search once more is enough to
    // carry a new colour to the labels.
    label->setPillColors(currentTextColor(), currentHighlightColor());
    label->setPillText(info.ownerLabel);
    // A name "Word Wrap" with the owner label "Text editor" gives "Word Wrap (Text editor)". Both
    // values go into one arg call, so a "%2" inside a name is not taken for a placeholder.
    const QString tip = info.ownerLabel.isEmpty()
        ? info.name
        : QStringLiteral("%1 (%2)").arg(info.name, info.ownerLabel);
    // A name that looks like markup would be read as markup.
    label->setToolTip(Qt::mightBeRichText(tip) ? Qt::convertFromPlainText(tip) : tip);
    const SettingLabelText text = settingLabelText(info, search, tags);
    label->setText(text.text);
    label->setSelected(text.pillHighlighted);
}

// Filters the rows of both sections and then shrinks the tables and the content to what is left.
// It also serves as the general refresh of the labels, so it must give the same result when run
// twice with the same text.
void SettingsManagerWidget::onSearchTextChanged(const QString &text)
{
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const SectionRows &section = sections[i];
        for (int row = 0; row < section.table->rowCount(); ++row) {
            // The description is made anew from the section's record on each run, so the names
            // follow the records setSettings has put in place.
            const PreferenceDisplayInfo info
                = describeSettingRow(*section.settings[std::size_t(row)]);
            // An empty text shows every row with a plain label. A text of spaces is not empty and
            // goes through preferenceMatchesSearch.
            if (text.isEmpty()) {
                updateSettingLabel(nameLabel(Section(i), row), info, QString());
                section.table->setRowHidden(row, false);
            } else if (preferenceMatchesSearch(text, info)) {
                updateSettingLabel(nameLabel(Section(i), row), info, text);
                section.table->setRowHidden(row, false);
            } else {
                // The label of a hidden row keeps its old highlighting. That does no harm, since
                // both branches that show a row update its label first.
                section.table->setRowHidden(row, true);
            }
        }
    }
    // The fit must follow the hiding of rows, and the content height must follow the fit, because
    // each step reads the result of the one before.
    for (SectionRows &section : sections)
        fitTableToContents(section.table);
    // With an extraHeight of 200 and tables of 91 and 0 the content becomes 291 high, so the
    // scroll range ends with the rows still shown.
    content->setFixedHeight(sections[GlobalSection].table->height()
                            + sections[DefaultTableSection].table->height() + extraHeight);
}

void SettingsManagerWidget::rerunSearch()
{
    onSearchTextChanged(searchEdit->text());
}

void SettingsManagerWidget::setTextColor(const QColor &color)
{
    m_textColor = color;
    // color.name() gives the "#rrggbb" form, so pure red becomes "color:#ff0000;" and an alpha
    // value is left out.
    tags.spanOpen = QStringLiteral("<span style=\"color:%1;\">").arg(color.name());
    // A hidden page only stores the colour and the tag; showEvent runs the search again and brings
    // them into the labels.
    if (isVisible())
        rerunSearch();
}

void SettingsManagerWidget::setHighlightedTextColor(const QColor &color)
{
    m_highlightedTextColor = color;
    // The bold tag is built here and kept in tags, from where updateSettingLabel passes it on for
    // each row.
    tags.boldOpen = Utilities::highlightStartTag(color.name());
    if (isVisible())
        rerunSearch();
}

LabelWithPillWidget *SettingsManagerWidget::nameLabel(Section section, int row) const
{
    // A row outside the table has no cell widget, so the result is null and a caller has to allow
    // for that.
    return dynamic_cast<LabelWithPillWidget *>(
        sections[section].table->cellWidget(row, NameColumn));
}

QWidget *SettingsManagerWidget::editorWidget(Section section, int row) const
{
    return sections[section].table->cellWidget(row, EditorColumn);
}

QPushButton *SettingsManagerWidget::defaultButton(Section section, int row) const
{
    return qobject_cast<QPushButton *>(sections[section].table->cellWidget(row, DefaultColumn));
}

QWidget *SettingsManagerWidget::createEditor(const Setting &setting)
{
    QWidget *editor = SettingEditors::createEditor(setting, settings);
    const QString key = setting.key();
    // The handler keeps the key and not the setting, because setSettings and replaceSettings may
    // swap the records while the editor lives on. The key is looked up again at each change.
    SettingEditors::connectEditor(editor, setting,
                                  [this, key, editor] { onEditorChanged(key, editor); });
    return editor;
}

void SettingsManagerWidget::refreshEditor(const Setting &setting, int row)
{
    // Every scope other than SCOPE_GLOBAL is taken as the default table section. A row outside
    // that table is ignored.
    const Section section = setting.scope == SCOPE_GLOBAL ? GlobalSection : DefaultTableSection;
    if (row >= 0 && row < sections[section].table->rowCount())
        SettingEditors::refreshEditor(editorWidget(section, row), setting);
}

void SettingsManagerWidget::applyEditorValue(Setting &setting, const QWidget *editor) const
{
    SettingEditors::applyEditorValue(setting, editor, settings);
}

void SettingsManagerWidget::onEditorChanged(const QString &key, const QWidget *editor)
{
    // The page's own copy: the application hears of the change by the signal only.
    if (Setting *setting = settings.settingByKey(key))
        onSettingUpdated(setting, editor);
}

void SettingsManagerWidget::onSettingUpdated(Setting *setting, const QWidget *editor)
{
    if (!setting)
        return;
    // The value and the user flag are both written before the signal, since receivers get a copy
    // of the setting as it stands at that moment.
    applyEditorValue(*setting, editor);
    setting->userValueSet = true;
    Q_EMIT settingUpdatedSignal(*setting);
}

void SettingsManagerWidget::restoreRowDefault(const SectionRows &section, int row,
                                              std::vector<Setting> &published)
{
    // Written into the page's own copy, which no other copy shares; the application hears of it
    // by the signal, as of an edit.
    Setting *setting = settings.settingByKey(section.keys[row]);
    // After replaceSettings the copy may lack a setting that still has a row; such a row is left
    // as it is.
    if (!setting)
        return;
    // This has to be worked out before the next two assignments wipe out the difference. A value
    // the user set to exactly the default still counts as changed, because its flag goes from true
    // to false.
    const bool changed
        = setting->userValueSet || !setting->valuesEqual(setting->value, setting->defaultValue);
    setting->value = setting->defaultValue;
    setting->userValueSet = false;
    // The editor is refreshed even when nothing changed in the copy, so it shows the default in
    // either case.
    SettingEditors::refreshEditor(section.table->cellWidget(row, EditorColumn), *setting);
    if (changed)
        published.push_back(*setting);
}

void SettingsManagerWidget::onDefaultButtonClicked()
{
    // Outside a signal sender() is null, which matches no row's button, so a direct call of this
    // slot changes nothing.
    const QObject *button = sender();
    std::vector<Setting> published;
    for (const SectionRows &section : sections) {
        for (int row = 0; row < section.table->rowCount(); ++row) {
            if (section.table->cellWidget(row, DefaultColumn) != button)
                continue;
            // At most one entry is added for the row. An untouched setting adds none, and then no
            // signal goes out.
            restoreRowDefault(section, row, published);
            for (const Setting &setting : published)
                Q_EMIT settingUpdatedSignal(setting);
            // A receiver may have called setSettings and replaced the tables, so neither loop may
            // go on after the signal.
            return;
        }
    }
}

void SettingsManagerWidget::onRestoreDefaultsButtonClicked()
{
    if (!confirmRestoreDefaults(this, settings.theme(),
                                tr("Restore the default values of all settings?"), tr("&Restore"),
                                tr("&Cancel")))
        return;
    std::vector<Setting> published;
    for (const SectionRows &section : sections) {
        // Rows hidden by the search are restored as well, since the loop runs over the whole table
        // and not just the shown rows.
        for (int row = 0; row < section.table->rowCount(); ++row)
            restoreRowDefault(section, row, published);
    }
    // Only once every row shows its default: the application may answer with new settings.
    for (const Setting &setting : published)
        Q_EMIT settingUpdatedSignal(setting);
}

void SettingsManagerWidget::setSettings(const Settings &newSettings)
{
    // The copy is replaced first, because the lists below must hold the records of the new
    // settings.
    settings = newSettings;
    std::array<std::vector<Settings::SettingPtr>, 2> lists;
    std::array<QStringList, 2> keys;
    bool sameRows = true;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        lists[i] = listedSettings(settings, sections[i].scope);
        keys[i] = settingKeys(lists[i]);
        // Keys are compared in order. The same settings in another order, as after a change of the
        // translated names, also count as different rows.
        sameRows = sameRows && sections[i].table && keys[i] == sections[i].keys;
    }
    if (sameRows) {
        for (std::size_t i = 0; i < sections.size(); ++i) {
            // The rows stay, but the section must now refer to the new records, which the next
            // search run describes and the editors show.
            sections[i].settings = lists[i];
            for (int row = 0; row < int(lists[i].size()); ++row)
                SettingEditors::refreshEditor(editorWidget(Section(i), row),
                                              *lists[i][std::size_t(row)]);
        }
        rerunSearch();
        return;
    }
    for (std::size_t i = 0; i < sections.size(); ++i) {
        SectionRows &section = sections[i];
        // Settings and keys are stored before the table is built, as buildSectionTable reads them
        // from the section.
        section.settings = lists[i];
        section.keys = keys[i];
        // The position is taken while the old table is still in the layout; afterwards indexOf
        // would not find it and the new table would lose its place between the titles.
        const int position = sectionLayout->indexOf(section.table);
        sectionLayout->removeWidget(section.table);
        section.table->hide();
        // The call may come from a signal that a button or editor of this very table sent, so the
        // table is deleted only once control is back in the event loop.
        section.table->deleteLater();
        section.table = buildSectionTable(section);
        sectionLayout->insertWidget(position, section.table);
    }
    takeExtraHeight();
    rerunSearch();
}

void SettingsManagerWidget::replaceSettings(const Settings &newSettings)
{
    // The sections keep their earlier records and the editors their values. Later edits still
    // reach the new copy, because they look their setting up by key.
    settings = newSettings;
}

void SettingsManagerWidget::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    searchEdit->setFocus(Qt::OtherFocusReason);
}

void SettingsManagerWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The style sheet sets the colour properties while the page is polished.
    style()->unpolish(this);
    // Polishing again applies the style sheet's colour properties through the setters, and the
    // search run after it then uses the new tags.
    style()->polish(this);
    update();
    rerunSearch();
}

void SettingsManagerWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The labels hold their colours as text and pill settings, so a new palette or style reaches
    // them only by another run. A hidden page leaves that to showEvent.
    if ((event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        && isVisible())
        rerunSearch();
}
