// The shortcut recorder, the column lists with their drag overlay, and a tree with branch
// guides, each in the theme.
#include "gallerypage.h"

#include "ui/addbutton.h"
#include "ui/closebutton.h"
#include "ui/columnlisttablewidget.h"
#include "ui/deletebutton.h"
#include "ui/overlaywidget.h"
#include "ui/shortcutrecorderwidget.h"
#include "ui/theme.h"
#include "ui/toolwindowtheme.h"
#include "ui/treewidgetwithguides.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

namespace {

// What the style sheet would set on the painted buttons.
void colourGlyphButtons(QWidget *root, const Theme &theme)
{
    // findChildren() searches all levels below the root, so it also reaches buttons that a widget
    // has made inside itself. It finds only those that exist at the time of the call.
    for (AddButton *button : root->findChildren<AddButton *>())
        button->setSavedColor(theme.textColor());
    // These carry two colours, one for the saved and one for the unsaved state, and both are set.
    for (CloseButton *button : root->findChildren<CloseButton *>()) {
        button->setSavedColor(theme.textColor());
        button->setUnsavedColor(theme.accentColor());
    }
}

// Shows the window, waits for it and grabs it. On failure the given description is replaced by the
// reason and the image stays null, which is what columnListsPage() tests before it goes on.
GalleryShot grabShown(QWidget &window, const QString &description)
{
    GalleryShot shot;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        shot.description = QStringLiteral("the widgets were never shown");
        return shot;
    }
    shot.image = window.grab().toImage();
    shot.description = description;
    return shot;
}

// Puts two recorders with the same shortcuts and highlight under each other, so that the edit
// buttons and the size of the remove symbols are the only settings that differ.
GalleryShot recorderPage(const Theme &theme)
{
    QWidget window;
    applyToolWindowTheme(&window, theme);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    QList<ShortcutRecorderWidget *> recorders;
    // The first pass shows the edit buttons with normal remove symbols, the second hides the
    // buttons and uses full-size symbols; the one flag drives both settings.
    for (const bool editButtons : { true, false }) {
        layout->addWidget(new QLabel(editButtons ? QStringLiteral("With edit buttons")
                                                 : QStringLiteral("Edit buttons hidden, "
                                                                  "full-size remove symbols"),
                                     &window));
        auto *recorder = new ShortcutRecorderWidget(&window);
        recorder->setStaticTextColor(theme.staticTextColor());
        recorder->setHighlightColor(theme.accentColor());
        recorder->setHighlightTerms({ QStringLiteral("ctrl") });
        recorder->setEditButtonsVisible(editButtons);
        recorder->setFullSizeRemoveSymbols(!editButtons);
        // A bar parts the two alternatives, "ctrl+shift+p" and "f5". The highlight term "ctrl"
        // occurs in the first one only.
        recorder->setShortcuts(QStringLiteral("ctrl+shift+p | f5"));
        layout->addWidget(recorder);
        recorders.append(recorder);
    }
    // Done after the loop, once both recorders hold their shortcuts, since a button created later
    // would not get its colour.
    colourGlyphButtons(&window, theme);
    window.resize(460, window.sizeHint().height());
    // The shortcuts are read back from the first recorder, so the description shows what the
    // widget holds and not just what was passed in.
    return grabShown(window,
                     QStringLiteral("two recorders holding \"%1\", \"ctrl\" highlighted; "
                                    "the second without edit buttons")
                         .arg(recorders.first()->shortcutsText()));
}

// Makes a list with a name in column 1 and a remove button in column 2 of each row; column 0 gets
// no item. The parent owns the list, and the list owns its items and buttons.
ColumnListTableWidget *columnList(const QStringList &names, QWidget *parent, const Theme &theme)
{
    auto *list = new ColumnListTableWidget(parent);
    // The rows have to exist before items and cell widgets can be put into them.
    list->setRowCount(int(names.size()));
    for (int row = 0; row < names.size(); ++row) {
        list->setItem(row, 1, new QTableWidgetItem(names.at(row)));
        auto *remove = new DeleteButton(list);
        remove->setSavedColor(theme.textColor());
        remove->setHoverColor(theme.hoverItemColor());
        list->setCellWidget(row, 2, remove);
    }
    // Comes to 136 px whatever the number of names, so the lists of four and of two rows are
    // equally high.
    list->setFixedHeight(6 * 22 + 4);
    return list;
}

// Plays a drag without a mouse: it lays out the two lists, then emits their drag signals by hand
// so that the overlay draws itself through the same connections a real drag would use.
GalleryShot columnListsPage(const Theme &theme)
{
    QWidget owner;
    applyToolWindowTheme(&owner, theme);
    auto *layout = new QVBoxLayout(&owner);
    layout->setContentsMargins(16, 16, 16, 16);
    auto *container = new QWidget(&owner);
    auto *lists = new QHBoxLayout(container);
    lists->setContentsMargins(0, 0, 0, 0);
    lists->setSpacing(20);
    auto *columns = columnList({ QStringLiteral("City"), QStringLiteral("Region"),
                                 QStringLiteral("Price"), QStringLiteral("Date") },
                               container, theme);
    auto *rows
        = columnList({ QStringLiteral("Product"), QStringLiteral("Year") }, container, theme);
    lists->addWidget(columns);
    lists->addWidget(rows);
    lists->addStretch(1);
    layout->addWidget(container);
    owner.resize(440, 200);

    // A child of the owner but in no layout, so its geometry is set by hand further down.
    auto *overlay = new OverlayWidget(&owner);
    overlay->setLabelColor(theme.textColor());
    overlay->setLineColor(theme.accentColor());
    // Only the first list starts a drag and only the second reports moves here, which is all that
    // one drag from left to right needs.
    QObject::connect(columns, &ColumnListTableWidget::dragStartedSignal, overlay,
                     [overlay](const QString &text) {
                         overlay->setDragging(true);
                         overlay->setDraggedText(text);
                         overlay->show();
                     });
    QObject::connect(rows, &ColumnListTableWidget::dragMoveSignal, overlay,
                     &OverlayWidget::onDragMoved);

    // This first grab is replaced later. The call is needed because the window must be shown and
    // laid out before row positions can be mapped, and its null image reports a failure.
    GalleryShot shot = grabShown(owner, QString());
    if (shot.image.isNull())
        return shot;
    // "Price" dragged from the first list over the second, between its two rows: what the
    // lists' signals would give while the mouse is there.
    overlay->setGeometry(owner.rect());
    // Row 2 of the first list is "Price", after "City" and "Region"; column 1 holds the name.
    Q_EMIT columns->dragStartedSignal(columns->item(2, 1)->text());
    // The top of row 1 ("Year") is also the lower edge of row 0 ("Product"), so the line falls
    // between them. It is mapped into the owner's coordinates, which the overlay shares because it
    // covers the owner from its top left corner.
    const QPoint lineStart = rows->mapTo(&owner, QPoint(0, rows->rowViewportPosition(1)));
    const QPoint mouse = lineStart + QPoint(40, 6);
    Q_EMIT rows->dragMoveSignal(mouse, lineStart, rows->width(), true);
    // Keeps the overlay above the lists, which would otherwise paint over it.
    overlay->raise();
    shot.image = owner.grab().toImage();
    shot.description = QStringLiteral("two column lists; \"%1\" dragged over the second, its line "
                                      "at y %2 between \"Product\" and \"Year\"")
                           .arg(overlay->draggedText())
                           .arg(lineStart.y());
    return shot;
}

// Builds 2 schemas with 3 tables of 3 columns each, 26 items in all. With one schema and one of
// its tables expanded, 2 + 3 + 3 = 8 of them are unfolded.
GalleryShot treeGuidesPage(const Theme &theme)
{
    QWidget window;
    applyToolWindowTheme(&window, theme);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(16, 16, 16, 16);
    auto *tree = new TreeWidgetWithGuides(&window);
    tree->setHeaderHidden(true);
    tree->setTreeGuideColor(theme.disabledTextColor());
    // An item built with a parent is appended to it and owned by it, so the pointer may be
    // dropped, as it is for the columns.
    const auto add = [](QTreeWidgetItem *parent, const QString &text) {
        return new QTreeWidgetItem(parent, { text });
    };
    for (const QString &schema : { QStringLiteral("main"), QStringLiteral("archive") }) {
        auto *top = new QTreeWidgetItem(tree, { schema });
        for (const QString &table : { QStringLiteral("orders"), QStringLiteral("customers"),
                                      QStringLiteral("products") }) {
            QTreeWidgetItem *item = add(top, schema + QLatin1Char('.') + table);
            for (const QString &column :
                 { QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("created") })
                add(item, column);
        }
        // Comes after the item is in the tree and has its children, because the expanded state is
        // kept by the view and not by a loose item.
        top->setExpanded(schema == QLatin1String("main"));
        // Child 1 is "customers", which the description names, so the order of the tables above
        // matters.
        if (top->isExpanded())
            top->child(1)->setExpanded(true);
    }
    layout->addWidget(tree);
    window.resize(320, 320);
    return grabShown(window,
                     QStringLiteral("a three-level tree, \"main\" and its \"customers\" "
                                    "expanded, \"archive\" collapsed; guides in the "
                                    "disabled-text colour"));
}

// Three pages share this file; each is a separate object with its own name, and none takes an
// option.
const GalleryPage recorder(QStringLiteral("recorder"), &recorderPage);
const GalleryPage columnLists(QStringLiteral("columnlists"), &columnListsPage);
const GalleryPage treeGuides(QStringLiteral("treeguides"), &treeGuidesPage);

} // namespace
