#pragma once

#include "sql/sqleditortextstate.h"
#include "texteditor/codeeditor.h"
#include "ui/closebutton.h"
#include "ui/msgbox.h"

#include <QTabBar>
#include <QTest>
#include <QTextCursor>

#include <functional>

// A text past the size up to which every key compares the editor's whole text.
inline QString longSqlText(const QString &start, const QString &repeated)
{
    QString text = start;
    while (text.size() <= SqlEditorTextState::exactCharacters)
        text += repeated;
    return text;
}

// The sequence on a saved tab holding a long text: keys typed mark it and make the close ask;
// undo back to the saved text clears the mark; a key typed and erased leaves the mark's guess
// behind, but the close compares and asks nothing. The tab is closed at the end.
inline void checkLongTextKeys(CodeEditor *code, QTabBar *bar,
                              const std::function<bool()> &closeFirstTab,
                              const std::function<bool()> &dirty)
{
    const auto saved = [bar] {
        return qobject_cast<CloseButton *>(bar->tabButton(0, QTabBar::RightSide))->isSaved();
    };
    const QString savedText = code->toPlainText();
    QVERIFY(saved());
    QVERIFY(!dirty());

    code->moveCursor(QTextCursor::End);
    QTest::keyClicks(code, QStringLiteral(" OR b = 2"));
    QVERIFY(!saved());
    QVERIFY(dirty());
    MsgBox::enableTestSeam({ QMessageBox::Cancel });
    QVERIFY(!closeFirstTab());
    QCOMPARE(MsgBox::takeTestRequests().size(), 1);

    while (code->document()->isUndoAvailable())
        code->undo();
    QCOMPARE(code->toPlainText(), savedText);
    QVERIFY(saved());
    QVERIFY(!dirty());

    QTest::keyClick(code, Qt::Key_X);
    QVERIFY(!saved());
    QTest::keyClick(code, Qt::Key_Backspace);
    QCOMPARE(code->toPlainText(), savedText);
    MsgBox::enableTestSeam({});
    QVERIFY(closeFirstTab());
    QVERIFY(MsgBox::takeTestRequests().isEmpty());
}
