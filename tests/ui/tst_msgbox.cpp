/*
 * Runs MsgBox in two ways: scripted, where a box takes its answer from a list set beforehand and
 * records a request, and really shown, to check sizes, caption colour and position. The seam, the
 * scale override and the text language are static state that outlives a test, so cleanup() puts
 * them back. A scripted test enables the seam first, runs the box, then takes the requests. An
 * observer given to the seam looks into a box that showMessage() builds itself. The MainWindow
 * class defined here gives boxes a window to centre over.
 */
#include "ui/msgbox.h"

#include "core/utilities_fonts.h"
#include "ui/textfit.h"
#include "ui/theme.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>

// Boxes look for a visible window of this class name when nothing else gives them one.
class MainWindow : public QWidget
{
    Q_OBJECT
};

namespace {

// The opening tag expected when the highlight is Qt::red, whose name() is #ff0000.
const QString red = QStringLiteral("<b style=\"color:#ff0000;\">");

// Where a box of that size sits when centred over the window.
QPoint centredOver(const QWidget &window, const QSize &size)
{
    // Worked in whole numbers: a 640 x 420 window at (120, 90) has its centre at (319, 209) inside
    // and (439, 299) on the screen, so a 200 x 100 box goes to (339, 249).
    const QPoint centre = window.mapToGlobal(window.rect().center());
    return { centre.x() - size.width() / 2, centre.y() - size.height() / 2 };
}

void showMainWindow(MainWindow &window, const QRect &geometry)
{
    window.setGeometry(geometry);
    window.show();
    // Boxes look for a visible window, so the test goes on once this one is on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

} // namespace

class TestMsgBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this after each test function and each data row, failed ones too, so no script,
    // scale or language reaches the next one.
    void cleanup()
    {
        MsgBox::disableTestSeam();
        Utilities::setScreenScaleFactorOverride(0);
        setTextFitLanguage(ENGLISH);
    }

    void scriptedAnswersInOrder()
    {
        // Answers are used from the front, one per box; the first is No although the default
        // button is Yes.
        MsgBox::enableTestSeam({ QMessageBox::No, QMessageBox::Yes });
        const auto ask = [](const QString &text) {
            return MsgBox::showMessage(nullptr, QStringLiteral("Title"), text,
                                       QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        };
        QCOMPARE(ask(QStringLiteral("first")), QMessageBox::No);
        QCOMPARE(ask(QStringLiteral("second")), QMessageBox::Yes);
        // Taking the requests also empties the record, as the second call below shows.
        const QList<MsgBox::Request> requests = MsgBox::takeTestRequests();
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.at(0).title, QStringLiteral("Title"));
        QCOMPARE(requests.at(0).text, QStringLiteral("first"));
        QCOMPARE(requests.at(1).text, QStringLiteral("second"));
        QCOMPARE(requests.at(1).buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(requests.at(1).defaultButton, QMessageBox::Yes);
        QVERIFY(MsgBox::takeTestRequests().isEmpty());
    }

    void stepByStepBox_data()
    {
        QTest::addColumn<QString>("buttonText");
        QTest::addColumn<int>("standard");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("clicked");
        // The answer gives the text without its mnemonic: "Keep" has to find "&Keep".
        QTest::newRow("own button by its text, box checked")
            << "Keep" << int(QMessageBox::NoButton) << true << "&Keep";
        QTest::newRow("standard button") << QString() << int(QMessageBox::Ok) << false << "OK";
        QTest::newRow("no answer: what Escape presses")
            << QString() << int(QMessageBox::NoButton) << false << "&Drop";
    }

    // A box built with its own buttons and a check box takes the scripted answer instead of
    // running, and reports it as a real click would.
    void stepByStepBox()
    {
        QFETCH(QString, buttonText);
        QFETCH(int, standard);
        QFETCH(bool, checked);
        QFETCH(QString, clicked);
        QList<MsgBox::Answer> answers;
        // The last row leaves the list empty, which is not the same as an answer that names no
        // button; noStandardButtonGivesNoButton() covers that case.
        if (!buttonText.isEmpty() || standard != QMessageBox::NoButton)
            answers.append({ QMessageBox::StandardButton(standard), buttonText, checked });
        MsgBox::enableScriptedAnswers(answers);
        MsgBox box;
        box.setStyledText(QStringLiteral("Main"));
        box.setStyledInformativeText(QStringLiteral("More"));
        // The box takes ownership of the check box.
        box.setCheckBox(new QCheckBox(QStringLiteral("Again")));
        QPushButton *keep = box.addStyledButton(QStringLiteral("&Keep"), QMessageBox::AcceptRole);
        QPushButton *drop = box.addStyledButton(QStringLiteral("&Drop"), QMessageBox::RejectRole);
        box.addStyledStandardButton(QMessageBox::Ok);
        box.setEscapeButton(drop);
        box.styleButtons();
        // text() still contains the ampersand, so this asks for slightly more room than the drawn
        // word needs.
        QVERIFY(keep->minimumWidth() >= keep->fontMetrics().horizontalAdvance(keep->text()));
        box.exec();
        QVERIFY(box.clickedButton());
        QCOMPARE(box.clickedButton()->text(), clicked);
        QCOMPARE(box.checkBox()->isChecked(), checked);
        const QList<MsgBox::Request> requests = MsgBox::takeTestRequests();
        // The request is recorded in each row, also in the one where no answer was left.
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().text, QStringLiteral("Main"));
    }

    void builtBox_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("defaultButton");
        QTest::newRow("one button, no default")
            << int(QMessageBox::Ok) << int(QMessageBox::NoButton);
        QTest::newRow("two buttons, the second default")
            << int(QMessageBox::Save | QMessageBox::Discard) << int(QMessageBox::Discard);
    }

    // The observer sees the box as it would be shown.
    void builtBox()
    {
        QFETCH(int, buttons);
        QFETCH(int, defaultButton);
        QMessageBox::StandardButtons seen;
        // A non-null marker that is never followed. The first row expects null, and with this
        // start value null can only come from the observer, which overwrites the marker before it
        // uses the pointer.
        QAbstractButton *seenDefault = reinterpret_cast<QAbstractButton *>(1);
        QMessageBox::StandardButton seenDefaultKind = QMessageBox::NoButton;
        QString title;
        QString text;
        // The lambda writes to locals by reference, which works because showMessage() runs it
        // before this function returns.
        MsgBox::enableTestSeam({ QMessageBox::Ok }, [&](MsgBox &box) {
            seen = box.standardButtons();
            seenDefault = box.defaultButton();
            // The button's kind is read while the box exists; after showMessage() the pointer is
            // compared with null and no longer followed.
            seenDefaultKind = seenDefault ? box.standardButton(seenDefault) : QMessageBox::NoButton;
            title = box.windowTitle();
            text = box.text();
            // The static_cast below relies on standard buttons being push buttons.
            for (QAbstractButton *button : box.buttons()) {
                QVERIFY(static_cast<QPushButton *>(button)->isFlat());
                QCOMPARE(button->maximumHeight(), 25);
            }
        });
        MsgBox::showMessage(nullptr, QStringLiteral("T"), QStringLiteral("Body"),
                            QMessageBox::StandardButtons(buttons),
                            QMessageBox::StandardButton(defaultButton));
        QCOMPARE(seen, QMessageBox::StandardButtons(buttons));
        QCOMPARE(title, QStringLiteral("T"));
        QCOMPARE(text, QStringLiteral("Body"));
        if (defaultButton == QMessageBox::NoButton)
            QCOMPARE(seenDefault, nullptr);
        else
            QCOMPARE(int(seenDefaultKind), defaultButton);
    }

    void noAnswerLeftGivesEscape_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("answer");
        // The rows follow QMessageBox's rule for Escape: a lone button is taken, else Cancel, else
        // the only button with the reject or the No role. Discard has the destructive role, so the
        // last row has no escape button.
        QTest::newRow("only OK") << int(QMessageBox::Ok) << int(QMessageBox::Ok);
        QTest::newRow("OK and Cancel")
            << int(QMessageBox::Ok | QMessageBox::Cancel) << int(QMessageBox::Cancel);
        QTest::newRow("Yes and No")
            << int(QMessageBox::Yes | QMessageBox::No) << int(QMessageBox::No);
        QTest::newRow("Save and Discard: Escape does nothing")
            << int(QMessageBox::Save | QMessageBox::Discard) << int(QMessageBox::NoButton);
    }

    void noAnswerLeftGivesEscape()
    {
        QFETCH(int, buttons);
        QFETCH(int, answer);
        // An empty list still turns the seam on: the box does not wait for a user but answers as
        // Escape would.
        MsgBox::enableTestSeam({});
        QCOMPARE(int(MsgBox::showMessage(nullptr, QString(), QString(),
                                         QMessageBox::StandardButtons(buttons))),
                 answer);
        QCOMPARE(MsgBox::takeTestRequests().size(), 1);
    }

    void informativeText_data()
    {
        QTest::addColumn<QColor>("highlight");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // An invalid colour marks the rows for which informativeText() sets no highlight.
        const QColor never;
        // A tab mark becomes four non-breaking spaces, since ordinary spaces would collapse into
        // one in HTML.
        QTest::newRow("word, tab, word: one paragraph")
            << never << "alpha<tab>beta"
            << "<p style=\"font-size: 14px;\">alpha&nbsp;&nbsp;&nbsp;&nbsp;beta</p>";
        // The angle brackets of the name are escaped, yet the tab mark is still recognised. Each
        // line break becomes its own break tag, so two in a row keep the empty line.
        QTest::newRow("plain text keeps its line breaks and shows names as written")
            << never << "/data/Tom & <Jerry>.csv\n\nOpening it<tab>anyway"
            << "<p style=\"font-size: 14px;\">/data/Tom &amp; &lt;Jerry&gt;.csv<br><br>Opening it"
               "&nbsp;&nbsp;&nbsp;&nbsp;anyway</p>";
        QTest::newRow("paragraph with its own style keeps it behind the size")
            << never << "<p style=\"color:gray;\">note</p>"
            << "<p style=\"font-size: 14px;color:gray;\">note</p>";
        QTest::newRow("already a paragraph: not wrapped again")
            << never << "<p>done</p>"
            << "<p style=\"font-size: 14px;\">done</p>";
        // The text does not begin with a paragraph, so an opening one goes in front, and the inner
        // one gets the size as well. It already ends with a closing tag, and the result has just
        // that one.
        QTest::newRow("every paragraph, tab and bold rewritten")
            << QColor(Qt::red) << "<b>a</b><tab>x<p>b<tab><b>c</b></p>"
            << "<p style=\"font-size: 14px;\">" + red
                + "a</b>&nbsp;&nbsp;&nbsp;&nbsp;x<p style=\"font-size: 14px;\">b"
                  "&nbsp;&nbsp;&nbsp;&nbsp;"
                + red + "c</b></p>";
        QTest::newRow("never-set colour leaves bold plain")
            << never << "<b>a</b>"
            << "<p style=\"font-size: 14px;\"><b>a</b></p>";
    }

    void informativeText()
    {
        QFETCH(QColor, highlight);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        MsgBox::enableTestSeam({ QMessageBox::Ok });
        MsgBox box;
        // Skipped for an invalid colour, because setting one is not the same as setting none: it
        // turns bold text black, as the last row of styledText_data() shows.
        if (highlight.isValid())
            box.setHighlightedTextColor(highlight);
        box.setStyledInformativeText(text);
        box.addStyledStandardButton(QMessageBox::Ok);
        QCOMPARE(box.informativeText(), expected);
        box.exec();
        const QList<MsgBox::Request> requests = MsgBox::takeTestRequests();
        QCOMPARE(requests.size(), 1);
        // The record holds the rewritten text, not the text passed in.
        QCOMPARE(requests.first().informativeText, expected);
    }

    void styledText_data()
    {
        // Kept apart from the colour so that a row can set an invalid colour on purpose.
        QTest::addColumn<bool>("setColour");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("red replaces every <b>, </b> stays")
            << true << QColor(Qt::red) << "<b>one</b> and <b>two</b>"
            << red + "one</b> and " + red + "two</b>";
        QTest::newRow("capital <B> is not recoloured")
            << true << QColor(Qt::red) << "<B>one</B> <b>two</b>"
            << "<B>one</B> " + red + "two</b>";
        QTest::newRow("never set: unchanged") << false << QColor() << "<b>one</b>"
                                              << "<b>one</b>";
        // An escaped ampersand is no tag, so a label that guesses its format could show the entity
        // letter by letter. The leading paragraph tag makes it rich text, in which a line break
        // needs its own tag.
        QTest::newRow("escaped ampersand alone still makes markup, line breaks kept")
            << false << QColor() << "Save a&amp;b.csv?\nNow" << "<p>Save a&amp;b.csv?<br>Now";
        QTest::newRow("plain text without escapes stays plain")
            << false << QColor() << "Save a.csv?\nNow" << "Save a.csv?\nNow";
        // name() of an invalid QColor is #000000, hence the black.
        QTest::newRow("invalid colour set: black, not plain")
            << true << QColor() << "<b>one</b>"
            << "<b style=\"color:#000000;\">one</b>";
    }

    void styledText()
    {
        QFETCH(bool, setColour);
        QFETCH(QColor, colour);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        MsgBox::enableTestSeam({ QMessageBox::Ok });
        MsgBox box;
        if (setColour)
            box.setHighlightedTextColor(colour);
        box.setStyledText(text);
        QCOMPARE(box.text(), expected);
        box.exec();
        // value(0) gives an empty request if none was recorded, so the comparison fails instead of
        // reading past the end of the list.
        QCOMPARE(MsgBox::takeTestRequests().value(0).text, expected);
    }

    // The theme's search highlight colours "<b>", its first background the caption.
    void appliedTheme()
    {
        Theme theme;
        theme.setTheme(QStringLiteral("Dark"));
        // Checked first, since two invalid colours would also compare equal below.
        QVERIFY(theme.fuzzySearchHighlightedTextColor().isValid());
        MsgBox box;
        box.applyTheme(theme);
        QCOMPARE(box.property("highlightedTextColor").value<QColor>(),
                 theme.fuzzySearchHighlightedTextColor());
        QCOMPARE(box.property("titleBarColor").value<QColor>(), theme.background1Color());
        box.setStyledText(QStringLiteral("<b>x</b>"));
        QCOMPARE(box.text(),
                 QStringLiteral("<b style=\"color:%1;\">x</b>")
                     .arg(theme.fuzzySearchHighlightedTextColor().name()));
    }

    void captionColour_data()
    {
        QTest::addColumn<bool>("beforeShow");
        QTest::addColumn<bool>("whileShown");
        QTest::newRow("set before the show") << true << false;
        QTest::newRow("set while shown") << false << true;
        QTest::newRow("never set: left to the application") << false << false;
    }

    // The caption colour the box resolves reaches the window (kept on it where the desktop draws
    // the caption itself).
    void captionColour()
    {
        QFETCH(bool, beforeShow);
        QFETCH(bool, whileShown);
        const QColor colour(0x12, 0x34, 0x56);
        MsgBox box;
        box.setStyledText(QStringLiteral("text"));
        box.addStyledStandardButton(QMessageBox::Ok);
        if (beforeShow)
            box.setTitleBarColor(colour);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        if (whileShown)
            box.setTitleBarColor(colour);
        // property() gives an invalid QVariant for a name that was never set, which is what the
        // last row expects.
        const QVariant caption = box.property("zelbrixCaptionColor");
        if (beforeShow || whileShown)
            QCOMPARE(caption.value<QColor>(), colour);
        else
            QVERIFY(!caption.isValid());
    }

    void buttonSizes_data()
    {
        // A value in a row must have exactly the type of its column, hence the f suffix on the
        // scales below.
        QTest::addColumn<float>("scale");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("wide");
        const QString longText
            = QStringLiteral("Alle Änderungen dieser Tabelle endgültig verwerfen");
        // The expected size is 9 points divided by the scale, cut to a whole number: 9 / 1.25 =
        // 7.2 gives 7, 9 / 1.5 gives 6 and 9 / 2 = 4.5 gives 4.
        QTest::newRow("scale 1, short text") << 1.0f << int(ENGLISH) << "Keep" << 9 << false;
        QTest::newRow("scale 1.25, short text") << 1.25f << int(ENGLISH) << "Keep" << 7 << false;
        QTest::newRow("scale 1.5, short text") << 1.5f << int(ENGLISH) << "Keep" << 6 << false;
        QTest::newRow("scale 2, short text") << 2.0f << int(ENGLISH) << "Keep" << 4 << false;
        QTest::newRow("long translated text") << 1.0f << int(GERMAN) << longText << 9 << true;
        QTest::newRow("long translated text at 1.5")
            << 1.5f << int(GERMAN) << longText << 6 << true;
    }

    // Every push button is flat, iconless, 25 high and at least 100 wide; a translated text
    // wider than that gets its room.
    void buttonSizes()
    {
        QFETCH(float, scale);
        QFETCH(int, language);
        QFETCH(QString, text);
        QFETCH(int, points);
        QFETCH(bool, wide);
        // Scale and language are set before the buttons are added, so that fonts and widths are
        // worked out with them.
        Utilities::setScreenScaleFactorOverride(scale);
        setTextFitLanguage(LanguageType(language));
        MsgBox box;
        QPushButton *own = box.addStyledButton(text, QMessageBox::AcceptRole);
        QPushButton *standard = box.addStyledStandardButton(QMessageBox::Cancel);
        box.styleButtons();
        for (QPushButton *button : { own, standard }) {
            QCOMPARE(button->font().pointSize(), points);
            QCOMPARE(button->font().family(), uiFontFamily());
            QVERIFY(button->isFlat());
            QVERIFY(button->icon().isNull());
            QCOMPARE(button->minimumHeight(), 25);
            QCOMPARE(button->maximumHeight(), 25);
        }
        // Cancel is short in each row, so it keeps the smallest width even next to a long button.
        QCOMPARE(standard->minimumWidth(), 100);
        if (wide) {
            QVERIFY(own->minimumWidth() > 100);
            // More than 100 is not enough: the minimum has to cover the text as measured with the
            // button's own style.
            QVERIFY(own->minimumWidth() >= buttonTextWidth(own, own->style()));
        } else {
            // Minimum and maximum are both 100, which fixes the width of a button with a short
            // text.
            QCOMPARE(own->minimumWidth(), 100);
            QCOMPARE(own->maximumWidth(), 100);
        }
        // Showing styles again without changing what was set.
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(own->height(), 25);
        QCOMPARE(standard->width(), 100);
    }

    void noStandardButtonGivesNoButton_data()
    {
        QTest::addColumn<bool>("scripted");
        QTest::newRow("window closed without a click") << false;
        QTest::newRow("scripted answer naming no button") << true;
    }

    void noStandardButtonGivesNoButton()
    {
        QFETCH(bool, scripted);
        if (scripted) {
            // No button has this text, so the box has to end without a click instead of choosing
            // one.
            MsgBox::enableScriptedAnswers(
                { { QMessageBox::NoButton, QStringLiteral("Nowhere"), false } });
        } else {
            // showMessage() blocks in its own event loop, so the closing is queued beforehand; the
            // zero timer fires inside that loop, when the box is the active modal widget.
            QTimer::singleShot(0, [] {
                if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                    dialog->reject();
            });
        }
        // Save and Discard leave the box without an escape button, so closing it must not be
        // reported as either of them.
        QCOMPARE(MsgBox::showMessage(nullptr, QStringLiteral("T"), QStringLiteral("Body"),
                                     QMessageBox::Save | QMessageBox::Discard),
                 QMessageBox::NoButton);
    }

    // Without a parent, an active window or a focus widget, the box finds the visible main
    // window; with a parent, the parent's window.
    void anchoredOverMainWindow_data()
    {
        QTest::addColumn<bool>("withParent");
        QTest::newRow("no active window: the visible MainWindow") << false;
        QTest::newRow("the parent's window") << true;
    }

    void anchoredOverMainWindow()
    {
        QFETCH(bool, withParent);
        MainWindow window;
        showMainWindow(window, QRect(120, 90, 640, 420));
        // Not a window itself: the box has to go up to the window that holds this widget.
        QWidget *child = new QWidget(&window);
        QApplication::setActiveWindow(nullptr);
        // Both have to be empty, or the box could take its anchor from them and the search for a
        // MainWindow would go untested.
        QVERIFY(!QApplication::activeWindow());
        QVERIFY(!QApplication::focusWidget());
        // Declared after the window and so destroyed before it. In the other order the child would
        // delete a box that lives on the stack.
        MsgBox box(withParent ? child : nullptr);
        box.setStyledText(QStringLiteral("Centred?"));
        box.addStyledStandardButton(QMessageBox::Ok);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(box.pos(), centredOver(window, box.size()));
    }

    // Each show centres again: after the window moved, and over a new window once the first
    // one was closed while the box was hidden.
    void centredAgainAtEveryShow_data()
    {
        QTest::addColumn<bool>("closeFirst");
        QTest::newRow("anchor moved") << false;
        QTest::newRow("anchor closed, another window shown") << true;
    }

    void centredAgainAtEveryShow()
    {
        QFETCH(bool, closeFirst);
        MainWindow first;
        showMainWindow(first, QRect(40, 40, 500, 360));
        QApplication::setActiveWindow(nullptr);
        MsgBox box;
        box.setStyledText(QStringLiteral("Again"));
        box.addStyledStandardButton(QMessageBox::Ok);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(box.pos(), centredOver(first, box.size()));
        // The same box is used for both shows: a position worked out only once would pass the
        // check above and fail the one at the end.
        box.hide();

        // Stays hidden in the "anchor moved" row, so the search has to pass it over there.
        MainWindow second;
        MainWindow *expected = &first;
        if (closeFirst) {
            // close() hides the window but the object lives on, so the box has to go by
            // visibility, not by existence.
            first.close();
            showMainWindow(second, QRect(400, 260, 520, 380));
            expected = &second;
        } else {
            first.move(360, 240);
            // The window system may carry out the move later, so this waits until the new position
            // has arrived.
            QTRY_COMPARE(first.pos(), QPoint(360, 240));
        }
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(box.pos(), centredOver(*expected, box.size()));
    }

    void escapedOutsideText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("file name with markup") << "<b>x</b>.csv";
        QTest::newRow("typed answer with an image tag") << "<img src=\"a.png\">";
        QTest::newRow("ampersand and quotes") << "Tom & \"Jerry\".csv";
    }

    // A name the program did not write goes into the message escaped: the box keeps its own
    // bold, and the reader sees the name exactly, angle brackets included.
    void escapedOutsideText()
    {
        QFETCH(QString, name);
        QString labelText;
        MsgBox::enableTestSeam({ QMessageBox::No }, [&](MsgBox &box) {
            // This is the object name QMessageBox gives its text label. If it were not found,
            // labelText would stay empty and the rich text check below would fail.
            if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
                labelText = label->text();
        });
        // Only the name is escaped; the bold tags around it remain markup.
        const QString text = QStringLiteral("Delete <b>%1</b>?").arg(name.toHtmlEscaped());
        QCOMPARE(MsgBox::showMessage(nullptr, QStringLiteral("Delete File"), text,
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No),
                 QMessageBox::No);
        const QString recorded = MsgBox::takeTestRequests().value(0).text;
        QCOMPARE(recorded, text);
        // A name with an angle bracket must not appear unescaped; the second half lets names
        // without one pass.
        QVERIFY(!recorded.contains(name) || !name.contains(QLatin1Char('<')));
        QVERIFY(Qt::mightBeRichText(labelText));
        // Renders the label's text as HTML and reads it back as plain text: the bold tags are gone
        // and the entities are characters again, so the name has to come out exactly as it went
        // in.
        QTextDocument rendered;
        rendered.setHtml(labelText);
        QCOMPARE(rendered.toPlainText(), QStringLiteral("Delete %1?").arg(name));
    }
};

// The moc output included below carries the meta objects of both Q_OBJECT classes; through its
// own, MainWindow reports its class name at run time.
QTEST_MAIN(TestMsgBox)
#include "tst_msgbox.moc"
