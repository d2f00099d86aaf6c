/*
 * Checks the functions of the language table against fixed expectations: looking up an entry,
 * choosing a language for a locale, display names and their order, loading catalogues and the list
 * of folders searched for them. Most tests take their rows from a _data() slot. Translators are
 * asked directly and not installed, so one test's catalogue cannot change the names another test
 * sees. The German catalogue test also needs a file beside the test program.
 */
#include "core/languagetable.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

// The language table, the display names and orders of the choosers, and where the program's
// catalogues are found.
class TestAppLanguages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void entries_data();
    void entries();
    void languageForLocale_data();
    void languageForLocale();
    void sortedOrders_data();
    void sortedOrders();
    void sortedNamesAreTheEnglishNames();
    void nativeNamesAreTheShortForms();
    void catalogues_data();
    void catalogues();
    void folderCatalogueWinsOverCompiledIn();
    void folderList_data();
    void folderList();
};

void TestAppLanguages::entries_data()
{
    // Languages travel as int in the test tables, which spares registering the enum with Qt's
    // meta-type system.
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("code");
    // The value is a member of the enum but stands for no table row, so the lookup must give a
    // null pointer.
    QTest::newRow("sentinel has no entry") << int(CURRENT_LANGUAGE) << false << QString();
    QTest::newRow("brazilian portuguese") << int(BRAZILIAN_PORTUGUESE) << true << "pt_BR";
    QTest::newRow("traditional chinese") << int(TRADITIONAL_CHINESE) << true << "zh_TW";
}

void TestAppLanguages::entries()
{
    QFETCH(int, type);
    QFETCH(bool, found);
    QFETCH(QString, code);
    const LanguageEntry *entry = findLanguageEntry(LanguageType(type));
    QCOMPARE(entry != nullptr, found);
    // For the sentinel row the null pointer was the expected result, and there is nothing more to
    // compare.
    if (!entry)
        return;
    QCOMPARE(entry->translationCode, code);
    QCOMPARE(entry->qtTranslationCode, code);
    QCOMPARE(int(entry->type), type);
    // The list is the same sequence at every call.
    QCOMPARE(&supportedLanguages(), &supportedLanguages());
    QCOMPARE(supportedLanguages().size(), 16);
    // Indexes the list by the enum value, so the table has to keep the order of the enum. An entry
    // inserted in one of them alone would break this.
    QCOMPARE(supportedLanguages().at(type).translationCode, code);
}

void TestAppLanguages::languageForLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("expected");
    // No British entry is expected; the language alone decides.
    QTest::newRow("english uk by language")
        << QLocale(QLocale::English, QLocale::UnitedKingdom) << int(ENGLISH);
    QTest::newRow("german austria") << QLocale(QLocale::German, QLocale::Austria) << int(GERMAN);
    QTest::newRow("french canada") << QLocale(QLocale::French, QLocale::Canada) << int(FRENCH);
    // Together with the next row this shows the order of the rules: Brazil has an exact match,
    // while Angola falls back to the plain language.
    QTest::newRow("portuguese angola")
        << QLocale(QLocale::Portuguese, QLocale::Angola) << int(PORTUGUESE);
    QTest::newRow("portuguese brazil exact")
        << QLocale(QLocale::Portuguese, QLocale::Brazil) << int(BRAZILIAN_PORTUGUESE);
    // Here the script leads to the entry whose code is zh_TW, although the territory is another
    // one.
    QTest::newRow("chinese hong kong traditional")
        << QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::HongKong)
        << int(TRADITIONAL_CHINESE);
    QTest::newRow("chinese singapore simplified")
        << QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::Singapore)
        << int(SIMPLIFIED_CHINESE);
    // A language without an entry gives English and not an error value.
    QTest::newRow("swedish falls back to english")
        << QLocale(QLocale::Swedish, QLocale::Sweden) << int(ENGLISH);
}

void TestAppLanguages::languageForLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(int, expected);
    QCOMPARE(int(languageTypeForLocale(locale)), expected);
}

// The three styles share one expected order, so the shown text does not decide it: German stands
// after French even in the native style, where its name is "Deutsch".
void TestAppLanguages::sortedOrders_data()
{
    QTest::addColumn<int>("style");
    QTest::newRow("english") << int(EnglishName);
    QTest::newRow("translated") << int(TranslatedName);
    QTest::newRow("native") << int(NativeName);
}

void TestAppLanguages::sortedOrders()
{
    QFETCH(int, style);
    const QList<LanguageType> expected = {
        BRAZILIAN_PORTUGUESE, DUTCH,   ENGLISH,   FRENCH,          GERMAN,
        ITALIAN,              JAPANESE, KOREAN,   POLISH,          PORTUGUESE,
        ROMANIAN,             RUSSIAN,  SIMPLIFIED_CHINESE, SPANISH, TRADITIONAL_CHINESE,
        UKRAINIAN,
    };
    const auto list = sortedLanguageList(LanguageNameStyle(style));
    const QHash<LanguageType, QString> names = languageDisplayNames(LanguageNameStyle(style));
    QCOMPARE(names.size(), 16);
    QList<LanguageType> order;
    // The list, the hash and the single lookup are three ways to the same name and must agree for
    // the given style.
    for (const auto &pair : list) {
        order.append(pair.first);
        QCOMPARE(pair.second, names.value(pair.first));
        QCOMPARE(pair.second,
                 languageDisplayName(*findLanguageEntry(pair.first), LanguageNameStyle(style)));
    }
    // Compared as a whole, so a language left out or listed twice fails too.
    QCOMPARE(order, expected);
}

// Takes no style. The names stand in the same order as the languages expected in sortedOrders().
void TestAppLanguages::sortedNamesAreTheEnglishNames()
{
    const QStringList expected = {
        "Brazilian Portuguese", "Dutch",   "English",  "French",     "German",
        "Italian",              "Japanese", "Korean",  "Polish",     "Portuguese",
        "Romanian",             "Russian",  "Simplified Chinese", "Spanish",
        "Traditional Chinese",  "Ukrainian",
    };
    QCOMPARE(languageNameList(), expected);
}

void TestAppLanguages::nativeNamesAreTheShortForms()
{
    QCOMPARE(languageDisplayName(*findLanguageEntry(ENGLISH), NativeName), "English");
    // The native name keeps the lower-case initial used in Spanish; the u prefix makes a UTF-16
    // literal for the accented letter.
    QCOMPARE(languageDisplayName(*findLanguageEntry(SPANISH), NativeName), u"espa\u00F1ol");
    QCOMPARE(languageDisplayName(*findLanguageEntry(GERMAN), NativeName), "Deutsch");
    // An unknown style is the English one.
    QCOMPARE(languageDisplayName(*findLanguageEntry(GERMAN), LanguageNameStyle(7)), "German");
}

void TestAppLanguages::catalogues_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<QString>("terminal");
    // The source texts are English already, so loading reports false; the empty third column is
    // never compared.
    QTest::newRow("english has no catalogue") << int(ENGLISH) << false << QString();
    QTest::newRow("french compiled in") << int(FRENCH) << true << "Ouvrir le terminal";
    QTest::newRow("brazilian compiled in") << int(BRAZILIAN_PORTUGUESE) << true
                                           << "Abrir terminal";
}

void TestAppLanguages::catalogues()
{
    QFETCH(int, type);
    QFETCH(bool, loads);
    QFETCH(QString, terminal);
    QTranslator translator;
    QCOMPARE(loadAppTranslator(*findLanguageEntry(LanguageType(type)), translator), loads);
    // Without a catalogue translate() would only give a null string, so the text is checked just
    // for rows that load. The context "Application" and the source text must match the catalogue's
    // entry exactly.
    if (loads)
        QCOMPARE(translator.translate("Application", "Open Terminal"), terminal);
}

// The same source text has different translations in the two German catalogues, so the answer
// tells which one was loaded.
void TestAppLanguages::folderCatalogueWinsOverCompiledIn()
{
    // Checked first, because otherwise a file that was not put in place would look like a wrong
    // search order.
    QVERIFY(QFile::exists(QCoreApplication::applicationDirPath() + "/Zelbrix_de.qm"));
    QTranslator translator;
    QVERIFY(loadAppTranslator(*findLanguageEntry(GERMAN), translator));
    QCOMPARE(translator.translate("Application", "Open Terminal"),
             "Terminal aus dem Programmordner");
    // The compiled-in German catalogue is there and says something else.
    QTranslator compiledIn;
    // Loaded by its resource path, which goes around the folder search.
    QVERIFY(compiledIn.load(":/translations/Zelbrix_de.qm"));
    QCOMPARE(compiledIn.translate("Application", "Open Terminal"), u"Terminal \u00F6ffnen");
}

void TestAppLanguages::folderList_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QStringList>("expected");
    // The order is part of the expectation, since it decides which catalogue is found first. The
    // ".." parts are expected as written, not resolved.
    const QStringList programFolders = { "/opt/z", "/opt/z/translations", "/opt/z/../Resources",
                                         "/opt/z/../Resources/translations" };
    // An empty location adds nothing; in particular it must not yield a bare "/translations".
    QTest::newRow("empty data location") << QString() << programFolders;
    QTest::newRow("data location")
        << "/home/u/data" << programFolders + QStringList { "/home/u/data", "/home/u/data/translations" };
    // Neither "/opt/z" nor its translations folder may appear a second time.
    QTest::newRow("data location repeating the program folder")
        << "/opt/z" << programFolders;
}

void TestAppLanguages::folderList()
{
    QFETCH(QString, data);
    QFETCH(QStringList, expected);
    QCOMPARE(translationSearchFolders("/opt/z", data), expected);
}

// Names, locales and catalogues need only a core application; applicationDirPath() above relies on
// that object.
QTEST_GUILESS_MAIN(TestAppLanguages)
#include "tst_app_languages.moc"
