#pragma once

#include "core/findreplacequery.h"

#include <QColor>
#include <QStringList>
#include <QWidget>

#include <array>

class CloseButton;
class FindReplaceTextEdit;
class QHBoxLayout;
class QLabel;
class QPushButton;

// The find and replace bar above a pane container's results list. It searches nothing: every
// action leaves it as a signal carrying the query, and the window runs the search. It
// remembers the texts of earlier actions and keeps its height fitted to its fields.
class FindReplaceWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor iconColor READ iconColor WRITE setIconColor)
    Q_PROPERTY(QColor selectedIconColor READ selectedIconColor WRITE setSelectedIconColor)

public:
    // The option buttons in their order in the row.
    enum Option {
        CaseSensitiveOption,
        RegexOption,
        WholeWordOption,
        WholeCellOption,
        InSelectedCellsOption,
        HighlightMatchesOption,
        PreviewReplaceOption,
        OptionCount
    };

    explicit FindReplaceWidget(QWidget *parent = nullptr);
    ~FindReplaceWidget() override;

    FindReplaceMode mode() const { return currentMode; }
    void setFindMode();
    void setReplaceMode();
    void setAllOpenFilesMode();

    FindReplaceTextEdit *findField() const { return findEdit; }
    FindReplaceTextEdit *replaceField() const { return replaceEdit; }
    QPushButton *optionButton(Option option) const { return optionButtons.at(option); }
    // The window checks it when it opens the bar over a selection of several cells.
    QPushButton *inSelectedCellsButton() const { return optionButtons.at(InSelectedCellsOption); }
    QLabel *statusLabel() const { return status; }

Q_SIGNALS:
    void closedSignal();
    void closeButtonClickedSignal();
    void findNextMatchButtonClickedSignal(FindReplaceQuery query);
    void findPrevMatchClickedSignal(FindReplaceQuery query);
    void findAllButtonClickedSignal(FindReplaceQuery query);
    void replaceNextMatchButtonClickedSignal(FindReplaceQuery query);
    void replacePrevButtonClickedSignal(FindReplaceQuery query);
    void replaceAllButtonClickedSignal(FindReplaceQuery query);
    void findAllFilesButtonClickedSignal(FindReplaceQuery query);
    void replaceAllFilesButtonClickedSignal(FindReplaceQuery query);
    void findReplaceQuerySignal(FindReplaceQuery query);

public Q_SLOTS:
    void onCaseSensitiveButtonToggled(bool checked);
    void onRegexButtonToggled(bool checked);
    void onWholeWordButtonToggled(bool checked);
    void onWholeCellButtonToggled(bool checked);
    void onInSelectedCellsButtonToggled(bool checked);
    void onHighlightMatchesButtonToggled(bool checked);
    void onPreviewReplaceButtonToggled(bool checked);

    void onFindNextMatchButtonClicked();
    void onFindPrevMatchClicked();
    void onFindAllButtonClicked();
    void onReplaceNextMatchButtonClicked();
    void onReplacePrevButtonClicked();
    void onReplaceAllButtonClicked();
    void onFindAllFilesButtonClicked();
    void onReplaceAllFilesButtonClicked();

    void onFindEdited();
    void onReplaceEdited();

    // Queries
public:
    // fromFields: the fields' texts; otherwise the newest history entries, which is what an
    // action searches for.
    FindReplaceQuery buildQuery(bool fromFields) const;
    // Records the query's texts in the histories (always, equal fronts too) and its options in
    // the buttons; the fields keep their texts.
    void setQuery(const FindReplaceQuery &query);
    // As a user leaves the bar by typing and toggling: the query's texts in the fields and its
    // options in the buttons.
    void setFieldQuery(const FindReplaceQuery &query);
    // What a search run elsewhere leaves behind: the query recorded as setQuery does.
    void recordHistoryQuery(const FindReplaceQuery &query) { setQuery(query); }

    // Most recent first.
    const QStringList &findHistory() const { return findTexts; }
    const QStringList &replaceHistory() const { return replaceTexts; }
    const QStringList &fileFilterHistory() const { return fileFilterTexts; }
    void addFindTextToHistory();
    void addReplaceTextToHistory();

private:
    static void addToHistory(QStringList &history, const QString &text);
    void setOptionStates(const FindReplaceQuery &query);
    void emitFieldQuery();

    FindReplaceMode currentMode = FindReplaceMode::Inactive;
    QStringList findTexts;
    QStringList replaceTexts;
    QStringList fileFilterTexts;
    // End of queries

    // Message of the bar
public:
    void showNoMatches(const QString &findText);
    void clearMessage();
    QString message() const;
    // End of message of the bar

    // Option icons
public:
    QColor iconColor() const { return offIconColor; }
    void setIconColor(const QColor &color);
    QColor selectedIconColor() const { return onIconColor; }
    void setSelectedIconColor(const QColor &color);
    void refreshOptionIcons();

private:
    QColor offIconColor;
    QColor onIconColor;
    // End of option icons

    // Heights
public:
    // The height a field needs for its lines; 30 without a field.
    static int textFieldHeight(const FindReplaceTextEdit *field);
    void updateHeights();
    // Runs updateHeights once on the next turn of the event loop, however often it is asked.
    void scheduleHeightUpdate();
    bool isHeightUpdatePending() const { return heightUpdatePending; }
    // How many times the heights were recomputed, so a test can see edits share one update.
    int heightUpdateCount() const { return heightUpdates; }

private:
    bool heightUpdatePending = false;
    int heightUpdates = 0;
    // End of heights

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    bool handleOptionShortcut(const QKeyEvent *event);
    void onFindFieldReturn();
    void onReplaceFieldReturn();

    QPushButton *makeActionButton(const QString &text, const QString &name);
    void fillRow(QHBoxLayout *row, FindReplaceTextEdit *field,
                 std::initializer_list<QPushButton *> buttons);
    void fillFindRowWithTableButtons();
    void fillReplaceRowWithTableButtons();
    void equalizeTableButtonsIfTranslated();
    void setRows(std::initializer_list<QHBoxLayout *> rows);
    void updateVisibility();

    FindReplaceTextEdit *findEdit = nullptr;
    FindReplaceTextEdit *replaceEdit = nullptr;
    std::array<QPushButton *, OptionCount> optionButtons {};
    QPushButton *findNextButton = nullptr;
    QPushButton *findPrevButton = nullptr;
    QPushButton *findAllButton = nullptr;
    QPushButton *replaceNextButton = nullptr;
    QPushButton *replacePrevButton = nullptr;
    QPushButton *replaceAllButton = nullptr;
    QPushButton *findAllFilesButton = nullptr;
    QPushButton *replaceAllFilesButton = nullptr;
    QLabel *status = nullptr;
    CloseButton *closeButton = nullptr;
    // The rows live outside the vertical box while their mode does not show them; the box is
    // rebuilt on every mode switch without deleting them.
    QHBoxLayout *optionsRow = nullptr;
    QHBoxLayout *findRow = nullptr;
    QHBoxLayout *replaceRow = nullptr;
};
