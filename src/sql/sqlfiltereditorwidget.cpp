#include "sql/sqlfiltereditorwidget.h"

#include "sql/filters/saveditemstore.h"
#include "table/model/tablemodel.h"
#include "texteditor/codeeditor.h"

#include <QRegularExpression>

SqlFilterEditorWidget::SqlFilterEditorWidget(const Settings &settings,
                                             const CommandTable *commandTable, QObject *host,
                                             QWidget *parent)
    : AbstractTextEditorWidget(settings, commandTable, host, parent)
{
    setObjectName(QStringLiteral("sql_filter_editor"));
    buildLayout();
    setupAutocompletion();
    connect(this, &AbstractTextEditorWidget::saveRequested, this,
            &SqlFilterEditorWidget::saveCurrentFilter);
}

void SqlFilterEditorWidget::registerCommands()
{
    AbstractTextEditorWidget::registerCommands();
    addScopeCommands(QStringLiteral("sql_filter_editor_widget"));
}

TableModel *SqlFilterEditorWidget::activeModel() const
{
    return model;
}

QString SqlFilterEditorWidget::conditionOf(const QString &text)
{
    // The prefix the editor shows may be pasted along with the condition.
    static const QRegularExpression prefix(QStringLiteral("^\\s*SELECT\\b.*?\\bWHERE\\b"),
                                           QRegularExpression::CaseInsensitiveOption
                                               | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = prefix.match(text);
    return (match.hasMatch() ? text.mid(match.capturedEnd()) : text).trimmed();
}

void SqlFilterEditorWidget::setFilterText(const QString &text)
{
    const QString condition = conditionOf(text);
    if (CodeEditor *editor = codeEditor())
        editor->setPlainText(condition);
    if (current >= 0)
        tabs[std::size_t(current)].text = condition;
}

QString SqlFilterEditorWidget::whereText() const
{
    const CodeEditor *editor = codeEditor();
    return conditionOf(editor ? editor->toPlainText() : QString());
}

void SqlFilterEditorWidget::setCurrentFilterName(const QString &name)
{
    if (current >= 0)
        tabs[std::size_t(current)].name = name;
}

QString SqlFilterEditorWidget::currentFilterName() const
{
    return current >= 0 ? tabs[std::size_t(current)].name : QString();
}

int SqlFilterEditorWidget::currentSavedFilterIndex() const
{
    return current >= 0 ? tabs[std::size_t(current)].id : defaultKey;
}

void SqlFilterEditorWidget::storeCurrentText()
{
    if (current >= 0 && codeEditor())
        tabs[std::size_t(current)].text = codeEditor()->toPlainText();
}

bool SqlFilterEditorWidget::setCurrentTab(int id)
{
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        if (tabs[i].id != id)
            continue;
        storeCurrentText();
        current = int(i);
        if (CodeEditor *editor = codeEditor())
            editor->setPlainText(tabs[i].text);
        return true;
    }
    return false;
}

bool SqlFilterEditorWidget::commandNewFilter()
{
    storeCurrentText();
    Tab tab;
    tab.id = nextId++;
    tabs.push_back(tab);
    current = int(tabs.size()) - 1;
    if (CodeEditor *editor = codeEditor())
        editor->clear();
    clearStatusMessage();
    focusEditor();
    return true;
}

bool SqlFilterEditorWidget::commandRun()
{
    Q_EMIT applyRequested();
    return true;
}
