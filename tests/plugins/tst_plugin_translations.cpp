/*
 * Checks how translation catalogues of a plug-in are found, installed as QTranslator children of
 * the manager and dropped when the language changes. The loading tests sign a fixture with chosen
 * catalogue files, set the language before loadAllPlugins(), then look at action texts,
 * QCoreApplication::translate() and the manager's child translators. The other tests call the
 * helpers for base names, language codes, identifiers and mnemonics directly. init() must have set
 * the run root and the trusted key before a fixture is written.
 */
#include "core/languagetable.h"
#include "core/utilities_folders.h"
#include "fixtureplugin.h"
#include "loaderhost.h"
#include "plugins/plugininterfaces.h"
#include "plugins/pluginmanager.h"
#include "plugins/plugintranslations.h"
#include "plugins/pluginverification.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

// A plug-in's own catalogues: where they are looked for, when they are installed and removed,
// and how action texts keep their mnemonics through a translation.
class TestPluginTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void germanCatalogueInstalls_data();
    void germanCatalogueInstalls();
    void englishInstallsNothing();
    void emptyCatalogueDoesNotStopSearch();
    void baseNameOrder();
    void searchOrder();
    void normalizedIdentifiers_data();
    void normalizedIdentifiers();
    void mnemonicsStripped_data();
    void mnemonicsStripped();
    void actionTextRetranslated_data();
    void actionTextRetranslated();

private:
    QString folder() const;
    // Keys are paths relative to the plug-in folder, values are the bytes of each file.
    void install(const QMap<QString, QByteArray> &files);
    // Gives an empty array when the file cannot be read, which a test would otherwise see only as
    // a missing translation.
    static QByteArray germanCatalogue();

    std::optional<QTemporaryDir> dir;
    SigningKeyPair key;
};

void TestPluginTranslations::init()
{
    dir.emplace();
    QVERIFY(dir->isValid());
    qputenv("ZBRX_RUN_ROOT", dir->path().toUtf8());
    key = SigningKeyPair::generate();
    replaceTrustedPluginSigningKeysForTests({ key.publicKey });
}

void TestPluginTranslations::cleanup()
{
    restoreTrustedPluginSigningKeys();
    qunsetenv("ZBRX_RUN_ROOT");
    dir.reset();
}

QString TestPluginTranslations::folder() const
{
    return Utilities::pluginsLocation() + QStringLiteral("/plugin.good");
}

void TestPluginTranslations::install(const QMap<QString, QByteArray> &files)
{
    QString error;
    QVERIFY2(writeFixturePlugin(key, folder(), QStringLiteral("plugin.good"),
                                QStringLiteral(ZBRX_FIXTURE_GOOD), files, &error),
             qPrintable(error));
}

QByteArray TestPluginTranslations::germanCatalogue()
{
    QFile file(QStringLiteral(ZBRX_FIXTURE_GERMAN_QM));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestPluginTranslations::germanCatalogueInstalls_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("under translations") << QStringLiteral("translations/plugin.good_de.qm");
    // Takes the other choice at each step: the second folder, a base made from the display name
    // ("Good Fixture" becomes good_fixture) and the full locale name instead of the short code.
    QTest::newRow("under Resources, by the plug-in's name")
        << QStringLiteral("Resources/translations/good_fixture_de_DE.qm");
}

void TestPluginTranslations::germanCatalogueInstalls()
{
    QFETCH(QString, path);
    QVERIFY(!germanCatalogue().isEmpty());
    install({ { path, germanCatalogue() } });
    LoaderHost host;
    auto *manager = new PluginManager(&host);
    // Set before loading, so the catalogue is installed as part of loading and not by a later
    // change of language.
    manager->setLanguage(GERMAN);
    QCOMPARE(manager->loadAllPlugins(), 1);
    QAction *action = manager->findLoadedPlugin(QStringLiteral("Good Fixture"))->actions().first();
    // The source text is "&Open": it is looked up without the marker, found as "Oeffnen", and the
    // marker goes back to position 0.
    QCOMPARE(action->text(), QStringLiteral("&Oeffnen"));
    // Translators are children of the manager, so counting them counts the installed catalogues.
    QCOMPARE(manager->findChildren<QTranslator *>().size(), 1);

    // The same language again reloads nothing: the translator is the one already there.
    QTranslator *installed = manager->findChild<QTranslator *>();
    manager->setLanguage(GERMAN);
    QCOMPARE(manager->findChild<QTranslator *>(), installed);

    manager->setLanguage(ENGLISH);
    // No event loop runs in between, so the translator must have left the manager's children by
    // the time setLanguage() returns.
    QVERIFY(manager->findChildren<QTranslator *>().isEmpty());
    // The source text cannot be worked out from "&Oeffnen", so going back to English depends on
    // the original having been kept.
    QCOMPARE(action->text(), QStringLiteral("&Open"));
    // Shows that the translator has left the application too, not just the manager.
    QCOMPARE(QCoreApplication::translate("Commands", "Open"), QStringLiteral("Open"));

    // No language of the table counts as English.
    manager->setLanguage(GERMAN);
    // Makes sure there is a translator to lose, so the empty list below is the effect of the next
    // switch.
    QCOMPARE(manager->findChildren<QTranslator *>().size(), 1);
    manager->setLanguage(CURRENT_LANGUAGE);
    QCOMPARE(manager->language(), ENGLISH);
    QVERIFY(manager->findChildren<QTranslator *>().isEmpty());
}

void TestPluginTranslations::englishInstallsNothing()
{
    // The English file really holds the German texts, so it is a usable catalogue that would be
    // installed if English were searched for at all.
    install({ { QStringLiteral("translations/plugin.good_en.qm"), germanCatalogue() } });
    LoaderHost host;
    auto *manager = new PluginManager(&host);
    manager->setLanguage(ENGLISH);
    QCOMPARE(manager->loadAllPlugins(), 1);
    QVERIFY(manager->findChildren<QTranslator *>().isEmpty());
    // The direct call refuses as well, so the rule does not depend on the loading path.
    QVERIFY(!manager->installPluginTranslations(folder(), QStringLiteral("Good Fixture")));
}

void TestPluginTranslations::emptyCatalogueDoesNotStopSearch()
{
    // A catalogue that loads but holds nothing: the bare magic number with no sections.
    const QByteArray magic = QByteArray::fromHex("3cb86418caef9c95cd211cbf60a1bddd");
    // The probe shows that Qt loads these bytes successfully and yields an empty translator, so
    // the result of load() alone does not tell whether a catalogue is of use.
    QTranslator probe;
    QVERIFY(probe.load(reinterpret_cast<const uchar *>(magic.constData()), int(magic.size())));
    QVERIFY(probe.isEmpty());
    // plugin.good_de.qm comes first in the search because "plugin" is the last base name, so the
    // empty catalogue is met before the German one.
    install({ { QStringLiteral("translations/plugin.good_de.qm"), magic },
              { QStringLiteral("translations/plugin_de.qm"), germanCatalogue() } });
    LoaderHost host;
    auto *manager = new PluginManager(&host);
    manager->setLanguage(GERMAN);
    QCOMPARE(manager->loadAllPlugins(), 1);
    // One translator and not two: the empty catalogue was not kept beside the German one.
    QCOMPARE(manager->findChildren<QTranslator *>().size(), 1);
    QCOMPARE(QCoreApplication::translate("Commands", "Open"), QStringLiteral("Oeffnen"));
}

void TestPluginTranslations::baseNameOrder()
{
    // This folder is neither signed nor loaded; the base names need only its path, its manifest
    // and the plug-in's name.
    const QString plugin = dir->filePath(QStringLiteral("plugin.formulas"));
    QVERIFY(QDir().mkpath(plugin));
    QFile manifest(plugin + QStringLiteral("/manifest.json"));
    QVERIFY(manifest.open(QIODevice::WriteOnly));
    manifest.write("{\"plugin_id\": \"plugin.formulas\"}");
    manifest.close();

    // From specific to general: the id, its normalized form, the normalized name, the name as
    // written, and last the generic "plugin". Names that differ only in case, such as "formulas"
    // and "Formulas", both stay, which matters on file systems that tell them apart.
    QCOMPARE(translationBaseNames(plugin, QStringLiteral("Formulas")),
             QStringList({ QStringLiteral("plugin.formulas"), QStringLiteral("plugin_formulas"),
                           QStringLiteral("formulas"), QStringLiteral("Formulas"),
                           QStringLiteral("plugin") }));
    const LanguageEntry *german = findLanguageEntry(GERMAN);
    QVERIFY(german);
    // The short language code is tried ahead of the full locale name.
    QCOMPARE(translationLanguageCodes(*german),
             QStringList({ QStringLiteral("de"), german->locale.name() }));
    // The trailing slash in the argument must not lead to a doubled slash in the results.
    QCOMPARE(translationFolders(plugin + QStringLiteral("/")),
             QStringList({ plugin + QStringLiteral("/translations"),
                           plugin + QStringLiteral("/Resources/translations") }));
}

void TestPluginTranslations::searchOrder()
{
    // Both folders hold a catalogue; the one under "translations" wins even with a later base.
    install(
        { { QStringLiteral("translations/plugin_de.qm"), germanCatalogue() },
          { QStringLiteral("Resources/translations/plugin.good_de.qm"), QByteArray("broken") } });
    LoaderHost host;
    auto *manager = new PluginManager(&host);
    manager->setLanguage(GERMAN);
    QCOMPARE(manager->loadAllPlugins(), 1);
    QCOMPARE(QCoreApplication::translate("Commands", "Open"), QStringLiteral("Oeffnen"));
}

void TestPluginTranslations::normalizedIdentifiers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("identifier");
    // The outer blanks vanish, capitals are lowered and the dot becomes an underscore.
    QTest::newRow("dots and case")
        << QStringLiteral(" Plugin.Formulas ") << QStringLiteral("plugin_formulas");
    // All four characters between the letters form one run and give a single underscore.
    QTest::newRow("runs become one") << QStringLiteral("a -- b") << QStringLiteral("a_b");
    QTest::newRow("ends trimmed") << QStringLiteral("__x__") << QStringLiteral("x");
    // The accented letter and the blank after it count as one run of other characters, so only one
    // underscore is left between "caf" and "2".
    QTest::newRow("letters outside a to z")
        << QStringLiteral("Caf\u00e9 2") << QStringLiteral("caf_2");
    // Text without a usable character gives an empty identifier, a case callers have to expect.
    QTest::newRow("nothing left") << QStringLiteral("...") << QString();
}

void TestPluginTranslations::normalizedIdentifiers()
{
    QFETCH(QString, text);
    QFETCH(QString, identifier);
    QCOMPARE(normalizedIdentifier(text), identifier);
}

void TestPluginTranslations::mnemonicsStripped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stripped");
    QTest::newRow("leading marker") << QStringLiteral("&Open") << QStringLiteral("Open");
    QTest::newRow("inner marker") << QStringLiteral("Sa&ve As") << QStringLiteral("Save As");
    // Follows Qt's rule for labels, where a doubled marker shows as one ampersand and sets no
    // shortcut.
    QTest::newRow("doubled marker is a character")
        << QStringLiteral("Find && Replace") << QStringLiteral("Find & Replace");
    // A marker with no character after it marks nothing, so it goes without leaving an ampersand.
    QTest::newRow("final marker dropped") << QStringLiteral("Run&") << QStringLiteral("Run");
    QTest::newRow("trimmed") << QStringLiteral(" &Go ") << QStringLiteral("Go");
    QTest::newRow("empty") << QString() << QString();
}

void TestPluginTranslations::mnemonicsStripped()
{
    QFETCH(QString, text);
    QFETCH(QString, stripped);
    QCOMPARE(stripMnemonics(text), stripped);
}

void TestPluginTranslations::actionTextRetranslated_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("translated");
    QTest::newRow("leading mnemonic kept at position 0")
        << QStringLiteral("&Open") << QStringLiteral("&Oeffnen");
    QTest::newRow("without a mnemonic") << QStringLiteral("Open") << QStringLiteral("Oeffnen");
    // "Close" has no German text here, so the source comes back with its marker still at position
    // 2.
    QTest::newRow("untranslated, mnemonic kept")
        << QStringLiteral("Cl&ose") << QStringLiteral("Cl&ose");
    // The marker stands at position 6 of the source, but "Alle" has only 4 characters, so the
    // position is limited to 4 and the marker ends up last.
    QTest::newRow("mnemonic past a shorter translation goes to the end")
        << QStringLiteral("Save A&ll") << QStringLiteral("Alle&");
    // The translation's own marker is used alone; adding the one from the source would give two.
    QTest::newRow("translation with a mnemonic of its own")
        << QStringLiteral("&Quit") << QStringLiteral("&Beenden");
    QTest::newRow("empty") << QString() << QString();
}

void TestPluginTranslations::actionTextRetranslated()
{
    QFETCH(QString, text);
    QFETCH(QString, translated);
    // Installed straight on the application, since retranslatedActionText() works without a
    // manager.
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(ZBRX_FIXTURE_GERMAN_QM)));
    QCoreApplication::installTranslator(&german);
    const QString result = retranslatedActionText(text);
    // Removed before the comparison, because a failing QCOMPARE returns from the test at once.
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(result, translated);
}

// QAction objects, which the loaded fixture provides, need more than a plain QCoreApplication.
QTEST_MAIN(TestPluginTranslations)
#include "tst_plugin_translations.moc"
