#pragma once

#include "sql/filters/saveditem.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class AbstractTextEditorWidget;
class QListWidget;
class QPoint;
class QWidget;

// The saved-items list of the SQL editors' side bars and their go-to launcher.

// A frameless single-selection list renamed in place only by the edit key; a click or an
// activation opens the row (its id, name and code).
QListWidget *makeSavedItemList(
    QWidget *parent, const QString &objectName,
    const std::function<void(const QString &id, const QString &newName)> &rename,
    const std::function<void(const QString &id, const QString &name, const QString &code)> &open);

// One row per saved item of the type in the store's order: the name, or the code elided to
// 60 characters, with the id, name and code under the user role and the two after it.
void fillSavedItemList(QListWidget *list, SavedItemType type);

// The texts of the list's rows in order; none without a list.
QStringList savedItemNames(const QListWidget *list);

// The go-to launcher over the saved items of the type in display-name order, placed over the
// editor's code editor; the chosen item, or none when nothing was chosen, the launcher went or
// the editor was destroyed while it waited.
bool chooseSavedItem(AbstractTextEditorWidget *editor, SavedItemType type, const QString &prompt,
                     const QString &noneMessage, SavedItem &chosen);

// How a save or rename that may replace another saved item of the same name ended.
enum class SavedItemWrite { Written, Refused, Failed };

// Runs write(false, &nameTaken); where it failed on a taken name and confirmOverwrite agrees,
// runs write(true, ...) to replace the other item. Refused: the user kept the other item.
SavedItemWrite
writeSavedItemAsking(const std::function<bool(bool overwrite, bool *nameTaken)> &write,
                     const std::function<bool()> &confirmOverwrite);

// The two writes of the SQL editors through writeSavedItemAsking: a save of item (the store
// may give it its id) and a rename of the item id to newName (the store gives the new id);
// error says why a write failed.
SavedItemWrite saveSavedItemAsking(SavedItem &item, QString &error,
                                   const std::function<bool()> &confirmOverwrite);
SavedItemWrite renameSavedItemAsking(const QString &id, const QString &newName, QString &newId,
                                     QString &error,
                                     const std::function<bool()> &confirmOverwrite);

// The menu of the list's row at position, its two entries in the editor's own words: rename
// edits the row in place, erase calls remove with the row's id.
void execSavedItemMenu(QListWidget *list, const QPoint &position, const QString &renameText,
                       const QString &eraseText,
                       const std::function<void(const QString &id)> &remove);
