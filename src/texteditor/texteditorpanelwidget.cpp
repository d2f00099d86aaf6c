/*
 * Assembles a tabbed panel from the SQL pages a factory supplies and the pages plug-ins register,
 * and passes settings, docked state and titles on. The header buttons only emit signals: the
 * stored placement changes when setPanelPlacement is called, which then tells the editors and
 * redraws the header. Plug-in pages are held by guarded pointers and found by page, since they can
 * be destroyed from outside. From construction to destruction the panel also filters the
 * application's events, to take file drags before the child widget under the cursor gets them.
 */
#include "texteditor/texteditorpanelwidget.h"

#include "table/model/tablemodel.h"
#include "texteditor/abstracttexteditorwidget.h"
#include "texteditor/codeeditor.h"
#include "ui/closebutton.h"
#include "ui/panelheaderbuttons.h"
#include "ui/statictabwidget.h"
#include "ui/themecolors.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDropEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QMimeData>
#include <QTabBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Ids are stored and compared in this form, so " SQL_Query " and "sql_query" name the same tab.
QString normalizedTabId(const QString &id)
{
    return id.trimmed().toLower();
}

// Compares names up the whole inheritance chain, so a class derived from the named one matches
// too.
bool inheritsClassNamed(const QObject *object, const char *name)
{
    for (const QMetaObject *meta = object->metaObject(); meta; meta = meta->superClass()) {
        if (qstrcmp(meta->className(), name) == 0)
            return true;
    }
    return false;
}

// Plug-in editors are built against their own copy of the editors' base class, so a cast
// would miss them: they are reached by class and method name.
bool propagateSettingsByName(QObject *object, const Settings &settings)
{
    if (!inheritsClassNamed(object, "AbstractTextEditorWidget"))
        return false;
    // The direct call means the page has taken the settings before this returns. The result is
    // also false when the page has no invokable method of that name.
    return QMetaObject::invokeMethod(object, "propagateSettings", Qt::DirectConnection,
                                     Q_ARG(Settings, settings));
}

void invokeRefreshPluginThemeControls(QObject *object)
{
    // Tested first because invokeMethod logs a warning for a method that does not exist.
    if (object->metaObject()->indexOfMethod("refreshPluginThemeControls()") >= 0)
        QMetaObject::invokeMethod(object, "refreshPluginThemeControls", Qt::DirectConnection);
}

// The tab widget sizes its corners by their size hints, which a plain widget does not have.
class CornerSpacer : public QWidget
{
public:
    using QWidget::QWidget;
    // A fixed size also sets the minimum size, so the size balanceCorners fixes is the hint given
    // here.
    QSize sizeHint() const override { return minimumSize(); }
};

QStringList localFilePaths(const QMimeData *data)
{
    QStringList paths;
    if (!data)
        return paths;
    for (const QUrl &url : data->urls()) {
        // Other URLs are dropped: a web link dragged with one local file gives one path, and a web
        // link alone gives an empty list.
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    return paths;
}

} // namespace

// The window is the host of the editors' tools, which arrive with the code editor.
TextEditorPanelWidget::TextEditorPanelWidget(const Settings &settings,
                                             const CommandTable &commandTable, QWidget *window,
                                             TableModel *activeModel,
                                             const std::vector<SqlQueryTable> &tables,
                                             QWidget *parent)
    : QWidget(parent)
    , settings(settings)
    , activeModel(activeModel)
    , queryTables(tables)
{
    setObjectName(QStringLiteral("text_editor_panel"));
    setMinimumWidth(320);
    setAcceptDrops(true);
    if (const SqlEditorFactory &makeSqlEditors = sqlEditorFactory())
        sqlEditors = makeSqlEditors(settings, tables, activeModel, &commandTable, window, this);
    // Makes the header buttons, which updatePlacementButton uses without a null test, so it has to
    // come first.
    createTabs();
    tellEditorsDockedState();
    updatePlacementButton();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tabs, 1);
    // The SQL tabs start without a title; retranslateUi below fills it in, as it does after a
    // language change.
    if (sqlEditors.queryWidget)
        tabs->addTab(sqlEditors.queryWidget, QString());
    if (sqlEditors.filterWidget)
        tabs->addTab(sqlEditors.filterWidget, QString());
    tabs->setVisible(tabs->count() > 0);
    retranslateUi();
    // Drag events go to the child widget under the cursor, so a filter on the panel alone would
    // not see them.
    if (qApp)
        qApp->installEventFilter(this);
}

TextEditorPanelWidget::~TextEditorPanelWidget()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

void TextEditorPanelWidget::propagateSettings(const Settings &newSettings)
{
    // panelSettings() hands out a reference to this member, so a caller may pass the panel's own
    // settings back; they are then sent out again without a self-assignment.
    if (&newSettings != &settings)
        settings = newSettings;
    updatePlacementButton();
    for (QWidget *editor : { sqlEditors.queryWidget, sqlEditors.filterWidget }) {
        if (editor)
            propagateSettingsByName(editor, settings);
    }
    for (const PluginTextEditorEntry &entry : pluginEntries) {
        if (entry.widget)
            applySettingsToPluginPage(entry.widget);
    }
}

void TextEditorPanelWidget::setActiveModel(TableModel *model)
{
    activeModel = model;
    // Empty when no factory filled in the SQL editors; the model is still remembered for
    // currentModel, which answers null once the model is destroyed.
    if (sqlEditors.setActiveModel)
        sqlEditors.setActiveModel(model);
}

void TextEditorPanelWidget::setQueryTables(const std::vector<SqlQueryTable> &tables)
{
    if (&tables != &queryTables)
        queryTables = tables;
    if (sqlEditors.setQueryTables)
        sqlEditors.setQueryTables(queryTables);
}

TableModel *TextEditorPanelWidget::currentModel() const
{
    return activeModel;
}

void TextEditorPanelWidget::createTabs()
{
    tabs = new StaticTabWidget(this);
    tabs->setObjectName(QStringLiteral("text_editor_panel_tab_widget"));
    tabs->setStyleSheet(QStringLiteral(
        "StaticTabWidget#text_editor_panel_tab_widget::tab-bar { alignment: center; }"));
    // The tabs keep their natural width, which leaves the strip room to be centred.
    tabs->tabBar()->setExpanding(false);

    cornerSpacer = new CornerSpacer(tabs);
    cornerSpacer->setObjectName(QStringLiteral("panel_header_action_spacer"));
    cornerSpacer->setAttribute(Qt::WA_TransparentForMouseEvents);
    cornerSpacer->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    cornerActions = createPlacementHeader();
    tabs->setCornerWidget(cornerSpacer, Qt::TopLeftCorner);
    tabs->setCornerWidget(cornerActions, Qt::TopRightCorner);
}

QWidget *TextEditorPanelWidget::createPlacementHeader()
{
    auto *header = new QWidget(tabs);
    header->setObjectName(QStringLiteral("panel_header_actions_widget"));
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    placementToolButton = createPanelPlacementButton(header);
    connect(placementToolButton, &QToolButton::clicked, this, [this] {
        // Asks for the opposite of the present placement and leaves the member alone;
        // setPanelPlacement records the answer.
        Q_EMIT panelPlacementChangeRequested(placement == SEPARATE ? DOCKED : SEPARATE);
    });
    panelCloseButton = createPanelCloseButton(header);
    connect(panelCloseButton, &QAbstractButton::clicked, this,
            &TextEditorPanelWidget::closeRequested);
    row->addWidget(placementToolButton);
    row->addWidget(panelCloseButton);
    return header;
}

void TextEditorPanelWidget::balanceCorners()
{
    if (cornerSpacer && cornerActions)
        cornerSpacer->setFixedSize(cornerActions->sizeHint());
}

// Runs after a change of settings, placement or language, because the button's colour comes from
// the theme, its state from the placement and its tooltips from the translation.
void TextEditorPanelWidget::updatePlacementButton()
{
    showPanelPlacement(placementToolButton, placement == SEPARATE,
                       themeColor(settings.theme(), QStringLiteral("StaticTextColor")),
                       tr("Move Text Editor Panel back into MainWindow"),
                       tr("Open Text Editor Panel in a Window"));
    // A hidden button leaves no room in the header's size hint, which the spacer copies.
    panelCloseButton->setVisible(placement != SEPARATE);
    balanceCorners();
}

void TextEditorPanelWidget::setPanelPlacement(PanelPlacementType newPlacement)
{
    // Stored before the two calls below, since both read it.
    placement = newPlacement == SEPARATE ? SEPARATE : DOCKED;
    tellEditorsDockedState();
    updatePlacementButton();
}

void TextEditorPanelWidget::tellEditorsDockedState()
{
    for (AbstractTextEditorWidget *editor : { sqlEditors.queryWidget, sqlEditors.filterWidget }) {
        if (editor)
            editor->setDockedPanelEdgeFlush(isDocked());
    }
    for (const PluginTextEditorEntry &entry : pluginEntries) {
        // The cast gives null for a page that is destroyed or is not a text editor, and such
        // entries are passed over.
        if (auto *editor = qobject_cast<AbstractTextEditorWidget *>(entry.widget.data()))
            editor->setDockedPanelEdgeFlush(isDocked());
    }
}

AbstractTextEditorWidget *TextEditorPanelWidget::currentTextEditor() const
{
    return qobject_cast<AbstractTextEditorWidget *>(tabs->currentWidget());
}

bool TextEditorPanelWidget::showTextEditorTab(const QString &id)
{
    const QString key = normalizedTabId(id);
    if (key == QLatin1String("sql_query"))
        return showPage(sqlEditors.queryWidget);
    if (key == QLatin1String("sql_filter"))
        return showPage(sqlEditors.filterWidget);
    for (PluginTextEditorEntry &entry : pluginEntries) {
        if (entry.id != key)
            continue;
        // Looked up by page: a plug-in page destroyed elsewhere takes its tab along and moves
        // the tabs after it, so a remembered index could name another plug-in's tab.
        entry.tabIndex = entry.widget ? tabs->indexOf(entry.widget) : -1;
        return showPage(entry.widget);
    }
    return false;
}

bool TextEditorPanelWidget::showPage(QWidget *page)
{
    // A null page and a page no longer in the tab widget both end as -1, so callers need not test
    // either.
    const int index = page ? tabs->indexOf(page) : -1;
    if (index < 0)
        return false;
    tabs->setCurrentIndex(index);
    // Asked after the switch, because currentTextEditor reads the current tab. A page that is not
    // a text editor is still shown, just without a focus call.
    if (AbstractTextEditorWidget *editor = currentTextEditor())
        editor->focusEditor();
    return true;
}

bool TextEditorPanelWidget::addPluginTextEditor(const QString &id, const QString &title,
                                                QWidget *widget)
{
    // All the tests come before the first change, so a refused widget is left as it was. The title
    // is only tested trimmed; it is kept and shown as given.
    const QString key = normalizedTabId(id);
    if (key.isEmpty() || title.trimmed().isEmpty() || !widget)
        return false;
    for (const PluginTextEditorEntry &entry : pluginEntries) {
        if (entry.id == key)
            return false;
    }
    const int index = tabs->addTab(widget, title);
    pluginEntries.push_back({ key, title, widget, index });
    // The tab widget is hidden while it has no tabs, so the first page has to bring it back.
    tabs->show();
    if (auto *editor = qobject_cast<AbstractTextEditorWidget *>(widget)) {
        editor->setMinimumSize(320, 180);
        // The panel may be short; the editor's own parts keep their room.
        if (CodeEditor *code = editor->codeEditor())
            code->setMinimumHeight(0);
        editor->setDockedPanelEdgeFlush(isDocked());
    }
    applySettingsToPluginPage(widget);
    balanceCorners();
    return true;
}

void TextEditorPanelWidget::applySettingsToPluginPage(QWidget *page) const
{
    const bool isEditor = qobject_cast<AbstractTextEditorWidget *>(page) != nullptr;
    // The settings go first, so the refresh works with the new theme. Either sign of an editor is
    // enough for the refresh: the call by name succeeded or the cast recognised the page. Other
    // pages are left alone.
    if (propagateSettingsByName(page, settings) || isEditor)
        invokeRefreshPluginThemeControls(page);
}

void TextEditorPanelWidget::removePluginTextEditors()
{
    for (auto entry = pluginEntries.rbegin(); entry != pluginEntries.rend(); ++entry) {
        QWidget *page = entry->widget;
        if (!page)
            continue;
        const int index = tabs->indexOf(page);
        // removeTab takes the page out of the strip at once but does not delete it. The deletion
        // waits for the event loop, so code of the page that is still running can finish.
        if (index >= 0)
            tabs->removeTab(index);
        page->deleteLater();
    }
    // Frees the ids, so the same plug-ins can register again.
    pluginEntries.clear();
    if (tabs->count() == 0)
        tabs->hide();
    balanceCorners();
}

void TextEditorPanelWidget::retranslateUi()
{
    if (sqlEditors.queryWidget)
        tabs->setTabText(tabs->indexOf(sqlEditors.queryWidget), tr("SQL Query"));
    if (sqlEditors.filterWidget)
        tabs->setTabText(tabs->indexOf(sqlEditors.filterWidget), tr("SQL Filter"));
    for (PluginTextEditorEntry &entry : pluginEntries) {
        // The two plug-ins the program ships are named in the program's own language.
        if (entry.id == QLatin1String("formulas"))
            entry.title = QCoreApplication::translate("FormulasPlugin", "Formula");
        else if (entry.id == QLatin1String("scripts"))
            entry.title = QCoreApplication::translate("ScriptsPlugin", "Script");
        // Refreshed for every entry, as tabs may have shifted; a destroyed page gets -1 and its
        // title is kept but not shown.
        entry.tabIndex = entry.widget ? tabs->indexOf(entry.widget) : -1;
        if (entry.tabIndex >= 0)
            tabs->setTabText(entry.tabIndex, entry.title);
    }
    panelCloseButton->setToolTip(tr("Close Text Editor Panel"));
    updatePlacementButton();
}

void TextEditorPanelWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

bool TextEditorPanelWidget::isPanelEvent(QObject *watched) const
{
    auto *widget = qobject_cast<QWidget *>(watched);
    // A dialog or popup parented inside the panel is a window of its own, so drags over it are not
    // the panel's. Watched objects that are not widgets fail the cast.
    return widget && widget->window() == window() && (widget == this || isAncestorOf(widget));
}

bool TextEditorPanelWidget::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // The type is tested first because every event of the application passes through here.
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QWidget::eventFilter(watched, event);
    if (!isPanelEvent(watched))
        return QWidget::eventFilter(watched, event);
    // Drag enter and drag move events derive from QDropEvent, so one cast serves all three types.
    auto *drop = static_cast<QDropEvent *>(event);
    const QStringList paths = localFilePaths(drop->mimeData());
    if (paths.isEmpty())
        return QWidget::eventFilter(watched, event);
    // Entering and moving are only accepted, which lets the drop follow; the paths are emitted
    // once, on the drop itself.
    if (type == QEvent::Drop)
        Q_EMIT filesDroppedSignal(paths);
    drop->acceptProposedAction();
    // Ends the delivery here, so the editor under the cursor does not handle the same files as
    // well.
    return true;
}

TextEditorPanelWidget *findTextEditorPanelWidget(QWidget *widget)
{
    for (QWidget *each = widget ? widget : QApplication::focusWidget(); each;
         each = each->parentWidget()) {
        if (auto *panel = qobject_cast<TextEditorPanelWidget *>(each))
            return panel;
        // Tested after the cast, so a panel that is itself a window is still found.
        if (each->isWindow())
            return nullptr;
    }
    return nullptr;
}
