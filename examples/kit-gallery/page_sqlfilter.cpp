// The SQL filter editor over a small table: two tabs (one bound to a saved filter, one untitled
// with unsaved text), the columns and saved filters of the side bar, and the prefix label.
//   kit-gallery --page sqlfilter --screenshot OUT.png
#include "gallerypage.h"

#include "commands/commandtable.h"
#include "settings/settings.h"
#include "sql/sqlfiltereditorwidget.h"
#include "table/model/tablemodel.h"
#include "texteditor/codeeditor.h"
#include "ui/theme.h"
#include "ui/toolwindowtheme.h"

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <climits>
#include <memory>

namespace {

// Writes a CSV table of two data rows to a temporary folder, loads it into a model and puts a SQL
// filter editor over that model. One filter is then named, filled and saved, and a second is
// filled and left unsaved, which gives the two tabs of the picture. The description is read back
// from the editor's tab bar, column list and saved names, so it reports what the editor holds
// after those steps.
GalleryShot sqlFilterPage(const Theme &theme)
{
    GalleryShot shot;
    // Saved filters go to a folder of this run, never to the user's own.
    QTemporaryDir dir;
    // Set before the editor is built and before the first save, so that no filter is stored under
    // another location.
    QCoreApplication::instance()->setProperty("zbrx_app_config_location", dir.path());
    const QString path = dir.filePath(QStringLiteral("orders.csv"));
    QFile file(path);
    const QByteArray csv("Order ID,City,Total,Status\n1,Lyon,120,open\n2,Oslo,80,closed\n");
    if (!file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size()) {
        shot.description = QStringLiteral("the table could not be written");
        return shot;
    }
    // Closing flushes the buffered text, so the loader below reads the whole table.
    file.close();
    // Declared before the editor, which gets the bare pointer, so the model is destroyed after it.
    auto model = std::make_unique<TableModel>(true);
    model->loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                    INT_MAX);
    model->setNumHeaderRows(1);

    Settings settings;
    settings.setTheme(theme);
    CommandTable commands;
    SqlFilterEditorWidget editor(settings, &commands, nullptr, nullptr, model.get(), false);
    applyToolWindowTheme(&editor, theme);
    editor.setActiveModel(model.get());
    editor.commandNewFilter();
    editor.nameField()->setText(QStringLiteral("Big orders"));
    // Of the two data rows this matches Lyon (120, open); Oslo fails both conditions.
    editor.setFilterText(QStringLiteral("Total > 100 AND Status = 'open'"));
    editor.saveCurrentFilter();
    editor.commandNewFilter();
    editor.setFilterText(QStringLiteral("City LIKE 'O%'"));
    editor.resize(760, 460);
    editor.show();
    if (!QTest::qWaitForWindowExposed(&editor)) {
        shot.description = QStringLiteral("the editor was never shown");
        return shot;
    }
    QTest::qWait(80);
    shot.image = editor.grab().toImage();

    QStringList tabs;
    for (int i = 0; i < editor.filterTabBar()->count(); ++i)
        tabs << editor.filterTabBar()->tabText(i);
    QStringList columns;
    for (int i = 0; i < editor.columnListWidget()->count(); ++i)
        columns << editor.columnListWidget()->item(i)->text();
    shot.description = QStringLiteral("the SQL filter editor; tabs: %1; columns: %2; saved: %3")
                           .arg(tabs.join(QStringLiteral(", ")), columns.join(QStringLiteral(", ")),
                                editor.savedFilterNames().join(QStringLiteral(", ")));
    // An invalid QVariant removes the dynamic property instead of storing an empty value.
    QCoreApplication::instance()->setProperty("zbrx_app_config_location", QVariant());
    return shot;
}

const GalleryPage page(QStringLiteral("sqlfilter"), &sqlFilterPage);

} // namespace
