/*
 * Typed text, keys and clicks are sent to a real editor and its suggestion popup, and the popup's
 * entries, the committed cell and the main cell are checked afterwards. The Suggest helper builds
 * the view, switches the feature on and writes the requested context bits back into the view,
 * which has to be in place before an edit starts. A test then normally opens an edit through
 * type(), reads the popup through the helper and ends the edit by accepting, leaving or
 * cancelling. Ending an edit can take a turn of the event loop, which is why many checks wait with
 * QTRY_VERIFY before they read the table.
 */
#include "celltextsfixture.h"
#include "core/context.h"
#include "table/document/jobgate.h"
#include "table/view/autosuggestcompleter.h"
#include "table/view/multicelleditsession.h"
#include "table/view/quickedit.h"

#include <QAbstractItemView>
#include <QScrollBar>
#include <QtTest>

using namespace CellTexts;

namespace {

// Column 0 below its header row: apple, Apple, banana, an empty cell, Pear.
QByteArray fruitCsv(int fillerRows = 0)
{
    // Row 0 is the header and the fruit fills rows 1 to 5, so without filler row 6 lies just below
    // the data. Filler rows repeat "Pear": they make the table longer without adding a new value
    // in column 0.
    QByteArray csv = "Name,Kind\napple,a\nApple,b\nbanana,c\n,d\nPear,e\n";
    for (int i = 0; i < fillerRows; ++i)
        csv += "Pear,f\n";
    return csv;
}

// A view over the fruit table with auto-suggest on and its context followed as the window
// would.
struct Suggest
{
    explicit Suggest(const QByteArray &csv = fruitCsv(), int headerRows = 1)
        : f(csv, QSize(400, 300))
    {
        // The view asks for context bits through signals, and these handlers store them: adding
        // ORs the bits into the word, removing clears them and leaves the others alone.
        QObject::connect(&f.view, &AbstractTableView::addContextSignal, &f.view,
                         [this](Context bits) { f.view.setContext(f.view.contextWord() | bits); });
        // Both lambdas keep a pointer to this object, so a Suggest has to stay where it was
        // constructed.
        QObject::connect(&f.view, &AbstractTableView::removeContextSignal, &f.view,
                         [this](Context bits) { f.view.setContext(f.view.contextWord() & ~bits); });
        f.model->setNumHeaderRows(headerRows);
        f.view.autoSuggestWhenEditing = true;
    }

    // Starts an edit of (row, col) by typing text over it, as a user would.
    QuickEdit *type(int row, int col, const QString &text)
    {
        // The text must not be empty, because its first character is the key that opens the
        // editor.
        f.view.moveSelection(row, col);
        // The first key goes to the view, which opens the editor; the remaining ones go to that
        // editor. For "pp" the view gets one p and the editor the other. The result is null when
        // no editor opened.
        QTest::keyClick(&f.view, text.front().toLatin1());
        QuickEdit *editor = f.view.cellEditorWidget();
        if (editor)
            QTest::keyClicks(editor, text.mid(1));
        return editor;
    }

    // Looked up afresh on each call, since the completer can be replaced or go away with its
    // editor. Null means there is no editor or no completer; a popup that is returned may still be
    // hidden.
    QAbstractItemView *popup() const
    {
        QuickEdit *editor = f.view.cellEditorWidget();
        return editor && editor->completer() ? editor->completer()->popup() : nullptr;
    }

    // Reads the popup's own model, so the list holds just the entries that match the typed text.
    // It is empty both without a popup and without a match.
    QStringList popupTexts() const
    {
        QStringList texts;
        if (QAbstractItemView *view = popup()) {
            for (int r = 0; r < view->model()->rowCount(); ++r)
                texts.append(view->model()->index(r, 0).data().toString());
        }
        return texts;
    }

    // Gives -1 without a popup as well as without a current entry.
    int currentRow() const
    {
        QAbstractItemView *view = popup();
        return view && view->currentIndex().isValid() ? view->currentIndex().row() : -1;
    }

    // Sends the key to the editor, not to the popup, as when the user keeps typing. An editor has
    // to be open.
    void key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(f.view.cellEditorWidget(), Qt::Key(key), mods);
    }

    ViewFixture f;
};

// Counts the presses that reach the watched object.
class PressCounter : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            ++count;
        // Returning false lets the event go on to the watched object, so counting does not change
        // what a click does.
        return false;
    }
    int count = 0;
};

} // namespace

class TestTableViewSuggest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void suggestions_data()
    {
        QTest::addColumn<int>("headerRows");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("includeEmpty");
        QTest::addColumn<QStringList>("expected");
        const QStringList fruit { "apple", "Apple", "banana", "Pear" };
        // Both apple and Apple are listed: case counts when values are told apart, but not when
        // they are sorted.
        QTest::newRow("distinct texts, sorted without regard to case") << 1 << 0 << false << fruit;
        QTest::newRow("without header rows the header text is a value")
            << 0 << 0 << false << QStringList { "apple", "Apple", "banana", "Name", "Pear" };
        // The empty text comes from row 4 and sorts before the others.
        QTest::newRow("the empty text only when asked")
            << 1 << 0 << true << (QStringList { QString() } + fruit);
        // The table has the columns 0 and 1, so 2 is the first one past the end. Both invalid
        // columns give an empty list.
        QTest::newRow("a column past the table") << 1 << 2 << false << QStringList();
        QTest::newRow("a negative column") << 1 << -1 << false << QStringList();
    }

    void suggestions()
    {
        QFETCH(int, headerRows);
        QFETCH(int, column);
        QFETCH(bool, includeEmpty);
        QFETCH(QStringList, expected);
        Suggest s(fruitCsv(), headerRows);
        QCOMPARE(s.f.view.getSuggestions(column, includeEmpty), expected);
    }

    void onlyTheFirstTenThousandDataRowsAreRead()
    {
        QByteArray csv = "Name\n";
        // Writes one row less than the limit, so "last" is the last data row read and "late" the
        // first one left out. With a limit of 3 the rows would be early, early, last, late. The
        // header row does not use up any of the limit.
        for (int i = 1; i < TableView::suggestionRowLimit; ++i)
            csv += "early\n";
        csv += "last\nlate\n";
        Suggest s(csv);
        QCOMPARE(s.f.view.getSuggestions(0, false), (QStringList { "early", "last" }));
    }

    void hiddenRowsAreRead()
    {
        Suggest s;
        s.f.view.moveSelection(3, 0);
        s.f.view.hideSelectedRows();
        QVERIFY(!s.f.model->tableData.hiddenRows.empty());
        // Row 3 no longer shows banana, which proves that the row really is hidden before the
        // suggestions are read.
        QVERIFY(at(s.f, 3, 0) != QStringLiteral("banana"));
        QVERIFY(s.f.view.getSuggestions(0, false).contains(QStringLiteral("banana")));
    }

    void aShutGateDefersTheCompleter()
    {
        Suggest s;
        s.f.view.moveSelection(1, 0);
        {
            // While the scope lives the gate is shut: suggestions come back empty, and an edit
            // still opens but has no completer.
            JobGate::Scope scope(s.f.model->tableData.jobGate());
            QVERIFY(s.f.view.getSuggestions(0, false).isEmpty());
            s.f.view.editSelectedCells();
            QVERIFY(s.f.view.cellEditorWidget());
            QVERIFY(!s.f.view.cellEditorWidget()->completer());
        }
        // No further call was made: leaving the block opened the gate, and the completer was added
        // to the editor that was already open.
        QVERIFY(s.f.view.cellEditorWidget()->completer());
    }

    void typingShowsMatchesAnywhereInAnyCase()
    {
        Suggest s;
        int openedWidth = -1;
        // The width is taken when the editor is created, because typing may resize it later. If
        // the signal never came, openedWidth would stay -1 and the width check would fail.
        QObject::connect(qobject_cast<TableDelegate *>(s.f.view.itemDelegate()),
                         &TableDelegate::editorCreatedSignal, &s.f.view,
                         [&openedWidth](QWidget *editor) { openedWidth = editor->width(); });
        QuickEdit *editor = s.type(6, 0, QStringLiteral("pp"));
        QVERIFY(editor);
        auto *completer = qobject_cast<AutoSuggestCompleter *>(editor->completer());
        QVERIFY(completer);
        QVERIFY(completer->isApplicationFilterInstalled());
        QCOMPARE(completer->typedText(), QStringLiteral("pp"));
        QAbstractItemView *popup = s.popup();
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->objectName(), QStringLiteral("autoSuggestPopup"));
        // Four thirds of the editor as it opened over its cell.
        QCOMPARE(popup->minimumWidth(), openedWidth * 4 / 3);
        QCOMPARE(s.popupTexts(), (QStringList { "apple", "Apple" }));
        // Typing offers matches without choosing one, which is what lets Return commit the typed
        // text.
        QCOMPARE(s.currentRow(), -1);
        // One completer per editor.
        s.f.view.setupAutoSuggestCompleter();
        QCOMPARE(editor->completer(), completer);
    }

    void noCompleterWithoutValuesOrWithTheSettingOff_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<bool>("settingOn");
        // All data cells of column 0 are empty and the header text is no value, so there is
        // nothing to offer even with the setting on.
        QTest::newRow("an empty column") << QByteArray("Name,Kind\n,a\n,b\n") << true;
        QTest::newRow("the setting off") << fruitCsv() << false;
    }

    void noCompleterWithoutValuesOrWithTheSettingOff()
    {
        QFETCH(QByteArray, csv);
        QFETCH(bool, settingOn);
        Suggest s(csv);
        s.f.view.autoSuggestWhenEditing = settingOn;
        QuickEdit *editor = s.type(1, 0, QStringLiteral("a"));
        QVERIFY(editor);
        QVERIFY(!editor->completer());
    }

    void upAndDownMoveWithoutWrapping_data()
    {
        // The starting point is a popup without a current entry, row -1. From there Down goes to
        // row 0 and Up to row 3, the last of four.
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("row");
        // "a" offers apple, Apple, banana and Pear.
        QTest::newRow("Down without a current entry selects the first")
            << QList<int> { Qt::Key_Down } << 0;
        QTest::newRow("Up without a current entry selects the last")
            << QList<int> { Qt::Key_Up } << 3;
        QTest::newRow("Down on the last entry stays")
            << QList<int> { Qt::Key_Up, Qt::Key_Down } << 3;
        QTest::newRow("Up on the first entry stays")
            << QList<int> { Qt::Key_Down, Qt::Key_Up } << 0;
        QTest::newRow("Down twice") << QList<int> { Qt::Key_Down, Qt::Key_Down } << 1;
    }

    void upAndDownMoveWithoutWrapping()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, row);
        Suggest s;
        QVERIFY(s.type(6, 0, QStringLiteral("a")));
        QCOMPARE(s.popupTexts().size(), 4);
        for (int key : keys)
            s.key(key);
        QCOMPARE(s.currentRow(), row);
        // The highlighted row has to follow the current one, with no earlier row still selected.
        QCOMPARE(s.popup()->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(s.popup()->selectionModel()->selectedRows().front().row(), row);
        QVERIFY(s.popup()->isVisible());
        // Moving through the list does not put an entry into the editor.
        QCOMPARE(s.f.view.cellEditorWidget()->toPlainText(), QStringLiteral("a"));
    }

    void acceptingPutsTheEntryInAndCommits_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Tab") << int(Qt::Key_Tab);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }

    void acceptingPutsTheEntryInAndCommits()
    {
        QFETCH(int, key);
        Suggest s;
        QVERIFY(s.type(6, 0, QStringLiteral("an")));
        // With one match left, a single Down is sure to select banana.
        QCOMPARE(s.popupTexts(), QStringList { "banana" });
        s.key(Qt::Key_Down);
        s.key(key);
        // The commit may come after the key has been handled, so the test waits for the edit to
        // end before it reads the cell.
        QTRY_VERIFY(!s.f.view.isEditing());
        QCOMPARE(at(s.f, 6, 0), QStringLiteral("banana"));
        QCOMPARE(undoCount(s.f), 1);
        // Accepting only commits: the main cell stays on the edited cell.
        QCOMPARE(s.f.view.getMainCell().startRow, 6);
        QCOMPARE(s.f.view.getMainCell().startCol, 0);
    }

    void returnWithoutAnEntryCommitsTheTypedTextAndMovesOn()
    {
        // The filler adds rows 6 to 8, so there is a row 7 below the edited cell for the main cell
        // to go to.
        Suggest s(fruitCsv(3));
        QVERIFY(s.type(6, 0, QStringLiteral("pp")));
        QVERIFY(s.popup()->isVisible());
        // No entry is current, so Return is the editor's own key: it commits "pp" although the
        // popup shows matches.
        s.key(Qt::Key_Return);
        QTRY_VERIFY(!s.f.view.isEditing());
        QCOMPARE(at(s.f, 6, 0), QStringLiteral("pp"));
        QCOMPARE(s.f.view.getMainCell().startRow, 7);
    }

    void escapePutsTheTypedTextBackAndKeepsThePopup()
    {
        Suggest s;
        QuickEdit *editor = s.type(6, 0, QStringLiteral("pp"));
        QVERIFY(editor);
        s.key(Qt::Key_Down);
        // What a highlighted entry may have put into the editor.
        editor->setTextSilently(QStringLiteral("apple"));
        // Created after the silent change, so the one signal it counts comes from Escape.
        QSignalSpy edited(editor, &QuickEdit::textEditedSignal);
        s.key(Qt::Key_Escape);
        QCOMPARE(editor->toPlainText(), QStringLiteral("pp"));
        QCOMPARE(edited.size(), 1);
        QCOMPARE(edited.front().front().toString(), QStringLiteral("pp"));
        QVERIFY(s.popup()->isVisible());
        // The popup stays open but is back to no current entry, as it was right after typing.
        QCOMPARE(s.currentRow(), -1);
        QVERIFY(s.popup()->selectionModel()->selectedRows().isEmpty());
        QVERIFY(s.f.view.isEditing());
    }

    void escapeWithTheTypedTextClosesThePopupAndReachesTheEditor()
    {
        Suggest s;
        QuickEdit *editor = s.type(6, 0, QStringLiteral("pp"));
        QVERIFY(editor);
        // The popup may be deleted when the edit ends; the QPointer then turns null instead of
        // dangling.
        QPointer<QAbstractItemView> popup = s.popup();
        QVERIFY(popup->isVisible());
        // The editor still holds just what was typed, so there is nothing to put back. This single
        // Escape both closes the popup and ends the edit, unlike the one after a Down.
        s.key(Qt::Key_Escape);
        QVERIFY(!popup || !popup->isVisible());
        // The editor's own Escape ends the edit.
        QTRY_VERIFY(!s.f.view.isEditing());
    }

    void typingIntoThePopupGoesOnInTheEditor()
    {
        Suggest s;
        QuickEdit *editor = s.type(6, 0, QStringLiteral("p"));
        QVERIFY(editor);
        // The key is sent to the popup and has to reach the editor. The text grows from "p" to
        // "pp", and Pear, which matched the single p, drops out.
        QTest::keyClick(s.popup(), Qt::Key_P);
        QCOMPARE(editor->toPlainText(), QStringLiteral("pp"));
        QCOMPARE(s.popupTexts(), (QStringList { "apple", "Apple" }));
    }

    void pageDownCommitsAndPagesTheTable()
    {
        // Forty filler rows give the table something to page through in the small view.
        Suggest s(fruitCsv(40));
        QVERIFY(s.type(1, 0, QStringLiteral("pp")));
        QVERIFY(s.popup()->isVisible());
        s.key(Qt::Key_PageDown);
        QVERIFY(!s.popup() || !s.popup()->isVisible());
        QTRY_VERIFY(!s.f.view.isEditing());
        QCOMPARE(at(s.f, 1, 0), QStringLiteral("pp"));
        // The table pages as it does for a Page Down without an editor.
        Suggest plain(fruitCsv(40));
        plain.f.view.moveSelection(1, 0);
        QKeyEvent page(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
        plain.f.view.keyPressEvent(&page);
        QVERIFY(plain.f.view.currentIndex().isValid());
        // An index belongs to its model and never equals one of another model, so the position
        // from the plain view is looked up again in this one.
        QCOMPARE(s.f.view.currentIndex(),
                 s.f.model->index(plain.f.view.currentIndex().row(),
                                  plain.f.view.currentIndex().column()));
        QCOMPARE(s.f.view.verticalScrollBar()->value(), plain.f.view.verticalScrollBar()->value());
    }

    void clickingAnEntryAcceptsIt()
    {
        Suggest s;
        QVERIFY(s.type(6, 0, QStringLiteral("pp")));
        QAbstractItemView *popup = s.popup();
        // Row 1 of the matches is Apple, so the cell shows whether the clicked entry was taken or
        // merely the first. The local name hides the function at, which is why the check below
        // spells out its namespace.
        const QPoint at = popup->visualRect(popup->model()->index(1, 0)).center();
        QTest::mouseClick(popup->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTRY_VERIFY(!s.f.view.isEditing());
        QCOMPARE(CellTexts::at(s.f, 6, 0), QStringLiteral("Apple"));
    }

    void aClickOutsideCommitsThenSelects()
    {
        Suggest s;
        // Fitting the column to the edit and back would move the cells under the pointer.
        s.f.view.autoFitColumnWidth = false;
        QVERIFY(s.type(6, 0, QStringLiteral("pp")));
        QVERIFY(s.popup()->isVisible());
        // The position is worked out before the press, while the edit is still open.
        const QPoint target = s.f.cellCenter(2, 1);
        // Press and release are sent apart so that the state in between can be seen: the popup is
        // gone at once, the edit is still open, and it ends a little later without the release.
        s.f.press(target);
        QVERIFY(!s.popup() || !s.popup()->isVisible());
        QVERIFY(s.f.view.isEditing());
        QTRY_VERIFY(!s.f.view.isEditing());
        s.f.release(target);
        QCOMPARE(at(s.f, 6, 0), QStringLiteral("pp"));
        QCOMPARE(undoCount(s.f), 1);
        // The press that ended the edit also selects the cell it was aimed at; the user need not
        // click twice.
        QCOMPARE(s.f.view.getMainCell().startRow, 2);
        QCOMPARE(s.f.view.getMainCell().startCol, 1);
    }

    void aClickOutsideThroughTheWindowReachesItsCellOnce()
    {
        Suggest s;
        s.f.view.autoFitColumnWidth = false;
        QVERIFY(s.type(6, 0, QStringLiteral("pp")));
        QVERIFY(s.popup()->isVisible());
        // Declared after the fixture and so destroyed before it; Qt drops a destroyed event filter
        // by itself.
        PressCounter presses;
        s.f.view.viewport()->installEventFilter(&presses);
        QWidget *window = s.f.view.window();
        // The click goes to the native window, so the point has to be in window coordinates. This
        // way it passes through Qt's own delivery and is not handed straight to the viewport.
        const QPoint target = s.f.view.viewport()->mapTo(window, s.f.cellCenter(2, 1));
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, target);
        QTRY_VERIFY(!s.f.view.isEditing());
        QCOMPARE(at(s.f, 6, 0), QStringLiteral("pp"));
        QCOMPARE(s.f.view.getMainCell().startRow, 2);
        QCOMPARE(s.f.view.getMainCell().startCol, 1);
        // One press means the click was neither swallowed when the popup closed nor delivered a
        // second time.
        QCOMPARE(presses.count, 1);
    }

    void aClickInTheEditorKeepsTheEdit()
    {
        Suggest s;
        QuickEdit *editor = s.type(6, 0, QStringLiteral("pp"));
        QVERIFY(editor);
        // The editor lies outside the popup, but a click in it belongs to the edit and must not
        // commit it or close the list.
        QTest::mouseClick(editor->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        QVERIFY(s.popup()->isVisible());
        QVERIFY(s.f.view.isEditing());
    }

    void theCommandEmptiesTheCellAndOffersEveryValue()
    {
        Suggest s;
        // The cell holds Apple. The command opens an empty editor over it, and with no text to
        // match, every value is offered, Apple included.
        s.f.view.moveSelection(2, 0);
        s.f.view.showAutoSuggest();
        QuickEdit *editor = s.f.view.cellEditorWidget();
        QVERIFY(editor);
        QVERIFY(editor->toPlainText().isEmpty());
        QVERIFY(s.popup() && s.popup()->isVisible());
        QCOMPARE(s.popupTexts(), (QStringList { "apple", "Apple", "banana", "Pear" }));
        // Nothing chosen: the edit still commits the emptied cell.
        s.f.view.stopEditing(true);
        // Committing the empty editor clears the cell, as one undo step.
        QCOMPARE(at(s.f, 2, 0), QString());
        QCOMPARE(undoCount(s.f), 1);
    }

    void theCommandReplacesTheEditorsCompleter()
    {
        Suggest s;
        QuickEdit *editor = s.type(6, 0, QStringLiteral("pp"));
        QVERIFY(editor);
        // Kept in a QPointer, because the replaced completer is expected to be deleted; the wait
        // below allows for that happening later.
        QPointer<QCompleter> first = editor->completer();
        QVERIFY(first);
        s.f.view.showAutoSuggest();
        QVERIFY(editor->completer());
        QVERIFY(editor->completer() != first);
        QTRY_VERIFY(!first);
        // The typed "pp" is dropped, so the new list has all four values instead of the two that
        // matched.
        QVERIFY(editor->toPlainText().isEmpty());
        QCOMPARE(s.popupTexts().size(), 4);
    }

    void theCommandOnSeveralCellsEmptiesThemAll()
    {
        Suggest s;
        // Rows 1 and 2 of column 0 are selected, apple and Apple, so the command has to open a
        // session with one editor per cell.
        selectBlock(s.f, 1, 0, 2, 0);
        s.f.view.showAutoSuggest();
        MultiCellEditSession *session = s.f.view.multiCellSession();
        QVERIFY(session);
        // The cells' editors are empty; the table changes when the edit commits.
        QCOMPARE(session->cellEditors().size(), size_t(2));
        for (const auto &entry : session->cellEditors())
            QCOMPARE(entry.second.editor->toPlainText(), QString());
        QVERIFY(s.popup() && s.popup()->isVisible());
        QCOMPARE(s.popupTexts().size(), 4);
        s.f.view.stopEditing(true);
        // Before this commit just the editors were empty; now both cells are.
        QCOMPARE(column(s.f, 0, 1, 2), (QStringList { QString(), QString() }));
    }
};

QTEST_MAIN(TestTableViewSuggest)
#include "tst_tableview_suggest.moc"
