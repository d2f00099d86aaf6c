/*
 * Holds three things against each other: the rows of the command list, the slots in the
 * meta-object of MainWindow, and the connections a real window makes. The first two tests need no
 * window, since the static meta-object is enough. Each test gathers the names that fail and
 * reports them together, so one run shows every mismatch of its kind.
 */
#include "commands/commanddefinitions_gen.h"
#include "mainwindow/mainwindow.h"
#include "support/preferenceroot.h"

#include <QAction>
#include <QMetaMethod>
#include <QSet>
#include <QtTest>

#include <memory>

// Every main-window command reaches a slot of the window, and the window's slots named
// "command…" are exactly the commands' and the few that serve the side bar and filter panel.
class TestMainWindowCommandSlots : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyCommandHasAnArgumentlessSlot();
    void noStraySlotsNamedCommand();
    void theWindowConnectsEveryCommand();
};

namespace {

QStringList commandStems()
{
// Each row of the list expands to its stem as a string with a comma after it, and the remaining
// columns are dropped.
#define ZBRX_STEM_TEXT(member, stem, ...) QStringLiteral(#stem),
    return { ZBRX_MAIN_WINDOW_COMMANDS(ZBRX_STEM_TEXT) };
#undef ZBRX_STEM_TEXT
}

// Slots the side bar and the filter panel call, which no command row names.
const QStringList rowlessSlots = { "NewFileInFolder", "NewFolder", "OpenExternalTerminalToFolder",
                                   "ShowAllHidden", "AddHiddenRange" };

} // namespace

void TestMainWindowCommandSlots::everyCommandHasAnArgumentlessSlot()
{
    const QStringList stems = commandStems();
    // The fixed count makes an added or removed command show up here, and it keeps an empty list
    // from passing the loop below.
    QCOMPARE(stems.size(), 404);
    QStringList missing;
    for (const QString &stem : stems) {
        // The lookup compares whole signatures, so a slot that can't be called without arguments
        // is not found and counts as missing.
        const QByteArray signature = "command" + stem.toLatin1() + "()";
        const int index = MainWindow::staticMetaObject.indexOfSlot(signature.constData());
        // The index is tested first, as there is no method to ask when it is negative. A slot that
        // isn't public counts as missing too.
        if (index < 0 || MainWindow::staticMetaObject.method(index).access() != QMetaMethod::Public)
            missing << stem;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u", ")));
}

void TestMainWindowCommandSlots::noStraySlotsNamedCommand()
{
    const QStringList stems = commandStems() + rowlessSlots;
    const QSet<QString> known(stems.cbegin(), stems.cend());
    const QMetaObject &meta = MainWindow::staticMetaObject;
    QStringList stray;
    // Starting at the offset leaves out the methods inherited from the base classes.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        const QString name = QString::fromLatin1(method.name());
        // "command" has 7 characters, so the length is checked before character 7 is read.
        // "commandNewFolder" has a capital there and is looked up as "NewFolder"; a slot named
        // "commands" would be passed over.
        if (method.methodType() != QMetaMethod::Slot || !name.startsWith(u"command")
            || name.size() == 7 || !name.at(7).isUpper())
            continue;
        if (!known.contains(name.mid(7)))
            stray << name;
    }
    QVERIFY2(stray.isEmpty(), qPrintable(stray.join(u", ")));
}

void TestMainWindowCommandSlots::theWindowConnectsEveryCommand()
{
    PreferenceRoot root;
    QVERIFY(root.isValid());
    auto window = std::make_unique<MainWindow>(Settings(), CommandTable(), ExtensionDataVec(),
                                               MainWindowConfig());
    // The unique_ptr owns the window, so closing it must not delete it as well.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    const CommandTable &table = window->commandTable;
    QStringList unconnected;
    for (const Command &command : table.members()) {
        QVERIFY(command.action);
        QCOMPARE(command.action->parent(), window.get());
        // The leading 1 is the mark that Qt's SLOT() macro puts before a signature. The stem is
        // the stable id without its last 7 characters, so an id must be at least that long.
        const QByteArray slot = "1command" + command.stableId.chopped(7).toLatin1() + "()";
        // Disconnecting succeeds only where the window made the connection.
        if (!QObject::disconnect(command.action, SIGNAL(triggered()), window.get(),
                                 slot.constData()))
            unconnected << command.stableId;
    }
    QVERIFY2(unconnected.isEmpty(), qPrintable(unconnected.join(u", ")));
}

QTEST_MAIN(TestMainWindowCommandSlots)
#include "tst_mainwindow_commandslots.moc"
