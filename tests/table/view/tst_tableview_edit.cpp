/*
 * Checks the life of a cell edit in the table view: how it starts, what ends it, and what it
 * leaves in the model, the selection and the undo history. The tests build a ViewFixture, select a
 * cell, open an editor by key, double click, command or direct call, and end the edit with a key,
 * a click elsewhere or stopEditing. Stored text is read back through the model, and the undo count
 * shows whether a command was pushed. The view announces its editing state as context bits, so
 * tests without a PaneView call followContext first to hand those bits back.
 */
#include "panes/paneview.h"
#include "table/view/quickedit.h"
#include "viewfixture.h"

#include <QFocusEvent>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QUndoStack>

namespace {

// The view's context word follows what it announces, as the window would hand it back.
void followContext(TableView &view)
{
    // The view is also the context object, so the connection ends with it and the captured
    // reference cannot outlive it.
    QObject::connect(&view, &AbstractTableView::addContextSignal, &view,
                     [&view](Context bits) { view.setContext(view.contextWord() | bits); });
    QObject::connect(&view, &AbstractTableView::removeContextSignal, &view,
                     [&view](Context bits) { view.setContext(view.contextWord() & ~bits); });
}

QString cell(const TableModel *model, int row, int col)
{
    return model->data(model->index(row, col), Qt::EditRole).toString();
}

void select(ViewFixture &f, int row, int col)
{
    f.view.moveSelection(row, col);
}

// "Edit Selected Cells" on one cell; the editor it opens, or null.
QuickEdit *editCell(ViewFixture &f, int row, int col)
{
    select(f, row, col);
    f.view.editSelectedCells();
    return f.view.cellEditorWidget();
}

QKeyEvent keyOf(int key, const QString &text, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    return QKeyEvent(QEvent::KeyPress, key, mods, text);
}

} // namespace

class TestTableViewEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typingOverReplacesTheTextAndOneEditorUndoBringsItBack()
    {
        ViewFixture f;
        QVERIFY(f.exposed);
        followContext(f.view);
        select(f, 1, 1);
        // The key goes to the view, not to an editor: typing on a selected cell is what opens one.
        // QTest derives the text "x" from the key because no Shift is given.
        QTest::keyClick(&f.view, Qt::Key_X, Qt::NoModifier);
        QuickEdit *editor = f.view.cellEditorWidget();
        QVERIFY(editor);
        QCOMPARE(editor->toPlainText(), QStringLiteral("x"));
        QVERIFY(f.view.isEditing());
        QVERIFY(f.view.contextWord() & CELL_EDITING_CONTEXT);
        // One undo must bring back the cell's text, so the replacement has to be a step in the
        // editor's own history. Loading "x" with setPlainText would not do, as that clears the
        // history.
        editor->undo();
        QCOMPARE(editor->toPlainText(), ViewFixture::text(1, 1));
    }

    void editSelectedCellsPutsTheCursorAtTheEnd()
    {
        ViewFixture f;
        followContext(f.view);
        QuickEdit *editor = editCell(f, 2, 3);
        QVERIFY(editor);
        QCOMPARE(editor->toPlainText(), ViewFixture::text(2, 3));
        QVERIFY(!editor->textCursor().hasSelection());
        QCOMPARE(editor->cursorPosition(), int(ViewFixture::text(2, 3).size()));
    }

    void doubleClickPlacesTheCursorAtTheClickedCharacter()
    {
        ViewFixture f;
        QVERIFY(f.exposed);
        followContext(f.view);
        // A wide column keeps the whole text visible, so the click position depends on the font
        // metrics alone.
        f.view.setColumnWidth(1, 200);
        // A widget gets keyboard focus only in an active window, and the focus check below relies
        // on it.
        QApplication::setActiveWindow(&f.view);
        QVERIFY(QTest::qWaitForWindowActive(&f.view));
        const QRect rect = f.view.visualRect(f.model->index(1, 1));
        const QFontMetrics metrics(f.view.font());
        // Just right of the boundary between "r1" and "c1", past the editor's left margin.
        const QPoint at(rect.left() + 3 + metrics.horizontalAdvance(QStringLiteral("r1")) + 1,
                        rect.center().y());
        select(f, 1, 1);
        QTest::mouseDClick(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QuickEdit *editor = f.view.cellEditorWidget();
        QVERIFY(editor);
        QTRY_VERIFY(editor->hasFocus());
        QVERIFY(!editor->textCursor().hasSelection());
        // The click lands one pixel past "r1", nearer to the gap before "c1" than to the one after
        // the "c", so the cursor stands after two characters.
        QCOMPARE(editor->cursorPosition(), 2);
        QVERIFY(!f.view.isDoubleClickPending());
    }

    void unchangedTextPushesNoCommand_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("backspaces");
        QTest::newRow("nothing typed") << QString() << 0;
        // Two characters typed and two removed leave the old text in a document that has been
        // changed, so the commit has to compare texts and not ask whether anything was typed.
        QTest::newRow("typed and taken back") << QStringLiteral("zz") << 2;
    }

    void unchangedTextPushesNoCommand()
    {
        QFETCH(QString, typed);
        QFETCH(int, backspaces);
        ViewFixture f;
        followContext(f.view);
        QuickEdit *editor = editCell(f, 1, 1);
        QVERIFY(editor);
        QTest::keyClicks(editor, typed);
        for (int i = 0; i < backspaces; ++i)
            QTest::keyClick(editor, Qt::Key_Backspace);
        // Counted after the typing, so the comparison covers just what stopEditing adds.
        const int before = f.view.undoHistory()->count();
        f.view.stopEditing(true);
        QCOMPARE(f.view.undoHistory()->count(), before);
        QCOMPARE(cell(f.model, 1, 1), ViewFixture::text(1, 1));
        QVERIFY(f.view.isUndoStackClean());
    }

    void navigationKeysCommit_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        // The edit starts in row 2, column 2. Escape commits like the other keys but leaves the
        // selection there; Tab moves to column 3, Return to row 3.
        QTest::newRow("Escape") << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << 2 << 2;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << Qt::KeyboardModifiers() << 2 << 3;
        // Qt delivers Shift+Tab as Key_Backtab with the Shift modifier set, not as Key_Tab.
        QTest::newRow("Shift+Tab")
            << int(Qt::Key_Backtab) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 2 << 1;
        QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << 3 << 2;
        QTest::newRow("keypad Enter")
            << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 3 << 2;
    }

    void navigationKeysCommit()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, row);
        QFETCH(int, col);
        ViewFixture f;
        followContext(f.view);
        QuickEdit *editor = editCell(f, 2, 2);
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("!"));
        const int before = f.view.undoHistory()->count();
        // A lone press is sent straight to the editor, where event filters see it first. No
        // release follows, since the press ends the edit and the editor may be gone by then.
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(editor, &press);
        // The "!" is expected at the end because editSelectedCells leaves the cursor behind the
        // last character.
        QCOMPARE(cell(f.model, 2, 2), ViewFixture::text(2, 2) + QStringLiteral("!"));
        QCOMPARE(f.view.undoHistory()->count(), before + 1);
        QVERIFY(!f.view.isEditing());
        QVERIFY(!(f.view.contextWord() & CELL_EDITING_CONTEXT));
        QCOMPARE(f.model->mainCell.startRow, row);
        QCOMPARE(f.model->mainCell.startCol, col);
    }

    void clickingAnotherCellCommitsWithItsSelections()
    {
        ViewFixture f;
        QVERIFY(f.exposed);
        followContext(f.view);
        QApplication::setActiveWindow(&f.view);
        QVERIFY(QTest::qWaitForWindowActive(&f.view));
        // Ending the edit deletes the editor, so a QPointer is used: it turns null by itself and
        // the wait below can watch for that.
        QPointer<QuickEdit> editor = editCell(f, 1, 1);
        QVERIFY(editor);
        QTRY_VERIFY(editor->hasFocus());
        QTest::keyClicks(editor, QStringLiteral("?"));

        const QPoint at = f.cellCenter(3, 2);
        // The real pointer moves too, so code that asks QCursor::pos() gets the same place as the
        // synthetic mouse events carry.
        QCursor::setPos(f.view.viewport()->mapToGlobal(at));
        QTest::mousePress(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        // Both the end of the edit and the deletion of the editor may need the event loop, hence
        // the waiting checks.
        QTRY_VERIFY(!f.view.isEditing());
        QTRY_VERIFY(!editor);
        const QString edited = ViewFixture::text(1, 1) + QStringLiteral("?");
        QCOMPARE(cell(f.model, 1, 1), edited);
        QCOMPARE(f.model->mainCell.startRow, 3);
        QCOMPARE(f.model->mainCell.startCol, 2);

        // The command has to carry both selections. Undo puts the old text back and returns from
        // cell (3, 2) to the edited cell (1, 1); redo applies the text and goes to the clicked
        // cell again, not back to the edited one.
        f.view.undo();
        QCOMPARE(cell(f.model, 1, 1), ViewFixture::text(1, 1));
        QCOMPARE(f.model->mainCell.startRow, 1);
        QCOMPARE(f.model->mainCell.startCol, 1);
        f.view.redo();
        QCOMPARE(cell(f.model, 1, 1), edited);
        QCOMPARE(f.model->mainCell.startRow, 3);
        QCOMPARE(f.model->mainCell.startCol, 2);
    }

    void aPopupKeepsTheEdit()
    {
        ViewFixture f;
        followContext(f.view);
        QPointer<QuickEdit> editor = editCell(f, 1, 1);
        QVERIFY(editor);
        // Opening a menu takes the focus with PopupFocusReason. Ending the edit then would take
        // away the editor that the menu was opened for.
        QFocusEvent toMenu(QEvent::FocusOut, Qt::PopupFocusReason);
        QApplication::sendEvent(editor, &toMenu);
        // Gives any queued end of the edit its chance to run, so the checks below cannot pass
        // merely because they came too early.
        QCoreApplication::processEvents();
        QVERIFY(editor);
        QVERIFY(f.view.isEditing());
    }

    void aFocusOutOfAnOlderEditorIsIgnored()
    {
        ViewFixture f;
        followContext(f.view);
        QVERIFY(editCell(f, 1, 1));
        // This widget was never the view's editor. A late focus-out from an editor already
        // replaced looks the same to the view, and must not end the edit now running.
        QWidget stranger;
        f.view.onCellEditorFocusOut(&stranger);
        QCoreApplication::processEvents();
        QVERIFY(f.view.isEditing());
    }

    void refusedWhereTheTableCannotChange_data()
    {
        QTest::addColumn<bool>("preview");
        QTest::newRow("read-only") << false;
        QTest::newRow("preview") << true;
    }

    void refusedWhereTheTableCannotChange()
    {
        QFETCH(bool, preview);
        ViewFixture f;
        followContext(f.view);
        select(f, 1, 1);
        // Preview is a mode of the view, while read-only arrives as a context bit; either one
        // alone has to block editing.
        if (preview)
            f.view.setPreviewMode(true);
        else
            f.view.setContext(f.view.contextWord() | READ_ONLY_CONTEXT);
        QKeyEvent key = keyOf(Qt::Key_X, QStringLiteral("x"));
        // Three ways in are tried: a typed key, a direct start without a key event, and the menu
        // command. Each has to be refused, so a new way to start an edit belongs here as well.
        f.view.startEditing(true, &key);
        f.view.startEditing(false, true);
        f.view.editSelectedCells();
        QVERIFY(!f.view.cellEditorWidget());
        QVERIFY(!f.view.isEditing());
        QVERIFY(!(f.view.contextWord() & CELL_EDITING_CONTEXT));
    }

    void panelEditGoesToThePanelAndTheMirrorFollows()
    {
        ViewFixture f;
        PaneView pane;
        pane.addTableView(&f.view);
        // The fixture owns its view; the pane only shows it.
        const auto release = qScopeGuard([&f] { f.view.setParent(nullptr); });
        pane.showCellEditorPanel(true);
        pane.resize(500, 400);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        QVERIFY(f.view.contextWord() & CELL_EDITOR_PANEL_CONTEXT);
        select(f, 1, 1);
        const int flash = QApplication::cursorFlashTime();
        // The flash time is a setting of the whole application. It is set before the edit starts,
        // and the guard puts it back even when a failing check returns early.
        QApplication::setCursorFlashTime(0);
        const auto restoreFlash = qScopeGuard([flash] { QApplication::setCursorFlashTime(flash); });

        QTest::keyClick(&f.view, Qt::Key_Q, Qt::NoModifier);
        QVERIFY(f.view.isEditing());
        // With the panel shown, typing on the cell opens no editor in it. The panel takes the
        // text, the model gets it while the edit still runs, and a read-only mirror lies over the
        // cell.
        QVERIFY(!f.view.cellEditorWidget());
        QCOMPARE(pane.cellEditorPanel()->toPlainText(), QStringLiteral("q"));
        QCOMPARE(cell(f.model, 1, 1), QStringLiteral("q"));
        QuickEdit *mirror = f.view.cellEditorPanelMirror();
        QVERIFY(mirror);
        QCOMPARE(mirror->objectName(), QStringLiteral("cellEditorPanelMirror"));
        QVERIFY(mirror->isReadOnly());
        QVERIFY(mirror->hasPaintedCursor());
        QCOMPARE(mirror->geometry(), f.view.visualRect(f.model->index(1, 1)));

        QTest::keyClicks(pane.cellEditorPanel(), QStringLiteral("rs"));
        QCOMPARE(cell(f.model, 1, 1), QStringLiteral("qrs"));
        QCOMPARE(mirror->toPlainText(), QStringLiteral("qrs"));
        // The mirror follows the cursor as well as the text: after "qrs" it stands at position 3.
        QCOMPARE(mirror->textCursor().position(), 3);
        // A flash time of 0 means a steady cursor.
        auto *timer = f.view.findChild<QTimer *>(QStringLiteral("cellEditorPanelCursorTimer"));
        QVERIFY(timer);
        QVERIFY(!timer->isActive());
        QVERIFY(mirror->isPaintedCursorVisible());

        f.view.stopEditing(true);
        QCOMPARE(cell(f.model, 1, 1), QStringLiteral("qrs"));
        // The model was written during the typing of three characters, yet the whole edit must
        // come out as one undo step.
        QCOMPARE(f.view.undoHistory()->count(), 1);
        QVERIFY(!f.view.cellEditorPanelMirror());
    }

    void aDiscardedPanelEditLeavesTheOldText()
    {
        ViewFixture f;
        followContext(f.view);
        // There is no PaneView here. The bit alone makes the view act as if a panel were shown,
        // and onCellTextEdited is called directly with the panel's text.
        f.view.setContext(f.view.contextWord() | CELL_EDITOR_PANEL_CONTEXT);
        select(f, 1, 1);
        f.view.startEditing(false, true);
        QVERIFY(f.view.isEditing());
        f.view.onCellTextEdited(QStringLiteral("typed in the panel"));
        QCOMPARE(cell(f.model, 1, 1), QStringLiteral("typed in the panel"));

        // The typed text is already in the model, so discarding has to write the old text back,
        // and must do so without pushing a command: the undo count stays 0 and the stack stays
        // clean.
        f.view.stopEditing(false);
        QCOMPARE(cell(f.model, 1, 1), ViewFixture::text(1, 1));
        QVERIFY(!f.view.isEditing());
        QVERIFY(f.view.editedRanges().empty());
        QVERIFY(f.view.isUndoStackClean());
        QCOMPARE(f.view.undoHistory()->count(), 0);
    }

    void aFrozenHeaderCellEditsInItsPane_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("kind");
        // With one header row and one header column, cell (0, 3) lies in the top pane, (4, 0) in
        // the left one, (0, 0) in the corner, and (4, 3) in the main grid.
        QTest::newRow("header row") << 0 << 3 << int(AbstractTableView::topPaneKind);
        QTest::newRow("header column") << 4 << 0 << int(AbstractTableView::leftPaneKind);
        QTest::newRow("both") << 0 << 0 << int(AbstractTableView::cornerPaneKind);
        QTest::newRow("body") << 4 << 3 << int(AbstractTableView::mainGridKind);
    }

    void aFrozenHeaderCellEditsInItsPane()
    {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(int, kind);
        ViewFixture f;
        followContext(f.view);
        f.model->setNumHeaderRows(1);
        f.model->setNumHeaderCols(1);
        // The model is set again after the header counts change, so that the view takes them over;
        // the next check confirms that it did.
        f.view.setModel(f.model);
        QCOMPARE(f.view.numHeaderRows(), 1);
        QuickEdit *editor = editCell(f, row, col);
        QVERIFY(editor);
        QCOMPARE(f.view.editViewForMainCell()->paneKind(), kind);
        // The editor must be a child of the viewport that shows the cell. In another pane's
        // viewport it would be placed and clipped by the wrong coordinates.
        QCOMPARE(editor->parentWidget(), f.view.editViewForMainCell()->viewport());
        f.view.stopEditing(true);
    }
};

QTEST_MAIN(TestTableViewEdit)
#include "tst_tableview_edit.moc"
