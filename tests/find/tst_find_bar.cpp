/*
 * Tests the find and replace bar: what its buttons, keys and options send out, how its histories
 * fill, and how its rows, height and icons change. Most tests set a mode, fill the fields and only
 * then attach BarSpies, so that the signals of the setup are not counted; one action follows and
 * the spies tell what fired and with which query. Tests that depend on focus or window shortcuts
 * use showBar, which puts the bar in an active window, while others work on a bar that is never
 * shown. Focus and height changes arrive through the event loop, so they are awaited, not read at
 * once.
 */
#include "find/findreplacetextedit.h"
#include "find/findreplacewidget.h"
#include "support/firedspies.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <cstdlib>
#include <memory>

// Both enums travel through addColumn and QFETCH as QVariant values, which needs them registered
// as metatypes.
Q_DECLARE_METATYPE(FindReplaceWidget::Option)
Q_DECLARE_METATYPE(FindReplaceMode)

namespace {

// Spies on the bar's eleven signals, in their declared order.
struct BarSpies
{
    // Recording starts here, so signals sent before this object exists are not counted.
    explicit BarSpies(FindReplaceWidget *bar)
        : closed(bar, &FindReplaceWidget::closedSignal)
        , closeClicked(bar, &FindReplaceWidget::closeButtonClickedSignal)
        , findNext(bar, &FindReplaceWidget::findNextMatchButtonClickedSignal)
        , findPrev(bar, &FindReplaceWidget::findPrevMatchClickedSignal)
        , findAll(bar, &FindReplaceWidget::findAllButtonClickedSignal)
        , replaceNext(bar, &FindReplaceWidget::replaceNextMatchButtonClickedSignal)
        , replacePrev(bar, &FindReplaceWidget::replacePrevButtonClickedSignal)
        , replaceAll(bar, &FindReplaceWidget::replaceAllButtonClickedSignal)
        , findAllFiles(bar, &FindReplaceWidget::findAllFilesButtonClickedSignal)
        , replaceAllFiles(bar, &FindReplaceWidget::replaceAllFilesButtonClickedSignal)
        , query(bar, &FindReplaceWidget::findReplaceQuerySignal)
    { }

    // The action signals by name, the ones that fired.
    QStringList firedActions() const
    {
        // closed and query are left out: query also fires on typing and on option changes, so it
        // would blur the list of actions.
        return firedSpyNames({
            { "closeClicked", &closeClicked },
            { "findNext", &findNext },
            { "findPrev", &findPrev },
            { "findAll", &findAll },
            { "replaceNext", &replaceNext },
            { "replacePrev", &replacePrev },
            { "replaceAll", &replaceAll },
            { "findAllFiles", &findAllFiles },
            { "replaceAllFiles", &replaceAllFiles },
        });
    }

    // A spy that caught nothing gives a default query, so a missing signal shows up as a failed
    // comparison and not as an index out of range.
    static FindReplaceQuery lastQuery(const QSignalSpy &spy)
    {
        return spy.isEmpty() ? FindReplaceQuery() : spy.last().at(0).value<FindReplaceQuery>();
    }

    QSignalSpy closed;
    QSignalSpy closeClicked;
    QSignalSpy findNext;
    QSignalSpy findPrev;
    QSignalSpy findAll;
    QSignalSpy replaceNext;
    QSignalSpy replacePrev;
    QSignalSpy replaceAll;
    QSignalSpy findAllFiles;
    QSignalSpy replaceAllFiles;
    QSignalSpy query;
};

void setMode(FindReplaceWidget &bar, FindReplaceMode mode)
{
    switch (mode) {
    case FindReplaceMode::Find:
        bar.setFindMode();
        break;
    case FindReplaceMode::Replace:
        bar.setReplaceMode();
        break;
    case FindReplaceMode::AllOpenFiles:
        bar.setAllOpenFilesMode();
        break;
    // There is no call that makes a bar inactive again. A new bar already is, so nothing has to be
    // done.
    case FindReplaceMode::Inactive:
        break;
    }
}

// Finds hidden buttons too, so a button can be looked up in a mode that does not show it. Null
// when no button has the name.
QPushButton *button(const FindReplaceWidget &bar, const char *name)
{
    return bar.findChild<QPushButton *>(QLatin1String(name));
}

// The widgets a row of the bar's vertical box holds, in order.
QList<QWidget *> rowWidgets(const FindReplaceWidget &bar, int row)
{
    QList<QWidget *> widgets;
    // A bar has no layout until its first mode is set, which gives an empty list here. With a
    // layout, the row has to exist.
    QLayout *rowLayout = bar.layout() ? bar.layout()->itemAt(row)->layout() : nullptr;
    for (int i = 0; rowLayout && i < rowLayout->count(); ++i) {
        // Spacers and nested layouts in the row have no widget and are passed over.
        if (QWidget *widget = rowLayout->itemAt(i)->widget())
            widgets.append(widget);
    }
    return widgets;
}

} // namespace

// Each function ending in _data fills the rows for the test of the same name, which then runs once
// per row.
class TestFindBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findNextRecordsHistory_data();
    void findNextRecordsHistory();
    void setQueryAddsEqualFrontsAgain();
    void findOnlyActionCarriesLastReplacement();
    void actionButtonsEmitTheirSignal_data();
    void actionButtonsEmitTheirSignal();
    void returnInAFieldPerMode_data();
    void returnInAFieldPerMode();
    void keysOnTheBarItself_data();
    void keysOnTheBarItself();
    void focusOnTheBarGoesToTheFindField();
    void shiftReturnGrowsFieldAndBar();
    void editsInOneTurnShareOneHeightUpdate();
    void optionShortcutsToggleTheirButton_data();
    void optionShortcutsToggleTheirButton();
    void previewReplaceOnlyInReplaceMode_data();
    void previewReplaceOnlyInReplaceMode();
    void modeSwitchesKeepRowsAndVisibility();
    void replaceFindReplaceRebuildsOnlyTheReplaceRow();
    void escapeInAFieldClosesWithoutWindowShortcut_data();
    void escapeInAFieldClosesWithoutWindowShortcut();
    void hideEmitsDefaultQueryThenClosed();
    void statusMessageAndEdits();
    void iconColorRebuildsOnlyOnChange();
    void uncheckedIconsCarryAnUnshippedThemeColour();

private:
    // A shown, active window holding the bar, so keys reach the focused field through the
    // window's shortcut handling as a user's do.
    struct Shown
    {
        // Owns the bar as a child widget, so it must stay alive for as long as the bar is used.
        std::unique_ptr<QWidget> window;
        // Null when the window did not become active; callers check this before they use it.
        FindReplaceWidget *bar = nullptr;
    };
    static Shown showBar(FindReplaceMode mode);
};

TestFindBar::Shown TestFindBar::showBar(FindReplaceMode mode)
{
    Shown shown;
    shown.window = std::make_unique<QWidget>();
    auto *box = new QVBoxLayout(shown.window.get());
    shown.bar = new FindReplaceWidget;
    box->addWidget(shown.bar);
    // Takes up the spare height of the window, so the bar's height follows its content.
    // shiftReturnGrowsFieldAndBar relies on that.
    box->addStretch();
    setMode(*shown.bar, mode);
    shown.window->resize(900, 300);
    shown.window->show();
    shown.window->activateWindow();
    // QVERIFY cannot be used in a function that returns a value, so a window that stays inactive
    // is reported through the null bar.
    if (!QTest::qWaitForWindowActive(shown.window.get()))
        shown.bar = nullptr;
    return shown;
}

void TestFindBar::findNextRecordsHistory_data()
{
    QTest::addColumn<QStringList>("typed");
    // Newest entry first.
    QTest::addColumn<QStringList>("history");
    // A text is added when it differs from the newest entry, and an empty history behaves as if
    // its newest entry were empty. So an empty field adds nothing here, but adds an entry once "a"
    // is there.
    QTest::newRow("an empty field and an empty history leave it empty")
        << QStringList { QString() } << QStringList();
    QTest::newRow("an empty field after a search adds an empty entry")
        << QStringList { "a", QString() } << QStringList { QString(), "a" };
    QTest::newRow("the same text twice is added once")
        << QStringList { "a", "a" } << QStringList { "a" };
    // Only the newest entry is compared. The second "a" meets "b" at the front and goes in, and
    // the older "a" is neither moved nor removed.
    QTest::newRow("an equal entry further back stays")
        << QStringList { "a", "b", "a" } << QStringList { "a", "b", "a" };
}

void TestFindBar::findNextRecordsHistory()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, history);
    FindReplaceWidget bar;
    bar.setFindMode();
    BarSpies spies(&bar);
    for (const QString &text : std::as_const(typed)) {
        bar.findField()->setPlainText(text);
        button(bar, "find_next_button")->click();
    }
    QCOMPARE(bar.findHistory(), history);
    // Each click sends its signal, also when the text was empty or a repeat and the history did
    // not grow.
    QCOMPARE(spies.findNext.count(), typed.size());
    QCOMPARE(BarSpies::lastQuery(spies.findNext).findText, typed.last());
}

void TestFindBar::setQueryAddsEqualFrontsAgain()
{
    FindReplaceWidget bar;
    bar.setReplaceMode();
    bar.findField()->setPlainText(QStringLiteral("a"));
    bar.replaceField()->setPlainText(QStringLiteral("b"));
    // Records "a" and "b" through a button first, so both histories already have equal entries at
    // the front when setQuery comes.
    button(bar, "replace_next_button")->click();
    QCOMPARE(bar.findHistory(), QStringList { "a" });

    BarSpies spies(&bar);
    FindReplaceQuery recorded;
    recorded.findText = QStringLiteral("a");
    recorded.replaceText = QStringLiteral("b");
    recorded.regex = true;
    recorded.wholeCell = true;
    bar.setQuery(recorded);
    // Unlike a button click, setQuery adds its texts without comparing them with the newest entry,
    // so equal ones stand twice.
    QCOMPARE(bar.findHistory(), (QStringList { "a", "a" }));
    QCOMPARE(bar.replaceHistory(), (QStringList { "b", "b" }));
    // The empty file filter is added as well, even though the history was empty.
    QCOMPARE(bar.fileFilterHistory(), QStringList { QString() });
    // One query per option that changed.
    QCOMPARE(spies.query.count(), 2);
    QVERIFY(bar.optionButton(FindReplaceWidget::RegexOption)->isChecked());

    // The field and the recorded query now differ on purpose, to show which of the two
    // buildQuery(false) reads.
    bar.findField()->setPlainText(QStringLiteral("typed"));
    recorded.findText = QStringLiteral("recorded");
    bar.setQuery(recorded);
    // setQuery fills the histories and options but leaves the text in the field alone.
    QCOMPARE(bar.findField()->toPlainText(), QStringLiteral("typed"));
    // With false the find text is the newest history entry, "recorded", and not the "typed" that
    // still stands in the field.
    const FindReplaceQuery next = bar.buildQuery(false);
    QCOMPARE(next.findText, QStringLiteral("recorded"));
    QVERIFY(next.regex && next.wholeCell && !next.caseSensitive);
}

void TestFindBar::findOnlyActionCarriesLastReplacement()
{
    FindReplaceWidget bar;
    bar.setReplaceMode();
    BarSpies spies(&bar);
    bar.findField()->setPlainText(QStringLiteral("f"));
    bar.replaceField()->setPlainText(QStringLiteral("x"));
    // Records "x" as the newest replacement. The "y" typed next is never recorded, because Find
    // Next stores the find text only.
    button(bar, "replace_next_button")->click();
    bar.replaceField()->setPlainText(QStringLiteral("y"));
    button(bar, "find_next_button")->click();
    QCOMPARE(spies.findNext.count(), 1);
    // The query of an action carries the recorded replacement, so it still says "x" although the
    // field already reads "y".
    QCOMPARE(BarSpies::lastQuery(spies.findNext).replaceText, QStringLiteral("x"));
    QCOMPARE(BarSpies::lastQuery(spies.findNext).findText, QStringLiteral("f"));
    // The fields' own query follows the typing.
    QCOMPARE(BarSpies::lastQuery(spies.query).replaceText, QStringLiteral("y"));
}

void TestFindBar::actionButtonsEmitTheirSignal_data()
{
    QTest::addColumn<FindReplaceMode>("mode");
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<QString>("signal");
    // True for the replace actions, which store the replacement text in its history as well; the
    // find actions store the find text alone.
    QTest::addColumn<bool>("recordsReplacement");
    const FindReplaceMode replace = FindReplaceMode::Replace;
    const FindReplaceMode allFiles = FindReplaceMode::AllOpenFiles;
    QTest::newRow("Find Next") << replace << "find_next_button"
                               << "findNext" << false;
    QTest::newRow("Find Prev") << replace << "find_prev_button"
                               << "findPrev" << false;
    QTest::newRow("Find All") << replace << "find_all_button"
                              << "findAll" << false;
    QTest::newRow("Replace Next") << replace << "replace_next_button"
                                  << "replaceNext" << true;
    QTest::newRow("Replace Prev") << replace << "replace_prev_button"
                                  << "replacePrev" << true;
    QTest::newRow("Replace All") << replace << "replace_all_button"
                                 << "replaceAll" << true;
    QTest::newRow("all files Find All") << allFiles << "find_all_files_button"
                                        << "findAllFiles" << false;
    QTest::newRow("all files Replace All") << allFiles << "replace_all_files_button"
                                           << "replaceAllFiles" << true;
}

void TestFindBar::actionButtonsEmitTheirSignal()
{
    QFETCH(FindReplaceMode, mode);
    QFETCH(QString, buttonName);
    QFETCH(QString, signal);
    QFETCH(bool, recordsReplacement);
    FindReplaceWidget bar;
    setMode(bar, mode);
    bar.findField()->setPlainText(QStringLiteral("needle"));
    bar.replaceField()->setPlainText(QStringLiteral("pin"));
    // Attached after the fields are filled, so only what the click causes is counted.
    BarSpies spies(&bar);
    QPushButton *action = button(bar, qPrintable(buttonName));
    QVERIFY(action);
    // A click may focus the button, but Tab skips it.
    QCOMPARE(action->focusPolicy(), Qt::ClickFocus);
    action->click();
    // Comparing the whole list also proves that no other action signal fired along with the
    // expected one.
    QCOMPARE(spies.firedActions(), QStringList { signal });
    QCOMPARE(bar.findHistory(), QStringList { "needle" });
    QCOMPARE(bar.replaceHistory(), recordsReplacement ? QStringList { "pin" } : QStringList());
}

void TestFindBar::returnInAFieldPerMode_data()
{
    QTest::addColumn<FindReplaceMode>("mode");
    // Which field gets the key: the replace field when true, the find field otherwise.
    QTest::addColumn<bool>("inReplaceField");
    QTest::addColumn<QString>("signal");
    // Where the focus must be once the key has been handled.
    QTest::addColumn<bool>("focusInFindField");
    QTest::newRow("find field, Find") << FindReplaceMode::Find << false << "findNext" << true;
    QTest::newRow("find field, all files")
        << FindReplaceMode::AllOpenFiles << false << "findAllFiles" << true;
    // In Replace mode Return in the replace field only searches and moves the focus to the find
    // field, so a stray key changes no cell. In all files mode the same key does replace, and the
    // focus stays.
    QTest::newRow("replace field, Replace never replaces")
        << FindReplaceMode::Replace << true << "findNext" << true;
    QTest::newRow("replace field, all files replaces")
        << FindReplaceMode::AllOpenFiles << true << "replaceAllFiles" << false;
}

void TestFindBar::returnInAFieldPerMode()
{
    QFETCH(FindReplaceMode, mode);
    QFETCH(bool, inReplaceField);
    QFETCH(QString, signal);
    QFETCH(bool, focusInFindField);
    Shown shown = showBar(mode);
    QVERIFY(shown.bar);
    FindReplaceWidget &bar = *shown.bar;
    bar.findField()->setPlainText(QStringLiteral("needle"));
    bar.replaceField()->setPlainText(QStringLiteral("pin"));
    FindReplaceTextEdit *field = inReplaceField ? bar.replaceField() : bar.findField();
    field->setFocus();
    // Focus is granted through the event loop, so it is awaited before the key is sent.
    QTRY_VERIFY(field->hasFocus());
    BarSpies spies(&bar);
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(spies.firedActions(), QStringList { signal });
    QCOMPARE(bar.findField()->hasFocus(), focusInFindField);
    QCOMPARE(bar.replaceField()->hasFocus(), !focusInFindField);
    // Picks the spy that belongs to the expected signal. The last branch stands for
    // replaceAllFiles, the only other name in the data.
    QCOMPARE(BarSpies::lastQuery(*(signal == QLatin1String("findNext") ? &spies.findNext
                                       : signal == QLatin1String("findAllFiles")
                                       ? &spies.findAllFiles
                                       : &spies.replaceAllFiles))
                 .findText,
             QStringLiteral("needle"));
    // The key submitted; it typed nothing.
    QCOMPARE(field->blockCount(), 1);
}

void TestFindBar::keysOnTheBarItself_data()
{
    QTest::addColumn<FindReplaceMode>("mode");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("Return finds the next match")
        << FindReplaceMode::Replace << int(Qt::Key_Return) << Qt::KeyboardModifiers()
        << QStringList { "findNext" };
    // The keypad key comes with a modifier of its own, which must not count as a held key; Ctrl in
    // the row further down must.
    QTest::newRow("keypad Enter finds the next match")
        << FindReplaceMode::Find << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
        << QStringList { "findNext" };
    QTest::newRow("Return in all files finds in all files")
        << FindReplaceMode::AllOpenFiles << int(Qt::Key_Return) << Qt::KeyboardModifiers()
        << QStringList { "findAllFiles" };
    QTest::newRow("Ctrl+Return does nothing")
        << FindReplaceMode::Find << int(Qt::Key_Return)
        << Qt::KeyboardModifiers(Qt::ControlModifier) << QStringList();
    QTest::newRow("Escape closes") << FindReplaceMode::Find << int(Qt::Key_Escape)
                                   << Qt::KeyboardModifiers() << QStringList { "closeClicked" };
}

void TestFindBar::keysOnTheBarItself()
{
    QFETCH(FindReplaceMode, mode);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QStringList, expected);
    Shown shown = showBar(mode);
    QVERIFY(shown.bar);
    FindReplaceWidget &bar = *shown.bar;
    bar.findField()->setPlainText(QStringLiteral("needle"));
    // A button takes the focus from a click; the key then reaches the bar.
    QPushButton *option = bar.optionButton(FindReplaceWidget::WholeCellOption);
    // This click also switches the option on, which sends a query. The spies are therefore
    // attached only after it.
    QTest::mouseClick(option, Qt::LeftButton);
    QTRY_VERIFY(option->hasFocus());
    BarSpies spies(&bar);
    QTest::keyClick(option, Qt::Key(key), modifiers);
    QCOMPARE(spies.firedActions(), expected);
    // value(0) gives an empty string for the row that expects no signal, so that row and the
    // Escape row skip these checks.
    if (expected.value(0).startsWith(QLatin1String("find"))) {
        // A search started from the bar moves the focus from the button to the find field and
        // records the text, as the find button does.
        QVERIFY(bar.findField()->hasFocus());
        QCOMPARE(bar.findHistory(), QStringList { "needle" });
    }
}

void TestFindBar::focusOnTheBarGoesToTheFindField()
{
    Shown shown = showBar(FindReplaceMode::Replace);
    QVERIFY(shown.bar);
    FindReplaceWidget &bar = *shown.bar;
    bar.findField()->setPlainText(QStringLiteral("needle"));
    bar.replaceField()->setFocus();
    QTRY_VERIFY(bar.replaceField()->hasFocus());
    // The bar passes focus on to its find field and selects the whole text, so the next typing
    // replaces it.
    bar.setFocus();
    QTRY_VERIFY(bar.findField()->hasFocus());
    QCOMPARE(bar.findField()->textCursor().selectedText(), QStringLiteral("needle"));
}

void TestFindBar::shiftReturnGrowsFieldAndBar()
{
    Shown shown = showBar(FindReplaceMode::Replace);
    QVERIFY(shown.bar);
    FindReplaceWidget &bar = *shown.bar;
    // Heights are updated later, from the event loop. Any update still waiting has to finish
    // before the starting sizes are read.
    QTRY_VERIFY(!bar.isHeightUpdatePending());
    const int fieldBefore = bar.replaceField()->height();
    const int barBefore = bar.height();
    // The height of a field with one line of text, which the other height checks build on.
    QCOMPARE(fieldBefore, 30);
    const int lineSpacing = QFontMetrics(bar.replaceField()->font()).lineSpacing();

    bar.replaceField()->setFocus();
    QTRY_VERIFY(bar.replaceField()->hasFocus());
    BarSpies spies(&bar);
    QTest::keyClicks(bar.replaceField(), QStringLiteral("one"));
    // With Shift the key breaks the line instead of submitting, hence the empty list of actions
    // below.
    QTest::keyClick(bar.replaceField(), Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(bar.replaceField(), QStringLiteral("two"));
    QCOMPARE(bar.replaceField()->toPlainText(), QStringLiteral("one\ntwo"));
    QVERIFY(spies.firedActions().isEmpty());
    // One more line adds one line spacing: with a spacing of 15 the field would go from 30 to 45,
    // and the bar grows by the same 15.
    QTRY_COMPARE(bar.replaceField()->height(), fieldBefore + lineSpacing);
    QTRY_COMPARE(bar.height(), barBefore + lineSpacing);
    // Only the edited field grows.
    QCOMPARE(bar.findField()->height(), 30);
}

void TestFindBar::editsInOneTurnShareOneHeightUpdate()
{
    FindReplaceWidget bar;
    bar.setReplaceMode();
    QTRY_VERIFY(!bar.isHeightUpdatePending());
    // Updates made while the bar was being set up are already in this count, so only the
    // difference matters.
    const int before = bar.heightUpdateCount();
    // Edits, block-count changes and document-size changes in one turn of the event loop.
    bar.findField()->insertPlainText(QStringLiteral("a\nb"));
    bar.findField()->insertPlainText(QStringLiteral("\nc"));
    bar.replaceField()->setPlainText(QStringLiteral("x\ny\nz"));
    // The edits only mark an update as pending. Nothing is measured until control returns to the
    // event loop, so the count stands still here.
    QVERIFY(bar.isHeightUpdatePending());
    QCOMPARE(bar.heightUpdateCount(), before);
    QTRY_VERIFY(!bar.isHeightUpdatePending());
    // Three edits in two fields lead to exactly one update.
    QCOMPARE(bar.heightUpdateCount(), before + 1);
    const int lineSpacing = QFontMetrics(bar.findField()->font()).lineSpacing();
    // Each field now holds three lines, two more than the 30 pixels allow for: with a spacing of
    // 15 that makes 60.
    QCOMPARE(bar.findField()->height(), 30 + 2 * lineSpacing);
    QCOMPARE(bar.replaceField()->height(), 30 + 2 * lineSpacing);
}

void TestFindBar::optionShortcutsToggleTheirButton_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<FindReplaceWidget::Option>("option");
    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    const Qt::KeyboardModifiers altShift = Qt::AltModifier | Qt::ShiftModifier;
    using W = FindReplaceWidget;
    // Case and regex can each be reached by two key combinations, one without Shift; the other
    // options have just the one with Shift.
    QTest::newRow("alt+a") << int(Qt::Key_A) << alt << W::CaseSensitiveOption;
    QTest::newRow("alt+/") << int(Qt::Key_Slash) << alt << W::RegexOption;
    QTest::newRow("alt+shift+a") << int(Qt::Key_A) << altShift << W::CaseSensitiveOption;
    QTest::newRow("alt+shift+r") << int(Qt::Key_R) << altShift << W::RegexOption;
    QTest::newRow("alt+shift+w") << int(Qt::Key_W) << altShift << W::WholeWordOption;
    QTest::newRow("alt+shift+l") << int(Qt::Key_L) << altShift << W::WholeCellOption;
    QTest::newRow("alt+shift+s") << int(Qt::Key_S) << altShift << W::InSelectedCellsOption;
    QTest::newRow("alt+shift+h") << int(Qt::Key_H) << altShift << W::HighlightMatchesOption;
    QTest::newRow("alt+shift+p") << int(Qt::Key_P) << altShift << W::PreviewReplaceOption;
}

void TestFindBar::optionShortcutsToggleTheirButton()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(FindReplaceWidget::Option, option);
    Shown shown = showBar(FindReplaceMode::Replace);
    QVERIFY(shown.bar);
    FindReplaceWidget &bar = *shown.bar;
    bar.findField()->setFocus();
    QTRY_VERIFY(bar.findField()->hasFocus());
    BarSpies spies(&bar);
    // In a field, and on the bar itself (as with a button focused).
    QTest::keyClick(bar.findField(), Qt::Key(key), modifiers);
    QVERIFY(bar.optionButton(option)->isChecked());
    // The letter must not be typed into the field as well.
    QCOMPARE(bar.findField()->toPlainText(), QString());
    // The second press takes the other route and toggles the same option back off.
    QTest::keyClick(&bar, Qt::Key(key), modifiers);
    QVERIFY(!bar.optionButton(option)->isChecked());
    // One query for each toggle, so a key handled twice on its way would show up here.
    QCOMPARE(spies.query.count(), 2);
    // Everything is off again after the two presses. An option switched by mistake in only one of
    // them would still be checked.
    for (int other = 0; other < FindReplaceWidget::OptionCount; ++other)
        QVERIFY(!bar.optionButton(FindReplaceWidget::Option(other))->isChecked());
}

void TestFindBar::previewReplaceOnlyInReplaceMode_data()
{
    QTest::addColumn<FindReplaceMode>("mode");
    // What the query must say, which is not the same as the state of the button.
    QTest::addColumn<bool>("previewReplace");
    QTest::addColumn<bool>("buttonVisible");
    QTest::newRow("Find") << FindReplaceMode::Find << false << false;
    QTest::newRow("Replace") << FindReplaceMode::Replace << true << true;
    QTest::newRow("all files") << FindReplaceMode::AllOpenFiles << false << false;
}

void TestFindBar::previewReplaceOnlyInReplaceMode()
{
    QFETCH(FindReplaceMode, mode);
    QFETCH(bool, previewReplace);
    QFETCH(bool, buttonVisible);
    Shown shown = showBar(mode);
    QVERIFY(shown.bar);
    FindReplaceWidget &bar = *shown.bar;
    bar.findField()->setFocus();
    QTRY_VERIFY(bar.findField()->hasFocus());
    BarSpies spies(&bar);
    QTest::keyClick(bar.findField(), Qt::Key_P, Qt::AltModifier | Qt::ShiftModifier);
    QPushButton *preview = bar.optionButton(FindReplaceWidget::PreviewReplaceOption);
    // The shortcut checks the button in all three modes, even where it is hidden. The choice is
    // kept, but it enters the query only in Replace mode.
    QVERIFY(preview->isChecked());
    QCOMPARE(preview->isVisible(), buttonVisible);
    QCOMPARE(spies.query.count(), 1);
    const FindReplaceQuery query = BarSpies::lastQuery(spies.query);
    QCOMPARE(query.previewReplace, previewReplace);
    QCOMPARE(query.mode, int(mode));
    // A query built from the histories follows the same rule as the one the signal carried.
    QCOMPARE(bar.buildQuery(false).previewReplace, previewReplace);
}

void TestFindBar::modeSwitchesKeepRowsAndVisibility()
{
    FindReplaceWidget bar;
    // Rows are laid out only when a mode is set; until then the bar has no layout and its query
    // says Inactive.
    QVERIFY(!bar.layout());
    QCOMPARE(bar.buildQuery(true).mode, int(FindReplaceMode::Inactive));
    bar.setFindMode();
    // The options row and the find row; the modes that replace add a third.
    QCOMPARE(bar.layout()->count(), 2);
    QCOMPARE(
        rowWidgets(bar, 1),
        (QList<QWidget *> { bar.findField(), button(bar, "find_next_button"),
                            button(bar, "find_prev_button"), button(bar, "find_all_button") }));
    // The bar is never shown in this test, so isVisible would be false for all its children.
    // isHidden tells which of them were hidden on purpose.
    QVERIFY(bar.replaceField()->isHidden());

    bar.setAllOpenFilesMode();
    QCOMPARE(bar.layout()->count(), 3);
    // All files mode swaps the buttons of the find row as well: one button takes the place of the
    // three for the current table.
    QCOMPARE(rowWidgets(bar, 1),
             (QList<QWidget *> { bar.findField(), button(bar, "find_all_files_button") }));
    QCOMPARE(rowWidgets(bar, 2),
             (QList<QWidget *> { bar.replaceField(), button(bar, "replace_all_files_button") }));
    QVERIFY(!bar.replaceField()->isHidden());
    QVERIFY(button(bar, "find_next_button")->isHidden());
    QVERIFY(bar.optionButton(FindReplaceWidget::PreviewReplaceOption)->isHidden());

    bar.setFindMode();
    QCOMPARE(bar.layout()->count(), 2);
    QVERIFY(bar.replaceField()->isHidden());
    // Going back to Find mode has to bring back the buttons that the all files mode had hidden.
    QVERIFY(!button(bar, "find_next_button")->isHidden());
    QVERIFY(button(bar, "find_all_files_button")->isHidden());
    // The options row stays the same through every switch.
    QCOMPARE(rowWidgets(bar, 0).size(), FindReplaceWidget::OptionCount + 2);
    // The first row holds the option buttons and two more widgets, and the close button is the
    // last of them.
    QCOMPARE(rowWidgets(bar, 0).constLast(), bar.findChild<QWidget *>("find_close_button"));
}

void TestFindBar::replaceFindReplaceRebuildsOnlyTheReplaceRow()
{
    FindReplaceWidget bar;
    bar.setReplaceMode();
    // The pointers are kept to compare identity later, since a row rebuilt with the same widgets
    // would look no different.
    QLayout *findRow = bar.layout()->itemAt(1)->layout();
    QLayout *replaceRow = bar.layout()->itemAt(2)->layout();
    // The item after the find field. Adding a widget to a layout again creates a new item, so an
    // unchanged pointer means that the row was not refilled.
    QLayoutItem *findNextItem = findRow->itemAt(1);
    bar.setFindMode();
    QCOMPARE(bar.layout()->count(), 2);
    bar.setReplaceMode();
    QCOMPARE(bar.layout()->count(), 3);
    // The rows themselves survive the switches; the find row keeps its very items.
    QCOMPARE(bar.layout()->itemAt(1)->layout(), findRow);
    QCOMPARE(bar.layout()->itemAt(2)->layout(), replaceRow);
    QCOMPARE(findRow->itemAt(1), findNextItem);
    QCOMPARE(rowWidgets(bar, 2),
             (QList<QWidget *> { bar.replaceField(), button(bar, "replace_next_button"),
                                 button(bar, "replace_prev_button"),
                                 button(bar, "replace_all_button") }));
    QVERIFY(!bar.optionButton(FindReplaceWidget::PreviewReplaceOption)->isHidden());
}

void TestFindBar::escapeInAFieldClosesWithoutWindowShortcut_data()
{
    QTest::addColumn<bool>("inReplaceField");
    QTest::newRow("find field") << false;
    QTest::newRow("replace field") << true;
}

void TestFindBar::escapeInAFieldClosesWithoutWindowShortcut()
{
    QFETCH(bool, inReplaceField);
    Shown shown = showBar(FindReplaceMode::Replace);
    QVERIFY(shown.bar);
    // A window shortcut on the same key would normally take Escape before the field sees it. The
    // field has to claim the key first.
    auto *shortcut = new QShortcut(QKeySequence(Qt::Key_Escape), shown.window.get());
    shortcut->setContext(Qt::WindowShortcut);
    QSignalSpy shortcutSpy(shortcut, &QShortcut::activated);
    FindReplaceTextEdit *field
        = inReplaceField ? shown.bar->replaceField() : shown.bar->findField();
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    BarSpies spies(shown.bar);
    QTest::keyClick(field, Qt::Key_Escape);
    // The bar asks to be closed once and the shortcut stays silent, so a single press does not act
    // twice.
    QCOMPARE(spies.closeClicked.count(), 1);
    QCOMPARE(shortcutSpy.count(), 0);

    // Elsewhere in the window the shortcut still works, so the check above saw it armed.
    shown.bar->hide();
    // With the bar hidden the key goes to the window, and this time the shortcut has to fire.
    QTest::keyClick(shown.window.get(), Qt::Key_Escape);
    QCOMPARE(shortcutSpy.count(), 1);
}

void TestFindBar::hideEmitsDefaultQueryThenClosed()
{
    Shown shown = showBar(FindReplaceMode::Replace);
    QVERIFY(shown.bar);
    FindReplaceWidget &bar = *shown.bar;
    bar.findField()->setPlainText(QStringLiteral("needle"));
    bar.optionButton(FindReplaceWidget::RegexOption)->setChecked(true);
    // Both handlers append to one list, so it shows the order in which the two signals were sent.
    QStringList order;
    FindReplaceQuery last;
    connect(&bar, &FindReplaceWidget::findReplaceQuerySignal, &bar,
            [&](const FindReplaceQuery &query) {
                order.append(QStringLiteral("query"));
                last = query;
            });
    connect(&bar, &FindReplaceWidget::closedSignal, &bar,
            [&] { order.append(QStringLiteral("closed")); });
    bar.hide();
    QCOMPARE(order, (QStringList { "query", "closed" }));
    // The last query before closing is a default one, with no text and an inactive mode, although
    // "needle" and the regex option are still set in the bar.
    QCOMPARE(last, FindReplaceQuery());
    QCOMPARE(last.mode, int(FindReplaceMode::Inactive));

    // Showing again sends the fields' query; the mode and texts were kept.
    order.clear();
    // Showing sends one query built from the kept state, so listeners get the search back without
    // any typing.
    bar.show();
    QCOMPARE(order, QStringList { "query" });
    QCOMPARE(last.findText, QStringLiteral("needle"));
    QVERIFY(last.regex);
    QCOMPARE(last.mode, int(FindReplaceMode::Replace));

    // A window hidden around the bar does not close it.
    order.clear();
    // The bar also receives a hide event when its window is hidden, without being hidden itself.
    // It has to tell the two apart and send nothing.
    shown.window->hide();
    QCOMPARE(order, QStringList());
}

void TestFindBar::statusMessageAndEdits()
{
    FindReplaceWidget bar;
    bar.setReplaceMode();
    bar.showNoMatches(QStringLiteral("x"));
    QCOMPARE(bar.statusLabel()->text(), QStringLiteral("No matches found for \"x\"."));
    QCOMPARE(bar.statusLabel()->toolTip(), bar.statusLabel()->text());
    // Editing the replacement keeps the message, since it does not change what was searched for;
    // editing the find text clears both the message and the tool tip.
    bar.replaceField()->setPlainText(QStringLiteral("r"));
    QCOMPARE(bar.message(), QStringLiteral("No matches found for \"x\"."));
    bar.findField()->setPlainText(QStringLiteral("f"));
    QCOMPARE(bar.message(), QString());
    QCOMPARE(bar.statusLabel()->toolTip(), QString());
    // A second message is put up so that clearMessage has something to clear.
    bar.showNoMatches(QStringLiteral("y"));
    bar.clearMessage();
    QCOMPARE(bar.message(), QString());
}

void TestFindBar::iconColorRebuildsOnlyOnChange()
{
    FindReplaceWidget bar;
    QPushButton *caseButton = bar.optionButton(FindReplaceWidget::CaseSensitiveOption);
    // The cache key changes when the button gets a newly built icon, so equal keys mean that no
    // rebuild took place.
    const qint64 construction = caseButton->icon().cacheKey();
    QVERIFY(!caseButton->icon().pixmap(QSize(18, 13)).isNull());
    // Setting this selected colour on a new bar must leave the icons as they were built.
    bar.setSelectedIconColor(QColor(0x99, 0xcc, 0xff));
    QCOMPARE(caseButton->icon().cacheKey(), construction);

    bar.setIconColor(QColor(0xcc, 0xcc, 0xcc));
    const qint64 first = caseButton->icon().cacheKey();
    QVERIFY(first != construction);
    // The same colour again is no change, so the icon from the first call has to stay.
    bar.setIconColor(QColor(0xcc, 0xcc, 0xcc));
    QCOMPARE(caseButton->icon().cacheKey(), first);
}

void TestFindBar::uncheckedIconsCarryAnUnshippedThemeColour()
{
    Theme theme;
    theme.setTheme(QStringLiteral("Dracula"));
    const QColor text = theme.staticTextColor();
    // Pins the theme's colour, on which the pixel checks below depend.
    QCOMPARE(text.name(), QStringLiteral("#d6d6d0"));
    FindReplaceWidget bar;
    bar.setIconColor(text);
    // Differs from the text colour, so an unchecked icon drawn in the selected colour would fail
    // the checks.
    bar.setSelectedIconColor(QColor(0xff, 0xff, 0xff));
    for (int i = 0; i < FindReplaceWidget::OptionCount; ++i) {
        QPushButton *option = bar.optionButton(FindReplaceWidget::Option(i));
        // The image for the unchecked state, at the size the button draws it. A failure names the
        // button by its tool tip.
        const QImage off
            = option->icon().pixmap(option->iconSize(), QIcon::Normal, QIcon::Off).toImage();
        QVERIFY2(!off.isNull(), qPrintable(option->toolTip()));
        // Counts the nearly solid pixels that were compared.
        int tinted = 0;
        for (int y = 0; y < off.height(); ++y) {
            for (int x = 0; x < off.width(); ++x) {
                const QColor pixel = off.pixelColor(x, y);
                // Edges are blended; the stroke's solid middle shows the colour itself.
                if (pixel.alpha() >= 192) {
                    // Allows a difference of 3 per channel, for rounding in pixels that are not
                    // fully opaque. For red, 0xd6 is 214, so 211 to 217 pass.
                    QVERIFY(std::abs(pixel.red() - text.red()) <= 3);
                    QVERIFY(std::abs(pixel.green() - text.green()) <= 3);
                    QVERIFY(std::abs(pixel.blue() - text.blue()) <= 3);
                    ++tinted;
                }
            }
        }
        // A blank image would go through the loop without a single comparison, so at least one
        // solid pixel is required.
        QVERIFY2(tinted > 0, qPrintable(option->toolTip()));
        // The checked state has a shipped image of its own.
        const QImage on
            = option->icon().pixmap(option->iconSize(), QIcon::Normal, QIcon::On).toImage();
        QVERIFY(!on.isNull());
    }
}

// As the test class is declared in this source file, its moc output is included below to make
// Q_OBJECT link.
QTEST_MAIN(TestFindBar)
#include "tst_find_bar.moc"
