/*
 * Drives a PluginFindReplaceWidget through its public calls and through simulated key presses and
 * clicks, then checks which signals came out and what query they carried. Most signal tests share
 * one pattern: build a bar, choose a mode, fill the fields, attach a BarSpies, act once and
 * compare the list of fired names. Attaching the spies late matters, because they record only what
 * happens after their construction. The remaining tests look at layout, fonts, translated labels
 * and the choice of option icons. Each test builds its own bar, so the screen scale override and
 * the installed translator are the state that could reach beyond one test.
 */
#include "core/utilities_fonts.h"
#include "support/contexttranslator.h"
#include "support/firedspies.h"
#include "texteditor/pluginfindreplacewidget.h"
#include "ui/closebutton.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The bar's nine signals, in their declared order.
struct BarSpies
{
    // Recording starts here, so signals sent while a test prepares the bar are not counted if the
    // spies are made afterwards. The bar has to exist first, since every spy connects to it at
    // once.
    explicit BarSpies(PluginFindReplaceWidget *bar)
        : closed(bar, &PluginFindReplaceWidget::closedSignal)
        , closeClicked(bar, &PluginFindReplaceWidget::closeButtonClickedSignal)
        , findNext(bar, &PluginFindReplaceWidget::findNextSignal)
        , findPrev(bar, &PluginFindReplaceWidget::findPrevSignal)
        , findAll(bar, &PluginFindReplaceWidget::findAllSignal)
        , replaceNext(bar, &PluginFindReplaceWidget::replaceNextSignal)
        , replacePrev(bar, &PluginFindReplaceWidget::replacePrevSignal)
        , replaceAll(bar, &PluginFindReplaceWidget::replaceAllSignal)
        , queryChanged(bar, &PluginFindReplaceWidget::queryChangedSignal)
    { }

    // Every signal by name, as often as it fired.
    QStringList fired() const
    {
        // Comparing the result with a one-entry list proves two things together: the expected
        // signal fired exactly once, and none of the other eight fired at all.
        return firedSpyNames({
            { "closed", &closed },
            { "closeClicked", &closeClicked },
            { "findNext", &findNext },
            { "findPrev", &findPrev },
            { "findAll", &findAll },
            { "replaceNext", &replaceNext },
            { "replacePrev", &replacePrev },
            { "replaceAll", &replaceAll },
            { "queryChanged", &queryChanged },
        });
    }

    // Reads the query from the newest emission. The spy must hold at least one, because last() on
    // an empty list is not allowed; callers therefore compare fired() or count() first, and a
    // failed comparison leaves the test before this is reached.
    static PluginFindQuery last(const QSignalSpy &spy)
    {
        return spy.last().at(0).value<PluginFindQuery>();
    }

    QSignalSpy closed;
    QSignalSpy closeClicked;
    QSignalSpy findNext;
    QSignalSpy findPrev;
    QSignalSpy findAll;
    QSignalSpy replaceNext;
    QSignalSpy replacePrev;
    QSignalSpy replaceAll;
    QSignalSpy queryChanged;
};

// Renders an icon for one button state at a fixed size of 18 by 13, so two icons can be compared
// pixel by pixel. Comparing QIcon objects directly would not tell whether they draw the same
// thing.
QImage iconImage(const QIcon &icon, QIcon::State state)
{
    return icon.pixmap(QSize(18, 13), QIcon::Normal, state).toImage();
}

// Counts the entries of the bar's outer layout: 2 in find mode, 3 in replace mode. A bar without a
// layout counts as 0, so the caller gets a failed comparison instead of a null dereference.
int boxRowCount(const PluginFindReplaceWidget &bar)
{
    return bar.layout() ? bar.layout()->count() : 0;
}

} // namespace

class TestFindPluginBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after every test function and after every data row, also when a check
    // failed and returned early. A scale of 1.5 set by the font test therefore cannot leak into
    // the next row or test.
    void cleanup() { Utilities::setScreenScaleFactorOverride(0); }

    void defaultAndBuiltQueries();
    void queriesTravelQueued();
    void actionButtonsEmitTheirSignal_data();
    void actionButtonsEmitTheirSignal();
    void returnInAFieldEmitsItsNextSignal_data();
    void returnInAFieldEmitsItsNextSignal();
    void optionKeysInAFieldToggleAndInsertNothing_data();
    void optionKeysInAFieldToggleAndInsertNothing();
    void escapeWithAnyModifiersCloses_data();
    void escapeWithAnyModifiersCloses();
    void programTextIsQuietAndTypingIsNot();
    void findEditClearsTheStatus();
    void hidingEmitsClosedAndShowingFocusesTheField();
    void modesSetHeightsAndRowsOnce();
    void fontsFollowTheScale_data();
    void fontsFollowTheScale();
    void languageChangeRelabels();
    void nearestShippedColour_data();
    void nearestShippedColour();
    void colourWithoutImagesUsesTheNearestImages();
    void invalidColourTextGivesNoImage();
    void folderImageWhenTheResourceLacksIt();
    void colourWithoutAnyImageIsTinted();
};

// Pins the defaults of a fresh query, then checks that buildQuery() gathers both fields and the
// option buttons. Highlighting and preview are not touched on the bar, so the built query must
// still show their default values.
void TestFindPluginBar::defaultAndBuiltQueries()
{
    const PluginFindQuery defaults;
    QVERIFY(defaults.highlightMatches);
    QVERIFY(!defaults.previewReplace);
    QVERIFY(!defaults.caseSensitive && !defaults.regex && !defaults.wholeWord);

    PluginFindReplaceWidget bar(QString {});
    bar.setReplaceMode();
    // The bar character has a meaning in regular expressions. With the regex option on, the text
    // must still arrive in the query as typed, without escaping.
    bar.setFindText(QStringLiteral("a|b"));
    bar.replaceField()->setText(QStringLiteral("c"));
    bar.optionButton(PluginFindReplaceWidget::RegexOption)->setChecked(true);
    bar.optionButton(PluginFindReplaceWidget::WholeWordOption)->setChecked(true);
    const PluginFindQuery query = bar.buildQuery();
    QCOMPARE(query.findText, QStringLiteral("a|b"));
    QCOMPARE(query.replaceText, QStringLiteral("c"));
    QVERIFY(!query.caseSensitive);
    QVERIFY(query.regex);
    QVERIFY(query.wholeWord);
    QVERIFY(query.highlightMatches);
    QVERIFY(!query.previewReplace);
}

// A queued connection stores a copy of the argument in an event, which works only if Qt's
// meta-type system knows PluginFindQuery. Otherwise the lambda would not run.
void TestFindPluginBar::queriesTravelQueued()
{
    PluginFindReplaceWidget bar(QString {});
    bar.setFindMode();
    bar.setFindText(QStringLiteral("needle"));
    PluginFindQuery received;
    // Starts from a text that is neither the default nor the expected one, so the final comparison
    // can pass only after a delivery.
    received.findText = QStringLiteral("nothing yet");
    QObject receiver;
    // The receiver serves as the context object: the queued call is posted to it and runs in its
    // thread's event loop.
    connect(
        &bar, &PluginFindReplaceWidget::findNextSignal, &receiver,
        [&received](PluginFindQuery query) { received = query; }, Qt::QueuedConnection);
    // Nothing has arrived when this call returns. QTRY_COMPARE keeps processing events until the
    // lambda has run or its timeout ends.
    bar.onFindNextButtonClicked();
    QTRY_COMPARE(received.findText, QStringLiteral("needle"));
}

// Pairs the visible label of a button with the name BarSpies gives to the expected signal. The
// labels are the untranslated source texts, so they match only while no translator is installed.
void TestFindPluginBar::actionButtonsEmitTheirSignal_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("signal");
    QTest::newRow("find next") << QStringLiteral("Find Next") << QStringLiteral("findNext");
    QTest::newRow("find prev") << QStringLiteral("Find Prev") << QStringLiteral("findPrev");
    QTest::newRow("find all") << QStringLiteral("Find All") << QStringLiteral("findAll");
    QTest::newRow("replace next") << QStringLiteral("Replace Next")
                                  << QStringLiteral("replaceNext");
    QTest::newRow("replace prev") << QStringLiteral("Replace Prev")
                                  << QStringLiteral("replacePrev");
    QTest::newRow("replace all") << QStringLiteral("Replace All") << QStringLiteral("replaceAll");
}

void TestFindPluginBar::actionButtonsEmitTheirSignal()
{
    QFETCH(QString, button);
    QFETCH(QString, signal);
    PluginFindReplaceWidget bar(QString {});
    bar.setReplaceMode();
    bar.setFindText(QStringLiteral("x"));
    // Buttons are looked up by label among the bar's children. If no label matches, the pointer
    // stays null and the check below stops the test before the click.
    QPushButton *target = nullptr;
    for (QPushButton *candidate : bar.findChildren<QPushButton *>()) {
        if (candidate->text() == button)
            target = candidate;
    }
    QVERIFY(target);
    BarSpies spies(&bar);
    QTest::mouseClick(target, Qt::LeftButton);
    QCOMPARE(spies.fired(), QStringList { signal });
}

void TestFindPluginBar::returnInAFieldEmitsItsNextSignal_data()
{
    QTest::addColumn<bool>("inReplaceField");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("signal");
    // The stream operator requires the exact type of each column. A key is therefore cast to int,
    // and a lone modifier such as Qt::ControlModifier is wrapped into Qt::KeyboardModifiers, since
    // the bare enum is another type.
    QTest::newRow("return in find")
        << false << int(Qt::Key_Return) << Qt::KeyboardModifiers() << QStringLiteral("findNext");
    QTest::newRow("ctrl+return in find")
        << false << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier)
        << QStringLiteral("findNext");
    // Qt has separate codes for the two keys: Key_Return on the main block and Key_Enter on the
    // keypad, where the event also carries KeypadModifier. The bar has to treat both alike.
    QTest::newRow("keypad enter in find")
        << false << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
        << QStringLiteral("findNext");
    QTest::newRow("ctrl+return in replace")
        << true << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier)
        << QStringLiteral("replaceNext");
    QTest::newRow("shift+enter in replace")
        << true << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::ShiftModifier)
        << QStringLiteral("replaceNext");
}

void TestFindPluginBar::returnInAFieldEmitsItsNextSignal()
{
    QFETCH(bool, inReplaceField);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, signal);
    PluginFindReplaceWidget bar(QString {});
    bar.setReplaceMode();
    // The two fields get different texts, so a query with find and replace swapped would be
    // noticed. Both are filled before the spies attach, which keeps any signal caused by the
    // filling out of the list.
    bar.setFindText(QStringLiteral("a"));
    bar.replaceField()->setText(QStringLiteral("b"));
    BarSpies spies(&bar);
    QLineEdit *field = inReplaceField ? bar.replaceField() : bar.findField();
    QTest::keyClick(field, Qt::Key(key), modifiers);
    QCOMPARE(spies.fired(), QStringList { signal });
    const PluginFindQuery query
        = BarSpies::last(inReplaceField ? spies.replaceNext : spies.findNext);
    QCOMPARE(query.findText, QStringLiteral("a"));
    QCOMPARE(query.replaceText, QStringLiteral("b"));
    // The field must come out unchanged: the key triggers the search and leaves nothing behind in
    // the text.
    QCOMPARE(field->text(), inReplaceField ? QStringLiteral("b") : QStringLiteral("a"));
}

// The option travels as an int column and is cast back in the test. Case sensitivity has two rows
// because Alt+A must work with and without Shift.
void TestFindPluginBar::optionKeysInAFieldToggleAndInsertNothing_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("option");
    const Qt::KeyboardModifiers altShift(Qt::AltModifier | Qt::ShiftModifier);
    QTest::newRow("alt+a") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::AltModifier)
                           << int(PluginFindReplaceWidget::CaseSensitiveOption);
    QTest::newRow("alt+shift+a") << int(Qt::Key_A) << altShift
                                 << int(PluginFindReplaceWidget::CaseSensitiveOption);
    QTest::newRow("alt+shift+r") << int(Qt::Key_R) << altShift
                                 << int(PluginFindReplaceWidget::RegexOption);
    QTest::newRow("alt+shift+w") << int(Qt::Key_W) << altShift
                                 << int(PluginFindReplaceWidget::WholeWordOption);
}

void TestFindPluginBar::optionKeysInAFieldToggleAndInsertNothing()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, option);
    PluginFindReplaceWidget bar(QString {});
    bar.setFindMode();
    // A letter that slipped through to the field would alter this text, so the later comparison
    // with "ab" shows that the shortcut was consumed.
    bar.setFindText(QStringLiteral("ab"));
    BarSpies spies(&bar);
    QTest::keyClick(bar.findField(), Qt::Key(key), modifiers);
    const auto which = PluginFindReplaceWidget::Option(option);
    QVERIFY(bar.optionButton(which)->isChecked());
    QCOMPARE(bar.findField()->text(), QStringLiteral("ab"));
    QCOMPARE(spies.fired(), QStringList { QStringLiteral("queryChanged") });
    // The query must already contain the new state when the signal goes out. In the Alt+Shift+R
    // row, for instance, regex has to be true while caseSensitive and wholeWord stay false.
    const PluginFindQuery query = BarSpies::last(spies.queryChanged);
    QCOMPARE(query.caseSensitive, which == PluginFindReplaceWidget::CaseSensitiveOption);
    QCOMPARE(query.regex, which == PluginFindReplaceWidget::RegexOption);
    QCOMPARE(query.wholeWord, which == PluginFindReplaceWidget::WholeWordOption);

    // The same key pressed again has to switch the option off, which tells a toggle from a
    // shortcut that only switches on.
    QTest::keyClick(bar.findField(), Qt::Key(key), modifiers);
    QVERIFY(!bar.optionButton(which)->isChecked());
}

void TestFindPluginBar::escapeWithAnyModifiersCloses_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("inReplaceField");
    QTest::newRow("escape") << Qt::KeyboardModifiers() << false;
    QTest::newRow("shift+escape") << Qt::KeyboardModifiers(Qt::ShiftModifier) << false;
    QTest::newRow("ctrl+escape in replace") << Qt::KeyboardModifiers(Qt::ControlModifier) << true;
}

void TestFindPluginBar::escapeWithAnyModifiersCloses()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, inReplaceField);
    PluginFindReplaceWidget bar(QString {});
    bar.setReplaceMode();
    BarSpies spies(&bar);
    QTest::keyClick(inReplaceField ? bar.replaceField() : bar.findField(), Qt::Key_Escape,
                    modifiers);
    // Exactly one closeClicked is expected whichever field has the key press and whatever modifier
    // is held; neither closed nor queryChanged may accompany it.
    QCOMPARE(spies.fired(), QStringList { QStringLiteral("closeClicked") });
}

void TestFindPluginBar::programTextIsQuietAndTypingIsNot()
{
    PluginFindReplaceWidget bar(QString {});
    bar.setReplaceMode();
    // Here the spies attach before the text is set, because the silence of setFindText() is the
    // very thing under test.
    BarSpies spies(&bar);
    bar.setFindText(QStringLiteral("quiet"));
    QCOMPARE(bar.findField()->text(), QStringLiteral("quiet"));
    QCOMPARE(spies.fired(), QStringList {});

    // Puts the cursor at the end and drops any selection, so the typed letters extend "quiet" to
    // "quieter" instead of replacing it or landing in the middle.
    bar.findField()->end(false);
    QTest::keyClicks(bar.findField(), QStringLiteral("er"));
    // One signal per keystroke: two letters give a count of 2, and the single letter typed into
    // the replace field below raises it to 3.
    QCOMPARE(spies.queryChanged.count(), 2);
    QCOMPARE(BarSpies::last(spies.queryChanged).findText, QStringLiteral("quieter"));

    QTest::keyClicks(bar.replaceField(), QStringLiteral("r"));
    QCOMPARE(spies.queryChanged.count(), 3);
    QCOMPARE(BarSpies::last(spies.queryChanged).replaceText, QStringLiteral("r"));
}

// The status describes the last search, so it has to go once the find text changes, label and
// tooltip together. Typing a replacement does not change what was found and must leave it alone.
void TestFindPluginBar::findEditClearsTheStatus()
{
    PluginFindReplaceWidget bar(QString {});
    bar.setReplaceMode();
    bar.setStatusText(QStringLiteral("2 of 5"));
    QCOMPARE(bar.statusLabel()->text(), QStringLiteral("2 of 5"));
    QCOMPARE(bar.statusLabel()->toolTip(), QStringLiteral("2 of 5"));
    QTest::keyClicks(bar.replaceField(), QStringLiteral("r"));
    QCOMPARE(bar.statusLabel()->text(), QStringLiteral("2 of 5"));
    QTest::keyClicks(bar.findField(), QStringLiteral("f"));
    QCOMPARE(bar.statusLabel()->text(), QString());
    QCOMPARE(bar.statusLabel()->toolTip(), QString());
}

void TestFindPluginBar::hidingEmitsClosedAndShowingFocusesTheField()
{
    QWidget window;
    // The window owns the bar and deletes it when the test ends. The spies are declared later and
    // so are destroyed first, while the bar still exists.
    auto *bar = new PluginFindReplaceWidget(QString {}, &window);
    bar->setFindMode();
    bar->setFindText(QStringLiteral("selected"));
    // An explicitly hidden child stays hidden when its parent is shown. That makes the later
    // show() a real change from hidden to visible, and this early hide() happens before the spies
    // are listening.
    bar->hide();
    window.show();
    // Keyboard focus is given only in an active window, so the focus check would be meaningless
    // without this wait.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    BarSpies spies(bar);
    bar->show();
    QTRY_COMPARE(QApplication::focusWidget(), bar->findField());
    // The whole find text is selected after showing, so the user's first keystroke replaces the
    // old search.
    QCOMPARE(bar->findField()->selectedText(), QStringLiteral("selected"));
    bar->hide();
    // The list covers both show() and hide(): showing is silent, and hiding reports closed without
    // closeClicked.
    QCOMPARE(spies.fired(), QStringList { QStringLiteral("closed") });
}

// Switches between the modes and checks that rows are moved, not duplicated or lost. Find mode has
// two rows at height 80, replace mode three rows at 120.
void TestFindPluginBar::modesSetHeightsAndRowsOnce()
{
    PluginFindReplaceWidget bar(QString {});
    QCOMPARE(bar.mode(), PluginFindReplaceWidget::Mode::None);
    // Three options, a spacing, the status, the stretch and the close button.
    QCOMPARE(bar.optionsRowLayout()->count(), 7);
    QCOMPARE(bar.optionsRowLayout()->spacing(), 3);

    bar.setFindMode();
    // Height, minimum and maximum must agree, which means the bar is fixed at 80 and a surrounding
    // layout can neither stretch nor squeeze it.
    QCOMPARE(bar.height(), 80);
    QCOMPARE(bar.minimumHeight(), 80);
    QCOMPARE(bar.maximumHeight(), 80);
    QCOMPARE(boxRowCount(bar), 2);
    QCOMPARE(bar.findRowLayout()->count(), 4);
    QCOMPARE(bar.findRowLayout()->itemAt(0)->widget(), bar.findField());
    // isHidden() reads the field's own state. The bar is never shown in this test, so isVisible()
    // would be false in both modes and prove nothing.
    QVERIFY(bar.replaceField()->isHidden());

    // The second round repeats the switch with rows that have been used before. A mode change that
    // added its items again would show up as counts above 4, or as an extra entry in the outer
    // layout.
    for (int round = 0; round < 2; ++round) {
        bar.setReplaceMode();
        QCOMPARE(bar.mode(), PluginFindReplaceWidget::Mode::Replace);
        QCOMPARE(bar.maximumHeight(), 120);
        QCOMPARE(bar.minimumHeight(), 120);
        QCOMPARE(boxRowCount(bar), 3);
        QCOMPARE(bar.layout()->itemAt(2)->layout(), bar.replaceRowLayout());
        QCOMPARE(bar.findRowLayout()->count(), 4);
        QCOMPARE(bar.replaceRowLayout()->count(), 4);
        QCOMPARE(bar.replaceRowLayout()->itemAt(0)->widget(), bar.replaceField());
        QVERIFY(!bar.replaceField()->isHidden());
        // Tab has to lead from the find field straight to the replace field, without stopping at
        // the buttons between them.
        QCOMPARE(bar.findField()->nextInFocusChain(), bar.replaceField());

        bar.setFindMode();
        QCOMPARE(bar.maximumHeight(), 80);
        QCOMPARE(boxRowCount(bar), 2);
        QCOMPARE(bar.layout()->itemAt(0)->layout(), bar.optionsRowLayout());
        QCOMPARE(bar.layout()->itemAt(1)->layout(), bar.findRowLayout());
        QCOMPARE(bar.findRowLayout()->count(), 4);
        // The replace row leaves the outer layout in find mode but keeps its four items, ready to
        // be put back.
        QCOMPARE(bar.replaceRowLayout()->count(), 4);
        QVERIFY(bar.replaceField()->isHidden());
        QVERIFY(!bar.findField()->isHidden());
    }
    // A second call in the same mode leaves the box as it is.
    const QLayout *box = bar.layout();
    bar.setFindMode();
    QCOMPARE(bar.layout(), box);
}

void TestFindPluginBar::fontsFollowTheScale_data()
{
    QTest::addColumn<float>("scale");
    QTest::addColumn<int>("fieldPoints");
    QTest::addColumn<int>("buttonPoints");
    QTest::newRow("scale 1") << 1.0f << 12 << 10;
    // Point sizes are divided by the scale and cut to whole numbers: 12 / 1.5 is 8, while 10 / 1.5
    // is about 6.67 and becomes 6, not 7.
    QTest::newRow("scale 1.5") << 1.5f << 8 << 6;
}

void TestFindPluginBar::fontsFollowTheScale()
{
    QFETCH(float, scale);
    QFETCH(int, fieldPoints);
    QFETCH(int, buttonPoints);
    // The override is set before the bar is built, so sizes worked out during construction already
    // use it.
    Utilities::setScreenScaleFactorOverride(scale);
    PluginFindReplaceWidget bar(QString {});
    bar.setReplaceMode();
    const QString family = QStringLiteral("Helvetica");
    for (const QWidget *widget : std::initializer_list<const QWidget *> {
             bar.findField(), bar.replaceField(), bar.statusLabel() }) {
        // QFont::family() returns the requested name, not the font the system found for it, so
        // this holds on machines without Helvetica as well.
        QCOMPARE(widget->font().family(), family);
        QCOMPARE(widget->font().pointSize(), fieldPoints);
    }
    for (const QPushButton *button : bar.findChildren<QPushButton *>()) {
        // The close button is a QPushButton too and turns up in the search, but the button font
        // rule does not cover it.
        if (qobject_cast<const CloseButton *>(button))
            continue;
        QCOMPARE(button->font().family(), family);
        QCOMPARE(button->font().pointSize(), buttonPoints);
    }
}

void TestFindPluginBar::languageChangeRelabels()
{
    // Only five texts are translated, on purpose for the check of "Find Prev" below: a text
    // without a translation must fall back to its source. The translator is declared before the
    // bar and so outlives it.
    ContextTranslator translator("PluginFindReplaceWidget");
    translator.texts = {
        { QStringLiteral("Find"), QStringLiteral("Suchen") },
        { QStringLiteral("Find Next"), QStringLiteral("Weiter") },
        { QStringLiteral("Replace All"), QStringLiteral("Alle ersetzen") },
        { QStringLiteral("Close (esc)"), QStringLiteral("Schliessen (esc)") },
        { QStringLiteral("Regular Expressions (alt+shift+r)"),
          QStringLiteral("Regex (alt+shift+r)") },
    };
    PluginFindReplaceWidget bar(QString {});
    bar.setReplaceMode();
    QCoreApplication::installTranslator(&translator);
    // Qt posts the language change to top-level widgets, so the new text appears only after events
    // have been processed. The checks that follow do not wait, and so rely on the other labels
    // changing along with the placeholder.
    QTRY_COMPARE(bar.findField()->placeholderText(), QStringLiteral("Suchen"));
    QStringList labels;
    for (const QPushButton *button : bar.findChildren<QPushButton *>())
        labels.append(button->text());
    QVERIFY(labels.contains(QStringLiteral("Weiter")));
    QVERIFY(labels.contains(QStringLiteral("Alle ersetzen")));
    QVERIFY(labels.contains(QStringLiteral("Find Prev")));
    QCOMPARE(bar.closeButton()->toolTip(), QStringLiteral("Schliessen (esc)"));
    QCOMPARE(bar.optionButton(PluginFindReplaceWidget::RegexOption)->toolTip(),
             QStringLiteral("Regex (alt+shift+r)"));

    // Removing the translator is a language change as well, and the bar has to return to its
    // source texts without being rebuilt.
    QCoreApplication::removeTranslator(&translator);
    QTRY_COMPARE(bar.findField()->placeholderText(), QStringLiteral("Find"));
    QCOMPARE(bar.closeButton()->toolTip(), QStringLiteral("Close (esc)"));
}

void TestFindPluginBar::nearestShippedColour_data()
{
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("nearest");
    QTest::newRow("shipped itself") << QStringLiteral("#839496") << QStringLiteral("839496");
    // Distance is the sum of the squared channel differences. This row differs by 1 in blue,
    // giving 1; the mid grey row differs by 7 in each channel (0x40 against 0x39), giving 3 * 49 =
    // 147. Results are written without the leading #.
    QTest::newRow("one off the default") << QStringLiteral("#00cc01") << QStringLiteral("00cc00");
    QTest::newRow("near white") << QStringLiteral("#fefefe") << QStringLiteral("ffffff");
    QTest::newRow("dark grey") << QStringLiteral("#131313") << QStringLiteral("121212");
    QTest::newRow("mid grey") << QStringLiteral("#404040") << QStringLiteral("393939");
    // 0a0f14 and 0a1019 lie at the same distance from 0a0d17 (4 + 9 and 9 + 4): the earlier
    // wins.
    QTest::newRow("tie keeps the earlier") << QStringLiteral("#0a0d17") << QStringLiteral("0a0f14");
}

void TestFindPluginBar::nearestShippedColour()
{
    QFETCH(QString, colour);
    QFETCH(QString, nearest);
    QCOMPARE(PluginFindReplaceWidget::nearestShippedIconColor(QColor(colour)), nearest);
}

void TestFindPluginBar::colourWithoutImagesUsesTheNearestImages()
{
    PluginFindReplaceWidget bar(QString {});
    const QString name = QStringLiteral("Case Sensitive");
    // The two lookups differ: resolveOptionIconPath() wants an image in exactly this colour and
    // returns an empty path otherwise, while optionIconPath() goes on to the nearest shipped
    // colour.
    QCOMPARE(bar.resolveOptionIconPath(name, QStringLiteral("00cc01")), QString());
    const QString expected = QStringLiteral(":/images/Case Sensitive - 00cc00.png");
    QCOMPARE(bar.optionIconPath(name, QStringLiteral("00cc01")), expected);

    bar.setIconColor(QColor(QStringLiteral("#00cc01")));
    const QIcon icon = bar.optionButton(PluginFindReplaceWidget::CaseSensitiveOption)->icon();
    const QImage drawn = iconImage(QIcon(expected), QIcon::Off);
    // Two null images compare equal, so without this check the comparisons below could pass with
    // no image loaded at all.
    QVERIFY(!drawn.isNull());
    QCOMPARE(iconImage(icon, QIcon::Off), drawn);
    QCOMPARE(iconImage(icon, QIcon::On), drawn);
}

void TestFindPluginBar::invalidColourTextGivesNoImage()
{
    PluginFindReplaceWidget bar(QString {});
    // Text that is no colour has no nearest neighbour, so the lookup must give an empty path and
    // not fall back to some shipped image.
    QCOMPARE(bar.optionIconPath(QStringLiteral("Regex"), QStringLiteral("zzzzzz")), QString());
    QCOMPARE(bar.optionIconPath(QStringLiteral("Regex"), QString()), QString());
}

void TestFindPluginBar::folderImageWhenTheResourceLacksIt()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QImage red(18, 13, QImage::Format_ARGB32);
    red.fill(Qt::red);
    // The file name follows the same pattern as the resource images: option name, a hyphen between
    // spaces, then the six colour digits.
    const QString file = dir.filePath(QStringLiteral("Whole Word - 123456.png"));
    QVERIFY(red.save(file));

    // The folder is passed with a redundant "/./" at the end. The bar has to store it cleaned, or
    // the path it returns below would not equal the file's own path.
    PluginFindReplaceWidget bar(dir.path() + QStringLiteral("/./"));
    QCOMPARE(bar.imageFolder(), QDir::cleanPath(dir.path()));
    const QString name = QStringLiteral("Whole Word");
    QCOMPARE(bar.resolveOptionIconPath(name, QStringLiteral("123456")), file);
    // The resource still wins where it has the colour.
    QCOMPARE(bar.resolveOptionIconPath(name, QStringLiteral("ffffff")),
             QStringLiteral(":/images/Whole Word - ffffff.png"));

    bar.setIconColor(QColor(QStringLiteral("#123456")));
    const QIcon icon = bar.optionButton(PluginFindReplaceWidget::WholeWordOption)->icon();
    // The file is plain red, so one red pixel proves that the exact match from the folder was
    // drawn, ahead of the nearest colour from the resource.
    QCOMPARE(icon.pixmap(QSize(18, 13), QIcon::Normal, QIcon::Off).toImage().pixelColor(3, 3),
             QColor(Qt::red));
}

void TestFindPluginBar::colourWithoutAnyImageIsTinted()
{
    // Without an off image the on image is the drawing both states recolour.
    PluginFindReplaceWidget bar(QString {});
    // The empty path stands for the missing off image. Blue is the colour for the off state and
    // red for the on state, so the off drawing must turn blue even though it comes from the on
    // image.
    PluginFindReplaceWidget::setOptionIcon(bar.optionButton(PluginFindReplaceWidget::RegexOption),
                                           QString(), QStringLiteral(":/images/Regex - 000000.png"),
                                           QColor(Qt::blue), QColor(Qt::red));
    const QIcon icon = bar.optionButton(PluginFindReplaceWidget::RegexOption)->icon();
    const QImage off = iconImage(icon, QIcon::Off);
    const QImage on = iconImage(icon, QIcon::On);
    QVERIFY(!off.isNull());
    QVERIFY(!on.isNull());
    bool sawBlue = false;
    for (int y = 0; y < off.height(); ++y) {
        for (int x = 0; x < off.width(); ++x) {
            const QColor pixel = off.pixelColor(x, y);
            // Fully transparent pixels show nothing, so their stored colour does not count. Partly
            // transparent edge pixels are still checked, because pixelColor() reports colour apart
            // from alpha.
            if (pixel.alpha() == 0)
                continue;
            QCOMPARE(pixel.red(), 0);
            sawBlue = sawBlue || pixel.blue() > 0;
        }
    }
    // The loop alone would accept an image that is transparent throughout. At least one visible
    // pixel with blue in it is needed to show that something was drawn.
    QVERIFY(sawBlue);
    QCOMPARE(bar.optionButton(PluginFindReplaceWidget::RegexOption)->text(), QString());
}

// Creates the application object, runs the test slots and returns the result as the exit code. The
// moc include after it is needed because the Q_OBJECT class is declared in this .cpp and not in a
// header.
QTEST_MAIN(TestFindPluginBar)
#include "tst_find_pluginbar.moc"
