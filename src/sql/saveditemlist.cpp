/*
 * Fills and runs the list of saved items, offers the same items in a launcher, and wraps saves and
 * renames in a question about overwriting. Rows carry the id, name and code under three
 * consecutive user roles, which the open handler, the context menu and the name delegate read
 * back, so the roles must stay in step across them. The launcher blocks its caller in a local
 * event loop while the rest of the program keeps running. Both store writes share one helper that
 * tries without overwriting first and asks just when the name is taken.
 */
#include "sql/saveditemlist.h"

#include "launcher/launcher.h"
#include "sql/filters/saveditemorder.h"
#include "sql/filters/saveditemstore.h"
#include "sql/saveditemnamedelegate.h"
#include "texteditor/abstracttexteditorwidget.h"
#include "texteditor/codeeditor.h"

#include <QEventLoop>
#include <QListWidget>
#include <QMenu>
#include <QPointer>

#include <algorithm>

namespace {

constexpr int listAbbreviation = 60;
constexpr int launcherAbbreviation = 90;
constexpr int launcherMaximumWidth = 760;
constexpr int launcherMinimumWidth = 420;
constexpr int launcherHeight = 430;

} // namespace

QListWidget *makeSavedItemList(
    QWidget *parent, const QString &objectName,
    const std::function<void(const QString &id, const QString &newName)> &rename,
    const std::function<void(const QString &id, const QString &name, const QString &code)> &open)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(objectName);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    list->setFrameShape(QFrame::NoFrame);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Only the edit key renames: a click opens the item.
    list->setEditTriggers(QAbstractItemView::EditKeyPressed);
    // The delegate takes the list as its parent, which gives it its owner and the object its
    // posted rename is tied to.
    list->setItemDelegate(new SavedItemNameDelegate(list, rename));
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    // Holds its own copy of open, since the connections outlive this call.
    const auto openRow = [open](QListWidgetItem *item) {
        open(item->data(Qt::UserRole).toString(), item->data(Qt::UserRole + 1).toString(),
             item->data(Qt::UserRole + 2).toString());
    };
    // A double click can raise both signals, so open may run more than once for the same row.
    QObject::connect(list, &QListWidget::itemClicked, list, openRow);
    QObject::connect(list, &QListWidget::itemActivated, list, openRow);
    return list;
}

void fillSavedItemList(QListWidget *list, SavedItemType type)
{
    if (!list)
        return;
    list->clear();
    for (const SavedItem &saved : SavedItemStore::itemsOfType(type)) {
        const QString code = SavedItemStore::abbreviate(saved.code, listAbbreviation);
        const QString name = saved.name.trimmed();
        // Passing the list to the constructor appends the row, so the rows follow the store's
        // order.
        auto *item = new QListWidgetItem(name.isEmpty() ? code : name, list);
        item->setToolTip(code);
        // Without this flag neither the edit key nor editItem in the context menu could start a
        // rename.
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        item->setData(Qt::UserRole, saved.id);
        // Kept apart from the shown text, which is the abbreviated code when the name is blank;
        // the delegate edits this value.
        item->setData(Qt::UserRole + 1, saved.name);
        item->setData(Qt::UserRole + 2, saved.code);
    }
}

bool chooseSavedItem(AbstractTextEditorWidget *editor, SavedItemType type, const QString &prompt,
                     const QString &noneMessage, SavedItem &chosen)
{
    // A snapshot: the launcher's answer is an index into this list, so it stays valid even if the
    // store changes during the wait.
    QList<SavedItem> items = SavedItemStore::itemsOfType(type);
    if (items.isEmpty()) {
        editor->showOverlayMessage(noneMessage);
        return false;
    }
    // Stable, so items that compare equal keep the store's order.
    std::stable_sort(items.begin(), items.end(), savedItemLess);
    std::vector<OptionData> options;
    for (int i = 0; i < items.size(); ++i) {
        options.emplace_back(savedItemDisplayName(items[i]),
                             SavedItemStore::abbreviate(items[i].code, launcherAbbreviation),
                             QString::number(i));
    }
    QPointer<Launcher> launcher = new Launcher(editor->editorSettings(), editor);
    launcher->setPromptText(prompt);
    launcher->setOptions(std::move(options));

    QWidget *ref = editor->codeEditor() ? static_cast<QWidget *>(editor->codeEditor()) : editor;
    const int width = std::max(ref->width(), 1);
    // Nine tenths of the reference width, capped first and raised to the minimum last, so the
    // minimum wins in a narrow editor. A width of 1000 gives 900, capped to 760; a width of 400
    // gives 360, raised to 420.
    const int launcherWidth
        = std::max(std::min(width * 9 / 10, launcherMaximumWidth), launcherMinimumWidth);
    launcher->resize(launcherWidth, launcherHeight);
    launcher->reapplyHeight();
    // The position is in the editor's coordinates, so the code editor's corner has to be mapped
    // into them.
    const QPoint topLeft = ref == editor ? QPoint(0, 0) : ref->mapTo(editor, QPoint(0, 0));
    // For a width of 1000 the offset is (1000 - 760) / 2 = 120. When the launcher is wider than
    // the reference the offset would be negative, so it is held at 0 and the left edge stays in
    // view.
    launcher->move(topLeft + QPoint(std::max((width - launcherWidth) / 2, 0), 0));
    launcher->raise();
    launcher->show();
    launcher->putFocusInPromptEditor();

    // Edits and tab changes go on while the launcher waits; the editor may be gone after it.
    QPointer<AbstractTextEditorWidget> alive(editor);
    QString response;
    bool answered = false;
    QEventLoop loop;
    QObject::connect(launcher, &Launcher::launcherResponseSignal, &loop, [&](const QString &text) {
        response = text;
        answered = true;
        loop.quit();
    });
    // A launcher that goes away without answering must still end the loop, or this call would
    // never return; answered then stays false.
    QObject::connect(launcher, &QObject::destroyed, &loop, &QEventLoop::quit);
    // If the launcher is already gone, nothing would be left to quit the loop.
    if (launcher)
        loop.exec();
    if (!alive || !answered)
        return false;
    bool ok = false;
    // An empty or non-numeric response fails the conversion and counts as no choice. In these
    // cases chosen is left untouched.
    const int index = response.toInt(&ok);
    if (!ok || index < 0 || index >= items.size())
        return false;
    chosen = items[index];
    return true;
}

SavedItemWrite
writeSavedItemAsking(const std::function<bool(bool overwrite, bool *nameTaken)> &write,
                     const std::function<bool()> &confirmOverwrite)
{
    // write has to set this when a name clash is the reason it failed; otherwise the result is
    // Failed and the user is not asked.
    bool nameTaken = false;
    if (write(false, &nameTaken))
        return SavedItemWrite::Written;
    if (!nameTaken)
        return SavedItemWrite::Failed;
    if (!confirmOverwrite())
        return SavedItemWrite::Refused;
    // The second attempt passes no flag, so write must accept null there. A failure now is final
    // and does not ask again.
    return write(true, nullptr) ? SavedItemWrite::Written : SavedItemWrite::Failed;
}

void execSavedItemMenu(QListWidget *list, const QPoint &position, const QString &renameText,
                       const QString &eraseText,
                       const std::function<void(const QString &id)> &remove)
{
    QListWidgetItem *item = list->itemAt(position);
    if (!item)
        return;
    // Copied before the menu opens, so remove gets the id of the row that was clicked.
    const QString id = item->data(Qt::UserRole).toString();
    QMenu menu(list);
    QAction *rename = menu.addAction(renameText);
    QAction *erase = menu.addAction(eraseText);
    // Dismissing the menu returns null, which matches neither action, so nothing happens.
    QAction *chosen = menu.exec(list->viewport()->mapToGlobal(position));
    if (chosen == rename)
        list->editItem(item);
    else if (chosen == erase)
        remove(id);
}

QStringList savedItemNames(const QListWidget *list)
{
    QStringList names;
    for (int row = 0; list && row < list->count(); ++row)
        names << list->item(row)->text();
    return names;
}

SavedItemWrite saveSavedItemAsking(SavedItem &item, QString &error,
                                   const std::function<bool()> &confirmOverwrite)
{
    return writeSavedItemAsking(
        [&](bool overwrite, bool *nameTaken) {
            // Cleared before each attempt, so the name clash reported by the first does not linger
            // after a successful overwrite. After a refusal it still holds what the first attempt
            // wrote.
            error.clear();
            return SavedItemStore::saveItem(item, &error, overwrite, nameTaken);
        },
        confirmOverwrite);
}

SavedItemWrite renameSavedItemAsking(const QString &id, const QString &newName, QString &newId,
                                     QString &error,
                                     const std::function<bool()> &confirmOverwrite)
{
    return writeSavedItemAsking(
        [&](bool overwrite, bool *nameTaken) {
            error.clear();
            // Trimmed here as well as in the delegate, so a caller passing raw text gets the same
            // name.
            return SavedItemStore::renameItem(id, newName.trimmed(), &error, &newId, overwrite,
                                              nameTaken);
        },
        confirmOverwrite);
}
