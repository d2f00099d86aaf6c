#pragma once

#include "preferences/preferencedisplay.h"
#include "preferences/settingrows.h"
#include "settings/setting.h"
#include "settings/settings.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <vector>

class LabelWithPillWidget;
class QPushButton;
class QScrollArea;
class QTableWidget;
class QVBoxLayout;
class SearchEdit;

// The Settings page: every listed setting in two sections, the global settings and the
// defaults for files opened later, each row with its name, its editor and a "Default" button,
// filtered by a search. It works on its own copy of the settings and publishes every change at
// once as a copy of the changed setting, so that the application stores it on its usual path.
class SettingsManagerWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(QColor highlightedTextColor READ highlightedTextColor WRITE setHighlightedTextColor)

public:
    enum Section { GlobalSection = 0, DefaultTableSection = 1 };
    enum Column { NameColumn = 0, EditorColumn = 1, DefaultColumn = 2 };

    explicit SettingsManagerWidget(const Settings &settings, QWidget *parent = nullptr);

    // New settings from the application: the rows stay when the same settings are listed in
    // the same order (their editors show the new values), else both sections are built again.
    void setSettings(const Settings &newSettings);
    // Only the copy later changes look their setting up in; the rows stay as they are.
    void replaceSettings(const Settings &newSettings);

    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    QColor highlightedTextColor() const { return m_highlightedTextColor; }
    void setHighlightedTextColor(const QColor &color);

    QWidget *createEditor(const Setting &setting);
    // Shows the setting's value in the editor of that row of its scope's section.
    void refreshEditor(const Setting &setting, int row);
    void applyEditorValue(Setting &setting, const QWidget *editor) const;

    const Settings &pageSettings() const { return settings; }
    const std::vector<Settings::SettingPtr> &sectionSettings(Section section) const
    {
        return sections[section].settings;
    }
    const QStringList &sectionKeys(Section section) const { return sections[section].keys; }
    QTableWidget *sectionTable(Section section) const { return sections[section].table; }
    LabelWithPillWidget *nameLabel(Section section, int row) const;
    QWidget *editorWidget(Section section, int row) const;
    QPushButton *defaultButton(Section section, int row) const;
    SearchEdit *searchField() const { return searchEdit; }
    QPushButton *restoreButton() const { return restoreDefaultsButton; }
    QPushButton *filePropertiesButton() const { return filePropertiesPushButton; }
    QWidget *contentWidget() const { return content; }

Q_SIGNALS:
    void settingUpdatedSignal(Setting setting);
    void openFilePropertiesSignal();

public Q_SLOTS:
    void onSearchTextChanged(const QString &text);
    void onDefaultButtonClicked();
    void onRestoreDefaultsButtonClicked();
    void onSettingUpdated(Setting *setting, const QWidget *editor);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct SectionRows
    {
        int scope = 0;
        std::vector<Settings::SettingPtr> settings;
        QStringList keys;
        QTableWidget *table = nullptr;
    };

    void buildPage();
    QTableWidget *buildSectionTable(const SectionRows &section);
    static void fitTableToContents(QTableWidget *table);
    void updateSettingLabel(LabelWithPillWidget *label, const PreferenceDisplayInfo &info,
                            const QString &search);
    void rerunSearch();
    void takeExtraHeight();
    void onEditorChanged(const QString &key, const QWidget *editor);
    // Puts the row's setting of the page's copy back to its default; when that changed its value
    // or its user flag, a copy of it is added to published.
    void restoreRowDefault(const SectionRows &section, int row, std::vector<Setting> &published);
    QColor currentTextColor() const;
    QColor currentHighlightColor() const;

    Settings settings;
    std::array<SectionRows, 2> sections;
    SettingLabelTags tags;
    QColor m_textColor;
    QColor m_highlightedTextColor;
    int extraHeight = 0;

    QScrollArea *scroll = nullptr;
    QWidget *content = nullptr;
    QVBoxLayout *sectionLayout = nullptr;
    SearchEdit *searchEdit = nullptr;
    QPushButton *filePropertiesPushButton = nullptr;
    QPushButton *restoreDefaultsButton = nullptr;
};
