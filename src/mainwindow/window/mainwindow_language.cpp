/*
 * Switches the interface language for the whole process and brings this window's texts and
 * shortcuts up to date. A language change first swaps the shared translators, then announces
 * itself by signal and by an event sent to this window. Retranslation asks for each text again, so
 * it has to run after the swap. The shortcut methods look commands up by key in the window's own
 * table and pass each new shortcut on to its action through one helper.
 */
#include "mainwindow/mainwindow.h"

#include "core/languagetable.h"
#include "panes/analysispanel/fileanalysiswindow.h"
#include "panes/panels/consolewindow.h"
#include "panes/panels/utilitiespanelwidget.h"
#include "panes/paneview.h"
#include "panes/sidebar/sidebar.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "texteditor/abstracttexteditorwidget.h"
#include "texteditor/texteditorwindow.h"
#include "ui/sidebutton.h"
#include "ui/textfit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QHash>
#include <QLibraryInfo>
#include <QStatusBar>
#include <QTranslator>

namespace {

// One set for the whole process: a switch in one window changes the language of all.
struct Translators
{
    QTranslator app;
    QTranslator qt;
    QTranslator qtBase;
    // Holds the language really in force, so after a fallback it reads ENGLISH and not the
    // language that was asked for.
    LanguageType current = ENGLISH;
};

Translators &translators()
{
    static Translators instance;
    return instance;
}

// Qt's catalogues are found under the name alone or with the suffix written out.
bool loadQtCatalogue(QTranslator &translator, const QString &name)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    return translator.load(name, folder) || translator.load(name + QStringLiteral(".qm"), folder);
}

// A key without a command gives an empty string, so callers can pass the result straight to arg().
QString shortcutOf(const CommandTable &commands, const QString &key)
{
    const Command *command = commands.find(key);
    return command ? command->shortcut : QString();
}

} // namespace

LanguageType MainWindow::currentLanguage()
{
    return translators().current;
}

void MainWindow::setLanguage(LanguageType language)
{
    Translators &t = translators();
    // CURRENT_LANGUAGE is no language of its own here and counts as ENGLISH.
    const LanguageType requested = language == CURRENT_LANGUAGE ? ENGLISH : language;
    const bool changed = requested != t.current;
    if (changed) {
        // The same three objects are loaded again below, so they are uninstalled first; otherwise
        // a language without a catalogue of its own would go on showing the old texts.
        for (QTranslator *translator : { &t.app, &t.qt, &t.qtBase })
            QCoreApplication::removeTranslator(translator);
    }
    LanguageType effective = requested;
    const LanguageEntry *entry = findLanguageEntry(requested);
    // A language missing from the table falls back to the English entry, and the fallback is what
    // gets stored and announced.
    if (!entry) {
        entry = findLanguageEntry(ENGLISH);
        effective = ENGLISH;
        if (!entry)
            return;
    }
    QLocale::setDefault(entry->locale);
    // English is the source language and needs no catalogue. When nothing changed, the installed
    // translators stay as they are, so a second window asking for the same language loads nothing.
    if (changed && effective != ENGLISH) {
        if (loadAppTranslator(*entry, t.app))
            QCoreApplication::installTranslator(&t.app);
        // A catalogue that can't be loaded or is empty is not installed. Each one is tried by
        // itself, so the window's texts can be translated while Qt's stay in English.
        if (loadQtCatalogue(t.qt, QStringLiteral("qt_%1").arg(entry->qtTranslationCode))
            && !t.qt.isEmpty())
            QCoreApplication::installTranslator(&t.qt);
        if (loadQtCatalogue(t.qtBase, QStringLiteral("qtbase_%1").arg(entry->qtTranslationCode))
            && !t.qtBase.isEmpty())
            QCoreApplication::installTranslator(&t.qtBase);
    }
    setTextFitLanguage(effective);
    // Stored before the signal goes out, so that a slot calling currentLanguage() already gets the
    // new language.
    t.current = effective;
    if (changed)
        Q_EMIT languageChangedSignal(effective);
    // Sent even without a change, so that a window that has not yet taken over the language can do
    // so. sendEvent returns only after delivery, which is why the event may live on the stack.
    QEvent event(QEvent::LanguageChange);
    QCoreApplication::sendEvent(this, &event);
}

void MainWindow::retranslateUi()
{
    commandTable.retranslate();
    AbstractTextEditorWidget::retranslateCommandActions();
    retranslateMenus();
    if (sideBar)
        sideBar->retranslate();
    if (utilitiesPanel)
        utilitiesPanel->retranslateUi();
    updateSideButtonToolTips();
    if (textEditorWindowPointer)
        textEditorWindowPointer->setWindowTitle(tr("Text Editor"));
    if (consoleWindowPointer)
        consoleWindowPointer->setWindowTitle(tr("Console"));
    // The title contains a file name, so without a current table the old title stays. A path
    // ending in "data.csv" gives "data.csv", an empty path the translated "untitled".
    if (fileAnalysisWindowPointer && activePane && activePane->currentTableView()) {
        const QString path = activePane->currentTableView()->tableModel()->filePath();
        const QString name = path.isEmpty() ? tr("untitled") : QFileInfo(path).fileName();
        fileAnalysisWindowPointer->setWindowTitle(tr("File Analysis - %1").arg(name));
    }
    retranslateStatusBar();
}

void MainWindow::retranslateStatusBar()
{
    if (!active || !statusBar())
        return;
    updateStatusBar();
    TableView *view = activePane ? activePane->currentTableView() : nullptr;
    const TableModel *model = view ? view->tableModel() : nullptr;
    if (!model)
        return;
    // The status texts contain numbers, so the current counts are fed in again to have each text
    // rebuilt in the new language.
    takeTableSize(nullptr, model->getDataRowCount(), model->getDataColCount(),
                  model->getVisibleRowCount(), model->getVisibleColCount());
    takeSelectionSize(nullptr, model->getSelectionSize());
    const Range cell = view->getMainCell();
    // Counts the characters of the main cell's edit text: "abc" gives 3, an empty cell 0.
    takeMainCellLength(nullptr,
                       int(model->data(model->index(cell.startRow, cell.startCol), Qt::EditRole)
                               .toString()
                               .size()));
}

void MainWindow::updateSideButtonToolTips()
{
    if (leftBarButton)
        leftBarButton->setToolTip(
            tr("Open or Close the Sidebar (%1)")
                .arg(shortcutOf(commandTable, QStringLiteral("Toggle Show Side Bar"))));
    if (rightBarButton)
        rightBarButton->setToolTip(
            tr("Open or Close File Properties (%1)")
                .arg(shortcutOf(commandTable, QStringLiteral("Toggle Show Utilities Panel"))));
}

namespace {

void assignShortcut(Command &own, const Command &command, bool withUserFlag)
{
    own.shortcut = command.shortcut;
    // Without the flag, the command keeps its own record of whether the user set the shortcut.
    if (withUserFlag)
        own.userShortcutSet = command.userShortcutSet;
    own.applyShortcutToAction();
}

} // namespace

void MainWindow::setCommandShortcut(const Command &command)
{
    const QString key = command.key();
    for (Command &own : commandTable.commands) {
        if (own.key() == key) {
            assignShortcut(own, command, true);
            return;
        }
    }
}

void MainWindow::applyCommandShortcuts(const std::vector<Command> &commands)
{
    // Keyed once: the application hands over every command at a time.
    QHash<QString, Command *> own;
    for (Command &command : commandTable.commands) {
        const QString key = command.key();
        // With duplicate keys the first command wins, as in setCommandShortcut. The map points
        // into the command table, which must not grow or shrink until the loop below is done.
        if (!own.contains(key))
            own.insert(key, &command);
    }
    for (const Command &command : commands) {
        // Commands this window doesn't have yield null and are skipped.
        if (Command *target = own.value(command.key()))
            assignShortcut(*target, command, false);
    }
}
