// The Preferences window over the built-in settings, commands and extension defaults, opened on
// one of its pages (0 Settings, 1 Keyboard Shortcuts, 2 File Extension Options, 3 Plugins):
//   kit-gallery --page preferences --preferences-page 2 --screenshot OUT.png
#include "gallerypage.h"

#include "commands/commandtable.h"
#include "core/extensiondata.h"
#include "core/utilities_appinfo.h"
#include "core/utilities_fileparams.h"
#include "preferences/fileextensionsmanagerwidget.h"
#include "preferences/preferenceswindow.h"
#include "settings/settings.h"
#include "ui/theme.h"

#include <QComboBox>
#include <QListWidget>
#include <QTableWidget>
#include <QtTest>

namespace {

// Stands above `page`, whose option is built from it when the file's namespace-scope objects are
// initialised in order.
const QString pageOption = QStringLiteral("preferences-page");

// One record per extension with built-in parameters, holding those parameters.
ExtensionDataVec builtInExtensions()
{
    ExtensionDataVec list;
    for (const QString &extension : Utilities::defaultFileExtensions()) {
        const QStringList defaults
            = FileExtensionsManagerWidget::defaultExtensionParameters(extension);
        // The four values are read by position below: delimiter, line ending, encoding, parsing
        // standard. An extension with any other number of defaults gets no record.
        if (defaults.size() != 4)
            continue;
        ExtensionData data;
        data.extension = extension;
        // "(auto)" is stored as it is: detection decides when a file is opened.
        const QString &delimiter = defaults.at(0);
        data.delimiter = delimiter == QLatin1String("(auto)")
            ? delimiter
            : Utilities::delimiterFromText(delimiter);
        // Saving takes the same delimiter as loading, so "(auto)" carries over to it too.
        data.saveDelimiter = data.delimiter;
        data.lineEnding = Utilities::stringToLineEndingType(defaults.at(1));
        data.encoding = Utilities::stringToEncodingType(defaults.at(2));
        data.parsingStandard = Utilities::stringToParsingStandard(defaults.at(3));
        list.append(data);
    }
    return list;
}

// Checks the page number first, then shows the window on that page and describes what it finds
// there. A null image tells the caller that no picture was made.
GalleryShot preferencesPage(const Theme &theme)
{
    GalleryShot shot;
    bool ok = false;
    const int wanted = GalleryPage::optionValue(pageOption).toInt(&ok);
    // toInt() returns 0 for text that is not a number, so without the check of ok a value such as
    // "abc" would open page 0. A value of 4 or -1 is turned down before any window is built.
    if (!ok || wanted < 0 || wanted > 3) {
        shot.description = QStringLiteral("--preferences-page wants a number from 0 to 3");
        return shot;
    }
    Settings settings;
    settings.setTheme(theme);
    // The settings are declared first and so outlive the window. The null argument leaves it
    // without a parent, and `wanted` chooses the page it opens on.
    PreferencesWindow window(settings, CommandTable(), builtInExtensions(), nullptr, wanted);
    window.setStyleSheet(theme.styleSheet());
    window.resize(978, 600);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        shot.description = QStringLiteral("the window was never shown");
        return shot;
    }
    // Called once the window is exposed; the wait after it lets the page lay itself out and paint
    // before the grab.
    window.activatePage();
    QTest::qWait(100);
    shot.image = window.grab().toImage();
    QString pageText;
    // Null when the window has no such page to give; pageText then stays empty and the last place
    // in the description adds nothing.
    if (const FileExtensionsManagerWidget *page = window.fileExtensionsPage()) {
        QStringList rows;
        // The extension of a row is shown by a combo box in its cell, so the name is read from the
        // combo and not from a table item.
        for (int row = 0; row < page->table()->rowCount(); ++row)
            rows << page->comboAt(row, FileExtensionsManagerWidget::ExtensionColumn)->currentText();
        pageText = QStringLiteral("; extension rows: %1").arg(rows.join(QStringLiteral(", ")));
    }
    // The entry selected in the navigation list names the page that is really open, instead of
    // repeating the number asked for.
    const QListWidget *list = window.navigationList();
    shot.description = QStringLiteral("\"%1\" on \"%2\", list %3 px wide%4")
                           .arg(window.windowTitle(), list->currentItem()->text())
                           .arg(list->width())
                           .arg(pageText);
    return shot;
}

// The default "2" is text like any typed value and goes through the same check in
// preferencesPage().
const GalleryPage page(QStringLiteral("preferences"), &preferencesPage,
                       { QCommandLineOption(pageOption,
                                            QStringLiteral("The page to open on (0 to 3)."),
                                            QStringLiteral("page"), QStringLiteral("2")) });

} // namespace
