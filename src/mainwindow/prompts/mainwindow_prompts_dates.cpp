/*
 * Leads through date and time conversion, current date/time stamps and number format conversion,
 * one prompt per step. A date conversion asks for the source format, then the target, with an
 * extra entry prompt wherever a custom pattern is chosen; the choices wait in members until the
 * last step passes them to the table. Stamps and live examples are formatted from promptDateTime,
 * not from a fresh clock reading. Earlier answers stay visible as breadcrumbs that reopen their
 * step, and they are cleared when the sequence ends.
 */
#include "mainwindow/mainwindow.h"

#include "core/utilities_datetime.h"
#include "launcher/launcher.h"
#include "launcher/prevoptionwidget.h"
#include "panes/paneview.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

namespace {

// The fixed kinds a target or stamp answer may name, by their untranslated labels.
constexpr DateTimeFormatType fixedKinds[]
    = { DATETIME_ISO8601, DATETIME_ISO8601_DATE, DATETIME_UNIX_SECONDS, DATETIME_UNIX_MILLISECONDS,
        DATETIME_SERIAL_DAYS };

// Compares with the same label function that produced the option responses, so the two cannot
// drift apart. "Custom Format" is not among the fixed kinds and gives none, which is why callers
// test customLabel first.
std::optional<DateTimeFormatType> fixedKindNamed(const QString &response)
{
    for (DateTimeFormatType kind : fixedKinds) {
        if (response == Utilities::dateTimeFormatTypeToString(kind))
            return kind;
    }
    return std::nullopt;
}

const QString customLabel = QStringLiteral("Custom Format");

// "Custom Format" and the fixed kinds, as both steps of a conversion offer them.
std::vector<OptionData> dateFormatOptions(const QString &isoExample)
{
    // Paired by index with fixedKinds: entry 1, a plain date, belongs to DATETIME_ISO8601_DATE. A
    // new kind needs its example at the same position, or the loop below reads past the end.
    const QString examples[]
        = { isoExample, MainWindow::tr("Example: 2020-04-10"),
            MainWindow::tr("Example: 1586509063"), MainWindow::tr("Example: 1586509063578"),
            MainWindow::tr("Example: 43931.3729166667") };
    std::vector<OptionData> options;
    options.emplace_back(MainWindow::tr("Custom Format"),
                         MainWindow::tr("Example: MMM. d, yyyy h:m ap -> Apr. 10, 2020 8:57 AM"),
                         customLabel);
    for (std::size_t i = 0; i < std::size(fixedKinds); ++i) {
        const QString label = Utilities::dateTimeFormatTypeToString(fixedKinds[i]);
        options.emplace_back(MainWindow::tr(label.toUtf8().constData()), examples[i], label);
    }
    return options;
}

} // namespace

// The common way to open a step. A null edited means no live feedback; otherwise each edit of the
// entry calls it. Handlers are connected before presenting, and the returned pointer is still
// valid even when there was no pane to show the launcher in, because that deletion is deferred.
Launcher *MainWindow::presentFormatPrompt(const QString &question, const QString &guide,
                                          std::vector<OptionData> options,
                                          bool (MainWindow::*received)(const QString &),
                                          bool (MainWindow::*edited)(const QString &))
{
    auto *launcher = newPromptLauncher(question, guide, std::move(options));
    if (edited) {
        launcher->setUseEntryFeedback();
        connect(launcher, &Launcher::promptEditedSignal, this, edited);
    }
    launcher->reapplyHeight();
    connect(launcher, &Launcher::launcherResponseSignal, this, received);
    presentLauncher(launcher);
    return launcher;
}

PrevOptionWidget *MainWindow::leaveFormatBreadcrumb(const QString &question, const QString &answer,
                                                    const std::function<void()> &expand)
{
    // The launcher that answered names the question; a call without one names the step's.
    const auto *answered = qobject_cast<const Launcher *>(sender());
    // Read at once, while the answering launcher is still the sender; the breadcrumb keeps its own
    // text from then on.
    auto *breadcrumb = new PrevOptionWidget(answered ? answered->promptText() : question, answer);
    connect(breadcrumb, &PrevOptionWidget::expandThisSignal, this, expand);
    addLauncherPrevOption(breadcrumb);
    return breadcrumb;
}

// Builds the help text for the pattern prompts. The caller supplies the line on fractions of a
// second, since reading and writing describe those differently, and it lands right after the
// seconds.
QString MainWindow::customDateTimeGuide(bool withNow, const QString &fractionLine) const
{
    QString guide = tr("Guide:");
    if (withNow)
        guide += tr("<br>• Example date/time is now, %1")
                     .arg(Utilities::formatDateTime(promptDateTime,
                                                    QStringLiteral("MMMM d, yyyy, h:mm:ss.zzz A")));
    const QString example = QStringLiteral("yyyy-MM-dd h:mm:ss.zzz AP");
    guide += tr("<br>• Year: <b>yy</b> (20), <b>yyyy</b> (2020)")
        + tr("<br>• Month: <b>M</b> (4), <b>MM</b> (04), <b>MMM</b> (Apr), <b>MMMM</b> (April)")
        + tr("<br>• Day: <b>d</b> (8), <b>dd</b> (08), <b>ddd</b> (Wed), <b>dddd</b> (Wednesday)")
        + tr("<br>• Hour: <b>h</b> (5), <b>hh</b> (05), <b>H</b> (5, 24 hour clock only), "
             "<b>HH</b> (05, 24 hour clock only)")
        + tr("<br>• Minutes: <b>m</b> (3), <b>mm</b> (03)")
        + tr("<br>• Seconds: <b>s</b> (9), <b>ss</b> (09)") + fractionLine
        + tr("<br>• AM/PM: <b>AP</b> or <b>A</b> (AM), <b>ap</b> or <b>a</b> (am)")
        + tr("<br>Use double quotes for text you don't want parsed. Escape character is \\.")
        + tr("<br>• Example: <b>%1</b> -> <b>%2</b>")
              .arg(example, Utilities::formatDateTime(promptDateTime, example));
    return guide;
}

void MainWindow::onConvertDateTimeFormatFrom()
{
    // These starting values survive when there is no table, and then no auto-detected option is
    // offered.
    int detected = DATETIME_NOT_DETECTED;
    QString sample;
    QString format;
    const TableView *view = activePane ? activePane->currentTableView() : nullptr;
    if (const TableModel *model = view ? view->tableModel() : nullptr)
        model->detectSelectionDateTimeFormat(detected, sample, format);
    // Kept in members because the answer arrives in a later call, which has to use the format that
    // was offered.
    detectedDateTimeFormatType = DateTimeFormatType(detected);
    detectedDateTimeFormat = format;

    std::vector<OptionData> options;
    if (detectedDateTimeFormatType != DATETIME_NOT_DETECTED)
        options.emplace_back(
            tr("Auto-Detected Format"),
            Utilities::dateTimeFormatTypeDescription(detectedDateTimeFormatType, sample, format),
            QStringLiteral("Auto-Detected Format"));
    // The options are moved out of a temporary list, which the loop keeps alive until it ends.
    for (OptionData &option : dateFormatOptions(
             tr("Example: 2020-04-10T08:57:02Z (T and Z optional, milliseconds allowed)")))
        options.push_back(std::move(option));
    presentFormatPrompt(tr("Select Format to Convert From:"),
                        tr("Hit enter for auto-detected format."), std::move(options),
                        &MainWindow::onConvertDateTimeFormatFromReceived);
}

// Settles the source type and moves on. An auto-detected answer is replaced by the type and
// pattern found earlier, so later steps do not see the auto marker. A custom answer takes the
// detour through the pattern prompt; other answers go directly to the target step.
bool MainWindow::onConvertDateTimeFormatFromReceived(const QString &response)
{
    const QString question = tr("Select Format to Convert From:");
    const auto reopen = [this] { onConvertDateTimeFormatFrom(); };
    dateConvertFromType = Utilities::stringToDateTimeFormatType(response);
    QString shown = tr(response.toUtf8().constData());
    if (dateConvertFromType == DATETIME_AUTO_DETECTED) {
        dateConvertFromType = detectedDateTimeFormatType;
        dateConvertFromFormat = detectedDateTimeFormat;
        // A detected custom pattern is shown as itself, for example "M/d/yy", because the label
        // "Custom Format" would not tell the user what was found.
        shown = detectedDateTimeFormatType == DATETIME_CUSTOM && !detectedDateTimeFormat.isEmpty()
            ? detectedDateTimeFormat
            : tr(Utilities::dateTimeFormatTypeToString(detectedDateTimeFormatType)
                     .toUtf8()
                     .constData());
    } else if (dateConvertFromType == DATETIME_CUSTOM) {
        // Remembered so that the pattern, once typed, can replace the general label on this
        // breadcrumb.
        customFormatPrevOption = leaveFormatBreadcrumb(question, shown, reopen);
        return onCustomDateTimeFormatFrom();
    }
    leaveFormatBreadcrumb(question, shown, reopen);
    return onConvertDateTimeFormatTo();
}

bool MainWindow::onCustomDateTimeFormatFrom()
{
    // The empty option list leaves a plain entry field, with the example redrawn while the pattern
    // is typed.
    presentFormatPrompt(tr("Enter Current Date Format:"),
                        customDateTimeGuide(true,
                                            tr("<br>• Milliseconds: <b>z</b> or "
                                               "<b>zzz</b> (372)")),
                        {}, &MainWindow::onCustomDateTimeFormatFromReceived,
                        &MainWindow::onCustomDateTimeFormatEditedExample);
    return true;
}

bool MainWindow::onCustomDateTimeFormatFromReceived(const QString &response)
{
    dateConvertFromFormat = response;
    // The breadcrumb now shows the pattern in use. The pointer is tested because the step may be
    // reached without one.
    if (customFormatPrevOption)
        customFormatPrevOption->setOptionText(response);
    return onConvertDateTimeFormatTo();
}

bool MainWindow::onConvertDateTimeFormatTo()
{
    presentFormatPrompt(tr("Select Format to Convert To:"), tr("Hit enter for custom format."),
                        dateFormatOptions(tr("Example: 2020-04-10T08:57:02Z")),
                        &MainWindow::onConvertDateTimeFormatToReceived);
    return true;
}

// Either finishes the conversion with a fixed kind or goes on to the pattern prompt. It returns
// false when the answer names no kind or no table is active, and the breadcrumbs are cleared by
// then.
bool MainWindow::onConvertDateTimeFormatToReceived(const QString &response)
{
    if (response == customLabel) {
        // Set before the next prompt, whose receiver stores only the pattern and relies on this
        // type.
        dateConvertToType = DATETIME_CUSTOM;
        customFormatPrevOption
            = leaveFormatBreadcrumb(tr("Select Format to Convert To:"), tr("Custom Format"),
                                    [this] { onConvertDateTimeFormatTo(); });
        return onCustomDateTimeFormatTo();
    }
    clearActivePaneBreadcrumbs();
    // An answer that names no format converts nothing: converting to the type of an earlier
    // run, or to none, would rewrite cells the user never asked about.
    const std::optional<DateTimeFormatType> kind = fixedKindNamed(response);
    TableView *view = active;
    if (!kind || !view)
        return false;
    // Stored only after both checks, so a refused answer leaves the earlier target type as it was.
    dateConvertToType = *kind;
    view->convertDateTimeFormat(dateConvertFromType, dateConvertToType, dateConvertFromFormat,
                                dateConvertToFormat);
    return true;
}

bool MainWindow::onCustomDateTimeFormatTo()
{
    presentFormatPrompt(
        tr("Enter New Date Format:"),
        customDateTimeGuide(true,
                            tr("<br>• Fractional Seconds: <b>z</b> (3), <b>zz</b> (37), "
                               "<b>zzz</b> (372)")),
        {}, &MainWindow::onCustomDateTimeFormatToReceived,
        &MainWindow::onCustomDateTimeFormatEditedExample);
    return true;
}

// The last step of a custom target: the source type and pattern and the target type come from
// members filled by the earlier steps, so it has to run after them.
bool MainWindow::onCustomDateTimeFormatToReceived(const QString &response)
{
    clearActivePaneBreadcrumbs();
    dateConvertToFormat = response;
    if (TableView *view = active)
        view->convertDateTimeFormat(dateConvertFromType, dateConvertToType, dateConvertFromFormat,
                                    dateConvertToFormat);
    return true;
}

// Gives the live example its "Example: " prefix in the one-argument form the edit signal needs;
// the stamp prompt uses the overload without a prefix.
bool MainWindow::onCustomDateTimeFormatEditedExample(const QString &format)
{
    return onCustomDateTimeFormatEdited(format, tr("Example: "));
}

void MainWindow::onPlaceCurrentDateTimeStamp()
{
    // The breadcrumb of the custom step reopens this method, so old breadcrumbs are removed before
    // the question is asked again.
    clearActivePaneBreadcrumbs();
    const QString customExample = QStringLiteral("MM. d, yyyy h:m ap");
    std::vector<OptionData> options;
    options.emplace_back(
        tr("Custom Format"),
        tr("Example: %1 -> %2")
            .arg(customExample, Utilities::formatDateTime(promptDateTime, customExample)),
        customLabel);
    for (DateTimeFormatType kind : fixedKinds) {
        const QString label = Utilities::dateTimeFormatTypeToString(kind);
        // Each example is made by the same call on the same promptDateTime as the stamp itself, so
        // it shows what would be written.
        options.emplace_back(
            tr(label.toUtf8().constData()),
            tr("Example: %1").arg(Utilities::formatDateTimeAs(promptDateTime, kind)), label);
    }
    presentFormatPrompt(tr("Select Current Date/Time Format:"), QString(), std::move(options),
                        &MainWindow::onPlaceCurrentDateTimeStampReceived);
}

bool MainWindow::onPlaceCurrentDateTimeStampReceived(const QString &response)
{
    if (response == customLabel) {
        // This breadcrumb keeps its general label; its pointer is not stored, and a typed pattern
        // ends the sequence directly.
        leaveFormatBreadcrumb(tr("Select Current Date/Time Format:"), tr("Custom Format"),
                              [this] { onPlaceCurrentDateTimeStamp(); });
        return onCustomPlaceCurrentDateTimeStamp();
    }
    clearActivePaneBreadcrumbs();
    // Without a named format there is no stamp to write; the cells stay as they are.
    const std::optional<DateTimeFormatType> kind = fixedKindNamed(response);
    TableView *view = active;
    if (!kind || !view)
        return false;
    view->populateCells(Utilities::formatDateTimeAs(promptDateTime, *kind), {});
    return true;
}

bool MainWindow::onCustomPlaceCurrentDateTimeStamp()
{
    // The line about the current time is left out here. The edit handler has two overloads, so
    // qOverload has to name the one-argument version.
    presentFormatPrompt(
        tr("Enter Date/Time Format:"),
        customDateTimeGuide(false, tr("<br>• Milliseconds: <b>z</b> or <b>zzz</b> (372)")), {},
        &MainWindow::onCustomCurrentDateTimeStampReceived,
        qOverload<const QString &>(&MainWindow::onCustomDateTimeFormatEdited));
    return true;
}

bool MainWindow::onCustomCurrentDateTimeStampReceived(const QString &response)
{
    clearActivePaneBreadcrumbs();
    // The typed pattern is applied to promptDateTime, the same value the live feedback used, so
    // the cells get the text last previewed.
    if (TableView *view = active)
        view->populateCells(Utilities::formatDateTime(promptDateTime, response), {});
    return true;
}

bool MainWindow::onCustomDateTimeFormatEdited(const QString &format)
{
    return onCustomDateTimeFormatEdited(format, QString());
}

bool MainWindow::onCustomDateTimeFormatEdited(const QString &format, const QString &prefix)
{
    // Both parts go in through one arg call, so markers such as %1 typed into the pattern stay
    // plain text. With the prefix and a date in 2020, the pattern "yyyy" shows "Example: 2020".
    setPresentedFeedback(
        QStringLiteral("%1%2").arg(prefix, Utilities::formatDateTime(promptDateTime, format)));
    return true;
}

void MainWindow::onConvertNumberFormatTo()
{
    std::vector<OptionData> options;
    options.emplace_back(tr("Dot Decimal"), tr("Example: 42137.24 or 42,137.24"),
                         QStringLiteral("Dot Decimal"));
    options.emplace_back(tr("Comma Decimal"), tr("Example: 42137,24 or 42.137,24"),
                         QStringLiteral("Comma Decimal"));
    // The guide states the assumption the receiver relies on: the source format is not asked for
    // or detected.
    presentFormatPrompt(tr("Select Format to Convert To:"),
                        tr("(Assumes numbers are currently in the opposite format.)"),
                        std::move(options), &MainWindow::onConvertNumberFormatToReceived);
}

bool MainWindow::onConvertNumberFormatToReceived(const QString &response)
{
    clearActivePaneBreadcrumbs();
    // A conversion with no named target would guess a direction and rewrite numbers.
    if (response == QLatin1String("Dot Decimal"))
        numberConvertToFormat = DOT_DECIMAL;
    else if (response == QLatin1String("Comma Decimal"))
        numberConvertToFormat = COMMA_DECIMAL;
    else
        return false;
    // The source is derived as the opposite of the target: choosing "Dot Decimal" reads the
    // numbers as comma decimal. With two formats, that one answer settles both directions.
    numberConvertFromFormat = numberConvertToFormat == DOT_DECIMAL ? COMMA_DECIMAL : DOT_DECIMAL;
    if (TableView *view = active)
        view->convertNumberFormat(NumberFormatType(numberConvertFromFormat),
                                  NumberFormatType(numberConvertToFormat));
    return true;
}
