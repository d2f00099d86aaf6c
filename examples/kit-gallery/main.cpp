// Pictures one page of the widget kit in a theme and at a screen scale:
//   kit-gallery --page NAME [--theme NAME] [--scale F] [page options] --screenshot OUT.png
// or prints the application style sheet of a theme, for comparing two of them:
//   kit-gallery --print-stylesheet NAME [--scale F]
// Prints one line saying what the page holds; exits 1 when the page is unknown or the picture
// cannot be written, 2 on bad arguments. Pages register themselves (gallerypage.h).
#include "gallerypage.h"

#include "core/utilities_fonts.h"
#include "ui/theme.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption pageOption(QStringLiteral("page"), QStringLiteral("Page to show."),
                                        QStringLiteral("name"));
    const QCommandLineOption themeOption(QStringLiteral("theme"), QStringLiteral("Theme name."),
                                         QStringLiteral("name"), QStringLiteral("Dark"));
    const QCommandLineOption scaleOption(QStringLiteral("scale"),
                                         QStringLiteral("Screen scale to size for."),
                                         QStringLiteral("factor"));
    const QCommandLineOption shotOption(
        QStringLiteral("screenshot"), QStringLiteral("PNG file to write."), QStringLiteral("file"));
    const QCommandLineOption printOption(QStringLiteral("print-stylesheet"),
                                         QStringLiteral("Print the theme's style sheet."),
                                         QStringLiteral("theme"));
    parser.addOptions({ pageOption, themeOption, scaleOption, shotOption, printOption });
    const QList<QCommandLineOption> pageOptions = GalleryPage::pageOptions();
    parser.addOptions(pageOptions);
    parser.process(app);
    for (const QCommandLineOption &option : pageOptions) {
        const QString name = option.names().constFirst();
        GalleryPage::setOptionValue(name, parser.value(name));
    }

    const bool printing = parser.isSet(printOption);
    const QString pageName = parser.value(pageOption);
    const QString out = parser.value(shotOption);
    if (!printing && (pageName.isEmpty() || out.isEmpty())) {
        std::fprintf(stderr,
                     "usage: kit-gallery --page NAME [--theme NAME] [--scale F] "
                     "--screenshot OUT.png\npages: %s\n",
                     qPrintable(GalleryPage::names().join(QStringLiteral(", "))));
        return 2;
    }
    const GalleryPage::Builder build = GalleryPage::find(pageName);
    if (!printing && !build) {
        std::fprintf(stderr, "kit-gallery: no page \"%s\"; pages: %s\n", qPrintable(pageName),
                     qPrintable(GalleryPage::names().join(QStringLiteral(", "))));
        return 1;
    }
    if (parser.isSet(scaleOption)) {
        bool ok = false;
        const float scale = parser.value(scaleOption).toFloat(&ok);
        if (!ok || !(scale > 0.0f) || scale > 8.0f) {
            std::fprintf(stderr, "kit-gallery: --scale wants a factor above 0 and up to 8\n");
            return 2;
        }
        Utilities::setScreenScaleFactorOverride(scale);
    }

    Theme theme;
    if (printing) {
        theme.setTheme(parser.value(printOption));
        std::printf("%s\n", theme.styleSheet().toUtf8().constData());
        return 0;
    }
    theme.setTheme(parser.value(themeOption));
    app.setProperty("zbrx_title_bar_color", theme.background1Color());

    const GalleryShot shot = build(theme);
    const bool saved = !shot.image.isNull() && shot.image.save(out, "PNG");
    std::printf("%s (%s, scale %g): %s; %s %s\n", qPrintable(pageName),
                qPrintable(theme.currentThemeName()), double(Utilities::screenScaleFactor()),
                qPrintable(shot.description), qPrintable(out), saved ? "written" : "NOT written");
    return saved ? 0 : 1;
}
