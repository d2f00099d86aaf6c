// Every catalogue holds a finished translation of every text the code offers, and no
// translation loses what the program fills in or relies on: placeholders, the mnemonic, the
// closing "..." or ":", markup, and the spaces and line breaks at either end.

#include "support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// One entry of a TS file. Context, source and comment together identify it. An entry without a
// translation element keeps finished at false and an empty list, so it counts as unfinished.
struct Message
{
    QString context;
    QString source;
    QString comment;
    bool finished = false;
    bool obsolete = false;
    // One text, or the numerus forms.
    QStringList translations;
};

// Messages read before a parse error stay in the list, so look at error before trusting messages.
struct Catalogue
{
    QList<Message> messages;
    QString error;
};

// The rule is the short name the tests compare; the text is the full line shown when a test fails.
struct Problem
{
    QString rule;
    QString text;
};

// The two fields count different things: a finished message that breaks two rules adds two
// problems and nothing to missing.
struct CheckResult
{
    QList<Problem> problems;
    // Messages of the extraction that are absent, unfinished or empty.
    int missing = 0;
};

QString messageKey(const Message &message)
{
    // The separator is a control character that XML 1.0 does not allow in text, so the parts
    // cannot run together: "ab" with "c" and "a" with "bc" give different keys.
    return message.context + QChar(0x1f) + message.source + QChar(0x1f) + message.comment;
}

// Walks the file as a stream, from TS to context to message, and skips elements it does not know.
// A file that cannot be opened and XML that does not parse both end up in error.
Catalogue readCatalogue(const QString &path)
{
    Catalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        catalogue.error = file.errorString();
        return catalogue;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (xml.readNextStartElement()) {
        // Continuing without skipping makes the next readNextStartElement() step down into the
        // children of TS, so this one loop handles both the root and the contexts.
        if (xml.name() == QLatin1String("TS"))
            continue;
        if (xml.name() != QLatin1String("context")) {
            xml.skipCurrentElement();
            continue;
        }
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("name")) {
                // The name is copied into each message as it is read, so it has to come before the
                // messages of its context.
                context = xml.readElementText();
                continue;
            }
            if (xml.name() != QLatin1String("message")) {
                xml.skipCurrentElement();
                continue;
            }
            Message message;
            message.context = context;
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    message.source = xml.readElementText();
                } else if (xml.name() == QLatin1String("comment")) {
                    message.comment = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    const QStringView type = xml.attributes().value(QLatin1String("type"));
                    // Only a translation without a type attribute is finished; "unfinished",
                    // "obsolete" and "vanished" all leave this false.
                    message.finished = type.isEmpty();
                    message.obsolete
                        = type == QLatin1String("obsolete") || type == QLatin1String("vanished");
                    QString text;
                    bool numerus = false;
                    // Read token by token because the element holds either plain text or
                    // numerusform children, which readElementText() would reject by default. Child
                    // elements are consumed whole, so the first end element seen here closes the
                    // translation itself. On broken XML atEnd() becomes true and ends the loop.
                    while (!xml.atEnd()) {
                        xml.readNext();
                        if (xml.isCharacters()) {
                            text += xml.text();
                        } else if (xml.isStartElement()
                                   && xml.name() == QLatin1String("numerusform")) {
                            numerus = true;
                            message.translations.append(xml.readElementText());
                        } else if (xml.isStartElement()) {
                            xml.skipCurrentElement();
                        } else if (xml.isEndElement()) {
                            break;
                        }
                    }
                    // With numerus forms, the text gathered is just the layout between them and is
                    // dropped. Without them one entry is appended even when it is empty, so an
                    // empty translation gives a list holding one empty string, not an empty list.
                    if (!numerus)
                        message.translations.append(text);
                } else {
                    xml.skipCurrentElement();
                }
            }
            catalogue.messages.append(message);
        }
    }
    // The element loops also stop on a parse error, so this is where a truncated file is told
    // apart from one that ended properly.
    if (xml.hasError())
        catalogue.error = xml.errorString();
    return catalogue;
}

// Sorted but with duplicates kept, so comparing two results ignores the order in the text and
// still notices a match that occurs once more or once less.
QStringList matches(const QRegularExpression &pattern, const QString &text)
{
    QStringList found;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(text))
        found.append(match.captured(0));
    found.sort();
    return found;
}

// Matches named, decimal and hexadecimal forms such as "&nbsp;", "&#160;" and "&#xA0;". The
// closing semicolon is required, which keeps a mnemonic like "&Save" from passing as an entity.
const QRegularExpression &entityPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("&(?:[A-Za-z][A-Za-z0-9]*|#[0-9]+|#[xX][0-9A-Fa-f]+);"));
    return pattern;
}

QSet<QString> placeholders(const QString &text)
{
    // Covers %1 to %99 and %n, each with an optional L; "%L1" and "%1" count as different. The
    // result is a set, so a translation may reorder placeholders or repeat one, but may not drop
    // or add one.
    static const QRegularExpression pattern(QStringLiteral("%L?(?:[1-9][0-9]?|n)"));
    const QStringList found = matches(pattern, text);
    return QSet<QString>(found.begin(), found.end());
}

// Tag names with their counts, closing tags apart from opening ones.
QStringList tags(const QString &text)
{
    // The slash is captured with the name, so "<b>x</b>" gives "/b" and "b", and losing only the
    // closing tag shows. Names are lowercased, and attributes are not compared.
    static const QRegularExpression pattern(QStringLiteral("<\\s*(/?)\\s*([A-Za-z][A-Za-z0-9]*)"));
    QStringList found;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(text))
        found.append(match.captured(1) + match.captured(2).toLower());
    found.sort();
    return found;
}

struct Ampersands
{
    int mnemonics = 0;
    int literals = 0;
};

bool startsEntity(const QString &text, qsizetype at)
{
    // Anchoring at the offset accepts only an entity that begins exactly there. A plain search
    // would find the later "&lt;" in "&Save &lt;" and take the first "&" for an entity too.
    const QRegularExpressionMatch match = entityPattern().match(
        text, at, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
    return match.hasMatch();
}

// A single "&" before a letter or digit marks the mnemonic unless it starts an entity; one
// before a space or a sign ("<b>&</b>", "a&*b" in a rich text's example) is shown as it is;
// "&&" shows one "&".
Ampersands countAmpersands(const QString &text)
{
    Ampersands counted;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&')) {
            ++counted.literals;
            // Steps over the second "&" of the pair, which would otherwise be looked at again: in
            // "&&Save" it would count as a mnemonic before "S". "&&&Save" gives one literal and
            // one mnemonic.
            ++i;
        } else if (i + 1 < text.size() && text.at(i + 1).isLetterOrNumber()
                   && !startsEntity(text, i)) {
            ++counted.mnemonics;
        }
    }
    return counted;
}

enum class Ending { None, Ellipsis, Colon };

Ending ending(const QString &text)
{
    // Trimming lets "Name: " still end in a colon. The single-character ellipsis (0x2026) and the
    // full-width colon (0xff1a) count the same as "..." and ":".
    const QString trimmed = text.trimmed();
    if (trimmed.endsWith(QLatin1String("...")) || trimmed.endsWith(QChar(0x2026)))
        return Ending::Ellipsis;
    if (trimmed.endsWith(QLatin1Char(':')) || trimmed.endsWith(QChar(0xff1a)))
        return Ending::Colon;
    return Ending::None;
}

// The whitespace at one end, each kind with its count.
QMap<QChar, int> edge(const QString &text, bool leading)
{
    // Counts per character ignore the order, so a space then a line break equals a line break then
    // a space, while a tab never equals a space. A text of whitespace alone is counted whole from
    // both ends.
    QMap<QChar, int> counts;
    const qsizetype n = text.size();
    for (qsizetype k = 0; k < n; ++k) {
        const QChar c = text.at(leading ? k : n - 1 - k);
        if (!c.isSpace())
            break;
        ++counts[c];
    }
    return counts;
}

// The rules a translation breaks, by name.
QStringList brokenRules(const QString &source, const QString &translation)
{
    // Every rule is tested without an early return, so one translation can break several. The
    // names are appended in the order of the tests, which is not alphabetical.
    QStringList broken;
    if (placeholders(source) != placeholders(translation))
        broken.append(QStringLiteral("placeholders"));
    const Ampersands from = countAmpersands(source);
    const Ampersands to = countAmpersands(translation);
    // The translation may have at most one mnemonic, must have one exactly when the source has,
    // and must keep the number of "&&" pairs. The letter it marks is free to change.
    if (to.mnemonics > 1 || (from.mnemonics > 0) != (to.mnemonics > 0)
        || from.literals != to.literals)
        broken.append(QStringLiteral("mnemonic"));
    const Ending sourceEnding = ending(source);
    // This works in one direction only: a source without an ending puts no limit on the
    // translation, so "Open" may become "Öffnen...".
    if (sourceEnding != Ending::None && ending(translation) != sourceEnding)
        broken.append(QStringLiteral("ending"));
    if (tags(source) != tags(translation))
        broken.append(QStringLiteral("tags"));
    if (matches(entityPattern(), source) != matches(entityPattern(), translation))
        broken.append(QStringLiteral("entities"));
    if (edge(source, true) != edge(translation, true)
        || edge(source, false) != edge(translation, false))
        broken.append(QStringLiteral("whitespace"));
    // What a text teaches the user to type (a backslash, then "n") stays typed, not turned into
    // the character it stands for.
    if (source.count(QLatin1Char('\\')) != translation.count(QLatin1Char('\\')))
        broken.append(QStringLiteral("backslashes"));
    return broken;
}

// Checks one catalogue against the extraction.
CheckResult checkCatalogue(const QList<Message> &extraction, const QString &path)
{
    CheckResult result;
    const QString name = QFileInfo(path).fileName();
    auto report = [&](const QString &rule, const Message &message) {
        // The four values go in through a single arg() call, which replaces them in one pass.
        // Chained calls would also fill in a "%1" that belongs to the source text being quoted.
        result.problems.append({ rule,
                                 QStringLiteral("%1: [%2] \"%3\": %4")
                                     .arg(name, message.context, message.source, rule) });
    };
    const Catalogue catalogue = readCatalogue(path);
    // Nothing is compared after a read error, so an unreadable file gives one problem and leaves
    // missing at 0.
    if (!catalogue.error.isEmpty()) {
        result.problems.append(
            { QStringLiteral("unreadable"), name + QStringLiteral(": ") + catalogue.error });
        return result;
    }
    // The pointers refer into catalogue.messages, which is const and outlives the map. Obsolete
    // entries stay out, so a message with only such an entry is reported as missing, not as
    // unfinished.
    QHash<QString, const Message *> current;
    for (const Message &message : catalogue.messages) {
        if (!message.obsolete)
            current.insert(messageKey(message), &message);
    }
    for (const Message &wanted : extraction) {
        const Message *found = current.value(messageKey(wanted));
        // An absent key gives a null pointer, tested first. contains(QString()) also finds
        // non-null empty strings, since QString compares the two as equal; one empty numerus form
        // is enough to make the message unfinished.
        const bool whole = found && found->finished && !found->translations.isEmpty()
            && !found->translations.contains(QString());
        if (whole)
            continue;
        ++result.missing;
        report(found ? QStringLiteral("unfinished") : QStringLiteral("missing"), wanted);
    }
    // The second pass goes over the catalogue's own entries, so a finished translation is held to
    // the rules even if the extraction no longer has its message. Unfinished ones are skipped, as
    // their wording may still change.
    for (const Message &message : catalogue.messages) {
        if (message.obsolete || !message.finished)
            continue;
        // Collected over all numerus forms, so a rule that several forms break is reported once
        // per message.
        QStringList broken;
        for (const QString &translation : message.translations) {
            if (translation.isEmpty())
                continue;
            for (const QString &rule : brokenRules(message.source, translation)) {
                if (!broken.contains(rule))
                    broken.append(rule);
            }
        }
        for (const QString &rule : broken)
            report(rule, message);
    }
    return result;
}

// Gives each rule name once and sorted, so a test can compare the list without regard to how often
// or in which order rules were broken.
QStringList rulesOf(const CheckResult &result)
{
    QStringList rules;
    for (const Problem &problem : result.problems) {
        if (!rules.contains(problem.rule))
            rules.append(problem.rule);
    }
    rules.sort();
    return rules;
}

QString fixture(const QString &name)
{
    return fixturesFolder() + QStringLiteral("/translations/") + name;
}

// The checkout the fixtures belong to.
QString sourceRoot()
{
    return QDir::cleanPath(fixturesFolder() + QStringLiteral("/../.."));
}

QString environment(const char *name)
{
    const QString value = qEnvironmentVariable(name);
    // An unset variable and an empty one are treated alike. qFatal() ends the whole run, so
    // callers need no check of their own.
    if (value.isEmpty())
        qFatal("%s is not set; run the suite through ctest", name);
    return value;
}

} // namespace

// Qt Test runs initTestCase() first and skips the tests if it fails, so catalogues() can rely on
// the extraction being filled. The rules and catalogueCheck tests use only their rows and the
// fixtures.
class TestTranslationCatalogues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void rules_data();
    void rules();
    void catalogueCheck_data();
    void catalogueCheck();
    void catalogues();

private:
    QTemporaryDir scratch;
    QList<Message> extraction;
};

// lupdate over all sources takes a few seconds, so the suite extracts once.
void TestTranslationCatalogues::initTestCase()
{
    QVERIFY(scratch.isValid());
    const QString output = scratch.filePath(QStringLiteral("extraction.ts"));
    const QString sources = sourceRoot() + QStringLiteral("/src");
    // The options arrive as one string joined with "|", so a single option may contain spaces.
    QStringList arguments = environment("ZBRX_LUPDATE_OPTIONS").split(QLatin1Char('|'));
    arguments << sources << environment("ZBRX_COMMAND_TEXTS_SOURCE") << QStringLiteral("-ts")
              << output;
    QProcess lupdate;
    // Merging the channels puts warnings into the log whichever stream they are written to.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(environment("ZBRX_LUPDATE"), arguments);
    // Waits up to two minutes. This also fails when the program could not be started, and the
    // error string then says why.
    QVERIFY2(lupdate.waitForFinished(120000), qPrintable(lupdate.errorString()));
    const QString log = QString::fromUtf8(lupdate.readAll());
    QCOMPARE(lupdate.exitCode(), 0);
    // A text lupdate warns about is one it cannot extract, so it never reaches a translator.
    QStringList warnings;
    for (const QString &line : log.split(QLatin1Char('\n'))) {
        // A warning is recognised by the source path at the start of its line, which leaves out
        // the progress and summary lines.
        if (line.startsWith(sources))
            warnings.append(line);
    }
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    const Catalogue extracted = readCatalogue(output);
    QVERIFY2(extracted.error.isEmpty(), qPrintable(extracted.error));
    extraction = extracted.messages;
    // The command names are data, so finding one shows that the generated source was read.
    const bool commandSeen = std::any_of(
        extraction.begin(), extraction.end(), [](const Message &m) {
            return m.context == QLatin1String("Commands") && m.source == QLatin1String("New File");
        });
    QVERIFY(commandSeen);
}

void TestTranslationCatalogues::rules_data()
{
    // The broken column holds the expected rule names, and an empty list means the translation
    // must pass every rule.
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QStringList>("broken");

    const QStringList none;
    // Passes although much has changed: the placeholders swap places, the mnemonic moves to
    // another letter and "..." becomes the single character.
    QTest::newRow("kept whole") << "&Open %1 of %2..."
                                << "%2 von %1 ö&ffnen…" << none;
    QTest::newRow("placeholder lost") << "Row %1 of %2"
                                      << "Zeile %1" << QStringList { "placeholders" };
    QTest::newRow("placeholder renumbered") << "Row %1"
                                            << "Zeile %2" << QStringList { "placeholders" };
    QTest::newRow("count placeholder lost") << "%n file(s)"
                                            << "Dateien" << QStringList { "placeholders" };
    QTest::newRow("mnemonic dropped") << "&Save"
                                      << "Speichern" << QStringList { "mnemonic" };
    QTest::newRow("mnemonic added") << "Save"
                                    << "&Speichern" << QStringList { "mnemonic" };
    QTest::newRow("two mnemonics") << "&Save"
                                   << "&Spei&chern" << QStringList { "mnemonic" };
    // The source has one literal pair; the lone "&" before a space counts as nothing, so the
    // literals are 1 against 0.
    QTest::newRow("literal ampersand halved")
        << "Save && Close"
        << "Speichern & Schließen" << QStringList { "mnemonic" };
    QTest::newRow("ampersand before a space is no mnemonic") << "Find & Replace"
                                                             << "Suchen und Ersetzen" << none;
    QTest::newRow("ampersand before a sign is no mnemonic")
        << "<b>&</b> joins: <b>a*&*b</b>"
        << "<b>&</b> verbindet: <b>a*&*b</b>" << none;
    QTest::newRow("entity is no mnemonic") << "a&nbsp;b"
                                           << "a&nbsp;b" << none;
    QTest::newRow("ellipsis lost") << "Open..."
                                   << "Öffnen" << QStringList { "ending" };
    QTest::newRow("ellipsis character counts") << "Open…"
                                               << "Öffnen..." << none;
    QTest::newRow("colon lost") << "Name:"
                                << "Name" << QStringList { "ending" };
    QTest::newRow("full-width colon counts") << "Name:"
                                             << "名前：" << none;
    QTest::newRow("colon before trailing space kept") << "Name: "
                                                      << "Nom : " << none;
    QTest::newRow("tag lost") << "<b>%1</b> rows"
                              << "<b>%1 Zeilen" << QStringList { "tags" };
    QTest::newRow("tag renamed") << "<b>%1</b>"
                                 << "<i>%1</i>" << QStringList { "tags" };
    // Breaks two rules at once: the entity is gone, and the bare "<b" now reads as an opening tag.
    QTest::newRow("entity lost") << "a&lt;b"
                                 << "a<b" << QStringList { "entities", "tags" };
    QTest::newRow("leading space lost") << " - %1 matches"
                                        << "- %1 Treffer" << QStringList { "whitespace" };
    QTest::newRow("trailing line break lost") << "Done.\n"
                                              << "Fertig." << QStringList { "whitespace" };
    QTest::newRow("tab for a space") << "\tName"
                                     << " Name" << QStringList { "whitespace" };
    // The source has one typed backslash and the translation none. The real line break sits inside
    // the tags, not at an edge, so the whitespace rule stays quiet.
    QTest::newRow("typed sequence turned into its character")
        << "Type <b>\\n</b> for newline."
        << "<b>\n</b> eingeben." << QStringList { "backslashes" };
    QTest::newRow("typed sequences kept") << "Type <b>\\n</b> or <b>\\\\</b>."
                                          << "<b>\\n</b> oder <b>\\\\</b> eingeben." << none;
}

void TestTranslationCatalogues::rules()
{
    QFETCH(QString, source);
    QFETCH(QString, translation);
    QFETCH(QStringList, broken);
    // Both lists are sorted because brokenRules() names "tags" before "entities", while the rows
    // list them alphabetically.
    QStringList found = brokenRules(source, translation);
    found.sort();
    broken.sort();
    QCOMPARE(found, broken);
}

// Each row edits the complete German fixture in one place: what the edit breaks is all the check
// may find.
void TestTranslationCatalogues::catalogueCheck_data()
{
    // The text in from must occur in the fixture and is replaced by to wherever it occurs; rules
    // has to be listed sorted, as rulesOf() returns it.
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("rules");
    QTest::addColumn<int>("missing");

    const QStringList none;
    const QString row = QStringLiteral("<translation>Zeile %1 von %2:</translation>");
    // Spells out the line breaks and indentation of the fixture, since the whole element is
    // matched as raw text.
    const QString rowMessage = QStringLiteral("<message>\n        <source>Row %1 of %2:</source>\n"
                                              "        ")
        + row + QStringLiteral("\n    </message>");
    const QString plural = QStringLiteral("<numerusform>%n Dateien</numerusform>");
    // The edits work on the file before it is parsed, so the mnemonic's "&" appears here as
    // "&amp;".
    const QString opened = QStringLiteral("Datei \u00f6&amp;ffnen\u2026");
    const QStringList missing { QStringLiteral("missing") };
    const QStringList unfinished { QStringLiteral("unfinished") };

    QTest::newRow("complete and whole") << row << row << none << 0;
    QTest::newRow("message missing") << rowMessage << QString() << missing << 1;
    QTest::newRow("only an obsolete entry")
        << row << QStringLiteral("<translation type=\"vanished\">Zeile %1 von %2:</translation>")
        << missing << 1;
    // The comment is part of the key, so the wanted "verb" message is no longer found. The "noun"
    // entry that replaces it is not reported for being unknown to the extraction.
    QTest::newRow("another comment is another message")
        << QStringLiteral("<comment>verb</comment>") << QStringLiteral("<comment>noun</comment>")
        << missing << 1;
    QTest::newRow("unfinished")
        << row << QStringLiteral("<translation type=\"unfinished\">Zeile %1 von %2:</translation>")
        << unfinished << 1;
    // Without a type attribute this reads as finished, so it is the empty string in the list that
    // makes it count as unfinished.
    QTest::newRow("empty translation")
        << row << QStringLiteral("<translation></translation>") << unfinished << 1;
    QTest::newRow("numerus form empty")
        << plural << QStringLiteral("<numerusform></numerusform>") << unfinished << 1;
    // The message is finished and no form is empty, so missing stays 0 and only the lost "%n" is
    // reported.
    QTest::newRow("numerus form loses its count")
        << plural << QStringLiteral("<numerusform>Dateien</numerusform>")
        << QStringList { QStringLiteral("placeholders") } << 0;
    QTest::newRow("rule broken") << opened << QStringLiteral("Datei \u00f6ffnen\u2026")
                                 << QStringList { QStringLiteral("mnemonic") } << 0;
    // Without its closing tag the document ends too early, which the reader reports as an error.
    QTest::newRow("not a catalogue") << QStringLiteral("</TS>") << QString()
                                     << QStringList { QStringLiteral("unreadable") } << 0;
}

void TestTranslationCatalogues::catalogueCheck()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, rules);
    QFETCH(int, missing);

    const Catalogue fixtureExtraction = readCatalogue(fixture(QStringLiteral("extraction.ts")));
    QVERIFY2(fixtureExtraction.error.isEmpty(), qPrintable(fixtureExtraction.error));
    QFile complete(fixture(QStringLiteral("complete.ts")));
    QVERIFY(complete.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(complete.readAll());
    // Guards against a row that no longer fits the fixture: the replacement would do nothing and
    // the row would check an unedited file.
    QVERIFY2(text.contains(from), qPrintable(from));
    text.replace(from, to);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The reported texts begin with the file's name, which the loop at the end of this test looks
    // for.
    const QString path = folder.filePath(QStringLiteral("Zelbrix_de.ts"));
    QFile edited(path);
    QVERIFY(edited.open(QIODevice::WriteOnly));
    edited.write(text.toUtf8());
    // Closing flushes the buffered text to disk before checkCatalogue() opens the same path.
    edited.close();

    const CheckResult result = checkCatalogue(fixtureExtraction.messages, path);
    QCOMPARE(rulesOf(result), rules);
    QCOMPARE(result.missing, missing);
    for (const Problem &problem : result.problems)
        QVERIFY2(problem.text.startsWith(QStringLiteral("Zelbrix_de.ts:")),
                 qPrintable(problem.text));
}

void TestTranslationCatalogues::catalogues()
{
    const QDir folder(sourceRoot() + QStringLiteral("/src/resources/app/translations"));
    const QStringList files
        = folder.entryList({ QStringLiteral("Zelbrix_*.ts") }, QDir::Files, QDir::Name);
    // A fixed number keeps the test from passing with nothing to check when the folder is wrong or
    // empty. Adding or removing a catalogue means changing it.
    QCOMPARE(files.size(), 15);
    // Gathered over all files before the verdict, so one run lists every problem instead of
    // stopping at the first catalogue.
    QStringList failures;
    for (const QString &file : files) {
        const CheckResult result = checkCatalogue(extraction, folder.filePath(file));
        for (const Problem &problem : result.problems)
            failures.append(problem.text);
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestTranslationCatalogues)
#include "tst_translation_catalogues.moc"
