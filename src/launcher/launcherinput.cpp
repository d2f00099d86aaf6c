/*
 * Turns typed cells, columns and column lists into table positions, with a feedback text on
 * success. Typed numbers are user numbers, which include the table's row or column offset, and are
 * converted to visible indexes; column letters stand for visible indexes directly. List items go
 * through the single-column parser, except plain digits in letter mode, which are read as user
 * numbers. The three parseLauncher functions reset their outputs first, so a failed call leaves no
 * result from an earlier one.
 */
#include "launcher/launcherinput.h"

#include "launcher/launchertokens.h"
#include "launcher/rangeendpoint.h"

#include "core/sortkeytypes.h"
#include "core/utilities_numbers.h"
#include "core/utilities_references.h"
#include "table/model/tablemodel.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <climits>

namespace {

// Gives the free functions below a tr() that looks its texts up in the MainWindow translation
// context.
struct LauncherInputText
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};

// A typed user number of either axis as a visible index; a hidden or out-of-table number is
// refused with the axis's own text.
bool userToVisible(int user, const TableModel *model, Axis axis, int &visible, QString &error)
{
    const bool row = axis == Axis::Row;
    // Subtracting in 64 bits cannot wrap, and the range is checked before narrowing to int. With a
    // row offset of 1, row 5 becomes data row 4, while row 0 becomes -1 and is refused.
    const qint64 data = qint64(user) - (row ? model->rowNumberOffset : model->firstColumnIndex());
    visible = -1;
    if (user != INT_MIN && data >= 0 && data <= INT_MAX) {
        visible = row ? model->tableData.getVisibleRowIndex(int(data), false)
                      : model->tableData.getVisibleColIndex(int(data), false);
    }
    if (visible < 0) {
        error = (row ? LauncherInputText::tr("Row %1 is not valid.")
                     : LauncherInputText::tr("Column %1 is not valid."))
                    .arg(user);
        return false;
    }
    return true;
}

// Rows are shown as user numbers: raw row 3 with offset 1 reads 4. Columns are converted the same
// way in number mode, but in letter mode the visible index is passed as it is.
QString cellText(int row, int col, bool letters, const TableModel *model)
{
    const int userRow = model->tableData.getRawRowIndex(row) + model->rowNumberOffset;
    const int colLabel
        = letters ? col : model->tableData.getRawColIndex(col) + model->firstColumnIndex();
    return Utilities::cellLocationToText(userRow, colLabel, letters, model->numberFormat);
}

} // namespace

// Accepts " 12 " but neither "-3" nor empty text. The length is not limited, so a caller still has
// to check the conversion to int.
bool isPlainInteger(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    return digits.match(text.trimmed()).hasMatch();
}

// Tries the text as a range endpoint first, then, in number mode without quotes, as a pair of
// numbers.
bool parseLauncherSingleCellInput(const QString &text, const TableModel *model, bool letters,
                                  int &row, int &col, QString &feedback, QString &error)
{
    row = -1;
    col = -1;
    feedback.clear();
    error.clear();
    if (!model) {
        error = LauncherInputText::tr("No table is active.");
        return false;
    }
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        error = LauncherInputText::tr("Enter a cell.");
        return false;
    }
    const Range &main = model->mainCell;
    RangeEndpoint endpoint;
    if (parseRangeEndpoint(trimmed, letters, model, endpoint, &error)) {
        if (endpoint.isInfinity()) {
            error = LauncherInputText::tr("Enter one cell, not an infinity range.");
            return false;
        }
        int r = -1;
        int c = -1;
        if (!resolveCellToken(endpoint, letters, model, main, r, c, error))
            return false;
        // A negative part was left open by the token and comes from the main cell: r 6 and c -1
        // with the main cell in column 4 give row 6, column 4.
        row = r < 0 ? main.startRow : r;
        col = c < 0 ? main.startCol : c;
    } else {
        // "5 3" is no endpoint, yet as one cell it is row 5, column 3.
        if (letters || containsQuote(trimmed))
            return false;
        // INT_MIN marks a number that was not found; both must be found, as one alone does not
        // name a cell here.
        int userRow = INT_MIN;
        int userCol = INT_MIN;
        Utilities::parseCellLocation(userRow, userCol, trimmed, false, true);
        // The axis message is discarded, so if this second attempt fails too, the error from the
        // endpoint parser is the one reported.
        QString unused;
        if (userRow == INT_MIN || userCol == INT_MIN
            || !userToVisible(userRow, model, Axis::Row, row, unused)
            || !userToVisible(userCol, model, Axis::Column, col, unused)) {
            row = -1;
            col = -1;
            return false;
        }
        // The first attempt may have left its message although the text has now been accepted.
        error.clear();
    }
    // The main cell itself may hold a negative index, so values taken from it are checked too.
    if (row < 0 || col < 0) {
        row = -1;
        col = -1;
        error = LauncherInputText::tr("Enter a valid cell.");
        return false;
    }
    feedback = cellText(row, col, letters, model);
    return true;
}

// Accepts one quoted name in either mode, otherwise letters or a number depending on the mode.
bool parseLauncherSingleColumnInput(const QString &text, const TableModel *model, bool letters,
                                    int &colUser, int &colVisible, QString &feedback,
                                    QString &error)
{
    colUser = INT_MIN;
    colVisible = -1;
    feedback.clear();
    error.clear();
    if (!model) {
        error = LauncherInputText::tr("No table is active.");
        return false;
    }
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        error = LauncherInputText::tr("Enter a column.");
        return false;
    }
    // A dash inside quotes belongs to the name, so a quoted "a-b" passes while 3-5 is refused.
    if (indexOfOutsideQuotes(trimmed, u'-') >= 0) {
        error = LauncherInputText::tr("Enter one column, not a range.");
        return false;
    }
    int visible = -1;
    if (containsQuote(trimmed)) {
        std::vector<QuotedWord> words;
        if (!tokenizeQuotedWords(trimmed, words, error))
            return false;
        // Exactly one word, and that one quoted: a quoted name followed by further text is
        // refused.
        if (words.size() != 1 || !words.front().quoted) {
            error = LauncherInputText::tr("Use one quoted column name.");
            return false;
        }
        if (!findColumnByName(words.front().value, model, visible, error))
            return false;
    } else if (letters) {
        static const QRegularExpression lettersOnly(QStringLiteral("^[A-Za-z]+$"));
        if (!lettersOnly.match(trimmed).hasMatch()) {
            error = LauncherInputText::tr("Enter a column letter or a quoted column name.");
            return false;
        }
        visible = Utilities::columnLettersToNumber(trimmed);
        // Letters give a visible index directly, so the bound is the count of visible columns, not
        // of all columns.
        if (visible < 0 || visible >= model->tableData.getVisibleColCount()) {
            error = LauncherInputText::tr("Column %1 is not valid.").arg(trimmed);
            return false;
        }
    } else {
        int row = INT_MIN;
        int user = INT_MIN;
        Utilities::parseCellLocation(row, user, trimmed, false, false);
        if (user == INT_MIN) {
            error = LauncherInputText::tr("Enter a column number or a quoted column name.");
            return false;
        }
        if (!userToVisible(user, model, Axis::Column, visible, error))
            return false;
    }
    colVisible = visible;
    // Derived from the visible index for all three forms, so a name, a letter and a number for the
    // same column give the same user number.
    colUser = model->tableData.getRawColIndex(visible) + model->firstColumnIndex();
    feedback = letters
        ? LauncherInputText::tr("Column %1").arg(Utilities::columnNumberToLetters(visible))
        : LauncherInputText::tr("Column %1")
              .arg(Utilities::formatInteger(colUser, model->numberFormat));
    return true;
}

// In letter mode "3" means user column 3 here, although parseLauncherSingleColumnInput() refuses
// digits in that mode. Other items are passed to that parser.
bool resolveColumnListItem(const QString &item, const TableModel *model, bool letters, int &colUser,
                           int &colVisible, QString &error)
{
    if (letters && isPlainInteger(item)) {
        bool ok = false;
        const int user = item.trimmed().toInt(&ok);
        colUser = INT_MIN;
        // The digits may still be too large for an int, as in 99999999999.
        if (!ok) {
            error = LauncherInputText::tr("Column %1 is not valid.").arg(item.trimmed());
            return false;
        }
        if (!userToVisible(user, model, Axis::Column, colVisible, error))
            return false;
        colUser = user;
        return true;
    }
    QString feedback;
    return parseLauncherSingleColumnInput(item, model, letters, colUser, colVisible, feedback,
                                          error);
}

// Each comma-separated part is a range, a single column or several words: 3-5, 8 9 gives 3, 4, 5,
// 8, 9.
bool parseLauncherColumnListInput(const QString &text, const TableModel *model, bool letters,
                                  std::vector<int> &colsUser, QString &feedback, QString &error)
{
    colsUser.clear();
    feedback.clear();
    error.clear();
    if (!model) {
        error = LauncherInputText::tr("No table is active.");
        return false;
    }
    if (text.trimmed().isEmpty()) {
        error = LauncherInputText::tr("Enter one or more columns.");
        return false;
    }
    QStringList parts;
    if (!splitOutsideQuotes(text, parts, error))
        return false;
    // Drops columns already collected, so a bad third item does not leave the first two in the
    // result.
    auto fail = [&] {
        colsUser.clear();
        return false;
    };
    for (const QString &rawPart : parts) {
        const QString part = rawPart.trimmed();
        if (part.isEmpty()) {
            error = LauncherInputText::tr("There is an empty column between commas.");
            return fail();
        }
        int user = INT_MIN;
        int visible = -1;
        if (indexOfOutsideQuotes(part, u'-') >= 0) {
            QString left;
            QString right;
            // The ends may come in either order: 7-4 adds 4, 5, 6 and 7. Both sides write the same
            // visible index, which is not used afterwards.
            int last = INT_MIN;
            if (!splitRangeSides(part, left, right, &error)
                || !resolveColumnListItem(left, model, letters, user, visible, error)
                || !resolveColumnListItem(right, model, letters, last, visible, error))
                return fail();
            // Over user numbers, so the hidden columns between the two ends come too.
            for (int col = std::min(user, last); col <= std::max(user, last); ++col)
                colsUser.push_back(col);
            continue;
        }
        std::vector<QuotedWord> words;
        if (!tokenizeQuotedWords(part, words, error))
            return fail();
        if (words.size() < 2) {
            if (!resolveColumnListItem(part, model, letters, user, visible, error))
                return fail();
            colsUser.push_back(user);
            continue;
        }
        for (const QuotedWord &word : words) {
            // The raw word is passed rather than its value, because the column parser recognises a
            // name by its quotes.
            if (!resolveColumnListItem(word.raw, model, letters, user, visible, error))
                return fail();
            colsUser.push_back(user);
        }
    }
    if (colsUser.empty()) {
        error = LauncherInputText::tr("No columns were selected.");
        return false;
    }
    // The result keeps the typed order and repeats; only the feedback works on a sorted copy
    // without duplicates. Typing 5, 3, 5 returns 5, 3, 5 but describes 3 and 5.
    std::vector<int> sorted = colsUser;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    feedback = Utilities::columnListToText(sorted, true, letters, model->numberFormat);
    return true;
}

// Only the text is filled in; for a choice without a response, Launcher::selectOption() answers
// with the text, here the family name.
std::vector<OptionData> fontFamilyOptions()
{
    std::vector<OptionData> options;
    const QStringList families = QFontDatabase::families();
    options.reserve(std::size_t(families.size()));
    for (const QString &family : families) {
        OptionData option;
        option.text = family;
        options.push_back(std::move(option));
    }
    return options;
}
