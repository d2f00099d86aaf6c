/*
 * Drives the SQL filter editor and its saved filter list, and checks that tabs, list, .sql files
 * and status text stay in step. A test either puts a file in place with writeFilter() or opens a
 * tab with newTab() and saves it through the editor. A tab is bound to its file by path;
 * currentFilterName() returns that path, or an empty string for an unbound tab. Spies on
 * savedItemsChangedSignal count the changes, so refused and failed actions must add nothing.
 * Message box answers are queued before the action, while the launcher is handled from a zero
 * timer, because commandGoToFilter() waits for it.
 */
#include "saveditemsroot.h"
#include "support/unprivilegedrun.h"

#include "sql/filters/saveditemorder.h"
#include "sql/filters/saveditemstore.h"
#include "sql/saveditemnamedelegate.h"
#include "sql/sqlfiltereditorwidget.h"
#include "texteditor/codeeditor.h"
#include "ui/msgbox.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace SavedItemStore;

class TestSavedFilterSidebar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void unnamedFilterListedByCondition();
    void secondClickSelectsTheOpenTab();
    void savingBindsTheTab();
    void savingOverAnotherTabsFile_data();
    void savingOverAnotherTabsFile();
    void savedNameComesFromTheStore_data();
    void savedNameComesFromTheStore();
    void renameRules();
    void renameOverAnotherFile_data();
    void renameOverAnotherFile();
    void renameThroughTheDelegate();
    void deleteKeepsTheTabDirty();
    void launcherOrderAndPlacement_data();
    void launcherOrderAndPlacement();
    void savedItemOrder_data();
    void savedItemOrder();
    void launcherWithoutFilters();
    void storeFailureLeavesTheTab();

private:
    QString writeFilter(const QString &baseName, const QString &condition) const;
    // A tab of its own with that name and condition.
    void newTab(const QString &name, const QString &condition);
    // The message is taken from the bar's tool tip, which is empty while there is nothing to
    // report.
    QString statusText() const { return editor->statusMessageBar()->toolTip(); }

    // Declared before the editor so that it outlives it, the order cleanup() also follows.
    std::unique_ptr<SavedItemsRoot> root;
    std::unique_ptr<SqlFilterEditorWidget> editor;
};

// Gives every test and data row an empty store and an editor without tabs. The editor is not shown
// here; the launcher test, which checks geometry, does that itself.
void TestSavedFilterSidebar::init()
{
    root = std::make_unique<SavedItemsRoot>();
    QVERIFY(root->isValid());
    editor = std::make_unique<SqlFilterEditorWidget>(Settings(), nullptr, nullptr);
    QVERIFY(editor->savedFilterListWidget());
}

void TestSavedFilterSidebar::cleanup()
{
    MsgBox::disableTestSeam();
    editor.reset();
    root.reset();
}

// Writes past the editor, so a list that is already built knows nothing of the file until
// refreshSavedFilterList() is called. The folder is created first because a new store may not have
// it yet. Returns an empty string when the file cannot be written.
QString TestSavedFilterSidebar::writeFilter(const QString &baseName, const QString &condition) const
{
    const QString path = sqlFilePath(sqlFiltersFolder(), baseName);
    QDir().mkpath(sqlFiltersFolder());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(condition.toUtf8()) < 0)
        return QString();
    return path;
}

// The new tab has to come first: without it the name and the condition would overwrite those of
// the current tab. The result is an unsaved tab that is not bound to a file.
void TestSavedFilterSidebar::newTab(const QString &name, const QString &condition)
{
    editor->commandNewFilter();
    editor->nameField()->setText(name);
    editor->setFilterText(condition);
}

// A file called "untitled-1" counts as unnamed, so the list shows its condition instead. Above 60
// characters that is cut to the first 57 plus three dots, 60 in all.
void TestSavedFilterSidebar::unnamedFilterListedByCondition()
{
    const QString condition = QStringLiteral("amount > 100 AND city = 'Lyon' AND status <> "
                                             "'closed' OR 1 = 1");
    QVERIFY(condition.size() > 60);
    QVERIFY(!writeFilter(QStringLiteral("untitled-1"), condition).isEmpty());
    editor->refreshSavedFilterList();
    QListWidget *list = editor->savedFilterListWidget();
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->text(), condition.left(57) + QStringLiteral("..."));
    // The entry stays editable although it shows a condition, since editing it is how the filter
    // gets a name.
    QVERIFY(list->item(0)->flags() & Qt::ItemIsEditable);

    // The line edit starts with other text to show that the delegate really clears it. The
    // shortened condition must not be offered as a name.
    QLineEdit line;
    line.setText(QStringLiteral("left over"));
    list->itemDelegate()->setEditorData(&line, list->model()->index(0, 0));
    QCOMPARE(line.text(), QString());
}

// The first click opens a tab for the file, and newTab() then makes another one current. The
// second click must find the tab already bound to that path and go back to it, so the count stays
// at 2.
void TestSavedFilterSidebar::secondClickSelectsTheOpenTab()
{
    const QString path = writeFilter(QStringLiteral("Big"), QStringLiteral("amount > 100"));
    editor->refreshSavedFilterList();
    QListWidget *list = editor->savedFilterListWidget();
    QCOMPARE(list->count(), 1);
    // The signal is emitted directly, so the click handling can be tested without showing the
    // list.
    Q_EMIT list->itemClicked(list->item(0));
    newTab(QStringLiteral("Other"), QStringLiteral("x = 1"));
    Q_EMIT list->itemClicked(list->item(0));
    QCOMPARE(editor->tabCount(), 2);
    QCOMPARE(editor->currentFilterName(), path);
    QCOMPARE(editor->whereText(), QStringLiteral("amount > 100"));
    QVERIFY(!editor->isCurrentTabDirty());
}

// Saving ties the tab to the file named after it, clears the dirty mark, adds the name to the list
// and signals one change. The file ends with a line end that the condition itself does not have.
void TestSavedFilterSidebar::savingBindsTheTab()
{
    QSignalSpy changed(editor.get(), &SqlFilterEditorWidget::savedItemsChangedSignal);
    newTab(QStringLiteral("Orders"), QStringLiteral("total > 10"));
    QVERIFY(editor->isCurrentTabDirty());
    editor->saveCurrentFilter();
    const QString path = sqlFilePath(sqlFiltersFolder(), QStringLiteral("Orders"));
    QCOMPARE(editor->currentFilterName(), path);
    QCOMPARE(root->read(QStringLiteral("sql-filters/Orders.sql")), QByteArray("total > 10\n"));
    QCOMPARE(editor->currentTabTitle(), QStringLiteral("Orders"));
    QCOMPARE(statusText(), QStringLiteral("Filter saved."));
    QCOMPARE(editor->savedFilterNames(), QStringList({ "Orders" }));
    QVERIFY(!editor->isCurrentTabDirty());
    QCOMPARE(changed.count(), 1);

    // An empty condition is never saved.
    newTab(QStringLiteral("Empty"), QString());
    // The "Filter saved." message belonged to the previous tab, so opening another one clears it.
    QCOMPARE(statusText(), QString());
    editor->saveCurrentFilter();
    QCOMPARE(editor->savedFilterNames(), QStringList({ "Orders" }));
    QCOMPARE(changed.count(), 1);
}

void TestSavedFilterSidebar::savingOverAnotherTabsFile_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("yes overwrites") << QMessageBox::Yes;
    QTest::newRow("no keeps everything") << QMessageBox::No;
}

// Two tabs share one name, but a file may be bound to only one of them. The second save therefore
// asks first, and the answer decides which tab owns Orders.sql afterwards.
void TestSavedFilterSidebar::savingOverAnotherTabsFile()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QList<MsgBox::Request> asked;
    newTab(QStringLiteral("Orders"), QStringLiteral("total > 10"));
    editor->saveCurrentFilter();
    // Kept so that setCurrentTab() can return to this tab later; both tabs have the same title, so
    // that could not tell them apart.
    const qint64 first = editor->currentSavedFilterIndex();
    const QString path = editor->currentFilterName();
    newTab(QStringLiteral("Orders"), QStringLiteral("total > 99"));
    const qint64 second = editor->currentSavedFilterIndex();
    // Starts from an empty status, so the check after No shows that the refused save reported
    // nothing.
    editor->clearStatusMessage();

    QStringList titles;
    QStringList texts;
    // The callback sees each message box as it is answered, which is where its title and text are
    // recorded.
    MsgBox::enableTestSeam({ answer }, [&](MsgBox &box) {
        titles << box.windowTitle();
        texts << box.text();
    });
    // Created after the first save, so it counts only what the second one does.
    QSignalSpy changed(editor.get(), &SqlFilterEditorWidget::savedItemsChangedSignal);
    editor->saveCurrentFilter();
    QCOMPARE(titles, QStringList({ "Overwrite Saved Filter" }));
    QCOMPARE(texts.size(), 1);
    QVERIFY(texts.first().contains(QStringLiteral("Orders")));

    // After No nothing has moved: the file keeps the first condition, the second tab stays
    // unbound, and the first is still bound to the path.
    if (answer == QMessageBox::No) {
        QCOMPARE(root->read(QStringLiteral("sql-filters/Orders.sql")), QByteArray("total > 10\n"));
        QVERIFY(editor->currentFilterName().isEmpty());
        QCOMPARE(statusText(), QString());
        QCOMPARE(changed.count(), 0);
        QVERIFY(editor->setCurrentTab(first));
        QCOMPARE(editor->currentFilterName(), path);
        return;
    }
    QCOMPARE(root->read(QStringLiteral("sql-filters/Orders.sql")), QByteArray("total > 99\n"));
    QCOMPARE(editor->currentFilterName(), path);
    QCOMPARE(changed.count(), 1);
    // After Yes the first tab has lost its file to the second. Its condition must survive as
    // unsaved text, because the file no longer holds it.
    QVERIFY(editor->setCurrentTab(first));
    QVERIFY(editor->currentFilterName().isEmpty());
    QVERIFY(editor->isCurrentTabDirty());
    QCOMPARE(editor->whereText(), QStringLiteral("total > 10"));
    QVERIFY(editor->setCurrentTab(second));
    QVERIFY(!editor->isCurrentTabDirty());
}

// The slash in "a/b" cannot be part of a file name and turns into a blank. With no name given, the
// condition "total > 10" loses its ">" and closes up to "total 10".
void TestSavedFilterSidebar::savedNameComesFromTheStore_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");
    QTest::newRow("slash sanitised") << QStringLiteral("a/b") << QStringLiteral("a b");
    // The file name keeps what a file name may hold of the condition.
    QTest::newRow("empty name from the condition") << QString() << QStringLiteral("total 10");
}

// The title, the bound path and the file must all use the name the store settled on, not the one
// typed. A tab left with the typed name would no longer match its file.
void TestSavedFilterSidebar::savedNameComesFromTheStore()
{
    QFETCH(QString, name);
    QFETCH(QString, stored);
    newTab(name, QStringLiteral("total > 10"));
    editor->saveCurrentFilter();
    QCOMPARE(editor->currentTabTitle(), stored);
    QCOMPARE(editor->currentTabTitle(), stored);
    QCOMPARE(editor->currentFilterName(), sqlFilePath(sqlFiltersFolder(), stored));
    QVERIFY(QFileInfo::exists(editor->currentFilterName()));
    QVERIFY(!editor->isCurrentTabDirty());
}

void TestSavedFilterSidebar::renameRules()
{
    newTab(QStringLiteral("Orders"), QStringLiteral("total > 10"));
    editor->saveCurrentFilter();
    const QString path = editor->currentFilterName();
    editor->clearStatusMessage();
    QSignalSpy changed(editor.get(), &SqlFilterEditorWidget::savedItemsChangedSignal);

    // Nothing is left of "///" once the slashes are gone, so it is refused like an empty name, and
    // the binding stays as it was.
    editor->renameSavedFilter(path, QStringLiteral("///"));
    QCOMPARE(statusText(), QStringLiteral("The name cannot be empty."));
    QCOMPARE(editor->currentFilterName(), path);
    QCOMPARE(changed.count(), 0);

    // Blanks at the ends are trimmed before the file is renamed. The open tab follows to the new
    // path and title without becoming dirty, the old file is gone, and the whole rename signals
    // one change.
    editor->renameSavedFilter(path, QStringLiteral("  Big orders "));
    const QString renamed = sqlFilePath(sqlFiltersFolder(), QStringLiteral("Big orders"));
    QCOMPARE(editor->currentFilterName(), renamed);
    QCOMPARE(editor->currentTabTitle(), QStringLiteral("Big orders"));
    QCOMPARE(editor->currentTabTitle(), QStringLiteral("Big orders"));
    QVERIFY(!editor->isCurrentTabDirty());
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(editor->savedFilterNames(), QStringList({ "Big orders" }));
    QCOMPARE(statusText(), QString());
    QCOMPARE(changed.count(), 1);
}

// Both tests take the same two answers, so the column and the rows are borrowed. The call adds
// them to the table of the test being prepared.
void TestSavedFilterSidebar::renameOverAnotherFile_data()
{
    savingOverAnotherTabsFile_data();
}

// Renames Small to the name of Big while the tab of Big is the current one. Both tabs are open and
// saved, so the test sees what happens to the tab that moves and to the one whose file is
// replaced.
void TestSavedFilterSidebar::renameOverAnotherFile()
{
    QFETCH(QMessageBox::StandardButton, answer);
    newTab(QStringLiteral("Small"), QStringLiteral("total < 5"));
    editor->saveCurrentFilter();
    const qint64 small = editor->currentSavedFilterIndex();
    const QString smallPath = editor->currentFilterName();
    newTab(QStringLiteral("Big"), QStringLiteral("total > 99"));
    editor->saveCurrentFilter();
    const QString bigPath = editor->currentFilterName();
    QStringList titles;
    MsgBox::enableTestSeam({ answer }, [&](MsgBox &box) { titles << box.windowTitle(); });
    QSignalSpy changed(editor.get(), &SqlFilterEditorWidget::savedItemsChangedSignal);

    editor->renameSavedFilter(smallPath, QStringLiteral("Big"));
    QCOMPARE(titles, QStringList({ "Overwrite Saved Filter" }));
    // A declined overwrite leaves both files and both bindings alone and signals nothing.
    if (answer == QMessageBox::No) {
        QCOMPARE(changed.count(), 0);
        QCOMPARE(editor->currentFilterName(), bigPath);
        QVERIFY(QFileInfo::exists(smallPath));
        return;
    }
    QCOMPARE(changed.count(), 1);
    // Big.sql now holds the condition of Small, which shows that the file was moved over the old
    // one.
    QCOMPARE(root->read(QStringLiteral("sql-filters/Big.sql")), QByteArray("total < 5\n"));
    // The tab of the replaced file keeps its text without a file.
    QVERIFY(editor->currentFilterName().isEmpty());
    QVERIFY(editor->isCurrentTabDirty());
    QCOMPARE(editor->whereText(), QStringLiteral("total > 99"));
    // The tab of Small takes over the path and title of Big. It is clean because its text is what
    // the file contains.
    QVERIFY(editor->setCurrentTab(small));
    QCOMPARE(editor->currentFilterName(), bigPath);
    QCOMPARE(editor->currentTabTitle(), QStringLiteral("Big"));
    QVERIFY(!editor->isCurrentTabDirty());
}

// Calls the delegate the way an item view does during in-place editing, with a free-standing line
// edit as the editor.
void TestSavedFilterSidebar::renameThroughTheDelegate()
{
    writeFilter(QStringLiteral("Orders"), QStringLiteral("total > 10"));
    editor->refreshSavedFilterList();
    QListWidget *list = editor->savedFilterListWidget();
    QAbstractItemDelegate *delegate = list->itemDelegate();
    QSignalSpy changed(editor.get(), &SqlFilterEditorWidget::savedItemsChangedSignal);
    QLineEdit line;
    delegate->setEditorData(&line, list->model()->index(0, 0));
    QCOMPARE(line.text(), QStringLiteral("Orders"));
    // The whole name is selected, so typing replaces it.
    QCOMPARE(line.selectedText(), QStringLiteral("Orders"));

    // The same name after trimming renames nothing.
    line.setText(QStringLiteral(" Orders "));
    delegate->setModelData(&line, list->model(), list->model()->index(0, 0));
    // A rename would be carried out later from the event loop, so pending events are run before
    // checking that none happened. Without this the check would pass too early.
    QCoreApplication::processEvents();
    QCOMPARE(changed.count(), 0);

    line.setText(QStringLiteral("Sales"));
    delegate->setModelData(&line, list->model(), list->model()->index(0, 0));
    // The rename waits for the editor to close, and the model is left to it.
    QCOMPARE(list->item(0)->text(), QStringLiteral("Orders"));
    // Keeps the event loop running until the delayed rename has reached the list.
    QTRY_COMPARE(editor->savedFilterNames(), QStringList({ "Sales" }));
    QCOMPARE(changed.count(), 1);
}

// Deleting the file does not close its tab. The tab loses its path and turns dirty, so the
// condition can still be saved again.
void TestSavedFilterSidebar::deleteKeepsTheTabDirty()
{
    newTab(QStringLiteral("Orders"), QStringLiteral("total > 10"));
    editor->saveCurrentFilter();
    const QString path = editor->currentFilterName();
    QSignalSpy changed(editor.get(), &SqlFilterEditorWidget::savedItemsChangedSignal);
    QVERIFY(editor->deleteSavedFilter(path));
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(editor->savedFilterNames(), QStringList());
    QCOMPARE(editor->tabCount(), 1);
    QVERIFY(editor->currentFilterName().isEmpty());
    QVERIFY(editor->isCurrentTabDirty());
    QCOMPARE(editor->whereText(), QStringLiteral("total > 10"));
    QCOMPARE(changed.count(), 1);

    // The file is already gone, so a second delete returns false and signals no change.
    QVERIFY(!editor->deleteSavedFilter(path));
    QCOMPARE(changed.count(), 1);
}

// In the narrow row the launcher, at 420, is wider than the 300 of the code editor and starts at
// its left edge. In the wide row 1000 - 760 leaves 240, half of it on each side, hence the indent
// of 120.
void TestSavedFilterSidebar::launcherOrderAndPlacement_data()
{
    QTest::addColumn<int>("editorWidth");
    QTest::addColumn<int>("launcherWidth");
    QTest::addColumn<int>("indent");
    QTest::newRow("narrow editor") << 300 << 420 << 0;
    QTest::newRow("wide editor") << 1000 << 760 << 120;
}

void TestSavedFilterSidebar::launcherOrderAndPlacement()
{
    QFETCH(int, editorWidth);
    QFETCH(int, launcherWidth);
    QFETCH(int, indent);
    // Twelve times 9 characters plus one makes 109, long enough for the launcher's detail text to
    // be cut to 87 plus three dots.
    const QString longCondition = QStringLiteral("a = 1 OR ").repeated(12) + QStringLiteral("b");
    // Written in neither the expected order nor its reverse of plain character order: comparing
    // with case would put "Gamma" before "beta".
    writeFilter(QStringLiteral("Gamma"), QStringLiteral("g = 3"));
    writeFilter(QStringLiteral("beta"), QStringLiteral("b = 2"));
    const QString chosen = writeFilter(QStringLiteral("Alpha"), longCondition);
    editor->resize(editorWidth + 400, 600);
    editor->show();
    CodeEditor *code = editor->codeEditor();
    // The code editor is sized by hand after show(), because the launcher is placed by its width
    // and the layout would otherwise decide that.
    code->resize(editorWidth, code->height());

    QStringList texts;
    QStringList descriptions;
    QRect geometry;
    // The timer has to be set before commandGoToFilter(), which does not return until the launcher
    // has been answered. It fires once the launcher's wait is processing events.
    QTimer::singleShot(0, editor.get(), [&] {
        Launcher *launcher = editor->findChild<Launcher *>();
        QVERIFY(launcher);
        for (const OptionData &option : launcher->optionData()) {
            texts << option.text;
            descriptions << option.detail;
        }
        geometry = launcher->geometry();
        // Answers with the first entry, which is Alpha after sorting. Texts and geometry are read
        // before this, while the launcher is certain to exist.
        Q_EMIT launcher->launcherResponseSignal(QStringLiteral("0"));
    });
    QVERIFY(editor->commandGoToFilter());
    QCOMPARE(texts, QStringList({ "Alpha", "beta", "Gamma" }));
    QCOMPARE(descriptions.first(), longCondition.left(87) + QStringLiteral("..."));
    QCOMPARE(geometry.width(), launcherWidth);
    // The launcher's position is relative to the filter editor, so the corner of the code editor
    // is mapped into the same coordinates before comparing.
    QCOMPARE(geometry.left(), code->mapTo(editor.get(), QPoint(0, 0)).x() + indent);
    QCOMPARE(geometry.top(), code->mapTo(editor.get(), QPoint(0, 0)).y());
    QCOMPARE(editor->currentFilterName(), chosen);
    QCOMPARE(editor->whereText(), longCondition);
}

void TestSavedFilterSidebar::savedItemOrder_data()
{
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QString>("firstId");
    QTest::addColumn<QString>("secondName");
    QTest::addColumn<QString>("secondId");
    // The file names are in the opposite order, z before a, so only the names can make this row
    // pass. A comparison with case would put "Banana" first.
    QTest::newRow("names ignore case") << "apple"
                                       << "/f/z.sql"
                                       << "Banana"
                                       << "/f/a.sql";
    // The names differ only in case and count as equal, so the file names X and y decide.
    QTest::newRow("case-only tie by file name") << "Sales"
                                                << "/f/a/X.sql"
                                                << "sales"
                                                << "/f/b/y.sql";
    // Without a name the file's base name takes its place: "Apple" is compared with "banana".
    QTest::newRow("unnamed by base name") << ""
                                          << "/f/Apple.sql"
                                          << "banana"
                                          << "/f/a.sql";
    // With neither name nor id the code stands in, so "a = 1" is compared with "b".
    QTest::newRow("no id by code") << ""
                                   << ""
                                   << "b"
                                   << "";
}

// Checks both directions, because a comparison that says "less" both ways is not a valid order for
// sorting.
void TestSavedFilterSidebar::savedItemOrder()
{
    QFETCH(QString, firstName);
    QFETCH(QString, firstId);
    QFETCH(QString, secondName);
    QFETCH(QString, secondId);
    SavedItem first;
    first.name = firstName;
    first.id = firstId;
    first.code = QStringLiteral("a = 1");
    // Copied from the first item, so both have the same code and it cannot separate them by
    // itself.
    SavedItem second = first;
    second.name = secondName;
    second.id = secondId;
    QVERIFY(savedItemLess(first, second));
    QVERIFY(!savedItemLess(second, first));
}

void TestSavedFilterSidebar::launcherWithoutFilters()
{
    // With nothing saved the command must return at once without building a launcher. No timer is
    // set here to answer one.
    QVERIFY(!editor->commandGoToFilter());
    QVERIFY(!editor->findChild<Launcher *>());

    // Closed without an answer, the launcher opens nothing.
    writeFilter(QStringLiteral("Orders"), QStringLiteral("total > 10"));
    // Deleting the launcher from inside its own wait ends it without a response. The command has
    // to cope with that, return false and open no tab.
    QTimer::singleShot(0, editor.get(), [&] {
        if (Launcher *launcher = editor->findChild<Launcher *>())
            delete launcher;
    });
    QVERIFY(!editor->commandGoToFilter());
    QCOMPARE(editor->tabCount(), 0);
}

// The folder is made read-only before the save, as an ordinary user because root would get past
// the permissions. The tab must stay unbound and dirty, and no change may be signalled.
void TestSavedFilterSidebar::storeFailureLeavesTheTab()
{
    ZBRX_RUN_UNPRIVILEGED_IF_ROOT();
    const QString folder = sqlFiltersFolder();
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    newTab(QStringLiteral("Orders"), QStringLiteral("total > 10"));
    QSignalSpy changed(editor.get(), &SqlFilterEditorWidget::savedItemsChangedSignal);
    editor->saveCurrentFilter();
    // Saves the same filter straight through the store to obtain its error text, which the status
    // bar must repeat word for word. This has to happen while the folder is still read-only.
    SavedItem same;
    same.type = SavedItemType::SqlFilter;
    same.name = QStringLiteral("Orders");
    same.code = QStringLiteral("total > 10");
    QString storeError;
    QVERIFY(!saveItem(same, &storeError));
    // Permissions are restored before the remaining checks, since a failing one leaves the test at
    // once.
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(!storeError.isEmpty());
    QCOMPARE(statusText(), storeError);
    QVERIFY(editor->currentFilterName().isEmpty());
    QVERIFY(editor->isCurrentTabDirty());
    QCOMPARE(changed.count(), 0);
}

QTEST_MAIN(TestSavedFilterSidebar)
#include "tst_sql_savedfiltersidebar.moc"
