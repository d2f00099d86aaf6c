// A shortcuts table repaint: 444 shortcut texts (one per built-in command) measured and drawn as
// key caps into an image, row by row, as the table's delegate does on every paint. The texts
// are parsed on every call, so this is the price of the uncached path.
//
// Usage: zbrx_bench_shortcut_keys [passes]

#include "ui/shortcutkeys.h"

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <random>

namespace {

constexpr int textCount = 444;

// Recorded sequences written by the one writer, so the texts are the forms a user's shortcut
// file holds: one to three modifiers, letters, digits, function and navigation keys, some
// two-stroke chords and some second alternatives.
QStringList shortcutTexts()
{
    std::mt19937 random(97);
    const int keys[] = { Qt::Key_A,      Qt::Key_K,         Qt::Key_S,     Qt::Key_Z,
                         Qt::Key_5,      Qt::Key_F5,        Qt::Key_F12,   Qt::Key_Left,
                         Qt::Key_Up,     Qt::Key_PageDown,  Qt::Key_Home,  Qt::Key_Delete,
                         Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Comma, Qt::Key_Space };
    const Qt::KeyboardModifiers modifiers[]
        = { Qt::ControlModifier, Qt::ControlModifier | Qt::ShiftModifier,
            Qt::AltModifier,     Qt::ControlModifier | Qt::AltModifier,
            Qt::NoModifier,      Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier };
    auto stroke = [&] {
        return QKeyCombination(modifiers[random() % std::size(modifiers)],
                               Qt::Key(keys[random() % std::size(keys)]));
    };
    QStringList texts;
    for (int i = 0; i < textCount; ++i) {
        const QKeySequence sequence
            = random() % 5 == 0 ? QKeySequence(stroke(), stroke()) : QKeySequence(stroke());
        QString text = keySequenceToShortcutText(sequence);
        if (random() % 7 == 0)
            text += QStringLiteral(" | ") + keySequenceToShortcutText(QKeySequence(stroke()));
        texts.append(text);
    }
    return texts;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const int passes = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 20;
    const QStringList texts = shortcutTexts();
    QFont font;
    font.setPointSize(10);
    const QFontMetrics metrics(font);
    const int rowHeight = metrics.height() + 10;
    QImage image(360, rowHeight * textCount, QImage::Format_ARGB32_Premultiplied);
    const QStringList terms = { QStringLiteral("ctrl") };

    double best = 1e300;
    double total = 0;
    qint64 widthSum = 0;
    for (int pass = 0; pass < passes; ++pass) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QElapsedTimer timer;
        timer.start();
        for (int row = 0; row < textCount; ++row) {
            const QSize size = shortcutKeysSize(texts[row], metrics);
            widthSum += size.width();
            paintShortcutKeys(painter, QRect(4, row * rowHeight, size.width(), rowHeight),
                              texts[row], font, Qt::black, Qt::gray, Qt::blue, terms);
        }
        const double microseconds = timer.nsecsElapsed() / 1000.0;
        painter.end();
        best = std::min(best, microseconds);
        total += microseconds;
    }
    // Measuring alone is the parse plus the font metrics, without any drawing.
    double sizingBest = 1e300;
    for (int pass = 0; pass < passes; ++pass) {
        QElapsedTimer timer;
        timer.start();
        for (const QString &text : texts)
            widthSum += shortcutKeysSize(text, metrics).width();
        sizingBest = std::min(sizingBest, timer.nsecsElapsed() / 1000.0);
    }
    std::printf("shortcut key rows: %d texts, %d passes, GUI thread only (painting is never "
                "split over threads)\n",
                textCount, passes);
    std::printf("  best pass %.0f us, %.2f us per row; mean pass %.0f us, %.2f us per row "
                "(width checksum %lld)\n",
                best, best / textCount, total / passes, total / passes / textCount,
                static_cast<long long>(widthSum));
    std::printf("  sizing alone: best pass %.0f us, %.2f us per row\n", sizingBest,
                sizingBest / textCount);
    return 0;
}
