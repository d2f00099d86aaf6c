/*
 * Asks for settings through fixed lists and applies the answers. Each asking method offers options
 * whose responses do not depend on the language, and its receiving method looks the answer up in
 * the same list, so the position becomes the stored number or the enum value. An unmatched answer
 * closes the prompt without changing the setting, except for fonts, which take the text as it is,
 * and file modes, which try a parser next. Map and search domains run through a second prompt when
 * a custom address is wanted, with a breadcrumb leading back to the list.
 */
#include "mainwindow/mainwindow.h"

#include "core/utilities_appinfo.h"
#include "core/utilities_fileparams.h"
#include "launcher/launcher.h"
#include "launcher/launcherinput.h"
#include "launcher/prevoptionwidget.h"
#include "panes/paneview.h"
#include "table/view/tableview.h"

#include <QFont>

#include <optional>
#include <utility>

namespace {

// Serves as the response value that receiveDomainChoice compares with; the visible label is
// translated separately, so this text must not be.
const QString customDomainResponse = QStringLiteral("Enter Custom Domain");
const QString exampleMapDomain = QStringLiteral("google.co.uk");
const QString exampleSearchDomain = QStringLiteral("bing.co.uk");

// The fixed lists answer with their English option texts, so every language and every script
// gives the same words; the texts are marked for translation where the lists are.
std::vector<OptionData> englishChoices(const QStringList &texts)
{
    std::vector<OptionData> choices;
    choices.reserve(std::size_t(texts.size()));
    // The visible label goes through translation at run time, while the third argument keeps the
    // English text that responseIndex later searches for.
    for (const QString &text : texts)
        choices.emplace_back(MainWindow::tr(text.toUtf8().constData()), QString(), text);
    return choices;
}

// The position of the answer among the responses; none for anything else, so an answer that
// names no choice, the empty one included, changes nothing.
std::optional<int> responseIndex(const QString &answer, const QStringList &responses)
{
    // The match is exact, including case and the final full stop: "Ask me what to do." gives 1,
    // and the same words without the stop give none.
    const qsizetype at = responses.indexOf(answer);
    if (at < 0)
        return std::nullopt;
    return int(at);
}

// The position is what gets saved, so reordering these texts would change the meaning of settings
// already stored: "Ask me what to do." is saved as 1.
const QStringList refreshResponses {
    QString::fromLatin1(QT_TRANSLATE_NOOP("MainWindow", "Refresh automatically.")),
    QString::fromLatin1(QT_TRANSLATE_NOOP("MainWindow", "Ask me what to do.")),
    QString::fromLatin1(QT_TRANSLATE_NOOP("MainWindow", "Ignore it (do nothing)."))
};
// The position is cast straight to DateOrderingType, so this order has to follow the enum's
// values; "Day Month Year" becomes value 1.
const QStringList dateOrderingResponses {
    QString::fromLatin1(QT_TRANSLATE_NOOP("MainWindow", "Month Day Year")),
    QString::fromLatin1(QT_TRANSLATE_NOOP("MainWindow", "Day Month Year")),
    QString::fromLatin1(QT_TRANSLATE_NOOP("MainWindow", "Year Month Day"))
};
// Also cast by position, here to NumberFormatType, so the two must be changed together.
const QStringList numberFormatResponses {
    QString::fromLatin1(QT_TRANSLATE_NOOP("MainWindow", "Dot Decimal")),
    QString::fromLatin1(QT_TRANSLATE_NOOP("MainWindow", "Comma Decimal"))
};
// These are paired by position with the listed array in the receiving method, not cast, so the
// enum's own values do not matter here.
const QStringList fileModeResponses {
    QString::fromLatin1(QT_TRANSLATE_NOOP("MainWindow", "Edit Mode")),
    QString::fromLatin1(QT_TRANSLATE_NOOP("MainWindow", "Stream Edit Mode")),
    QString::fromLatin1(QT_TRANSLATE_NOOP("MainWindow", "Read-Only Mode"))
};
// The position is saved: "time_ordered_v7" is stored as 1. The asking method picks the entries by
// index and has to keep the same order.
const QStringList uuidResponses { QStringLiteral("random_v4"), QStringLiteral("time_ordered_v7") };

std::vector<OptionData> domainChoices(const QString &example, const QStringList &domains)
{
    std::vector<OptionData> choices;
    choices.reserve(std::size_t(domains.size()) + 1);
    // The custom entry comes first and answers with a fixed marker; the domains after it answer
    // with their own text.
    choices.emplace_back(MainWindow::tr("Enter Custom Domain"),
                         MainWindow::tr("Example: %1").arg(example), customDomainResponse);
    for (const QString &domain : domains)
        choices.emplace_back(domain, QString(), domain);
    return choices;
}

} // namespace

// Wraps a receiving method into the callback form the choice launcher takes. The receiver's bool
// result is dropped on this path.
bool MainWindow::presentChoicePrompt(const QString &question, std::vector<OptionData> choices,
                                     bool (MainWindow::*receiver)(QString))
{
    return presentChoiceLauncher(question, std::move(choices),
                                 [this, receiver](const QString &answer) { (this->*receiver)(answer); });
}

// Gives null both without an active pane and when that pane shows no table, so callers need a
// single check.
TableView *MainWindow::activePaneTable() const
{
    const PaneView *pane = activePaneView();
    return pane ? pane->currentTableView() : nullptr;
}

bool MainWindow::onSetBehaviorWhenFileIsChangedExternally()
{
    return presentChoicePrompt(tr("Behavior When File Is Changed Externally:"),
                               englishChoices(refreshResponses),
                               &MainWindow::onSetBehaviorWhenFileIsChangedExternallyReceived);
}

bool MainWindow::onSetBehaviorWhenFileIsChangedExternallyReceived(QString answer)
{
    // The breadcrumbs go before the answer is examined, so the prompt is tidied up even when
    // nothing matches.
    clearActivePaneBreadcrumbs();
    if (const std::optional<int> value = responseIndex(answer, refreshResponses)) {
        settings.setIntValue(REFRESH_BEHAVIOR_SETTING, *value);
        propagateSettings(false, false);
    }
    return true;
}

bool MainWindow::onSetDateOrderingPrompt()
{
    return presentChoicePrompt(tr("Date Ordering:"), englishChoices(dateOrderingResponses),
                               &MainWindow::onSetDateOrderingPromptReceived);
}

bool MainWindow::onSetDateOrderingPromptReceived(QString answer)
{
    clearActivePaneBreadcrumbs();
    const std::optional<int> value = responseIndex(answer, dateOrderingResponses);
    // Both a table and a recognized answer are needed; if either is absent the ordering stays, and
    // the method still returns true.
    if (TableView *view = activePaneTable(); view && value)
        view->setDateOrdering(DateOrderingType(*value), true);
    return true;
}

bool MainWindow::onSetNumberFormatPrompt()
{
    return presentChoicePrompt(tr("Number Format:"), englishChoices(numberFormatResponses),
                               &MainWindow::onSetNumberFormatPromptReceived);
}

bool MainWindow::onSetNumberFormatPromptReceived(QString answer)
{
    clearActivePaneBreadcrumbs();
    const std::optional<int> value = responseIndex(answer, numberFormatResponses);
    if (TableView *view = activePaneTable(); view && value)
        view->setNumberFormat(NumberFormatType(*value), true);
    return true;
}

bool MainWindow::onSetFileHandlingModePrompt()
{
    return presentChoicePrompt(tr("File Handling Mode:"), englishChoices(fileModeResponses),
                               &MainWindow::onSetFileHandlingModePromptReceived);
}

bool MainWindow::onSetFileHandlingModePromptReceived(QString answer)
{
    clearActivePaneBreadcrumbs();
    TableView *view = activePaneTable();
    if (!view)
        return true;
    // Must stay in step with fileModeResponses: "Stream Edit Mode" is at index 1 and picks
    // STREAM_EDIT.
    static const FileHandlingModeType listed[] = { EDIT, STREAM_EDIT, READ_ONLY };
    const std::optional<int> index = responseIndex(answer, fileModeResponses);
    // Scripts may name a mode in the parser's words; what it cannot read keeps the mode.
    const FileHandlingModeType mode = index
        ? listed[*index]
        : Utilities::stringToFileHandlingModeType(answer, view->fileHandlingMode);
    // Text the parser cannot read comes back as the current mode, so this test also keeps unknown
    // answers from triggering a mode change.
    if (mode != view->fileHandlingMode)
        view->setFileHandlingMode(mode, true);
    return true;
}

bool MainWindow::onSetUuidTypePrompt()
{
    std::vector<OptionData> choices;
    choices.emplace_back(tr("Random (v4)"), QString(), uuidResponses.at(0));
    choices.emplace_back(tr("Time-ordered (v7)"), QString(), uuidResponses.at(1));
    return presentChoicePrompt(tr("Select UUID type:"), std::move(choices),
                               &MainWindow::onSetUuidTypePromptReceived);
}

bool MainWindow::onSetUuidTypePromptReceived(QString answer)
{
    clearActivePaneBreadcrumbs();
    if (const std::optional<int> value = responseIndex(answer, uuidResponses)) {
        settings.setIntValue(UUID_TYPE_SETTING, *value);
        propagateSettings(false, false);
    }
    return true;
}

bool MainWindow::onSetTableFontPrompt()
{
    return presentChoicePrompt(tr("Select a Font:"), fontFamilyOptions(),
                               &MainWindow::onSetTableFontPromptReceived);
}

bool MainWindow::onSetTableFontPromptReceived(QString answer)
{
    clearActivePaneBreadcrumbs();
    // The answer is used as the font family without a lookup. The values of -1 leave size and
    // weight at their defaults, and the font is not italic.
    settings.setFontValue(TABLE_FONT_SETTING, QFont(answer, -1, -1, false));
    propagateSettings(false, false);
    return true;
}

bool MainWindow::onSetTextEditorFontPrompt()
{
    return presentChoicePrompt(tr("Select a Text Editor Font:"), fontFamilyOptions(),
                               &MainWindow::onSetTextEditorFontPromptReceived);
}

bool MainWindow::onSetTextEditorFontPromptReceived(QString answer)
{
    clearActivePaneBreadcrumbs();
    settings.setFontValue(TEXT_EDITOR_FONT_SETTING, QFont(answer, -1, -1, false));
    // Announces this one setting, where the table font goes through the general propagation.
    announceSettingChange(TEXT_EDITOR_FONT_SETTING);
    return true;
}

// Handles the list answer for both kinds of domain; the method pointers say which list to reopen
// and which entry prompt to open. The custom branch leaves the breadcrumb standing above the next
// prompt, while a direct pick clears it again at once.
bool MainWindow::receiveDomainChoice(const QString &answer, SettingType id,
                                     bool (MainWindow::*askList)(),
                                     bool (MainWindow::*askCustom)(QString))
{
    // The sender is a launcher only while one of its signals is being handled. On a direct call
    // the cast gives null and the question is chosen from the setting id.
    const auto *asking = qobject_cast<const Launcher *>(sender());
    const QString question = asking ? asking->promptText()
        : id == ONLINE_MAP_SETTING  ? tr("Select a Map Domain:")
                                    : tr("Select a Search Engine Domain:");
    const bool custom = answer == customDomainResponse;
    auto *breadcrumb = new PrevOptionWidget(question, custom ? tr("Enter Custom Domain") : answer);
    connect(breadcrumb, &PrevOptionWidget::expandThisSignal, this, askList);
    addLauncherPrevOption(breadcrumb);
    // The entry prompt starts with empty text here; only a rejected answer brings text back into
    // it.
    if (custom)
        return (this->*askCustom)(QString());
    clearActivePaneBreadcrumbs();
    // Whatever the list hid or a script typed must still be a web address to be searched with.
    if (TableView::isWebServiceAddress(answer)) {
        settings.setStringValue(id, answer);
        propagateSettings(false, false);
    }
    return true;
}

// Saves an accepted address, or reopens the entry prompt with the rejected text. On rejection
// neither the setting nor the breadcrumbs are touched, so the way back to the list remains.
bool MainWindow::receiveCustomDomain(const QString &answer, SettingType id, const QString &example,
                                     bool (MainWindow::*askCustom)(QString))
{
    if (!TableView::isWebServiceAddress(answer)) {
        // Asked again under the list's breadcrumb, with the text to mend.
        QPointer<MainWindow> self(this);
        rejectLauncherAnswer(tr("Enter a web address such as %1.").arg(example),
                             [self, askCustom, answer] {
                                 if (self)
                                     (self.data()->*askCustom)(answer);
                             });
        return true;
    }
    clearActivePaneBreadcrumbs();
    settings.setStringValue(id, answer);
    propagateSettings(false, false);
    return true;
}

bool MainWindow::onSetOnlineMapPrompt()
{
    return presentChoicePrompt(tr("Select a Map Domain:"),
                               domainChoices(exampleMapDomain, Utilities::onlineMapOptions()),
                               &MainWindow::onSetOnlineMapPromptReceived);
}

// Supplies what is specific to maps: the setting, the list to reopen and the entry prompt that
// follows a custom choice.
bool MainWindow::onSetOnlineMapPromptReceived(QString answer)
{
    return receiveDomainChoice(answer, ONLINE_MAP_SETTING, &MainWindow::onSetOnlineMapPrompt,
                               &MainWindow::onCustomOnlineMapPrompt);
}

// The text is what the entry field starts with: empty on the first visit, the refused address on a
// retry.
bool MainWindow::onCustomOnlineMapPrompt(QString text)
{
    auto *launcher = newPromptLauncher(
        tr("Enter Custom Map Domain:"),
        tr("Example: <b>%1</b>").arg(exampleMapDomain)
            + tr("<br>&bull; The resource/parameter key part may be included, for example "
                 "<b>%1/maps?q=</b>")
                  .arg(exampleMapDomain)
            + tr("<br>&bull; The scheme part (<b>https://</b>) and the web-host prefix "
                 "(<b>www.</b>) "
                 "may optionally be included."));
    launcher->setEditorText(text);
    // The height was set before the entry text was filled in, so it is worked out again.
    launcher->reapplyHeight();
    connect(launcher, &Launcher::launcherResponseSignal, this,
            &MainWindow::onCustomOnlineMapPromptReceived);
    presentLauncher(launcher);
    return true;
}

bool MainWindow::onCustomOnlineMapPromptReceived(QString answer)
{
    return receiveCustomDomain(answer, ONLINE_MAP_SETTING, exampleMapDomain,
                               &MainWindow::onCustomOnlineMapPrompt);
}

bool MainWindow::onSetSearchEnginePrompt()
{
    return presentChoicePrompt(tr("Select a Search Engine Domain:"),
                               domainChoices(exampleSearchDomain, Utilities::searchEngineOptions()),
                               &MainWindow::onSetSearchEnginePromptReceived);
}

bool MainWindow::onSetSearchEnginePromptReceived(QString answer)
{
    return receiveDomainChoice(answer, SEARCH_ENGINE_SETTING, &MainWindow::onSetSearchEnginePrompt,
                               &MainWindow::onCustomSearchEnginePrompt);
}

// Mirrors the map entry prompt with its own example and guide. The receiver is connected before
// presenting, so an answer finds its handler in place.
bool MainWindow::onCustomSearchEnginePrompt(QString text)
{
    auto *launcher = newPromptLauncher(
        tr("Enter Custom Search Engine Domain:"),
        tr("Examples:") + tr("<br>&bull; <b>%1</b>").arg(exampleSearchDomain)
            + tr("<br>&bull; The resource/parameter key part may be included, for example "
                 "<b>%1/search?q=</b>")
                  .arg(exampleSearchDomain)
            + tr("<br>If you don't include it, it's assumed to be <b>/search?q=</b>.")
            + tr("<br>The scheme part (<b>https://</b>) and the web-host prefix (<b>www.</b>) may "
                 "optionally be included."));
    launcher->setEditorText(text);
    launcher->reapplyHeight();
    connect(launcher, &Launcher::launcherResponseSignal, this,
            &MainWindow::onCustomSearchEnginePromptReceived);
    presentLauncher(launcher);
    return true;
}

// Passing this prompt's own asking method on is what makes a refused address return here and not
// to the map prompt.
bool MainWindow::onCustomSearchEnginePromptReceived(QString answer)
{
    return receiveCustomDomain(answer, SEARCH_ENGINE_SETTING, exampleSearchDomain,
                               &MainWindow::onCustomSearchEnginePrompt);
}
