/*
 * Asks how header rows are treated when cells are copied as HTML or Markdown, then starts the copy
 * from the answer. The options show translated labels but respond in English, and the receiving
 * methods compare with those English texts. Without an active table, nothing is copied and the
 * answer still counts as handled.
 */
#include "mainwindow/mainwindow.h"

#include "table/view/tableview.h"

// Labels have to arrive marked with QT_TR_NOOP so that translation tools collect them, since tr
// sees only a variable here. They are read as Latin-1.
std::vector<OptionData> MainWindow::labelOptions(std::initializer_list<const char *> labels)
{
    std::vector<OptionData> options;
    options.reserve(labels.size());
    for (const char *label : labels)
        options.emplace_back(tr(label), QString(), QString::fromLatin1(label));
    return options;
}

void MainWindow::onCopyCellsToHtmlHeaderPrompt()
{
    presentFormatPrompt(
        tr("Include Header Row?"), QString(),
        labelOptions({ QT_TR_NOOP("Include Header"), QT_TR_NOOP("Exclude Header") }),
        &MainWindow::onCopyCellsToHtmlHeaderPromptReceived);
}

bool MainWindow::onCopyCellsToHtmlHeaderPromptReceived(const QString &response)
{
    if (TableView *view = active)
        view->copyCellsToHtml(response == QLatin1String("Include Header"));
    return true;
}

void MainWindow::onCopyCellsToMarkdownHeaderPrompt()
{
    presentFormatPrompt(
        tr("Include Header Row?"), QString(),
        labelOptions({ QT_TR_NOOP("Include Header"), QT_TR_NOOP("Exclude Header") }),
        &MainWindow::onCopyCellsToMarkdownHeaderPromptReceived);
}

bool MainWindow::onCopyCellsToMarkdownHeaderPromptReceived(const QString &response)
{
    // Any other response, an unknown one included, copies without a header.
    if (TableView *view = active)
        view->copyCellsToMarkdown(response == QLatin1String("Include Header"), false);
    return true;
}

void MainWindow::onCopyCellsToMarkdownMultipleHeadersPrompt()
{
    presentFormatPrompt(
        tr("How would you like to handle the header rows?"),
        tr("There are multiple header rows in the file. Markdown only allows one header row."),
        labelOptions({ QT_TR_NOOP("Use only the last header row"),
                       QT_TR_NOOP("Create a table without headers") }),
        &MainWindow::onCopyCellsToMarkdownMultipleHeadersPromptReceived);
}

bool MainWindow::onCopyCellsToMarkdownMultipleHeadersPromptReceived(const QString &response)
{
    // The first flag stays false; the second alone selects the last header row, and otherwise the
    // table has no headers.
    if (TableView *view = active)
        view->copyCellsToMarkdown(false, response == QLatin1String("Use only the last header row"));
    return true;
}
