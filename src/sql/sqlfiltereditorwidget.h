#pragma once

#include "texteditor/abstracttexteditorwidget.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <vector>

class TableModel;

// The editor of SQL filters for a table: one tab per filter being written, each with an id of
// its own so that whoever opened a tab can tell later which one asks to be applied. The text of
// the current tab lives in the code editor; the others keep theirs here.
class SqlFilterEditorWidget : public AbstractTextEditorWidget
{
    Q_OBJECT

public:
    SqlFilterEditorWidget(const Settings &settings, const CommandTable *commandTable, QObject *host,
                          QWidget *parent = nullptr);

    // The key reported while no tab is open; tab ids start above it.
    static constexpr int defaultKey = 0;

    void setActiveModel(TableModel *model);
    TableModel *activeModel() const;
    // The condition of a text: what follows "WHERE" when the text begins with a SELECT ... WHERE
    // prefix, else the whole text; trimmed.
    static QString conditionOf(const QString &text);
    void setFilterText(const QString &text);
    QString whereText() const;
    void setCurrentFilterName(const QString &name);
    QString currentFilterName() const;
    // The id of the current tab, or defaultKey without one.
    int currentSavedFilterIndex() const;
    int tabCount() const { return int(tabs.size()); }
    // Makes the tab of that id current; false when there is none.
    bool setCurrentTab(int id);
    // Rereads the names of the saved SQL filters for the side list.
    void refreshSavedFilterList();
    const QStringList &savedFilterNames() const { return savedNames; }

public Q_SLOTS:
    // A new untitled tab with an empty condition becomes current.
    bool commandNewFilter();
    // Does not act until the saved filters' own launcher arrives.
    bool commandGoToFilter() { return false; }
    bool commandRun() override;

Q_SIGNALS:
    void applyRequested();
    void savedItemsChangedSignal();

protected:
    void registerCommands() override;

private:
    struct Tab
    {
        int id = defaultKey;
        QString name;
        QString text;
    };
    // Keeps the code editor's text in the current tab before another one takes its place.
    void storeCurrentText();

    std::vector<Tab> tabs;
    int current = -1;
    int nextId = defaultKey + 1;
    QPointer<TableModel> model;
    QStringList savedNames;
};
