/*
 * Drives AbstractTextEditorWidget from outside: the layout it builds, its status bar and overlay
 * messages, the side bar and tab bar, the margin at the docked edge, focus, and command slots.
 * Where optional parts matter, the tests use PartsEditor, a subclass whose factories return the
 * parts its flags ask for. The usual order is to adjust the settings, construct the editor, set
 * the flags, call buildLayout() and then show the window, because the settings are copied at
 * construction and the factories run during buildLayout(). The Settings member is shared by the
 * tests and reset by init() before each run. Fades, slides and focus changes finish later in the
 * event loop, so those tests wait for them.
 */
#include "core/utilities_fonts.h"
#include "texteditor/abstracttexteditorwidget.h"
#include "texteditor/codeeditor.h"
#include "texteditor/pluginfindreplacewidget.h"
#include "texteditor/pluginfindresultswidget.h"
#include "texteditor/texteditortools.h"
#include "ui/theme.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QTextBlock>
#include <QVBoxLayout>
#include <QtTest>

// An editor whose parts are chosen before its layout is built, so that every factory can be
// seen in its place.
class PartsEditor : public AbstractTextEditorWidget
{
    Q_OBJECT

public:
    using AbstractTextEditorWidget::AbstractTextEditorWidget;

    // These switches are read when the factories run, so they must be set before buildLayout().
    // Changing them later has no effect on the layout.
    bool withSideBar = false;
    bool withTabBar = false;
    bool withNameRow = false;
    bool withActionButtons = false;
    bool withPrefixLabel = false;
    int sideBarMinimumWidth = 0;
    bool cursorToEnd = true;
    // Counts calls of the side bar factory alone, which is enough to show whether a second
    // buildLayout() builds the parts again.
    int factoryCalls = 0;

    // The factories hand their widgets over to the editor's layout. QPointer turns null if one of
    // them is destroyed, so a test never holds a dangling pointer.
    QPointer<QWidget> sideBar, tabs, nameRow, actionButtons, prefixLabel;

protected:
    QWidget *createSidebarWidget() override
    {
        ++factoryCalls;
        if (withSideBar) {
            sideBar = named(QStringLiteral("side bar"));
            sideBar->setMinimumWidth(sideBarMinimumWidth);
        }
        // Without the flag the pointer is still null, and null is how a factory says that the
        // editor has no such part.
        return sideBar;
    }
    QWidget *createTabBarWidget() override
    {
        return tabs = withTabBar ? named(QStringLiteral("tab bar")) : nullptr;
    }
    QWidget *createNameRowWidget() override
    {
        return nameRow = withNameRow ? named(QStringLiteral("name row")) : nullptr;
    }
    QWidget *createActionButtonsWidget() override
    {
        return actionButtons = withActionButtons ? named(QStringLiteral("buttons")) : nullptr;
    }
    QWidget *createPrefixLabel() override
    {
        return prefixLabel = withPrefixLabel ? new QLabel(QStringLiteral("SELECT")) : nullptr;
    }
    // Asked by the base class when it takes the focus. focusEditor() runs with both answers.
    bool moveCursorToEndOnFocus() const override { return cursorToEnd; }

private:
    static QWidget *named(const QString &name)
    {
        // Created without a parent, so the widget belongs to nobody until the layout or splitter
        // takes it in.
        auto *widget = new QWidget;
        widget->setObjectName(name);
        return widget;
    }
};

// The text editor base: its layout from the subclass's parts, the status bar, the overlay,
// the side bar and tab bar, the docked edge, focus and the plain command slots.
class TestTextEditorBase : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void construction();
    void layoutOrder();
    void layoutWithoutParts();
    void statusMessages_data();
    void statusMessages();
    void longStatusMessageIsClipped();
    void settingsReachStatusBar();
    void overlayPlacement_data();
    void overlayPlacement();
    void overlayLooks();
    void overlayFadesAndGoes();
    void secondOverlayReplacesFirst();
    void blankOverlayShowsNothing();
    void rgbaText_data();
    void rgbaText();
    void sideBarStart_data();
    void sideBarStart();
    void sideBarRemembersDraggedWidth();
    void sideBarFirstShow();
    void sideBarToggleAnimates();
    void tabBarToggle();
    void sideBarToggleWithoutSideBar();
    void tabBarToggleWithoutTabBar();
    void dockedEdgeMargin();
    void focusEditor_data();
    void focusEditor();
    void editingSlots_data();
    void editingSlots();
    void slotsWithoutTheirPart_data();
    void slotsWithoutTheirPart();
    void saveAndClose();

private:
    // Each editor gets a copy, so a test must change this before it constructs the editor.
    // Toggling inside the editor does not write back to it.
    Settings settings;
};

namespace {

// The container is the direct parent of the code editor and gets its layout in buildLayout(), so
// this must not be called earlier.
QMargins containerMargins(const AbstractTextEditorWidget &editor)
{
    return editor.codeEditor()->parentWidget()->layout()->contentsMargins();
}

QList<QWidget *> layoutWidgets(const QLayout *layout)
{
    QList<QWidget *> widgets;
    for (int i = 0; i < layout->count(); ++i) {
        // Spacers and nested layouts have no widget and are left out, so the list shows the order
        // of the widgets but not their layout indexes.
        if (QWidget *widget = layout->itemAt(i)->widget())
            widgets << widget;
    }
    return widgets;
}

QSplitter *splitterOf(const AbstractTextEditorWidget &editor)
{
    // The search stops at direct children, so a splitter deeper inside a part isn't taken for the
    // editor's own. Before buildLayout() there is none and the result is null.
    return editor.findChild<QSplitter *>(QString(), Qt::FindDirectChildrenOnly);
}

// Overlays are children of the code editor, found by object name, oldest first. A label that has
// been replaced but not yet destroyed is still in the list, which secondOverlayReplacesFirst()
// relies on.
QList<QLabel *> overlays(const AbstractTextEditorWidget &editor)
{
    return editor.codeEditor()->findChildren<QLabel *>(
        QStringLiteral("text_editor_overlay_message"), Qt::FindDirectChildrenOnly);
}

// Shows the editor alone in a window of the given size.
bool showSized(QWidget &widget, int width, int height)
{
    // The size is set before the window appears, so the first layout already uses it. The result
    // is false if the window isn't exposed in time, so callers have to check it.
    widget.resize(width, height);
    widget.show();
    return QTest::qWaitForWindowExposed(&widget);
}

} // namespace

// Runs before every test function and every data row. Starting from fresh settings keeps a side
// bar or tab bar choice of one test out of the next, and the fixed theme gives the style sheet
// comparisons known colours.
void TestTextEditorBase::init()
{
    settings = Settings();
    Theme theme;
    theme.setTheme(QStringLiteral("Dark"));
    settings.setTheme(theme);
}

void TestTextEditorBase::construction()
{
    AbstractTextEditorWidget editor(settings, nullptr, nullptr);
    QVERIFY(editor.codeEditor());
    QVERIFY(editor.codeEditor()->isMultiCursorEnabled());
    QCOMPARE(editor.codeEditor()->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(editor.codeEditor()->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    // A plain editor comes without syntax highlighting.
    QVERIFY(!editor.codeEditor()->highlighter());
    QVERIFY(editor.editorTools());
    QVERIFY(editor.editorTools()->findReplaceWidget()->isHidden());
    QVERIFY(editor.editorTools()->findResultsWidget()->isHidden());
    // Nothing is laid out before the subclass asks for it.
    QVERIFY(!editor.layout());

    QLabel *bar = editor.statusMessageBar();
    QCOMPARE(bar->objectName(), QStringLiteral("abstract_text_editor_status_message_bar"));
    QCOMPARE(bar->textFormat(), Qt::PlainText);
    QVERIFY(!bar->wordWrap());
    QCOMPARE(bar->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    QCOMPARE(bar->minimumHeight(), 24);
    QCOMPARE(bar->maximumHeight(), 24);
    // With an ignored horizontal policy the width of the text doesn't count for the layout, so a
    // long message can't widen the window. longStatusMessageIsClipped() checks the effect.
    QCOMPARE(bar->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
    QCOMPARE(bar->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    // Its own 8 px at either side, and the style sheet's padding on top.
    QCOMPARE(bar->contentsMargins(), QMargins(16, 3, 16, 3));
    const Theme theme = settings.theme();
    // The style sheet is compared as exact text. A changed order or space in the widget's string
    // fails here even if the look stays the same.
    QCOMPARE(bar->styleSheet(),
             QStringLiteral("QLabel#abstract_text_editor_status_message_bar {background-color: "
                            "%1;color: %2;border: none;padding: 3px 8px;}")
                 .arg(theme.background2Color().name(), theme.staticTextColor().name()));
}

void TestTextEditorBase::layoutOrder()
{
    PartsEditor editor(settings, nullptr, nullptr);
    editor.withSideBar = editor.withTabBar = editor.withNameRow = editor.withActionButtons
        = editor.withPrefixLabel = true;
    // An untouched widget supplies the application's normal font, the base for the size checks at
    // the end.
    QWidget probe;
    const QFont plain = probe.font();
    editor.buildLayout();
    // The second call must do nothing. If it built again, the factory count would be 2 and the
    // parts would be made twice.
    editor.buildLayout();
    QCOMPARE(editor.factoryCalls, 1);

    QVBoxLayout *outer = qobject_cast<QVBoxLayout *>(editor.layout());
    QVERIFY(outer);
    QCOMPARE(outer->contentsMargins(), QMargins(0, 16, 0, 0));
    QCOMPARE(outer->spacing(), 0);
    QSplitter *splitter = splitterOf(editor);
    const TextEditorTools *tools = editor.editorTools();
    // From top to bottom: the splitter with the editing area, the find panel, its results, and the
    // status bar last.
    QCOMPARE(layoutWidgets(outer),
             (QList<QWidget *> { splitter, tools->findReplaceWidget(), tools->findResultsWidget(),
                                 editor.statusMessageBar() }));
    // The splitter alone is given stretch here, so extra height goes to the text and not to the
    // bars.
    QCOMPARE(outer->stretch(0), 1);
    QCOMPARE(splitter->handleWidth(), 5);
    QCOMPARE(splitter->count(), 2);
    QCOMPARE(splitter->widget(0), editor.sideBar.data());
    // The side bar has to be collapsible, since hiding it means giving it a width of 0. The main
    // column must not be, or a drag could make the text vanish.
    QVERIFY(splitter->isCollapsible(0));
    QVERIFY(!splitter->isCollapsible(1));

    QWidget *column = splitter->widget(1);
    QWidget *container = editor.codeEditor()->parentWidget();
    // The action buttons sit above the tab bar.
    QCOMPARE(layoutWidgets(column->layout()),
             (QList<QWidget *> { editor.actionButtons, editor.tabs, editor.nameRow, container }));
    QCOMPARE(column->layout()->spacing(), 8);
    QCOMPARE(layoutWidgets(container->layout()),
             (QList<QWidget *> { editor.prefixLabel, editor.codeEditor() }));
    QCOMPARE(container->layout()->spacing(), 6);
    // The 8 px on the right are the margin towards a docked panel, which
    // setDockedPanelEdgeFlush(true) takes away.
    QCOMPARE(containerMargins(editor), QMargins(0, 0, 8, 0));
    QCOMPARE(editor.tabBarWidget(), editor.tabs.data());

    // The side bar and the name row get a font one point larger than normal, while the tab bar
    // keeps the plain size.
    QCOMPARE(editor.sideBar->font().pointSizeF(), fontOnePointLarger(plain).pointSizeF());
    QCOMPARE(editor.nameRow->font().pointSizeF(), fontOnePointLarger(plain).pointSizeF());
    QCOMPARE(editor.tabs->font().pointSizeF(), plain.pointSizeF());
}

void TestTextEditorBase::layoutWithoutParts()
{
    AbstractTextEditorWidget editor(settings, nullptr, nullptr);
    editor.buildLayout();
    QSplitter *splitter = splitterOf(editor);
    QCOMPARE(splitter->count(), 1);
    QWidget *container = editor.codeEditor()->parentWidget();
    QCOMPARE(layoutWidgets(splitter->widget(0)->layout()), QList<QWidget *> { container });
    // The gap of 6 px belongs to the prefix label. Without the label the code editor starts right
    // at the edge of the container.
    QCOMPARE(container->layout()->spacing(), 0);
    QVERIFY(!editor.tabBarWidget());
    QVERIFY(!editor.isSideBarVisible());
    // Nothing to slide: the toggle still answers, and nothing breaks.
    editor.setSideBarVisible(true, false);
    QVERIFY(!editor.isSideBarVisible());
}

void TestTextEditorBase::statusMessages_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("asError");

    QTest::newRow("message") << "Filter applied." << false;
    QTest::newRow("error") << "near \"WHERE\": syntax error" << true;
    // The bar uses plain text format, so tags and entities must appear literally and not be
    // rendered.
    QTest::newRow("rich text shown as typed") << "<b>bold</b> &amp;" << false;
}

void TestTextEditorBase::statusMessages()
{
    QFETCH(QString, text);
    QFETCH(bool, asError);

    AbstractTextEditorWidget editor(settings, nullptr, nullptr);
    editor.buildLayout();
    if (asError)
        editor.showErrorMessage(text);
    else
        editor.setStatusMessage(text);
    QCOMPARE(editor.statusMessageBar()->text(), text);
    // The tool tip repeats the message in full, as the bar may cut it off.
    QCOMPARE(editor.statusMessageBar()->toolTip(), text);

    // An error message has two ways out: an empty error text clears the bar just as
    // clearStatusMessage() does. Both must clear the tool tip too, or the old message would still
    // show on hover.
    if (asError)
        editor.showErrorMessage(QString());
    else
        editor.clearStatusMessage();
    QCOMPARE(editor.statusMessageBar()->text(), QString());
    QCOMPARE(editor.statusMessageBar()->toolTip(), QString());
}

void TestTextEditorBase::longStatusMessageIsClipped()
{
    AbstractTextEditorWidget editor(settings, nullptr, nullptr);
    editor.buildLayout();
    QVERIFY(showSized(editor, 300, 200));
    // Taken before the message is set, to prove that the text doesn't raise the smallest width the
    // window can have.
    const int minimum = editor.minimumSizeHint().width();
    // 15 characters repeated 40 times make 600, far more than fits into 300 px.
    const QString text = QString(QStringLiteral("a long message ")).repeated(40);
    editor.setStatusMessage(text);
    // A layout reacts to a changed size hint through posted events. Without this the width would
    // be checked before the window had a chance to grow.
    QCoreApplication::processEvents();
    QCOMPARE(editor.width(), 300);
    QCOMPARE(editor.minimumSizeHint().width(), minimum);
    QVERIFY(editor.statusMessageBar()->width() <= 300);
    QCOMPARE(editor.statusMessageBar()->height(), 24);
    QCOMPARE(editor.statusMessageBar()->toolTip(), text);
}

void TestTextEditorBase::settingsReachStatusBar()
{
    AbstractTextEditorWidget editor(settings, nullptr, nullptr);
    editor.buildLayout();
    Settings light;
    Theme theme;
    theme.setTheme(QStringLiteral("Light"));
    light.setTheme(theme);
    light.setBoolValue(SHOW_WHITE_SPACE_SETTING, true);
    // The slot is called by name through the meta-object. invokeMethod() returns false if no slot
    // has this name and argument type, and the direct connection means that the slot has run when
    // it returns.
    QVERIFY(QMetaObject::invokeMethod(&editor, "propagateSettings", Qt::DirectConnection,
                                      Q_ARG(Settings, light)));
    QVERIFY(editor.statusMessageBar()->styleSheet().contains(theme.background2Color().name()));
    QVERIFY(editor.statusMessageBar()->styleSheet().contains(theme.staticTextColor().name()));
    QVERIFY(editor.codeEditor()->showsWhitespace());
    QCOMPARE(editor.editorSettings().theme().currentThemeName(), theme.currentThemeName());
}

void TestTextEditorBase::overlayPlacement_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("centredX");
    QTest::addColumn<bool>("centredY");

    QTest::newRow("short text, centred") << "Saved" << true << true;
    // One line of 299 characters, too wide for the 400 px window. The next row has 40 lines, too
    // tall for its 300 px.
    QTest::newRow("wider than the editor")
        << QString(QStringLiteral("wide ")).repeated(60).trimmed() << false << true;
    QTest::newRow("taller than the editor")
        << QStringLiteral("line\n").repeated(40).trimmed() << true << false;
}

void TestTextEditorBase::overlayPlacement()
{
    QFETCH(QString, text);
    QFETCH(bool, centredX);
    QFETCH(bool, centredY);

    AbstractTextEditorWidget editor(settings, nullptr, nullptr);
    editor.buildLayout();
    QVERIFY(showSized(editor, 400, 300));
    // Blanks in front and a line break behind are added on purpose: the label must show the
    // trimmed text.
    editor.showOverlayMessage(QStringLiteral("  ") + text + QStringLiteral("\n"));
    const QList<QLabel *> shown = overlays(editor);
    QCOMPARE(shown.size(), 1);
    QLabel *label = shown.first();
    QCOMPARE(label->text(), text);
    const CodeEditor *code = editor.codeEditor();
    // A label that fits is centred: 100 px in a code editor 390 px wide gives x = (390 - 100) / 2
    // = 145. For a label wider than the editor the formula goes negative and would hide the start
    // of the text, so the position stays at 8 px. The vertical position follows the same rule.
    QCOMPARE(label->x(), centredX ? (code->width() - label->width()) / 2 : 8);
    QCOMPARE(label->y(), centredY ? (code->height() - label->height()) / 2 : 8);
    QVERIFY(label->isVisible());
}

void TestTextEditorBase::overlayLooks()
{
    AbstractTextEditorWidget editor(settings, nullptr, nullptr);
    editor.buildLayout();
    QVERIFY(showSized(editor, 400, 300));
    const QFont before = editor.codeEditor()->font();
    editor.showOverlayMessage(QStringLiteral("Copied"));
    // value(0) gives null on an empty list, so a missing label becomes a test failure on the next
    // line and not a crash.
    QLabel *label = overlays(editor).value(0);
    QVERIFY(label);
    // Clicks must pass through the message to the text under it.
    QVERIFY(label->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(label->alignment(), Qt::AlignCenter);
    QCOMPARE(label->font().weight(), QFont::Bold);
    // A second label with the same parent inherits the same font, which makes it the right base
    // for the "one point larger" check.
    QLabel plain(editor.codeEditor());
    QCOMPARE(label->font().pointSize(), plain.font().pointSize() + 1);
    const Theme theme = settings.theme();
    const QColor back = theme.color(QStringLiteral("Background3Color"));
    QCOMPARE(label->styleSheet(),
             QStringLiteral("QLabel#text_editor_overlay_message {background-color: rgba(%1, %2, "
                            "%3, 0.910);color: %4;border: none;border-radius: 4px;padding: 10px "
                            "18px;}")
                 .arg(back.red())
                 .arg(back.green())
                 .arg(back.blue())
                 .arg(theme.staticTextColor().name()));
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(label->graphicsEffect());
    QVERIFY(effect);
    QCOMPARE(effect->opacity(), 0.95);
    // The bold, larger font must stay on the label and not reach the code editor.
    QCOMPARE(editor.codeEditor()->font(), before);
}

void TestTextEditorBase::overlayFadesAndGoes()
{
    AbstractTextEditorWidget editor(settings, nullptr, nullptr);
    editor.buildLayout();
    QVERIFY(showSized(editor, 400, 300));
    QElapsedTimer clock;
    // Started before the message is shown, so the measured time also includes the call itself.
    clock.start();
    editor.showOverlayMessage(QStringLiteral("Saved"));
    QPointer<QLabel> label = overlays(editor).value(0);
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(label->graphicsEffect());
    // Fully there until the fade starts, then fading, then gone.
    QTRY_VERIFY_WITH_TIMEOUT(!label || effect->opacity() < 0.95, 3000);
    // The message must stay at full strength for at least 700 ms, and below it must last at least
    // 1600 ms in all. The 3000 ms are upper limits for waiting, not expected times.
    QVERIFY(clock.elapsed() >= 700);
    QTRY_VERIFY_WITH_TIMEOUT(!label, 3000);
    QVERIFY(clock.elapsed() >= 1600);
}

void TestTextEditorBase::secondOverlayReplacesFirst()
{
    AbstractTextEditorWidget editor(settings, nullptr, nullptr);
    editor.buildLayout();
    QVERIFY(showSized(editor, 400, 300));
    editor.showOverlayMessage(QStringLiteral("first"));
    QPointer<QLabel> first = overlays(editor).value(0);
    editor.showOverlayMessage(QStringLiteral("second"));
    // Index 1, because the replaced label is still a child at this point. It is destroyed later,
    // from the event loop.
    QPointer<QLabel> second = overlays(editor).value(1);
    QVERIFY(first);
    QVERIFY(second);
    QCOMPARE(second->text(), QStringLiteral("second"));
    // Waiting runs the event loop, which lets the first label go. Then the second must be the one
    // overlay left.
    QTRY_VERIFY(!first);
    QCOMPARE(overlays(editor), QList<QLabel *> { second.data() });
    QTRY_VERIFY_WITH_TIMEOUT(!second, 3000);
}

// Text that is empty after trimming is ignored altogether: it creates no label and also leaves the
// message already on screen in place.
void TestTextEditorBase::blankOverlayShowsNothing()
{
    AbstractTextEditorWidget editor(settings, nullptr, nullptr);
    editor.buildLayout();
    QVERIFY(showSized(editor, 400, 300));
    editor.showOverlayMessage(QStringLiteral("kept"));
    QPointer<QLabel> kept = overlays(editor).value(0);
    editor.showOverlayMessage(QStringLiteral(" \t\n "));
    editor.showOverlayMessage(QString());
    QCoreApplication::processEvents();
    QCOMPARE(overlays(editor), QList<QLabel *> { kept.data() });
}

void TestTextEditorBase::rgbaText_data()
{
    QTest::addColumn<int>("alpha");
    QTest::addColumn<QString>("expected");

    // The alpha from 0 to 255 becomes a fraction with three decimals: 232 / 255 = 0.9098, written
    // as 0.910. Values outside the range are clamped first, so 400 counts as 255 and -3 as 0.
    QTest::newRow("overlay alpha") << 232 << "rgba(10, 20, 30, 0.910)";
    QTest::newRow("opaque") << 255 << "rgba(10, 20, 30, 1.000)";
    QTest::newRow("above the range") << 400 << "rgba(10, 20, 30, 1.000)";
    QTest::newRow("below the range") << -3 << "rgba(10, 20, 30, 0.000)";
}

void TestTextEditorBase::rgbaText()
{
    QFETCH(int, alpha);
    QFETCH(QString, expected);
    QCOMPARE(rgbaStyleColor(QColor(10, 20, 30), alpha), expected);
}

void TestTextEditorBase::sideBarStart_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("minimumWidth");
    QTest::addColumn<int>("expected");

    // The side bar starts at 180 px unless its minimum width is larger, so a minimum of 240 gives
    // 240. With the setting off it starts at 0.
    QTest::newRow("shown") << true << 0 << 180;
    QTest::newRow("shown, wide minimum") << true << 240 << 240;
    QTest::newRow("hidden by the setting") << false << 0 << 0;
}

void TestTextEditorBase::sideBarStart()
{
    QFETCH(bool, shown);
    QFETCH(int, minimumWidth);
    QFETCH(int, expected);

    settings.setBoolValue(TEXT_EDITOR_SHOW_SIDE_BAR_SETTING, shown);
    PartsEditor editor(settings, nullptr, nullptr);
    editor.withSideBar = true;
    editor.sideBarMinimumWidth = minimumWidth;
    // Sized before the layout is built, so that the first split is worked out for 900 px and not
    // for a default size.
    editor.resize(900, 400);
    editor.buildLayout();
    QVERIFY(showSized(editor, 900, 400));
    QSplitter *splitter = splitterOf(editor);
    QCOMPARE(splitter->sizes().at(0), expected);
    QCOMPARE(editor.isSideBarVisible(), expected > 0);
    // The main column takes the rest.
    QCOMPARE(splitter->sizes().at(0) + splitter->sizes().at(1) + splitter->handleWidth(), 900);
}

void TestTextEditorBase::sideBarRemembersDraggedWidth()
{
    PartsEditor editor(settings, nullptr, nullptr);
    editor.withSideBar = true;
    editor.buildLayout();
    QVERIFY(showSized(editor, 900, 400));
    QSplitter *splitter = splitterOf(editor);
    // The user drags it to 300.
    splitter->setSizes({ 300, 595 });
    editor.setSideBarVisible(false, false);
    QCOMPARE(splitter->sizes().at(0), 0);
    QVERIFY(!editor.isSideBarVisible());
    editor.setSideBarVisible(true, false);
    QCOMPARE(splitter->sizes().at(0), 300);

    // A narrower editor caps it at two thirds of its width.
    editor.setSideBarVisible(false, false);
    editor.resize(420, 400);
    // The cap depends on the current width, so the resize has to be done before the side bar is
    // shown again.
    QTRY_COMPARE(editor.width(), 420);
    editor.setSideBarVisible(true, false);
    // Two thirds of 420 is 280, less than the remembered 300, so 280 wins.
    QCOMPARE(splitter->sizes().at(0), 280);
}

void TestTextEditorBase::sideBarFirstShow()
{
    settings.setBoolValue(TEXT_EDITOR_SHOW_SIDE_BAR_SETTING, false);
    PartsEditor editor(settings, nullptr, nullptr);
    editor.withSideBar = true;
    editor.sideBarMinimumWidth = 220;
    editor.buildLayout();
    QVERIFY(showSized(editor, 900, 400));
    QCOMPARE(splitterOf(editor)->sizes().at(0), 0);
    // Hiding a side bar that is already hidden must not store 0 as the width to come back to, or
    // the next show would open nothing.
    editor.setSideBarVisible(false, false);
    QCOMPARE(splitterOf(editor)->sizes().at(0), 0);
    editor.setSideBarVisible(true, false);
    // There is no earlier width to restore, so the starting width applies, here the 220 px minimum
    // because it exceeds 180.
    QCOMPARE(splitterOf(editor)->sizes().at(0), 220);
}

void TestTextEditorBase::sideBarToggleAnimates()
{
    PartsEditor editor(settings, nullptr, nullptr);
    editor.withSideBar = true;
    editor.buildLayout();
    QVERIFY(showSized(editor, 900, 400));
    QSplitter *splitter = splitterOf(editor);

    QVERIFY(editor.commandToggleShowSideBar());
    // The setting changes at once, while the side bar is still sliding. Code that needs the chosen
    // state can read the setting without waiting.
    QVERIFY(!editor.editorSettings().boolValue(TEXT_EDITOR_SHOW_SIDE_BAR_SETTING));
    // It slides rather than jumping.
    QVERIFY(splitter->sizes().at(0) > 0);
    QTRY_COMPARE(splitter->sizes().at(0), 0);
    QVERIFY(!editor.isSideBarVisible());

    QVERIFY(editor.commandToggleShowSideBar());
    QVERIFY(editor.editorSettings().boolValue(TEXT_EDITOR_SHOW_SIDE_BAR_SETTING));
    // The slide ends at the width the side bar had before it was hidden, the starting 180 px.
    QTRY_COMPARE(splitter->sizes().at(0), 180);
    // The given settings were the editor's copy only.
    QVERIFY(settings.boolValue(TEXT_EDITOR_SHOW_SIDE_BAR_SETTING));
}

void TestTextEditorBase::tabBarToggle()
{
    settings.setBoolValue(TEXT_EDITOR_SHOW_TAB_BAR_SETTING, false);
    PartsEditor editor(settings, nullptr, nullptr);
    editor.withTabBar = true;
    editor.buildLayout();
    QVERIFY(showSized(editor, 600, 400));
    // Visibility is checked on a shown window, since isVisible() is false for any child of a
    // hidden one.
    QVERIFY(!editor.tabs->isVisible());

    QVERIFY(editor.commandToggleShowTabBar());
    // The tab bar switches without an animation, so the new state can be checked right after the
    // call.
    QVERIFY(editor.tabs->isVisible());
    QVERIFY(editor.editorSettings().boolValue(TEXT_EDITOR_SHOW_TAB_BAR_SETTING));
    QVERIFY(editor.commandToggleShowTabBar());
    QVERIFY(!editor.tabs->isVisible());
    QVERIFY(!editor.editorSettings().boolValue(TEXT_EDITOR_SHOW_TAB_BAR_SETTING));
}

// The toggle counts as done and flips the setting even though there is nothing to slide.
// tabBarToggleWithoutTabBar() expects the opposite for the tab bar.
void TestTextEditorBase::sideBarToggleWithoutSideBar()
{
    AbstractTextEditorWidget editor(settings, nullptr, nullptr);
    editor.buildLayout();
    QVERIFY(editor.commandToggleShowSideBar());
    QVERIFY(!editor.editorSettings().boolValue(TEXT_EDITOR_SHOW_SIDE_BAR_SETTING));
    QVERIFY(editor.commandToggleShowSideBar());
    QVERIFY(editor.editorSettings().boolValue(TEXT_EDITOR_SHOW_SIDE_BAR_SETTING));
}

void TestTextEditorBase::tabBarToggleWithoutTabBar()
{
    AbstractTextEditorWidget editor(settings, nullptr, nullptr);
    editor.buildLayout();
    // With no tab bar the command reports false and must leave the setting as it was.
    QVERIFY(!editor.commandToggleShowTabBar());
    QVERIFY(editor.editorSettings().boolValue(TEXT_EDITOR_SHOW_TAB_BAR_SETTING));
}

void TestTextEditorBase::dockedEdgeMargin()
{
    AbstractTextEditorWidget editor(settings, nullptr, nullptr);
    QCOMPARE(dockedPanelEdgeMargin(&editor), 8);
    // Set before the layout exists, so buildLayout() has to pick the value up. The calls further
    // down change the margins of a finished layout.
    editor.setDockedPanelEdgeFlush(true);
    editor.buildLayout();
    QCOMPARE(containerMargins(editor), QMargins(0, 0, 0, 0));

    editor.setDockedPanelEdgeFlush(false);
    // Turning it off stores an explicit false and doesn't remove the property.
    QCOMPARE(editor.property("_zbx_dockedPanelEdgeFlush"), QVariant(false));
    QCOMPARE(containerMargins(editor), QMargins(0, 0, 8, 0));
    QCOMPARE(dockedPanelEdgeMargin(&editor), 8);
    editor.setDockedPanelEdgeFlush(true);
    QCOMPARE(containerMargins(editor), QMargins(0, 0, 0, 0));
    QCOMPARE(dockedPanelEdgeMargin(&editor), 0);

    // The same value again leaves the margins alone, even ones set since.
    editor.codeEditor()->parentWidget()->layout()->setContentsMargins(0, 0, 3, 0);
    editor.setDockedPanelEdgeFlush(true);
    QCOMPARE(containerMargins(editor), QMargins(0, 0, 3, 0));
    // A null widget is allowed and gives the normal margin of 8.
    QCOMPARE(dockedPanelEdgeMargin(nullptr), 8);
}

void TestTextEditorBase::focusEditor_data()
{
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("toEnd");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<int>("position");

    // "ab", "cd" and "efghi" with two line breaks make 11 characters, so 11 is the end of the
    // text. The 2 in the other rows is where the cursor was placed before the call.
    QTest::newRow("visible, cursor to the end") << true << true << true << 11;
    QTest::newRow("visible, cursor kept") << true << false << true << 2;
    QTest::newRow("hidden") << false << true << false << 2;
}

void TestTextEditorBase::focusEditor()
{
    QFETCH(bool, visible);
    QFETCH(bool, toEnd);
    QFETCH(bool, focused);
    QFETCH(int, position);

    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    // Holds the focus first, so the test can tell that the editor really took it over, or left it
    // there when hidden.
    auto *other = new QLineEdit(&window);
    auto *editor = new PartsEditor(settings, nullptr, nullptr);
    editor->cursorToEnd = toEnd;
    editor->buildLayout();
    layout->addWidget(other);
    layout->addWidget(editor);
    window.resize(400, 300);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());

    CodeEditor *code = editor->codeEditor();
    code->setPlainText(QStringLiteral("ab\ncd\nefghi"));
    QTextCursor cursor(code->document());
    cursor.setPosition(1);
    // Selects the "b" from 1 to 2. A selection shows whether the cursor was touched, as moving it
    // to the end drops the selection.
    cursor.setPosition(2, QTextCursor::KeepAnchor);
    code->setTextCursor(cursor);
    // Hidden before the focus is asked for: a hidden editor must neither take the focus nor move
    // its cursor.
    editor->setVisible(visible);

    editor->focusEditor();
    // Queued behind the editor's own deferred step, so once it ran that step has run too.
    bool settled = false;
    QTimer::singleShot(0, [&settled] { settled = true; });
    // Only once the current event is done.
    QVERIFY(other->hasFocus());
    QTRY_VERIFY(settled);
    QTRY_COMPARE(code->hasFocus(), focused);
    QCOMPARE(other->hasFocus(), !focused);
    QCOMPARE(code->textCursor().position(), position);
    // The selection goes away in one case only, when the editor is visible and moves its cursor to
    // the end.
    QCOMPARE(code->textCursor().hasSelection(), !(visible && toEnd));
}

void TestTextEditorBase::editingSlots_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("expected");

    // The rows start from "one\ntwo" with the cursor after the "o" of "one", so the line commands
    // act on the first line.
    QTest::newRow("duplicate line") << "commandDuplicateLine"
                                    << "one\none\ntwo";
    QTest::newRow("delete line") << "commandDeleteLine"
                                 << "two";
    QTest::newRow("move line down") << "commandMoveLineDown"
                                    << "two\none";
    QTest::newRow("comment line") << "commandCommentLine"
                                  << "# one\ntwo";
    QTest::newRow("indent line") << "commandIndentLine"
                                 << "    one\ntwo";
    QTest::newRow("insert line below") << "commandInsertLineBelow"
                                       << "one\n\ntwo";
    // Deletes from the cursor, not the whole line: the "o" before it stays, and so does the line
    // break.
    QTest::newRow("delete to end of line") << "commandDeleteToEndOfLine"
                                           << "o\ntwo";
    // The expected text is the state after undo. The text right after the cut is checked in the
    // test itself.
    QTest::newRow("cut, then undo") << "commandCut"
                                    << "one\ntwo";
}

void TestTextEditorBase::editingSlots()
{
    QFETCH(QString, slot);
    QFETCH(QString, expected);

    AbstractTextEditorWidget editor(settings, nullptr, nullptr);
    editor.buildLayout();
    CodeEditor *code = editor.codeEditor();
    code->setPlainText(QStringLiteral("one\ntwo"));
    QTextCursor cursor(code->document());
    cursor.setPosition(1);
    code->setTextCursor(cursor);
    // Cutting needs a selection, so the word under the cursor, "one", is selected first.
    if (slot == QLatin1String("commandCut")) {
        cursor.select(QTextCursor::WordUnderCursor);
        code->setTextCursor(cursor);
    }
    bool acted = false;
    QVERIFY(QMetaObject::invokeMethod(&editor, slot.toLatin1().constData(), Qt::DirectConnection,
                                      Q_RETURN_ARG(bool, acted)));
    // The slot's own answer tells the caller whether the command did anything.
    // slotsWithoutTheirPart() covers the false answers.
    QVERIFY(acted);
    if (slot == QLatin1String("commandCut")) {
        QCOMPARE(code->toPlainText(), QStringLiteral("\ntwo"));
        QVERIFY(editor.commandUndo());
    }
    QCOMPARE(code->toPlainText(), expected);
    if (slot != QLatin1String("commandCut")) {
        // One undo must restore the whole text and one redo must bring the change back, so each
        // command has to be a single undo step.
        QVERIFY(editor.commandUndo());
        QCOMPARE(code->toPlainText(), QStringLiteral("one\ntwo"));
        QVERIFY(editor.commandRedo());
        QCOMPARE(code->toPlainText(), expected);
    }
}

void TestTextEditorBase::slotsWithoutTheirPart_data()
{
    QTest::addColumn<QString>("slot");

    QTest::newRow("run") << "commandRun";
    QTest::newRow("tab on the right") << "commandSwitchToTabOnTheRight";
    QTest::newRow("tab on the left") << "commandSwitchToTabOnTheLeft";
    QTest::newRow("close tab") << "commandCloseTab";
    // The part is there in this row, but after setPlainText() the cursor is in the first line and
    // nothing lies above to swap with.
    QTest::newRow("move line up at the first line") << "commandMoveLineUp";
}

void TestTextEditorBase::slotsWithoutTheirPart()
{
    QFETCH(QString, slot);

    AbstractTextEditorWidget editor(settings, nullptr, nullptr);
    editor.buildLayout();
    editor.codeEditor()->setPlainText(QStringLiteral("one\ntwo"));
    // Starts as true, so the check below passes only if the slot really returned false.
    bool acted = true;
    QVERIFY(QMetaObject::invokeMethod(&editor, slot.toLatin1().constData(), Qt::DirectConnection,
                                      Q_RETURN_ARG(bool, acted)));
    QVERIFY(!acted);
    QCOMPARE(editor.codeEditor()->toPlainText(), QStringLiteral("one\ntwo"));
}

void TestTextEditorBase::saveAndClose()
{
    AbstractTextEditorWidget editor(settings, nullptr, nullptr);
    editor.buildLayout();
    QVERIFY(showSized(editor, 300, 200));
    QSignalSpy saves(&editor, &AbstractTextEditorWidget::saveRequested);
    QVERIFY(editor.commandSave());
    QCOMPARE(saves.count(), 1);
    // The signal carries no arguments, so a receiver has to fetch the text from the editor.
    QVERIFY(saves.at(0).isEmpty());
    // Closing hides the editor but must not delete it, as it lives on the stack here and is used
    // again on the next line.
    QVERIFY(editor.commandClose());
    QVERIFY(!editor.isVisible());
}

// Widgets need a full QApplication, which this macro creates before the tests run.
QTEST_MAIN(TestTextEditorBase)
#include "tst_texteditor_base.moc"
