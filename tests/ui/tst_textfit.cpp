/*
 * Checks the helpers that widen buttons, labels, combo boxes and group boxes so that their text
 * fits in languages other than English. The helpers read a process-wide language setting, which
 * init() puts back to ENGLISH before a test runs, so a test that expects widening first selects
 * GERMAN or FRENCH or passes a language itself. The earlier tests use the application's style and
 * compare against size hints or lower bounds. The later ones install StubStyle, whose fixed
 * margins and tiny hints let them demand exact pixel widths. Data-driven tests pair a _data()
 * slot, which fills the rows, with a slot of the same name that runs once per row.
 */
#include "ui/textfit.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A style with known metrics whose own size hints stay small, so that the text rule decides.
class StubStyle : public QProxyStyle
{
public:
    // QProxyStyle takes ownership of the Fusion style passed to it, so nothing here has to delete
    // it.
    StubStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("fusion")))
    { }

    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override
    {
        // A margin of 6 enters the expected widths as 12, once for each side.
        if (metric == PM_ButtonMargin)
            return 6;
        // A frame of 2 enters the expected widths as 4. Both metrics answer alike, so buttons and
        // combo boxes share the figure.
        if (metric == PM_DefaultFrameWidth || metric == PM_ComboBoxFrameWidth)
            return 2;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override
    {
        // The 10 pixel width keeps sizeHint() below the text widths used here. With Fusion's real
        // hint the larger of hint and text could be the hint, and the exact comparisons would
        // fail.
        if (type == CT_PushButton || type == CT_ComboBox)
            return QSize(10, 20);
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }
};

// Measures with the widget's own font, so expected widths follow whatever font the test machine
// supplies instead of hard-coded pixels.
int advance(const QWidget &widget, const QString &text)
{
    return QFontMetrics(widget.font()).horizontalAdvance(text);
}

} // namespace

class TestTextFit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this before each test function and each data row. Without it a GERMAN left
    // behind by one test would make englishChangesNothing() depend on the running order.
    void init() { setTextFitLanguage(ENGLISH); }

    void stripMnemonicAmpersands_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("marker before a letter") << "Save &As" << "Save As";
        QTest::newRow("doubled marker is one ampersand") << "Fish && Chips" << "Fish & Chips";
        QTest::newRow("trailing marker dropped") << "Close&" << "Close";
        // Read from the left, the first two markers collapse into one ampersand and the third is
        // dropped as the marker of b, which gives "a&b".
        QTest::newRow("three markers") << "a&&&b" << "a&b";
        QTest::newRow("no marker") << "Plain" << "Plain";
        QTest::newRow("doubled then marker") << "&&&x" << "&x";
        QTest::newRow("lone trailing marker") << "a&" << "a";
    }
    void stripMnemonicAmpersands()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // The leading :: is needed because this slot has the same name as the free function and
        // would hide it. growWidgetWidth() and explicitWidgetWidth() below do the same.
        QCOMPARE(::stripMnemonicAmpersands(text), expected);
    }

    void currentLanguageIsStoredAsEnglish()
    {
        // GERMAN comes first so that the switch back to English is a visible change and not just
        // the state init() left.
        setTextFitLanguage(GERMAN);
        QVERIFY(!isEnglishUiLanguage());
        setTextFitLanguage(CURRENT_LANGUAGE);
        QVERIFY(isEnglishUiLanguage());
    }

    void englishChangesNothing()
    {
        // Sixty wide letters would certainly need widening in another language, so a minimum of 0
        // shows that the language check stopped it.
        QPushButton button(QString(60, QLatin1Char('W')));
        QPushButton other(QStringLiteral("OK"));
        QLabel label(QStringLiteral("A long label text"));
        fitButtonWidthToText(&button);
        QCOMPARE(button.minimumWidth(), 0);
        QCOMPARE(equalizeButtonWidths({ &button, &other }), 0);
        QCOMPARE(other.minimumWidth(), 0);
        QCOMPARE(fitLabelWidthToText(&label), 0);
        QCOMPARE(label.minimumWidth(), 0);
    }

    void anExplicitLanguageOverridesTheCurrentOne()
    {
        QPushButton button(QString(60, QLatin1Char('W')));
        // The stored language is still ENGLISH from init(), so a positive minimum can only come
        // from the argument.
        fitButtonWidthToText(&button, GERMAN);
        QVERIFY(button.minimumWidth() > 0);
    }

    void growWidgetWidth_data()
    {
        QTest::addColumn<int>("fixedWidth");
        QTest::addColumn<int>("minimumWidth");
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("expectedMinimum");
        QTest::addColumn<int>("expectedMaximum");
        // setFixedWidth(50) sets minimum and maximum alike, and growing to 80 must move both, or
        // the widget would stop being fixed. The rows with only a minimum keep QWIDGETSIZE_MAX as
        // their maximum.
        QTest::newRow("fixed and narrower becomes fixed wider") << 50 << 0 << 80 << 80 << 80;
        QTest::newRow("fixed and wider stays") << 100 << 0 << 80 << 100 << 100;
        QTest::newRow("minimum raised") << 0 << 20 << 80 << 80 << QWIDGETSIZE_MAX;
        QTest::newRow("larger minimum stays") << 0 << 120 << 80 << 120 << QWIDGETSIZE_MAX;
        // A request of 0 must not lower the minimum of 20 that is already there.
        QTest::newRow("no width asked") << 0 << 20 << 0 << 20 << QWIDGETSIZE_MAX;
    }
    void growWidgetWidth()
    {
        QFETCH(int, fixedWidth);
        QFETCH(int, minimumWidth);
        QFETCH(int, requested);
        QWidget widget;
        if (fixedWidth > 0)
            widget.setFixedWidth(fixedWidth);
        else
            widget.setMinimumWidth(minimumWidth);
        ::growWidgetWidth(&widget, requested);
        QTEST(widget.minimumWidth(), "expectedMinimum");
        QTEST(widget.maximumWidth(), "expectedMaximum");
    }

    void aButtonWithoutExplicitWidthGetsAMinimumFittingItsText()
    {
        setTextFitLanguage(GERMAN);
        QPushButton button(QString(60, QLatin1Char('W')));
        fitButtonWidthToText(&button);
        const int textWidth = buttonTextWidth(&button, button.style());
        // The measured width has to exceed the bare text, since padding, margins and frame are
        // added to it.
        QVERIFY(textWidth > button.fontMetrics().horizontalAdvance(button.text()));
        // The application's style may ask for more than the text rule, so the larger of the two is
        // expected.
        QCOMPARE(button.minimumWidth(), std::max(textWidth, button.sizeHint().width()));
        QCOMPARE(button.maximumWidth(), QWIDGETSIZE_MAX);
    }

    void aButtonWithAnExplicitWidthBecomesFixedAtTheLargerWidth()
    {
        setTextFitLanguage(GERMAN);
        QPushButton button(QString(60, QLatin1Char('W')));
        // An explicit resize() counts as a chosen width even with no minimum set. That is why this
        // button ends up fixed, while the one in the previous test only gets a minimum.
        button.resize(40, 25);
        fitButtonWidthToText(&button);
        QVERIFY(button.width() > 40);
        QCOMPARE(button.minimumWidth(), button.maximumWidth());

        QPushButton wide(QStringLiteral("OK"));
        // 400 is far more than "OK" needs, so the button must keep its width and not shrink to the
        // text.
        wide.setFixedWidth(400);
        fitButtonWidthToText(&wide);
        QCOMPARE(wide.minimumWidth(), 400);
        QCOMPARE(wide.maximumWidth(), 400);
    }

    void equalizedButtonsShareTheWidestWidth()
    {
        setTextFitLanguage(FRENCH);
        QPushButton shortButton(QStringLiteral("OK"));
        QPushButton longButton(QString(40, QLatin1Char('W')));
        // The null entry checks that a gap in the list is skipped while the buttons on both sides
        // of it are still equalized.
        const int width = equalizeButtonWidths({ &shortButton, nullptr, &longButton });
        QVERIFY(width >= buttonTextWidth(&longButton, longButton.style()));
        for (QPushButton *button : { &shortButton, &longButton }) {
            QCOMPARE(button->minimumWidth(), width);
            QCOMPARE(button->maximumWidth(), width);
        }
        // An empty list has no widest button and yields 0.
        QCOMPARE(equalizeButtonListWidths({}), 0);
    }

    void aLabelIsWidenedBeyondItsHint()
    {
        setTextFitLanguage(GERMAN);
        QLabel label(QStringLiteral("Zeilenenden:"));
        // The label rule is the larger of the two hints plus 4 pixels.
        const int expected = std::max(label.sizeHint().width(), label.minimumSizeHint().width()) + 4;
        QCOMPARE(fitLabelWidthToText(&label), expected);
        QCOMPARE(label.minimumWidth(), expected);
        QLabel wider(QString(30, QLatin1Char('W')));
        // The list version returns the largest single need, here that of the thirty letters, and
        // passes over the null entry.
        QCOMPARE(fitLabelWidthsToText({ &label, nullptr, &wider }),
                 wider.sizeHint().width() + 4);
        QCOMPARE(fitLabelWidthToText(nullptr), 0);
    }

    void aComboBoxFitsItsWidestItem()
    {
        setTextFitLanguage(GERMAN);
        QComboBox comboBox;
        comboBox.addItems({ QStringLiteral("a"), QString(50, QLatin1Char('W')) });
        const int width = fitComboBoxWidthToText(&comboBox);
        // The current item is the short "a", so reaching this bound shows that the items are
        // measured and not just the shown text.
        QVERIFY(width >= comboBox.fontMetrics().horizontalAdvance(comboBox.itemText(1)) + 24);
        QCOMPARE(comboBox.minimumWidth(), width);
        QComboBox small;
        small.addItem(QStringLiteral("b"));
        // The wide combo box was fitted before and still reports the same width, so fitting twice
        // does not add the padding twice.
        QCOMPARE(fitComboBoxWidthsToText({ &small, &comboBox }), width);
    }

    void groupBoxFitsItsButtonsOrTitle_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("widened");
        // English still centres the buttons but leaves the width alone, so the alignment is
        // checked before the early return below.
        QTest::newRow("english only centres") << int(ENGLISH) << "Save" << false;
        QTest::newRow("buttons wider than the title") << int(GERMAN) << "Save" << true;
        QTest::newRow("title wider than the buttons") << int(GERMAN) << QString(60, QLatin1Char('W'))
                                                      << true;
    }
    void groupBoxFitsItsButtonsOrTitle()
    {
        QFETCH(int, language);
        QFETCH(QString, title);
        QFETCH(bool, widened);
        setTextFitLanguage(LanguageType(language));
        QGroupBox groupBox(title);
        auto *layout = new QVBoxLayout(&groupBox);
        // Left and right differ so that counting one margin twice would show: 5 + 7 is 12, not 10
        // or 14.
        layout->setContentsMargins(5, 0, 7, 0);
        auto *button = new QPushButton(QStringLiteral("Datei speichern"));
        layout->addWidget(button);
        fitGroupBoxWidthToButtons(&groupBox, layout, { button });
        QCOMPARE(layout->itemAt(0)->alignment(), Qt::AlignHCenter);
        if (!widened) {
            QCOMPARE(groupBox.minimumWidth(), 0);
            return;
        }
        const int titleWidth = groupBox.fontMetrics().horizontalAdvance(title);
        // The box must hold its margins, the wider of button and title, and 12 pixels more.
        QCOMPARE(groupBox.minimumWidth(), 5 + 7 + std::max(button->width(), titleWidth) + 12);
        QCOMPARE(groupBox.sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
    }

    void buttonTextWidthAddsPaddingMarginsFrameAndIcon_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("measured");
        QTest::addColumn<bool>("icon");
        QTest::addColumn<int>("extra");
        // With the stub metrics the extra is 8 of padding, 2 * 6 of margin and 2 * 2 of frame, 24
        // in total. Text beside an icon raises the 8 to 14 and adds the 16 pixel icon, giving 46.
        // An icon alone keeps the 8, giving 40.
        QTest::newRow("text alone") << "Speichern" << "Speichern" << false << 8 + 12 + 4;
        QTest::newRow("icon and text") << "Speichern" << "Speichern" << true << 14 + 12 + 4 + 16;
        QTest::newRow("icon alone") << "" << "" << true << 8 + 12 + 4 + 16;
        QTest::newRow("markers not measured") << "&Fish && Chips" << "Fish & Chips" << false
                                              << 8 + 12 + 4;
    }
    void buttonTextWidthAddsPaddingMarginsFrameAndIcon()
    {
        QFETCH(QString, text);
        QFETCH(QString, measured);
        QFETCH(bool, icon);
        QFETCH(int, extra);
        // Declared before the button so that it is destroyed after it, since setStyle() does not
        // take ownership.
        StubStyle style;
        QPushButton button(text);
        button.setStyle(&style);
        if (icon) {
            QPixmap pixmap(16, 16);
            pixmap.fill(Qt::red);
            button.setIcon(QIcon(pixmap));
            button.setIconSize(QSize(16, 16));
        }
        QCOMPARE(buttonTextWidth(&button, &style), extra + advance(button, measured));
    }

    void explicitWidgetWidth_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("resized");
        QTest::addColumn<int>("expected");
        // A new top-level QWidget already has a default size, so 0 here means that width() is not
        // taken at face value.
        QTest::newRow("nothing set") << 0 << 0 << 0;
        QTest::newRow("minimum width") << 70 << 0 << 70;
        QTest::newRow("resized on purpose") << 0 << 90 << 90;
        // A minimum takes precedence over the size, even though 90 is larger than 70.
        QTest::newRow("minimum before size") << 70 << 90 << 70;
    }
    void explicitWidgetWidth()
    {
        QFETCH(int, minimum);
        QFETCH(int, resized);
        QWidget widget;
        widget.setMinimumWidth(minimum);
        // Calling resize() with 0 would still mark the widget as resized, so the rows without a
        // size must skip it.
        if (resized > 0)
            widget.resize(resized, 20);
        QTEST(::explicitWidgetWidth(&widget), "expected");
    }

    void aButtonGrowsToItsTextWidth_data()
    {
        QTest::addColumn<bool>("resized");
        QTest::newRow("resized narrower becomes fixed") << true;
        QTest::newRow("not resized gets a minimum") << false;
    }
    void aButtonGrowsToItsTextWidth()
    {
        QFETCH(bool, resized);
        setTextFitLanguage(GERMAN);
        StubStyle style;
        QPushButton button(QStringLiteral("Alle Zeilen"));
        button.setStyle(&style);
        const int needed = 24 + advance(button, button.text());
        // Twenty pixels short of the need, so the button has to grow and, having an explicit
        // width, becomes fixed.
        if (resized)
            button.resize(needed - 20, 20);
        fitButtonWidthToText(&button);
        QCOMPARE(button.minimumWidth(), needed);
        QCOMPARE(button.maximumWidth(), resized ? needed : QWIDGETSIZE_MAX);
    }

    void equalizedButtonsTakeTheLargestNeed()
    {
        setTextFitLanguage(GERMAN);
        StubStyle style;
        QPushButton a(QStringLiteral("Nein"));
        QPushButton b(QStringLiteral("Abbrechen und schliessen"));
        QPushButton c(QStringLiteral("Speichern"));
        for (QPushButton *button : { &a, &b, &c })
            button->setStyle(&style);
        // The widest button sits in the middle, so neither the first nor the last entry can decide
        // by accident.
        const int widest = 24 + advance(b, b.text());
        QCOMPARE(equalizeButtonListWidths({ &a, &b, &c }), widest);
        for (QPushButton *button : { &a, &b, &c }) {
            QCOMPARE(button->minimumWidth(), widest);
            QCOMPARE(button->maximumWidth(), widest);
        }
    }

    void aComboBoxNeedsItsWidestTextArrowAndFrame()
    {
        setTextFitLanguage(GERMAN);
        StubStyle style;
        QComboBox comboBox;
        comboBox.setStyle(&style);
        comboBox.addItems({ QStringLiteral("Komma"), QStringLiteral("Semikolon und Tabulator") });
        // The arrow's width comes from the Fusion base, not from the stub, so it is asked for with
        // an option filled from the combo box.
        QStyleOptionComboBox option;
        option.initFrom(&comboBox);
        option.currentText = comboBox.currentText();
        option.iconSize = comboBox.iconSize();
        const int arrow =
            style.subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &comboBox)
                .width();
        // Widest text, arrow, a frame of 2 on each side and 24 of padding. The current item is
        // "Komma", so the second item has to be the one measured.
        const int expected = advance(comboBox, comboBox.itemText(1)) + arrow + 2 * 2 + 24;
        QCOMPARE(comboBoxTextWidth(&comboBox, &style), expected);
        QCOMPARE(fitComboBoxWidthToText(&comboBox), expected);
        QCOMPARE(comboBox.minimumWidth(), expected);
        setTextFitLanguage(ENGLISH);
        QComboBox english;
        english.addItem(QStringLiteral("Semikolon und Tabulator"));
        QCOMPARE(fitComboBoxWidthToText(&english), 0);
        QCOMPARE(english.minimumWidth(), 0);
    }

    void aGroupBoxHoldsItsTitleOrButtonsPlusMargins_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("titleWider");
        QTest::newRow("title decides") << QString(40, QLatin1Char('W')) << true;
        QTest::newRow("buttons decide") << "Ende" << false;
    }
    void aGroupBoxHoldsItsTitleOrButtonsPlusMargins()
    {
        QFETCH(QString, title);
        QFETCH(bool, titleWider);
        setTextFitLanguage(GERMAN);
        StubStyle style;
        QGroupBox groupBox(title);
        auto *layout = new QVBoxLayout(&groupBox);
        layout->setContentsMargins(9, 0, 9, 0);
        auto *button = new QPushButton(QStringLiteral("Zeilen einfuegen"));
        button->setStyle(&style);
        layout->addWidget(button);
        const int buttons = 24 + advance(*button, button->text());
        const int titleWidth = advance(groupBox, title);
        // Confirms that the row really exercises the case it names with the font in use, before
        // the width is judged.
        QCOMPARE(titleWidth > buttons, titleWider);
        fitGroupBoxWidthToButtonList(&groupBox, layout, { button });
        // The button itself is resized to its need as well, not only the box around it.
        QCOMPARE(button->width(), buttons);
        QCOMPARE(groupBox.minimumWidth(), 9 + 9 + std::max(buttons, titleWidth) + 12);
    }
};

// QTEST_MAIN supplies the QApplication that the widgets need. The .moc include must follow because
// the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
