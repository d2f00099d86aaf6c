/*
 * Exercises the changelog and tutorial windows at three depths: the functions that choose and
 * adapt an HTML document, single windows built on the stack, and the running application's main
 * window opening both. Qt Test runs initTestCase first, then calls a method once per row that its
 * _data partner added, handing the values over through QFETCH. Wording is checked in the raw
 * compiled-in documents, while styling is checked in what loadShellDocument returns. Two tests
 * share the sample table at Utilities::tutorialDataFilePath(): sampleTable leaves it on disk, so
 * showTutorialWritesOpensAndRestores removes it before it starts.
 */
#include "app/application.h"
#include "core/languagetable.h"
#include "core/utilities_folders.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/window/changelogwindow.h"
#include "mainwindow/window/shelldocuments.h"
#include "mainwindow/window/tutorialdata.h"
#include "mainwindow/window/tutorialwindow.h"
#include "support/applicationtestmain.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QTextBrowser>
#include <QTranslator>
#include <QtTest>

// The changelog and tutorial windows, their documents, and the tutorial's sample table.
class TestAppDocuments : public QObject
{
    Q_OBJECT

public:
    // The temporary folder handed in is not kept; the tests ask Utilities for their paths instead.
    explicit TestAppDocuments(QTemporaryDir &) { }

private Q_SLOTS:
    void initTestCase();
    void documentChoice_data();
    void documentChoice();
    void changelogFontRule_data();
    void changelogFontRule();
    void documentsAreAdapted();
    void tutorialSortsByDoubleClick_data();
    void tutorialSortsByDoubleClick();
    void tutorialNamesItsRestoreButton_data();
    void tutorialNamesItsRestoreButton();
    void closingKeys_data();
    void closingKeys();
    void sampleTable();
    void showTutorialWritesOpensAndRestores();
    void changelogWindowIsCentred();

private:
    static QByteArray readAll(const QString &path);
};

QByteArray TestAppDocuments::readAll(const QString &path)
{
    // A file that cannot be opened reads as empty bytes, just like a file with no content, so a
    // caller has to check for expected content and not merely compare two reads.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestAppDocuments::initTestCase()
{
    // The start-up makes the configuration folder; this suite starts no further than a window.
    QVERIFY(QDir().mkpath(Utilities::appConfigLocation()));
}

// Each row gives the name tried first and the name finally shown. They differ for the changelog,
// where "changelog - win, linux - de.html" comes first but "changelog - de.html" is what gets
// loaded; for the tutorial the first candidate is already the one shown.
void TestAppDocuments::documentChoice_data()
{
    QTest::addColumn<bool>("changelog");
    // The language travels as a plain int, which needs no meta-type registration, and is cast back
    // to LanguageType in the test.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("firstTried");
    QTest::addColumn<QString>("shown");
    QTest::newRow("german changelog") << true << int(GERMAN) << "changelog - win, linux - de.html"
                                      << "changelog - de.html";
    QTest::newRow("english changelog") << true << int(ENGLISH) << "changelog - win, linux.html"
                                       << "changelog.html";
    QTest::newRow("french changelog") << true << int(FRENCH) << "changelog - win, linux - fr.html"
                                      << "changelog - fr.html";
    // CURRENT_LANGUAGE stands here for a language without an entry of its own. Its names carry no
    // language suffix, so the changelog ends up the same as the English one.
    QTest::newRow("changelog without a language falls back")
        << true << int(CURRENT_LANGUAGE) << "changelog - win, linux.html"
        << "changelog.html";
    QTest::newRow("brazilian tutorial") << false << int(BRAZILIAN_PORTUGUESE)
                                        << "tutorial - win, linux - pt_BR.html"
                                        << "tutorial - win, linux - pt_BR.html";
    // English differs between the two kinds: the tutorial has an "- en" suffix, the changelog has
    // none.
    QTest::newRow("english tutorial has its own document")
        << false << int(ENGLISH) << "tutorial - win, linux - en.html"
        << "tutorial - win, linux - en.html";
    QTest::newRow("tutorial without an entry") << false << int(CURRENT_LANGUAGE)
                                               << "tutorial - win, linux.html"
                                               << "tutorial - win, linux.html";
}

void TestAppDocuments::documentChoice()
{
    QFETCH(bool, changelog);
    QFETCH(int, language);
    QFETCH(QString, firstTried);
    QFETCH(QString, shown);
    const ShellDocument kind = changelog ? ShellDocument::Changelog : ShellDocument::Tutorial;
    // value(0) yields an empty string for an empty list, so a missing candidate shows up as a
    // failed comparison and not as an out-of-range access.
    QCOMPARE(shellDocumentCandidates(kind, LanguageType(language)).value(0), firstTried);
    Theme theme;
    theme.setTheme("Light");
    if (changelog) {
        ChangelogWindow window(Settings(), nullptr);
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.loadDocument(theme, LanguageType(language));
        QCOMPARE(window.documentName(), shown);
        // The name alone would not prove that the document was loaded, so the browser must also
        // hold visible text.
        QVERIFY(!window.textBrowser()->toPlainText().isEmpty());
    } else {
        TutorialWindow window(Settings(), nullptr);
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.loadDocument(theme, LanguageType(language));
        QCOMPARE(window.documentName(), shown);
        QVERIFY(!window.textBrowser()->toPlainText().isEmpty());
    }
}

// The expected size shrinks as the resolution grows, following 10.5 * 96 / dpi: 96 gives 10.5, 120
// gives 1008 / 120 = 8.4, and 144 gives 7, written without a trailing ".0".
void TestAppDocuments::changelogFontRule_data()
{
    QTest::addColumn<double>("dpi");
    QTest::addColumn<QString>("rule");
    QTest::newRow("96") << 96.0 << "font-size: 10.5pt;";
    QTest::newRow("120") << 120.0 << "font-size: 8.4pt;";
    QTest::newRow("144") << 144.0 << "font-size: 7pt;";
}

void TestAppDocuments::changelogFontRule()
{
    QFETCH(double, dpi);
    QFETCH(QString, rule);
    QCOMPARE(changelogFontSizeRule(dpi), rule);
    // The resolution is passed in and not read from a screen, so the result is the same on any
    // machine. A default theme is enough because only the font rule is looked at.
    const LoadedShellDocument document =
        loadShellDocument(ShellDocument::Changelog, Theme(), ENGLISH, dpi);
    QVERIFY(document.html.contains(rule));
}

// The theme's style block has to come first in both documents, and neither may keep a 12px rule.
// The changelog gets its size from the resolution instead, as changelogFontRule checks, while the
// tutorial is expected to contain 14px.
void TestAppDocuments::documentsAreAdapted()
{
    Theme theme;
    theme.setTheme("Dark");
    const LoadedShellDocument changelog =
        loadShellDocument(ShellDocument::Changelog, theme, ENGLISH, 96);
    QVERIFY(changelog.html.startsWith(theme.documentStyleBlock()));
    // Pins one colour of the Dark theme, so that the startsWith check above cannot pass on an
    // empty style block.
    QVERIFY(theme.documentStyleBlock().contains("a {color: #f6c177;}"));
    QVERIFY(!changelog.html.contains("font-size: 12px;"));
    // Other sizes are the document's own.
    QVERIFY(changelog.html.contains("font-size: 10px;"));
    const LoadedShellDocument tutorial =
        loadShellDocument(ShellDocument::Tutorial, theme, ENGLISH, 96);
    QVERIFY(tutorial.html.startsWith(theme.documentStyleBlock()));
    QVERIFY(tutorial.html.contains("font-size: 14px;"));
    QVERIFY(!tutorial.html.contains("font-size: 12px;"));
}

void TestAppDocuments::tutorialSortsByDoubleClick_data()
{
    // A click on a header selects its column; the sorting step must name the double-click. Every
    // tutorial compiled in gets a row, so a language added later without its step here fails.
    const QHash<QString, QString> steps {
        { "tutorial - win, linux.html", "Double-click the header of the Income column to sort" },
        { "tutorial - win, linux - en.html",
          "Double-click the header of the Income column to sort" },
        { "tutorial - win, linux - pt_BR.html",
          QString::fromUtf8("Clique duas vezes no cabeçalho da coluna Income para ordenar") },
        { "tutorial - win, linux - de.html",
          QString::fromUtf8("Doppelklicken Sie auf die Kopfzeile der Spalte Income") },
        { "tutorial - win, linux - fr.html",
          QString::fromUtf8("Double-cliquez sur l’en-tête de la colonne Income pour trier les "
                            "personnes par revenu ") },
        { "tutorial - win, linux - es.html",
          QString::fromUtf8("Haga doble clic en el encabezado de la columna Income para ordenar a "
                            "las personas por ingresos") },
        { "tutorial - win, linux - it.html",
          QString::fromUtf8("Fare doppio clic sull’intestazione della colonna Income per ordinare "
                            "le persone per reddito") },
        { "tutorial - win, linux - nl.html",
          QString::fromUtf8(
              "Dubbelklik op de kop van de kolom Income om de personen op inkomen te sorteren") },
        { "tutorial - win, linux - pt.html",
          QString::fromUtf8("Faça duplo clique no cabeçalho da coluna Income para ordenar as "
                            "pessoas pelo rendimento") },
        { "tutorial - win, linux - pl.html",
          QString::fromUtf8("Kliknij dwukrotnie nagłówek kolumny Income") },
        { "tutorial - win, linux - ro.html",
          QString::fromUtf8("Faceți dublu clic pe antetul coloanei Income pentru a sorta "
                            "persoanele după venit") },
        { "tutorial - win, linux - ru.html",
          QString::fromUtf8("Дважды щёлкните заголовок столбца Income") },
        { "tutorial - win, linux - uk.html",
          QString::fromUtf8("Двічі клацніть заголовок стовпця Income") },
        { "tutorial - win, linux - ja.html",
          QString::fromUtf8("Income 列の見出しをダブルクリックすると、人を収入順に並べ替えます") },
        { "tutorial - win, linux - ko.html",
          QString::fromUtf8("Income 열의 머리글을 두 번 클릭하면 사람들을 소득순으로 정렬합니다") },
        { "tutorial - win, linux - zh_CN.html", QString::fromUtf8("双击 Income 列的列标题") },
        { "tutorial - win, linux - zh_TW.html", QString::fromUtf8("按兩下 Income 欄的欄標題") },
    };
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("step");
    // The rows come from the resource folder and not from the table above. A tutorial missing from
    // the table gets an empty step through value(), which the test reports as a failure of its
    // own.
    const QStringList documents
        = QDir(":/documents").entryList({ "tutorial - *.html" }, QDir::Files, QDir::Name);
    // An empty listing would add no rows, and no tutorial would be checked at all.
    QVERIFY(!documents.isEmpty());
    for (const QString &document : documents)
        QTest::newRow(qPrintable(document)) << document << steps.value(document);
}

void TestAppDocuments::tutorialSortsByDoubleClick()
{
    QFETCH(QString, document);
    QFETCH(QString, step);
    // This has to precede the search, since contains() is true for an empty string and an unlisted
    // tutorial would pass.
    QVERIFY2(!step.isEmpty(), "no sorting step is known for this tutorial");
    // The search runs over the raw HTML, so the phrase must stand there unbroken: a tag, an entity
    // or a line break inside it makes the test fail.
    const QString text = QString::fromUtf8(readAll(":/documents/" + document));
    QVERIFY2(text.contains(step), qPrintable(text));
}

// One row per supported language, so a new entry in the language table is checked without touching
// this test.
void TestAppDocuments::tutorialNamesItsRestoreButton_data()
{
    QTest::addColumn<int>("language");
    for (const LanguageEntry &entry : supportedLanguages())
        QTest::newRow(qPrintable(entry.translationCode)) << int(entry.type);
}

// The last step sends the reader to the button under the document by its name, which is the
// catalogue's.
void TestAppDocuments::tutorialNamesItsRestoreButton()
{
    QFETCH(int, language);
    const LanguageEntry *entry = findLanguageEntry(LanguageType(language));
    QVERIFY(entry);
    QString button = QStringLiteral("Restore File");
    QTranslator catalogue;
    // English is the language of the source text, so the button's name is used as it stands. For
    // other languages the catalogue is asked directly, under the context "TutorialWindow".
    if (entry->type != ENGLISH) {
        QVERIFY(loadAppTranslator(*entry, catalogue));
        button = catalogue.translate("TutorialWindow", "Restore File");
    }
    // An ampersand in a button text marks its keyboard shortcut and is not displayed, so "&Restore
    // File" has to be looked for as "Restore File".
    button.remove(QLatin1Char('&'));
    // QTranslator returns an empty string for a text it does not know, and an empty string is
    // contained in any document.
    QVERIFY(!button.isEmpty());
    // The code completes the file name: "de" gives "tutorial - win, linux - de.html". If that
    // document does not exist, readAll returns nothing and the search below fails.
    const QString document
        = QStringLiteral(":/documents/tutorial - win, linux - %1.html").arg(entry->translationCode);
    const QString text = QString::fromUtf8(readAll(document));
    QVERIFY2(text.contains(button), qPrintable(button));
}

// Enter closes the window with or without the keypad modifier, and so does a plain Return. Shift
// with Return does not, and neither does Escape, although Escape closes an ordinary QDialog.
void TestAppDocuments::closingKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("closes");
    QTest::newRow("enter") << int(Qt::Key_Enter) << int(Qt::NoModifier) << true;
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
    QTest::newRow("return") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
    QTest::newRow("shift return") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << false;
    QTest::newRow("escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << false;
}

void TestAppDocuments::closingKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, closes);
    ChangelogWindow window(Settings(), nullptr);
    // The window lives on the stack and the rows that expect closing really close it. With the
    // attribute left on, Qt would delete an object it must not free, and isVisible() is still read
    // afterwards.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The event is built by hand and sent straight to the window, so the outcome does not depend
    // on keyboard focus, and sendEvent returns after it has been handled.
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
    QCoreApplication::sendEvent(&window, &press);
    QCOMPARE(window.isVisible(), !closes);
}

void TestAppDocuments::sampleTable()
{
    const QString path = Utilities::tutorialDataFilePath();
    QVERIFY(path.endsWith("/config/Tutorial (Fake Data).csv"));
    writeTutorialFakeDataFile();
    const QByteArray first = readAll(path);
    // Writing a second time must reproduce the file byte for byte, so its content may not depend
    // on chance or on the clock.
    writeTutorialFakeDataFile();
    QCOMPARE(readAll(path), first);

    QList<QByteArray> lines = first.split('\n');
    // A newline at the end of the file leaves one empty piece after the split, which is not a row.
    if (lines.last().isEmpty())
        lines.removeLast();
    // One header and 100 people. A file that could not be read passes the comparison above as two
    // empty reads, but fails here before lines[0] is touched.
    QCOMPARE(lines.size(), 101);
    QCOMPARE(lines[0].trimmed(), "ID,Last Name,First Name,Birthdate,Income");
    const QRegularExpression name("^[A-Za-z]+$");
    // Dates are UTC with whole minutes, and only hour and year are captured for the range checks:
    // a value such as 1980-05-04T09:30:00Z fits.
    const QRegularExpression date("^(19\\d\\d)-(\\d\\d)-(\\d\\d)T(\\d\\d):(\\d\\d):00Z$");
    QSet<QString> lastNames;
    QSet<QString> firstNames;
    for (int row = 1; row < lines.size(); ++row) {
        const QStringList fields = QString::fromLatin1(lines[row].trimmed()).split(u',');
        QCOMPARE(fields.size(), 5);
        QCOMPARE(fields[0], QString::number(row - 1));
        QVERIFY2(name.match(fields[1]).hasMatch() && fields[1].size() <= 9, qPrintable(fields[1]));
        QVERIFY2(name.match(fields[2]).hasMatch() && fields[2].size() <= 11, qPrintable(fields[2]));
        const QRegularExpressionMatch when = date.match(fields[3]);
        QVERIFY2(when.hasMatch(), qPrintable(fields[3]));
        QVERIFY(when.captured(1).toInt() >= 1974 && when.captured(1).toInt() <= 1994);
        QVERIFY(when.captured(4).toInt() >= 7 && when.captured(4).toInt() <= 23);
        bool number = false;
        const int income = fields[4].toInt(&number);
        // toInt gives 0 for text that is no number, hence the separate flag. Incomes move in steps
        // of 500, so 53500 is accepted and 53250 is not.
        QVERIFY(number && income >= 53000 && income <= 197000 && income % 500 == 0);
        lastNames.insert(fields[1]);
        firstNames.insert(fields[2]);
    }
    // Names repeat among the 100 rows. The exact counts of distinct ones pin the content, so a
    // changed name list has to be matched here.
    QCOMPARE(lastNames.size(), 55);
    QCOMPARE(firstNames.size(), 67);
}

void TestAppDocuments::showTutorialWritesOpensAndRestores()
{
    // The cast is unchecked and relies on the running application object being an Application.
    auto *app = static_cast<Application *>(qApp);
    MainWindow *window = app->currentWindow();
    QVERIFY(window);
    const QString path = Utilities::tutorialDataFilePath();
    // Removed first, so that its existence after showTutorial proves it was written by that call
    // and is not left over from sampleTable.
    QFile::remove(path);
    window->showTutorial(true, false);
    QVERIFY(QFile::exists(path));
    // The table may become active only after further events, so the check repeats while the event
    // loop runs.
    QTRY_VERIFY(window->activeTable());
    QCOMPARE(window->activeTable()->tableModel()->filePath(), path);
    QPointer<TutorialWindow> tutorial = window->openTutorialWindow();
    QVERIFY(tutorial);
    QVERIFY(tutorial->isVisible());
    QCOMPARE(tutorial->size(), QSize(600, 600));
    QCOMPARE(tutorial->documentName(), "tutorial - win, linux - en.html");
    // Asking again keeps the one window.
    window->showTutorial(true, true);
    QCOMPARE(window->openTutorialWindow(), tutorial.data());

    // Taken before the overwrite below, as the reference for what the restore button has to bring
    // back.
    const QByteArray original = readAll(path);
    {
        // The inner scope closes the file, which flushes the text to disk before the button
        // rewrites the same path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("changed by the user\n");
    }
    tutorial->restoreFileButton()->click();
    QCOMPARE(readAll(path), original);
    tutorial->close();
    // Closing deletes the window through the event loop and not at once. The QPointer turns null
    // when that has happened, so the test waits for it.
    QTRY_VERIFY(!tutorial);
}

void TestAppDocuments::changelogWindowIsCentred()
{
    auto *app = static_cast<Application *>(qApp);
    MainWindow *window = app->currentWindow();
    window->showChangelogWindow();
    QPointer<ChangelogWindow> changelog = window->findChild<ChangelogWindow *>();
    QVERIFY(changelog);
    QVERIFY(changelog->isVisible());
    QCOMPARE(changelog->size(), QSize(600, 600));
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    QCOMPARE(changelog->minimumSize(), changelog->maximumSize());
    // Centred over the main window, then kept inside the screen's available area.
    const QPoint origin = window->mapToGlobal(QPoint(0, 0));
    const QRect area = window->screen()->availableGeometry();
    // For a main window at x = 100 and 1000 wide on an area from 0 to 1919, the result is 100 +
    // 200 = 300. At x = 1500 it would be 1700, held back to 1920 - 600 = 1320. The + 1 is needed
    // because QRect::right() and bottom() name the last pixel inside. The outer max wins on an
    // area smaller than the window and keeps its top left corner visible.
    QCOMPARE(
        changelog->pos(),
        QPoint(std::max(area.left(),
                        std::min(origin.x() + (window->width() - 600) / 2, area.right() + 1 - 600)),
               std::max(
                   area.top(),
                   std::min(origin.y() + (window->height() - 600) / 2, area.bottom() + 1 - 600))));
    QCOMPARE(changelog->windowTitle(), "Changelog - Zelbrix");
    changelog->close();
    QTRY_VERIFY(!changelog);
}

ZBRX_APPLICATION_TEST_MAIN(TestAppDocuments)
#include "tst_app_documents.moc"
