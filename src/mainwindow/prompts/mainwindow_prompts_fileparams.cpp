/*
 * Asks for the delimiter, encoding, line ending or parsing standard of a table and applies the
 * answer. One method shows the question in a launcher; its receiver later turns the answer text
 * into a value and hands it to the table. That value is either set for saving or used to reload
 * the file, though line endings have only the save form. Receivers look up the active table when
 * the answer arrives, not when the question is put.
 */
#include "mainwindow/mainwindow.h"

#include "core/utilities_fileparams.h"
#include "launcher/launcher.h"
#include "panes/paneview.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QCoreApplication>

#include <array>

namespace {

// Offered in this order; the answers must be these words exactly, so that a script answers
// the same question in every interface language.
constexpr std::array<ParsingStandard, 4> promptedParsingStandards { RFC_4180, DELIMITER, ALL_QUOTES,
                                                                    SPARSE_QUOTES };

// Only marks the text for translation; the constant itself stays English. The lookup at run time
// must use the same context, Utilities, to find the translation.
constexpr const char *platformLineEndingText = QT_TRANSLATE_NOOP("Utilities", "(platform)");

// The line ending this machine's own text files use.
LineEndingType platformLineEnding()
{
#ifdef Q_OS_WIN
    return WINDOWS;
#else
    return UNIX;
#endif
}

// "(platform)" is no line ending of its own, so the parser knows nothing of it.
LineEndingType lineEndingFromAnswer(const QString &answer)
{
    // The word is accepted both in English and in the current interface language. It gives WINDOWS
    // on Windows and UNIX elsewhere.
    const QString text = answer.trimmed();
    if (text == QLatin1String(platformLineEndingText)
        || text == QCoreApplication::translate("Utilities", platformLineEndingText))
        return platformLineEnding();
    return Utilities::stringToLineEndingType(text);
}

// Option text and answer alike.
std::vector<OptionData> sameTextOptions(const QStringList &texts)
{
    // The receiver gets the very text that is shown, so the names offered must be ones its parsing
    // function can read.
    std::vector<OptionData> options;
    options.reserve(std::size_t(texts.size()));
    for (const QString &text : texts)
        options.emplace_back(text, QString(), text);
    return options;
}

// Compares with the form made by passing false, which is also the answer
// presentParsingStandardPrompt sets. The match is exact, without trimming, and text outside the
// array gives NO_STANDARD.
ParsingStandard parsingStandardFromAnswer(const QString &answer)
{
    for (ParsingStandard standard : promptedParsingStandards) {
        if (answer == Utilities::parsingStandardToString(standard, false))
            return standard;
    }
    return NO_STANDARD;
}

} // namespace

// The receiver is not given filepath and works on the active table, so the file's table has to be
// the active one by the time the answer arrives.
bool MainWindow::commandReloadFileWithDelimiter(const QString &filepath)
{
    return openTablePrompt(filepath, &MainWindow::onReloadFileWithDelimiterPrompt);
}

bool MainWindow::commandReloadFileWithEncoding(const QString &filepath)
{
    return openTablePrompt(filepath, &MainWindow::onReloadFileWithEncodingPrompt);
}

bool MainWindow::commandReloadFileWithParsingStandard(const QString &filepath)
{
    return openTablePrompt(filepath, &MainWindow::onReloadFileWithParsingStandardPrompt);
}

// Returns before any answer is given, so true says that the question was put, not that a value was
// set.
bool MainWindow::presentFileParameterPrompt(const QString &question, const QString &description,
                                            std::vector<OptionData> options,
                                            bool (MainWindow::*receiver)(const QString &))
{
    auto *launcher = newPromptLauncher(question, description, std::move(options));
    connect(launcher, &Launcher::launcherResponseSignal, this, receiver);
    presentLauncher(launcher);
    return true;
}

// May return null, so the receivers test the result. They call this before judging the answer, so
// the pane's earlier answers are cleared even when the new one is turned down.
TableView *MainWindow::fileParameterTarget()
{
    if (PaneView *pane = activePaneView())
        pane->clearPrevOptionList();
    return activeTable();
}

// Saving and reloading share this question and differ only in the receiver. No options are passed,
// so the answer is text the user types.
bool MainWindow::presentDelimiterPrompt(bool (MainWindow::*receiver)(const QString &))
{
    const QString description = tr("The delimiter can be one or more characters.")
        + tr("<br>For no delimiter, press enter. All data will show in column 0.")
        + tr("<br>For tab, type <b>\\t</b> or <b>tab</b>.")
        + tr("<br>For space, type a space or <b>\\s</b> or <b>space</b>.");
    return presentFileParameterPrompt(tr("Set Delimiter:"), description, {}, receiver);
}

bool MainWindow::onSetDelimiterForFileSavePrompt()
{
    return presentDelimiterPrompt(&MainWindow::onSetDelimiterForFileSavePromptReceived);
}

bool MainWindow::onSetDelimiterForFileSavePromptReceived(const QString &answer)
{
    TableView *view = fileParameterTarget();
    if (!view)
        return false;
    // An empty answer is not turned down, because the prompt offers it as the way to set no
    // delimiter.
    QString delimiter;
    Utilities::parseDelimiterText(answer, delimiter);
    view->setDelimiterForFileSave(delimiter);
    return true;
}

bool MainWindow::onReloadFileWithDelimiterPrompt()
{
    return presentDelimiterPrompt(&MainWindow::onReloadFileWithDelimiterPromptReceived);
}

bool MainWindow::onReloadFileWithDelimiterPromptReceived(const QString &answer)
{
    TableView *view = fileParameterTarget();
    if (!view)
        return false;
    QString delimiter;
    Utilities::parseDelimiterText(answer, delimiter);
    view->reloadWithDelimiter(delimiter);
    return true;
}

bool MainWindow::onSetEncodingForFileSavePrompt()
{
    return presentFileParameterPrompt(tr("Set Encoding:"), QString(),
                                      sameTextOptions(Utilities::translatedEncodingNames(false)),
                                      &MainWindow::onSetEncodingForFileSavePromptReceived);
}

bool MainWindow::onSetEncodingForFileSavePromptReceived(const QString &answer)
{
    TableView *view = fileParameterTarget();
    const EncodingType encoding = Utilities::stringToEncodingType(answer);
    // A name that is not recognised gives NO_ENCODING, and the table's setting is then left alone.
    if (!view || encoding == NO_ENCODING)
        return false;
    view->setEncodingForFileSave(encoding);
    return true;
}

bool MainWindow::onReloadFileWithEncodingPrompt()
{
    return presentFileParameterPrompt(tr("Set Encoding:"), QString(),
                                      sameTextOptions(Utilities::translatedEncodingNames(true)),
                                      &MainWindow::onReloadFileWithEncodingPromptReceived);
}

bool MainWindow::onReloadFileWithEncodingPromptReceived(const QString &answer)
{
    TableView *view = fileParameterTarget();
    const EncodingType encoding = Utilities::stringToEncodingType(answer);
    if (!view || encoding == NO_ENCODING)
        return false;
    // The choice first goes through resolveUnicodeByteOrder with the path of the table's file; the
    // save receiver passes its encoding on unchanged.
    view->reloadWithEncoding(resolveUnicodeByteOrder(encoding, view->tableModel()->filePath()));
    return true;
}

bool MainWindow::onSetLineEndingForFileSavePrompt()
{
    return presentFileParameterPrompt(tr("Set Line Ending:"), QString(),
                                      sameTextOptions(Utilities::lineEndingDisplayNames(true)),
                                      &MainWindow::onSetLineEndingForFileSavePromptReceived);
}

bool MainWindow::onSetLineEndingForFileSavePromptReceived(const QString &answer)
{
    TableView *view = fileParameterTarget();
    const LineEndingType lineEnding = lineEndingFromAnswer(answer);
    if (!view || lineEnding == NO_LINE_ENDING)
        return false;
    view->setLineEndingForFileSave(lineEnding);
    return true;
}

bool MainWindow::presentParsingStandardPrompt(bool (MainWindow::*receiver)(const QString &))
{
    std::vector<OptionData> options;
    // Passing true gives the label, false the fixed answer. The answer is looked up in this same
    // array, so a standard added there is both offered and accepted.
    for (ParsingStandard standard : promptedParsingStandards)
        options.emplace_back(Utilities::parsingStandardToString(standard, true), QString(),
                             Utilities::parsingStandardToString(standard, false));
    return presentFileParameterPrompt(tr("Select a Parsing Option:"), QString(), std::move(options),
                                      receiver);
}

bool MainWindow::onSetParsingStandardForFileSavePrompt()
{
    return presentParsingStandardPrompt(&MainWindow::onSetParsingStandardForFileSavePromptReceived);
}

bool MainWindow::onSetParsingStandardForFileSavePromptReceived(const QString &answer)
{
    TableView *view = fileParameterTarget();
    const ParsingStandard standard = parsingStandardFromAnswer(answer);
    if (!view || standard == NO_STANDARD)
        return false;
    view->setParsingStandardForFileSave(standard);
    return true;
}

bool MainWindow::onReloadFileWithParsingStandardPrompt()
{
    return presentParsingStandardPrompt(&MainWindow::onReloadFileWithParsingStandardPromptReceived);
}

bool MainWindow::onReloadFileWithParsingStandardPromptReceived(const QString &answer)
{
    TableView *view = fileParameterTarget();
    const ParsingStandard standard = parsingStandardFromAnswer(answer);
    // Tested before the reload, so an unknown answer leaves the table as it was loaded.
    if (!view || standard == NO_STANDARD)
        return false;
    view->reloadWithParsingStandard(standard);
    return true;
}
