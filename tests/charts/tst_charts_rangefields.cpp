/*
 * Checks how the minimum and maximum fields of a chart range choose their decimals and step, write
 * their numbers and size themselves. The free functions are tested with plain values first, then
 * through a real SignificantFigureSpinBox, where the spin box's own rounding comes into play. The
 * shown text and the stored value are compared separately, because the text is cut to five
 * significant digits while the value keeps what the decimals allow.
 */
#include "charts/rangefields.h"
#include "charts/significantfigurespinbox.h"

#include <QDateTimeEdit>
#include <QSignalSpy>
#include <QtTest>

#include <limits>

namespace {

// Fixed locales keep the expected texts independent of the settings of the machine that runs the
// test.
const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale german(QLocale::German, QLocale::Germany);
constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

} // namespace

class TestRangeFields : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void precisionFollowsTheRanges_data();
    void precisionFollowsTheRanges();
    void valuesAreWrittenWithoutNoise_data();
    void valuesAreWrittenWithoutNoise();
    void snapKeepsValuesTheDecimalsCannotShow();
    void theFieldShowsWhatItsRulesWrite();
    void switchingTheLocaleKeepsTheValue();
    void widthsFitTheLongerText();
};

void TestRangeFields::precisionFollowsTheRanges_data()
{
    QTest::addColumn<double>("shownMin");
    QTest::addColumn<double>("shownMax");
    QTest::addColumn<double>("fitMin");
    QTest::addColumn<double>("fitMax");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("step");
    // The expected step goes with the shown range and the decimals with the fitted one. For the
    // finite, non-zero fitted ranges the decimals equal 4 minus the decimal exponent of the larger
    // end, but at least 0: 100 gives 4 - 2 = 2, 1000 gives 1 and 1e6 gives 0.
    QTest::newRow("0..100") << 0.0 << 100.0 << 0.0 << 100.0 << 2 << 1.0;
    QTest::newRow("0..0.5") << 0.0 << 0.5 << 0.0 << 0.5 << 5 << 0.01;
    QTest::newRow("0..1e6") << 0.0 << 1e6 << 0.0 << 1e6 << 0 << 10000.0;
    QTest::newRow("fitted ends both 0") << 0.0 << 100.0 << 0.0 << 0.0 << 5 << 1.0;
    QTest::newRow("zero-width shown range") << 5.0 << 5.0 << 0.0 << 100.0 << 2 << 0.01;
    // With one fitted end infinite, the decimals come from the shown 0.5, giving 5, and not from
    // the fitted 1e6, which would give 0.
    QTest::newRow("infinite fitted minimum follows the shown range")
        << 0.0 << 0.5 << -infinity << 1e6 << 5 << 0.01;
    QTest::newRow("fitted range in reverse order") << 0.0 << 100.0 << 1000.0 << -20.0 << 1 << 1.0;
    QTest::newRow("NaN shown range")
        << notANumber << notANumber << notANumber << notANumber << 5 << 0.01;
}

void TestRangeFields::precisionFollowsTheRanges()
{
    QFETCH(double, shownMin);
    QFETCH(double, shownMax);
    QFETCH(double, fitMin);
    QFETCH(double, fitMax);
    QFETCH(int, decimals);
    QFETCH(double, step);
    SignificantFigureSpinBox minField;
    SignificantFigureSpinBox maxField;
    setRangeFieldPrecision(&minField, &maxField, shownMin, shownMax, fitMin, fitMax);
    for (const QDoubleSpinBox *field : { &minField, &maxField }) {
        QCOMPARE(field->decimals(), decimals);
        QCOMPARE(field->singleStep(), step);
    }
    // A missing field leaves the other alone.
    minField.setDecimals(3);
    // A range up to 1e6 would set 0 decimals, so the 3 that remains shows that the field was not
    // touched.
    setRangeFieldPrecision(&minField, nullptr, 0, 1e6, 0, 1e6);
    QCOMPARE(minField.decimals(), 3);
}

void TestRangeFields::valuesAreWrittenWithoutNoise_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("step");
    QTest::addColumn<QString>("text");
    QTest::newRow("0.1 + 0.2") << english << 0.1 + 0.2 << 2 << 0.1 << "0.30";
    // Rounding to five significant digits comes before the decimals are written: 123456.789
    // becomes 123460, then gets its two zeros.
    QTest::newRow("five digits, English") << english << 123456.789 << 2 << 1.0 << "123,460.00";
    QTest::newRow("five digits, German") << german << 123456.789 << 2 << 1.0 << "123.460,00";
    QTest::newRow("NaN") << english << notANumber << 2 << 1.0 << "-";
    QTest::newRow("infinity") << english << infinity << 2 << 1.0 << "Inf";
    QTest::newRow("negative infinity") << english << -infinity << 2 << 1.0 << "-Inf";
    QTest::newRow("zero") << english << 0.0 << 2 << 1.0 << "0.00";
    QTest::newRow("negative decimals write none") << english << 12.0 << -3 << 1.0 << "12";
    QTest::newRow("a quarter step") << english << 0.2500000001 << 2 << 1.0 << "0.25";
    QTest::newRow("negative value") << english << -0.30000000000000004 << 2 << 0.1 << "-0.30";
}

void TestRangeFields::valuesAreWrittenWithoutNoise()
{
    QFETCH(QLocale, locale);
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(double, step);
    QFETCH(QString, text);
    QCOMPARE(formatRangeValue(locale, value, decimals, 5, step), text);
}

void TestRangeFields::snapKeepsValuesTheDecimalsCannotShow()
{
    // Four decimals show 0.123 is no multiple of any fraction of the step; two do not.
    QCOMPARE(snapToStep(0.123, 0.1, 4), 0.123);
    // Two decimals cannot show 0.123, so it moves to 0.125, which is 1.25 steps of 0.1.
    QCOMPARE(snapToStep(0.123, 0.1, 2), 0.125);
    QCOMPARE(snapToStep(0.30000000000000004, 0.1, 2), 0.30000000000000004);
    QVERIFY(std::isnan(snapToStep(notANumber, 1, 2)));
    // A step of 0 or below counts as 1.
    QCOMPARE(snapToStep(2.0000001, 0, 2), 2.0);
    // QCOMPARE allows doubles to differ by about one part in 1e12, so an unsnapped 2.0000001 would
    // not pass as 2.0.
    QCOMPARE(snapToStep(2.0000001, -5, 2), 2.0);
}

void TestRangeFields::theFieldShowsWhatItsRulesWrite()
{
    SignificantFigureSpinBox field;
    // A QDoubleSpinBox starts with the range 0 to 99.99, which would clamp the large values used
    // here.
    field.setRange(-1e18, 1e18);
    applyNumberFormatLocale(&field, DOT_DECIMAL);
    // The decimals are set before the value because QDoubleSpinBox rounds a value to its current
    // decimals as it is set.
    field.setDecimals(5);
    field.setSingleStep(0.1);
    field.setValue(0.1 + 0.2);
    QCOMPARE(field.text(), QStringLiteral("0.30000"));
    // What is shown is rounded; the value is the spin box's own.
    field.setDecimals(2);
    field.setValue(123456.789);
    QCOMPARE(field.text(), QStringLiteral("123,460.00"));
    // Two decimals turn 123456.789 into 123456.79; the further rounding to 123,460 affects the
    // text alone.
    QCOMPARE(field.value(), 123456.79);
}

void TestRangeFields::switchingTheLocaleKeepsTheValue()
{
    SignificantFigureSpinBox field;
    field.setRange(-1e18, 1e18);
    field.setValue(1234.5);
    // The spy is created after setValue, so it counts just the signals that the locale changes
    // cause.
    QSignalSpy changed(&field, &QDoubleSpinBox::valueChanged);
    // The separators swap their meaning between the two locales: "1.234" is a little over one in
    // English and more than a thousand in German. The value must therefore survive the switch
    // without being read back from the old text.
    applyNumberFormatLocale(&field, COMMA_DECIMAL);
    QCOMPARE(field.value(), 1234.5);
    QCOMPARE(field.locale(), german);
    QCOMPARE(field.text(), QStringLiteral("1.234,50"));
    applyNumberFormatLocale(&field, DOT_DECIMAL);
    QCOMPARE(field.value(), 1234.5);
    QCOMPARE(field.text(), QStringLiteral("1,234.50"));
    QCOMPARE(changed.count(), 0);
    // A field that was blocked before stays blocked.
    field.blockSignals(true);
    applyNumberFormatLocale(&field, COMMA_DECIMAL);
    QVERIFY(field.signalsBlocked());
}

void TestRangeFields::widthsFitTheLongerText()
{
    // Without a field there is no font to measure, and the minimum width of 90 is returned.
    QCOMPARE(numberFieldWidth(nullptr, 0, 1), 90);
    QCOMPARE(dateTimeFieldWidth(nullptr, QDateTime(), QDateTime()), 90);
    SignificantFigureSpinBox field;
    field.setRange(-1e18, 1e18);
    field.setDecimals(2);
    QCOMPARE(numberFieldWidth(&field, 0, 1), 90);
    const QFontMetrics metrics(field.font());
    // Five significant digits turn -123456789012 into -123,460,000,000.00; 46 px are added to the
    // width of that text. The longer text counts, whichever end of the range it belongs to.
    const int wide = metrics.horizontalAdvance(QStringLiteral("-123,460,000,000.00")) + 46;
    // Makes sure that the comparisons below see the measured width and not the minimum of 90.
    QVERIFY(wide > 90);
    QCOMPARE(numberFieldWidth(&field, 1, -123456789012.0), wide);
    QCOMPARE(numberFieldWidth(&field, -123456789012.0, 1), wide);

    QDateTimeEdit dates;
    dates.setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QDateTime moment(QDate(2024, 5, 6), QTime(7, 8, 9));
    const int dateWide
        = QFontMetrics(dates.font()).horizontalAdvance(QStringLiteral("2024-05-06 07:08:09")) + 46;
    // An invalid QDateTime at one end leaves the other to decide the width. Depending on the font
    // the text may need less than 90 px, hence the std::max.
    QCOMPARE(dateTimeFieldWidth(&dates, QDateTime(), moment), std::max(90, dateWide));
    dates.setDisplayFormat(QStringLiteral("yy"));
    QCOMPARE(dateTimeFieldWidth(&dates, moment, moment), 90);
}

QTEST_MAIN(TestRangeFields)
#include "tst_charts_rangefields.moc"
