/*
 * Checks the Command record as a plain value: its defaults, copies and moves, key, category
 * translation, type registration and passage through a queued signal. The helper filledRecord
 * supplies a record with unusual values, and differingFields compares two records, so a failing
 * copy or thread test prints the names of the lost fields. A field added to Command has to be
 * added to both helpers, or its loss goes unnoticed.
 */
#include "commands/command.h"

#include <QAction>
#include <QCoreApplication>
#include <QHash>
#include <QMetaType>
#include <QThread>
#include <QTranslator>
#include <QtTest>

#include <atomic>

namespace {

// Records have no equality operator; this names every field in which two of them differ.
QStringList differingFields(const Command &a, const Command &b)
{
    // An empty list means that no difference was found. Callers compare the result with an empty
    // QStringList, which makes a failure show the field names.
    QStringList fields;
    const auto check = [&fields](bool same, const char *field) {
        if (!same)
            fields << QLatin1String(field);
    };
    check(a.name == b.name, "name");
    check(a.category == b.category, "category");
    check(a.kind == b.kind, "kind");
    check(a.inLauncher == b.inLauncher, "inLauncher");
    check(a.requiredContext == b.requiredContext, "requiredContext");
    check(a.excludedContext == b.excludedContext, "excludedContext");
    check(a.shortcut == b.shortcut, "shortcut");
    check(a.defaultShortcut == b.defaultShortcut, "defaultShortcut");
    check(a.menuText == b.menuText, "menuText");
    check(a.settingId == b.settingId, "settingId");
    // Compares which action is pointed at, not its text or state.
    check(a.action == b.action, "action");
    check(a.external == b.external, "external");
    check(a.source == b.source, "source");
    check(a.stableId == b.stableId, "stableId");
    check(a.scope == b.scope, "scope");
    check(a.shortcutContext == b.shortcutContext, "shortcutContext");
    check(a.translatedName == b.translatedName, "translatedName");
    check(a.translatedCategory == b.translatedCategory, "translatedCategory");
    check(a.id == b.id, "id");
    check(a.userShortcutSet == b.userShortcutSet, "userShortcutSet");
    return fields;
}

// Every field away from its default, with blanks and capitals that must survive untouched.
Command filledRecord(QAction *action)
{
    Command c;
    c.name = QStringLiteral(" Run Now ");
    c.category = QStringLiteral("Tools/Données");
    c.kind = 2;
    c.inLauncher = false;
    // The top bit is set, so the signed field holds -2147483132. A copy through a narrower or
    // unsigned-only path would show here.
    c.requiredContext = qint32(0x80000204);
    c.excludedContext = 0x20000;
    c.shortcut = QStringLiteral("Ctrl+R | f5");
    c.defaultShortcut = QStringLiteral("ctrl+k,ctrl+enter");
    c.menuText = QStringLiteral("&Run Now");
    c.settingId = WRITE_BOM_POLICY;
    c.action = action;
    c.external = true;
    c.source = QStringLiteral("plugin.Runner");
    c.stableId = QStringLiteral("RunNowCommand");
    c.scope = QStringLiteral(" Main_Window ");
    c.shortcutContext = QStringLiteral("sql_query_editor_widget");
    c.translatedName = QStringLiteral("Jetzt ausführen");
    c.translatedCategory = QStringLiteral("Werkzeuge/Daten");
    c.id = 443;
    c.userShortcutSet = true;
    return c;
}

// Answers from a table of (context, source text) pairs, so no .qm file is needed.
class TableTranslator : public QTranslator
{
public:
    QHash<QPair<QByteArray, QByteArray>, QString> entries;

    QString translate(const char *context, const char *sourceText, const char * = nullptr,
                      int = -1) const override
    {
        // An unknown pair gives a null string, which Qt reads as no translation and answers with
        // the source text. Disambiguation and plural count play no part in the look-up.
        return entries.value({ QByteArray(context), QByteArray(sourceText) });
    }
    // Qt's installTranslator reports failure for a translator that calls itself empty, and
    // translateCategory() checks that result. Each data row therefore needs at least one entry.
    bool isEmpty() const override { return entries.isEmpty(); }
};

class RecordSender : public QObject
{
    Q_OBJECT

Q_SIGNALS:
    // Over a queued connection Qt copies the argument into an event, which requires Command to be
    // a copyable type known to the meta-type system.
    void sent(Command command);
};

} // namespace

using Translations = QList<QPair<QByteArray, QPair<QByteArray, QString>>>;

class TestCommandsRecord : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultRecord()
    {
        const Command c;
        QVERIFY(c.name.isEmpty());
        QVERIFY(c.category.isEmpty());
        QVERIFY(c.shortcut.isEmpty());
        QVERIFY(c.defaultShortcut.isEmpty());
        QVERIFY(c.menuText.isEmpty());
        QCOMPARE(int(c.settingId), int(NO_SETTING));
        QVERIFY(c.action.isNull());
        QVERIFY(!c.external);
        QCOMPARE(c.source, QStringLiteral("core"));
        QVERIFY(c.stableId.isEmpty());
        QCOMPARE(c.scope, QStringLiteral("main_window"));
        QCOMPARE(c.shortcutContext, QStringLiteral("global"));
        QVERIFY(c.translatedName.isEmpty());
        QVERIFY(c.translatedCategory.isEmpty());
        QCOMPARE(c.id, 0);
        QVERIFY(!c.userShortcutSet);
        // A record nobody has filled in counts as built in, in line with its external flag of
        // false and its source of core.
        QVERIFY(c.isCore());
    }

    void copiesShareTheActionAndNeverOwnIt()
    {
        QAction action(QStringLiteral("Run"));
        const Command original = filledRecord(&action);
        {
            const Command copy = original;
            QCOMPARE(differingFields(copy, original), QStringList());
            QCOMPARE(copy.action.data(), &action);
            // The copy is const and could not be moved from, hence this further copy. The values
            // then pass through move construction and move assignment, and a moved-from record is
            // not read again.
            Command source = copy;
            Command moved(std::move(source));
            QCOMPARE(differingFields(moved, original), QStringList());
            Command assigned;
            assigned = std::move(moved);
            QCOMPARE(differingFields(assigned, original), QStringList());
        }
        // The copies are destroyed by now. Had one of them owned the action, this pointer would no
        // longer lead to a living object.
        QCOMPARE(original.action.data(), &action);
        QCOMPARE(action.text(), QStringLiteral("Run"));
    }

    void storedFieldsAreNotNormalised()
    {
        // The key trims the scope where it compares it; the field itself keeps what was given.
        QAction action;
        const Command c = filledRecord(&action);
        QCOMPARE(c.scope, QStringLiteral(" Main_Window "));
        QCOMPARE(c.name, QStringLiteral(" Run Now "));
        // The scope adds nothing to this key, because trimmed and without regard to case it is the
        // default one. What remains is the source, a bar and the name with both its blanks.
        QCOMPARE(c.key(), QStringLiteral("plugin.Runner| Run Now "));
    }

    void translateCategory_data()
    {
        QTest::addColumn<Translations>("translations");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("expected");

        const QByteArray commands("Commands");
        const QByteArray general("QObject");
        QTest::newRow("found among the commands")
            << Translations { { commands, { "File/Reload", QStringLiteral("Datei/Neu laden") } } }
            << QStringLiteral("File/Reload") << QStringLiteral("Datei/Neu laden");
        QTest::newRow("found only in the general context")
            << Translations { { general, { "File", QStringLiteral("Fichier") } } }
            << QStringLiteral("File") << QStringLiteral("Fichier");
        QTest::newRow("the commands context wins over the general one")
            << Translations { { commands, { "Edit", QStringLiteral("Bearbeiten") } },
                              { general, { "Edit", QStringLiteral("Édition") } } }
            << QStringLiteral("Edit") << QStringLiteral("Bearbeiten");
        // An unchanged text cannot be told from a failed look-up, since Qt returns the source text
        // in both cases. So Help found as Help counts as no answer, and the general context
        // supplies Aide.
        QTest::newRow("a translation equal to the category asks the general context")
            << Translations { { commands, { "Help", QStringLiteral("Help") } },
                              { general, { "Help", QStringLiteral("Aide") } } }
            << QStringLiteral("Help") << QStringLiteral("Aide");
        // The stored key consists of the UTF-8 bytes of the literal, so a look-up that converted
        // the category to another encoding would miss it.
        QTest::newRow("looked up by its UTF-8 bytes")
            << Translations { { commands, { "Données/Trier", QStringLiteral("Data/Sort") } } }
            << QStringLiteral("Données/Trier") << QStringLiteral("Data/Sort");
        // The unrelated entry keeps the translator from being empty, while the category is found
        // in neither context and comes back as it was.
        QTest::newRow("no translation anywhere")
            << Translations { { commands, { "View", QStringLiteral("Ansicht") } } }
            << QStringLiteral("Tools/Column Tools") << QStringLiteral("Tools/Column Tools");
    }

    void translateCategory()
    {
        // The alias is needed because QFETCH is a macro and would split a type containing commas
        // into several arguments.
        QFETCH(Translations, translations);
        QFETCH(QString, category);
        QFETCH(QString, expected);

        TableTranslator translator;
        for (const auto &entry : std::as_const(translations))
            translator.entries.insert({ entry.first, entry.second.first }, entry.second.second);
        QVERIFY(QCoreApplication::installTranslator(&translator));
        Command c;
        c.category = category;
        const QString translated = c.translateCategory();
        // Removed before the comparison, because QCOMPARE returns at once on failure and would
        // skip this line.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(translated, expected);
    }

    void registeredUnderItsName()
    {
        // Looking the type up by text finds it only if it is registered under exactly this name;
        // otherwise fromName gives an invalid type.
        QCOMPARE(QMetaType::fromName("Command"), QMetaType::fromType<Command>());
    }

    void travelsToAnotherThreadIntact()
    {
        QAction action(QStringLiteral("Run"));
        const Command original = filledRecord(&action);

        QThread thread;
        QObject receiver;
        // A queued slot runs in the thread its receiver lives in, so this move is what makes the
        // lambda run on the other thread.
        receiver.moveToThread(&thread);
        RecordSender sender;
        Command arrived;
        QThread *arrivedOn = nullptr;
        // The lambda writes the record and the thread pointer before it sets this flag, and the
        // test reads them after seeing it set. That order is what makes the two plain variables
        // readable across threads.
        std::atomic<bool> done = false;
        connect(
            &sender, &RecordSender::sent, &receiver,
            [&](Command command) {
                arrived = command;
                arrivedOn = QThread::currentThread();
                done = true;
            },
            Qt::QueuedConnection);
        thread.start();
        Q_EMIT sender.sent(original);
        QTRY_VERIFY(done.load());
        thread.quit();
        // The thread has to be finished before the locals go: destroying a running QThread aborts
        // the program, and the receiver still belongs to that thread.
        QVERIFY(thread.wait());

        QCOMPARE(arrivedOn, &thread);
        QCOMPARE(differingFields(arrived, original), QStringList());
    }
};

QTEST_MAIN(TestCommandsRecord)
#include "tst_commands_record.moc"
