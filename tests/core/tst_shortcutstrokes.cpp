/*
 * Runs ShortcutStrokes::read over a table of written shortcuts and compares the three results it
 * returns. A row gives the raw text, the text expected back, the key sequence in portable form and
 * the reason for refusal. Refused rows expect an empty sequence, but their text is still compared.
 */
#include "core/shortcutstrokes.h"

#include <QtTest>

// Test data columns are stored as QVariant, so the enum needs a meta type before addColumn and
// QFETCH style access can use it.
Q_DECLARE_METATYPE(ShortcutStrokes::Refusal)

class TestShortcutStrokes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void read_data();
    void read();
};

void TestShortcutStrokes::read_data()
{
    using ShortcutStrokes::Refusal;
    QTest::addColumn<QString>("alternative");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<Refusal>("refusal");

    QTest::newRow("chord with blanks around its comma")
        << " Ctrl+K ,ctrl+b " << "ctrl+k, ctrl+b" << "Ctrl+K, Ctrl+B" << Refusal::None;
    QTest::newRow("page down written short") << "shift+pgdn" << "shift+pgdown" << "Shift+PgDown"
                                             << Refusal::None;
    // The first comma is the key held with Ctrl and the second one separates the strokes, so a
    // plain split at commas would fail here.
    QTest::newRow("comma key after modifiers") << "ctrl+,, a" << "ctrl+,, a" << "Ctrl+,, A"
                                               << Refusal::None;
    QTest::newRow("plus key before a comma") << "+,b" << "+,b" << "+, B" << Refusal::None;
    QTest::newRow("four strokes") << "a,b,c,d" << "a, b, c, d" << "A, B, C, D" << Refusal::None;
    QTest::newRow("blanks only") << "   " << "" << "" << Refusal::Empty;
    QTest::newRow("five strokes") << "a,b,c,d,e" << "a, b, c, d, e" << ""
                                  << Refusal::TooManyStrokes;
    // Plus, a, b, c and d make five strokes, one more than a QKeySequence can hold.
    QTest::newRow("strokes after the plus key count against four")
        << "+,a, b, c, d" << "+,a, b, c, d" << "" << Refusal::TooManyStrokes;
    // The comma at the end leaves a second stroke with nothing in it, which is refused rather than
    // dropped.
    QTest::newRow("empty stroke") << "ctrl+k," << "ctrl+k, " << "" << Refusal::EmptyStroke;
    QTest::newRow("unknown key") << "ctrl+k, bogus" << "ctrl+k, bogus" << ""
                                 << Refusal::UnknownKey;
    QTest::newRow("modifier without a key") << "ctrl+" << "ctrl+" << "" << Refusal::UnknownKey;
    QTest::newRow("modifiers only") << "ctrl+shift" << "ctrl+shift" << ""
                                    << Refusal::ModifiersOnly;
}

void TestShortcutStrokes::read()
{
    QFETCH(QString, alternative);
    const ShortcutStrokes::Alternative read = ShortcutStrokes::read(alternative);
    QTEST(read.text, "text");
    QTEST(read.sequence.toString(QKeySequence::PortableText), "sequence");
    QTEST(read.refusal, "refusal");
}

QTEST_MAIN(TestShortcutStrokes)
#include "tst_shortcutstrokes.moc"
