#pragma once

#include <QCommandLineOption>
#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>

class QWidget;
class Theme;

// What a page gives back: its picture and one line saying what it holds.
struct GalleryShot
{
    QImage image;
    QString description;
};

// One page of the kit gallery. A page is a function that builds its widgets in the theme,
// grabs them and says what they are; one GalleryPage object at file scope of the page's own
// source registers it under its name:
//   static const GalleryPage page(QStringLiteral("dialogs"), &dialogsPage);
class GalleryPage
{
public:
    using Builder = GalleryShot (*)(const Theme &theme);

    // A page may take options of its own; main offers them all and keeps what was given.
    GalleryPage(const QString &name, Builder builder,
                const QList<QCommandLineOption> &options = {});

    // Null for a name no page registered.
    static Builder find(const QString &name);
    static QStringList names();
    static QList<QCommandLineOption> pageOptions();
    static void setOptionValue(const QString &name, const QString &value);
    // The value given for a page's option, or its default.
    static QString optionValue(const QString &name);

    // A shown 640 by 420 window in the theme with a small table, standing in for the main window
    // that dialogs belong to; null when the platform never shows it.
    static std::unique_ptr<QWidget> showStandInMainWindow(const Theme &theme);

    // The frame's picture with the top-level windows that sit over it (dialogs, popups)
    // painted where they are on the screen, as one picture of what the user sees.
    static QImage grabWithWindowsOver(QWidget &frame, const QList<QWidget *> &windows);
};
