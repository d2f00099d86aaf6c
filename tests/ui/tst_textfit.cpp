#include "ui/textfit.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>

class TestTextFit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { setTextFitLanguage(ENGLISH); }

    void stripMnemonicAmpersands_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("marker before a letter") << "Save &As" << "Save As";
        QTest::newRow("doubled marker is one ampersand") << "Fish && Chips" << "Fish & Chips";
        QTest::newRow("trailing marker dropped") << "Close&" << "Close";
        QTest::newRow("three markers") << "a&&&b" << "a&b";
        QTest::newRow("no marker") << "Plain" << "Plain";
    }
    void stripMnemonicAmpersands()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(::stripMnemonicAmpersands(text), expected);
    }

    void currentLanguageIsStoredAsEnglish()
    {
        setTextFitLanguage(GERMAN);
        QVERIFY(!isEnglishUiLanguage());
        setTextFitLanguage(CURRENT_LANGUAGE);
        QVERIFY(isEnglishUiLanguage());
    }

    void englishChangesNothing()
    {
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
        QTest::newRow("fixed and narrower becomes fixed wider") << 50 << 0 << 80 << 80 << 80;
        QTest::newRow("fixed and wider stays") << 100 << 0 << 80 << 100 << 100;
        QTest::newRow("minimum raised") << 0 << 20 << 80 << 80 << QWIDGETSIZE_MAX;
        QTest::newRow("larger minimum stays") << 0 << 120 << 80 << 120 << QWIDGETSIZE_MAX;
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
        QVERIFY(textWidth > button.fontMetrics().horizontalAdvance(button.text()));
        QCOMPARE(button.minimumWidth(), std::max(textWidth, button.sizeHint().width()));
        QCOMPARE(button.maximumWidth(), QWIDGETSIZE_MAX);
    }

    void aButtonWithAnExplicitWidthBecomesFixedAtTheLargerWidth()
    {
        setTextFitLanguage(GERMAN);
        QPushButton button(QString(60, QLatin1Char('W')));
        button.resize(40, 25);
        fitButtonWidthToText(&button);
        QVERIFY(button.width() > 40);
        QCOMPARE(button.minimumWidth(), button.maximumWidth());

        QPushButton wide(QStringLiteral("OK"));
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
        const int width = equalizeButtonWidths({ &shortButton, nullptr, &longButton });
        QVERIFY(width >= buttonTextWidth(&longButton, longButton.style()));
        for (QPushButton *button : { &shortButton, &longButton }) {
            QCOMPARE(button->minimumWidth(), width);
            QCOMPARE(button->maximumWidth(), width);
        }
        QCOMPARE(equalizeButtonListWidths({}), 0);
    }

    void aLabelIsWidenedBeyondItsHint()
    {
        setTextFitLanguage(GERMAN);
        QLabel label(QStringLiteral("Zeilenenden:"));
        const int expected = std::max(label.sizeHint().width(), label.minimumSizeHint().width()) + 4;
        QCOMPARE(fitLabelWidthToText(&label), expected);
        QCOMPARE(label.minimumWidth(), expected);
        QLabel wider(QString(30, QLatin1Char('W')));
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
        QVERIFY(width >= comboBox.fontMetrics().horizontalAdvance(comboBox.itemText(1)) + 24);
        QCOMPARE(comboBox.minimumWidth(), width);
        QComboBox small;
        small.addItem(QStringLiteral("b"));
        QCOMPARE(fitComboBoxWidthsToText({ &small, &comboBox }), width);
    }

    void groupBoxFitsItsButtonsOrTitle_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("widened");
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
        QCOMPARE(groupBox.minimumWidth(), 5 + 7 + std::max(button->width(), titleWidth) + 12);
        QCOMPARE(groupBox.sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
    }
};

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
