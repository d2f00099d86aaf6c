/*
 * Checks how CommandTable::retranslate labels a row. The English source text in the action's
 * originalText property is stripped of its mnemonic and looked up among the command texts, then
 * among the plain ones; the result becomes the action's text and the row's translated name, and
 * the category is looked up likewise. Catalogues installs both sets of texts for one scope, and
 * OneRow builds a table around a single action, so most cases are just data rows. The last test
 * runs the built-in commands without any catalogue.
 */
#include "commands/commandtable.h"
#include "support/contexttranslator.h"
#include "support/emptycommandtable.h"
#include "support/recordingcommandwindow.h"

#include <QAction>
#include <QHash>
#include <QtTest>

#include <memory>

// A window's command texts in the current language: every action re-labelled from its English
// source text with its mnemonic kept, and each row's translated name and category.
class TestCommandsRetranslate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void texts_data();
    void texts();
    void rowsWithoutSourceTextEndEmpty_data();
    void rowsWithoutSourceTextEndEmpty();
    void everyRunStartsFromTheEnglishText();
    void builtInTextsComeOutUnchangedInEnglish();
};

namespace {

using Texts = QHash<QString, QString>;

// The two catalogues a command text is looked up in, installed while it lives.
struct Catalogues
{
    Catalogues(const Texts &commands, const Texts &plain)
    {
        commandTexts.texts = commands;
        plainTexts.texts = plain;
        // Both catalogues are filled before they are installed, so no look-up can meet one that is
        // still empty. Qt asks the translator installed last first.
        QCoreApplication::installTranslator(&plainTexts);
        QCoreApplication::installTranslator(&commandTexts);
    }
    // Tying removal to the scope ends the translation even when a failed check leaves the test
    // early. It also lets everyRunStartsFromTheEnglishText go back to English by closing a block.
    ~Catalogues()
    {
        QCoreApplication::removeTranslator(&commandTexts);
        QCoreApplication::removeTranslator(&plainTexts);
    }
    ContextTranslator commandTexts { "Commands" };
    ContextTranslator plainTexts { "QObject" };
};

// One row whose action carries the given source text, as a window's actions are stamped.
struct OneRow
{
    CommandTable table = emptyCommandTable();
    // The action is owned here and not by the row, which merely points at it. A test may therefore
    // clear the row's pointer and still inspect the action.
    std::unique_ptr<QAction> action = std::make_unique<QAction>(QStringLiteral("stale"));

    OneRow(const QString &originalText, const QString &category)
    {
        action->setProperty("originalText", originalText);
        Command row;
        // The translated name has to come from the action's property. If the code read this field
        // instead, the word unused would turn up in the results.
        row.name = QStringLiteral("unused");
        row.category = category;
        // A leftover value, here and in the category, shows whether retranslate really writes both
        // fields, even when the right result is empty.
        row.translatedName = QStringLiteral("stale");
        row.translatedCategory = QStringLiteral("stale");
        row.action = action.get();
        table.commands.push_back(row);
    }
    const Command &row() const { return table.commands.front(); }
};

} // namespace

void TestCommandsRetranslate::texts_data()
{
    QTest::addColumn<QString>("originalText");
    QTest::addColumn<QString>("category");
    QTest::addColumn<Texts>("commands");
    QTest::addColumn<Texts>("plain");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("translatedCategory");

    const QString file = QStringLiteral("File");
    const Texts none;
    const Texts window { { QStringLiteral("New Window"), QStringLiteral("Neues Fenster") } };
    QTest::newRow("untranslated keeps its mnemonic")
        << QStringLiteral("&New File") << file << none << none << QStringLiteral("&New File")
        << QStringLiteral("New File") << file;
    // The position is counted in the text without its mnemonic sign: W is at index 4 of New
    // Window, and index 4 of Neues Fenster is the s.
    QTest::newRow("translation gets the mnemonic at the same position")
        << QStringLiteral("New &Window") << file << window << none
        << QStringLiteral("Neue&s Fenster") << QStringLiteral("Neues Fenster") << file;
    // The position is 4 but Neu has only three characters, so the sign is put at the end of the
    // text.
    QTest::newRow("shorter translation gets the mnemonic at its end")
        << QStringLiteral("New &Window") << file
        << Texts { { QStringLiteral("New Window"), QStringLiteral("Neu") } } << none
        << QStringLiteral("Neu&") << QStringLiteral("Neu") << file;
    // F is at index 5, where Abrir pasta has its space, so the mnemonic moves on to the p at index
    // 6.
    QTest::newRow("a space at the position gives it to the next letter")
        << QStringLiteral("Open &Folder") << file
        << Texts { { QStringLiteral("Open Folder"), QStringLiteral("Abrir pasta") } } << none
        << QStringLiteral("Abrir &pasta") << QStringLiteral("Abrir pasta") << file;
    QTest::newRow("a sign at the end of the text gives it to the letter before")
        << QStringLiteral("Zoom &In") << file
        << Texts { { QStringLiteral("Zoom In"), QStringLiteral("Zoom +") } } << none
        << QStringLiteral("Zoo&m +") << QStringLiteral("Zoom +") << file;
    // The key in parentheses is the letter marked in the English text, here N. The translated name
    // stays without it.
    QTest::newRow("a script without letter keys shows the key in parentheses")
        << QStringLiteral("&New File") << file
        << Texts { { QStringLiteral("New File"), QStringLiteral("新建文件") } } << none
        << QStringLiteral("新建文件(&N)") << QStringLiteral("新建文件") << file;
    QTest::newRow("the parentheses go before an ellipsis")
        << QStringLiteral("&Open File...") << file
        << Texts { { QStringLiteral("Open File..."), QStringLiteral("ファイルを開く...") } } << none
        << QStringLiteral("ファイルを開く(&O)...") << QStringLiteral("ファイルを開く...") << file;
    // An ampersand already in the translation switches off the placing of a mnemonic, and the name
    // keeps the sign too. The next row shows the same for a doubled ampersand.
    QTest::newRow("translation with its own mnemonic is shown as it is")
        << QStringLiteral("New &Window") << file
        << Texts { { QStringLiteral("New Window"), QStringLiteral("&Fenster neu") } } << none
        << QStringLiteral("&Fenster neu") << QStringLiteral("&Fenster neu") << file;
    QTest::newRow("translation with a literal ampersand is shown as it is")
        << QStringLiteral("Save &As") << file
        << Texts { { QStringLiteral("Save As"), QStringLiteral("Speichern && unter") } } << none
        << QStringLiteral("Speichern && unter") << QStringLiteral("Speichern && unter") << file;
    // The doubled sign counts as one character, both in the look-up text and in the position: R is
    // at index 7 of Find & Replace, and index 7 of the translation is the u of und.
    QTest::newRow("doubled ampersand is one in the key")
        << QStringLiteral("Find && &Replace") << file
        << Texts { { QStringLiteral("Find & Replace"), QStringLiteral("Suchen und Ersetzen") } }
        << none << QStringLiteral("Suchen &und Ersetzen") << QStringLiteral("Suchen und Ersetzen")
        << file;
    // Stripping turns the doubled sign into a single one for the name. The shown text has to
    // double it again, or the menu would take it for a mnemonic.
    QTest::newRow("untranslated literal ampersand stays literal")
        << QStringLiteral("A && B &Run") << file << none << none << QStringLiteral("A && B &Run")
        << QStringLiteral("A & B Run") << file;
    QTest::newRow("untranslated literal ampersand without mnemonic")
        << QStringLiteral("Tom && Jerry") << file << none << none << QStringLiteral("Tom && Jerry")
        << QStringLiteral("Tom & Jerry") << file;
    // A sign with no character after it is dropped from the shown text as well, so Run& ends as
    // plain Run.
    QTest::newRow("trailing ampersand marks nothing")
        << QStringLiteral("Run&") << file << none << none << QStringLiteral("Run")
        << QStringLiteral("Run") << file;
    QTest::newRow("trailing ampersand, translated")
        << QStringLiteral("Run&") << file
        << Texts { { QStringLiteral("Run"), QStringLiteral("Los") } } << none
        << QStringLiteral("Los") << QStringLiteral("Los") << file;
    // Both signs are removed for the look-up, giving Go To, but only the first position, 0, is
    // carried over to the translation.
    QTest::newRow("only the first mnemonic counts")
        << QStringLiteral("&Go &To") << file
        << Texts { { QStringLiteral("Go To"), QStringLiteral("Gehe zu") } } << none
        << QStringLiteral("&Gehe zu") << QStringLiteral("Gehe zu") << file;
    QTest::newRow("plain catalogue when the command one has nothing")
        << QStringLiteral("&Undo") << file << none
        << Texts { { QStringLiteral("Undo"), QStringLiteral("Annuler") },
                   { file, QStringLiteral("Fichier") } }
        << QStringLiteral("&Annuler") << QStringLiteral("Annuler") << QStringLiteral("Fichier");
    QTest::newRow("command catalogue first")
        << QStringLiteral("&Undo") << file
        << Texts { { QStringLiteral("Undo"), QStringLiteral("Rückgängig") },
                   { file, QStringLiteral("Datei") } }
        << Texts { { QStringLiteral("Undo"), QStringLiteral("Annuler") },
                   { file, QStringLiteral("Fichier") } }
        << QStringLiteral("&Rückgängig") << QStringLiteral("Rückgängig") << QStringLiteral("Datei");
    QTest::newRow("set language in english")
        << QStringLiteral("Set Language") << QStringLiteral("View") << none << none
        << QStringLiteral("Set Language") << QStringLiteral("Set Language")
        << QStringLiteral("View");
    // This text alone among the rows gets its English words added in parentheses, in the shown
    // text and in the name. The row above shows that nothing is added when the translation equals
    // the source.
    QTest::newRow("set language translated keeps the english words")
        << QStringLiteral("Set Language") << QStringLiteral("View")
        << Texts { { QStringLiteral("Set Language"), QStringLiteral("Sprache festlegen") } } << none
        << QStringLiteral("Sprache festlegen (Set Language)")
        << QStringLiteral("Sprache festlegen (Set Language)") << QStringLiteral("View");
    // A category of a single dash means none and ends empty. The catalogue holds an entry for the
    // dash to show that it is not used.
    QTest::newRow("no category") << QStringLiteral("Switch to Tab 1") << QStringLiteral("-")
                                 << Texts { { QStringLiteral("-"), QStringLiteral("nichts") } }
                                 << none << QStringLiteral("Switch to Tab 1")
                                 << QStringLiteral("Switch to Tab 1") << QString();
    QTest::newRow("category path is one text")
        << QStringLiteral("Move Row Up") << QStringLiteral("Data/Move")
        << Texts { { QStringLiteral("Data/Move"), QStringLiteral("Daten/Verschieben") },
                   { QStringLiteral("Data"), QStringLiteral("Daten") },
                   { QStringLiteral("Move"), QStringLiteral("Verschieben") } }
        << none << QStringLiteral("Move Row Up") << QStringLiteral("Move Row Up")
        << QStringLiteral("Daten/Verschieben");
    // Only the first part of the path has a translation here. A look-up part by part would give
    // Daten/Move, so the unchanged result proves that the path is looked up whole.
    QTest::newRow("category path untranslated")
        << QStringLiteral("Move Row Up") << QStringLiteral("Data/Move")
        << Texts { { QStringLiteral("Data"), QStringLiteral("Daten") } } << none
        << QStringLiteral("Move Row Up") << QStringLiteral("Move Row Up")
        << QStringLiteral("Data/Move");
}

void TestCommandsRetranslate::texts()
{
    QFETCH(QString, originalText);
    QFETCH(QString, category);
    QFETCH(Texts, commands);
    QFETCH(Texts, plain);
    QFETCH(QString, shown);
    QFETCH(QString, name);
    QFETCH(QString, translatedCategory);
    const Catalogues catalogues(commands, plain);
    OneRow one(originalText, category);
    one.table.retranslate();
    QCOMPARE(one.action->text(), shown);
    QCOMPARE(one.row().translatedName, name);
    QCOMPARE(one.row().translatedCategory, translatedCategory);
    // The property has to come through unchanged, because it is what the next run starts from.
    QCOMPARE(one.action->property("originalText").toString(), originalText);
}

void TestCommandsRetranslate::rowsWithoutSourceTextEndEmpty_data()
{
    QTest::addColumn<bool>("withAction");
    // The column is a QVariant so that a row can tell a missing property from one that holds an
    // empty string.
    QTest::addColumn<QVariant>("originalText");
    QTest::newRow("no action") << false << QVariant();
    QTest::newRow("no source text") << true << QVariant();
    QTest::newRow("empty source text") << true << QVariant(QString());
}

void TestCommandsRetranslate::rowsWithoutSourceTextEndEmpty()
{
    QFETCH(bool, withAction);
    QFETCH(QVariant, originalText);
    const Catalogues catalogues({ { QStringLiteral("Run"), QStringLiteral("Los") },
                                  { QStringLiteral("Tools"), QStringLiteral("Werkzeuge") } },
                                {});
    OneRow one(QString(), QStringLiteral("Tools"));
    // The catalogue knows both this text and the category. Code that fell back on the shown text
    // would produce Los, and the category would become Werkzeuge; without a source text neither
    // may happen.
    one.action->setText(QStringLiteral("Run"));
    // Setting a dynamic property to an invalid QVariant removes it, so the second data row really
    // tests an action without the property.
    one.action->setProperty("originalText", originalText);
    if (!withAction)
        one.table.commands.front().action = nullptr;
    one.table.retranslate();
    QCOMPARE(one.row().translatedName, QString());
    QCOMPARE(one.row().translatedCategory, QString());
    QCOMPARE(one.action->text(), QStringLiteral("Run"));
}

void TestCommandsRetranslate::everyRunStartsFromTheEnglishText()
{
    OneRow one(QStringLiteral("&New File"), QStringLiteral("File"));
    {
        // A translation that is itself a source text must not be translated again.
        const Catalogues catalogues({ { QStringLiteral("New File"), QStringLiteral("Neue Datei") },
                                      { QStringLiteral("Neue Datei"), QStringLiteral("wrong") } },
                                    {});
        one.table.retranslate();
        const QString once = one.action->text();
        // If this run started from the shown text, it would look up Neue Datei and end with the
        // word wrong.
        one.table.retranslate();
        QCOMPARE(one.action->text(), once);
        QCOMPARE(once, QStringLiteral("&Neue Datei"));
        QCOMPARE(one.row().translatedName, QStringLiteral("Neue Datei"));
    }
    // The catalogues went with the block above, so the same row has to return to English,
    // including the mnemonic on its first letter.
    one.table.retranslate();
    QCOMPARE(one.action->text(), QStringLiteral("&New File"));
    QCOMPARE(one.row().translatedName, QStringLiteral("New File"));
}

void TestCommandsRetranslate::builtInTextsComeOutUnchangedInEnglish()
{
    RecordingCommandWindow window;
    CommandTable table;
    // The actions have to be created before retranslate, since rows without one are left with
    // empty texts.
    table.createMainWindowActions(&window);
    table.retranslate();
    int shown = 0;
    for (const Command &row : table.commands) {
        if (!row.action)
            continue;
        ++shown;
        // With no catalogue installed, the mnemonic is taken off for the look-up and put back at
        // its old place, so the text must equal the row's menu text exactly.
        QCOMPARE(row.action->text(), row.menuText);
        // The source text differs from the name only by its mnemonic.
        QCOMPARE(row.translatedName, row.name);
        QCOMPARE(row.translatedCategory,
                 row.category == QLatin1String("-") ? QString() : row.category);
    }
    // Keeps the loop from passing over rows unnoticed, as those without an action are skipped. The
    // number has to be adjusted whenever a built-in command with an action is added or removed.
    QCOMPARE(shown, 404);
}

QTEST_MAIN(TestCommandsRetranslate)
#include "tst_commands_retranslate.moc"
