// Shortcut texts drawn as key caps, one row each, with the search term "ctrl" highlighted as the
// launcher and the shortcuts table show a search.
#include "gallerypage.h"

#include "ui/shortcutkeys.h"
#include "ui/theme.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// Paints straight into an image, so unlike a page with widgets it has no window to show or wait
// for.
GalleryShot keysPage(const Theme &theme)
{
    const QStringList texts = { QStringLiteral("Ctrl+Shift+P"), QStringLiteral("F5|Ctrl+R"),
                                QStringLiteral("Ctrl+K, Ctrl+C"), QStringLiteral("Alt+Left"),
                                QStringLiteral("Backspace") };
    const QStringList terms = { QStringLiteral("ctrl") };
    QFont font;
    font.setPointSize(11);
    const QFontMetrics metrics(font);
    const int labelWidth = 150;
    const int rowHeight = metrics.height() + 20;
    // The widest row is measured first, because the image needs its final size before painting
    // starts.
    int keysWidth = 0;
    for (const QString &text : texts)
        keysWidth = std::max(keysWidth, shortcutKeysSize(text, metrics).width());

    GalleryShot shot;
    // The 40 extra pixels are a margin of 20 on each side, the 20 extra in height one of 10 above
    // and below.
    shot.image = QImage(labelWidth + keysWidth + 40, int(texts.size()) * rowHeight + 20,
                        QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it is filled before anything is drawn.
    shot.image.fill(theme.background1Color());
    QPainter painter(&shot.image);
    painter.setRenderHint(QPainter::Antialiasing);
    QStringList widths;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        // Each row is split in two: the label gets the left 150 pixels by cutting keysWidth off
        // the right, and the caps start where it ends. With rows 38 pixels high, the third starts
        // at 10 + 2 * 38 = 86.
        const QRect row(20, 10 + int(i) * rowHeight, labelWidth + keysWidth, rowHeight);
        painter.setFont(font);
        painter.setPen(theme.disabledTextColor());
        painter.drawText(row.adjusted(0, 0, -keysWidth, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("\"%1\"").arg(texts[i]));
        paintShortcutKeys(painter, row.adjusted(labelWidth, 0, 0, 0), texts[i], font,
                          theme.textColor(), theme.disabledTextColor(), theme.accentColor(), terms);
        widths.append(QString::number(shortcutKeysSize(texts[i], metrics).width()));
    }
    // Ends the painting before the image leaves the function with shot.
    painter.end();
    shot.description = QStringLiteral("%1 shortcut rows as key caps, \"ctrl\" highlighted in the "
                                      "accent colour; widths %2 px")
                           .arg(texts.size())
                           .arg(widths.join(QStringLiteral(", ")));
    return shot;
}

const GalleryPage page(QStringLiteral("keys"), &keysPage);

} // namespace
