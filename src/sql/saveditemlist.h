#pragma once

#include "sql/filters/saveditem.h"

#include <QList>
#include <QString>

#include <functional>

class AbstractTextEditorWidget;
class QListWidget;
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

// The go-to launcher over the saved items of the type in display-name order, placed over the
// editor's code editor; the chosen item, or none when nothing was chosen, the launcher went or
// the editor was destroyed while it waited.
bool chooseSavedItem(AbstractTextEditorWidget *editor, SavedItemType type, const QString &prompt,
                     const QString &noneMessage, SavedItem &chosen);
