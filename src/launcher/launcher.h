#pragma once

#include "core/optiondata.h"
#include "settings/settings.h"

#include <QColor>
#include <QFont>
#include <QWidget>

#include <vector>

class OptionListWidget;
class QLabel;
class QLineEdit;
class QTimer;
class QVBoxLayout;

// The property of a command's trigger or launcher that holds the answers its prompts were given,
// so that a recorded command replays with them.
inline constexpr char macroResponseHistoryProperty[] = "zbrx_macro_response_history";

// Appends the answer to the object's macroResponseHistoryProperty.
void appendMacroResponseHistory(QObject *object, const QString &answer);

// The popup through which the program asks one question: the question, an optional
// description, the answer line, an optional feedback line and an optional list of choices.
// Created without parent and configured, then handed to a host that places it. It answers once
// (unless told to stay open) and deletes itself when it closes.
class Launcher : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor highlightedTextColor READ highlightedTextColor WRITE setHighlightedTextColor)

public:
    explicit Launcher(Settings settings, QWidget *parent = nullptr);
    ~Launcher() override;

    QLineEdit *promptEditor() const { return editor; }
    QLabel *promptLabel() const { return question; }
    QLabel *descriptionLabel() const { return description; }
    QLabel *feedbackLabel() const { return feedback; }
    OptionListWidget *optionList() const { return list; }
    QString promptText() const;
    const Settings &settings() const { return launcherSettings; }
    const std::vector<OptionData> &optionData() const { return options; }
    int maximumLauncherHeight() const { return maxHeight; }
    QString pendingSelectionText() const { return pendingSelection; }
    // True while the answer's receivers run: what they change is the prompt's own doing.
    bool isAnswering() const { return answering; }
    // Answered or dismissed already, waiting to be deleted.
    bool isClosing() const { return closing; }

    void setPromptText(const QString &text);
    void setPromptDescription(const QString &html);
    void setOptions(std::vector<OptionData> newOptions);
    void setUseEntryFeedback();
    void setFeedbackText(const QString &text);
    void setUseImmediateSelectionFeedback();
    void setUseDelayedSelectionFeedback();
    void setCloseOnResponse(bool close) { closeOnResponse = close; }
    // Only a choice answers (a command to run): Enter while no choice is shown keeps the
    // launcher open and says so, instead of answering empty and handing the keys back.
    void setChoiceRequired(bool required) { choiceRequired = required; }
    void setEditorText(const QString &text);
    void setCursorPosition(int position);
    void setEditorSelection(int start, int length);

    void adjustHeight(int offset, int maxHeight);
    void adjustHeight(int offset);
    void reapplyHeight();
    void adjustMaxHeight(int maxHeight);

    // A copy, so a later change of the window's settings reaches the launcher only through
    // this call.
    void propagateSettings(Settings settings);
    // Answers as a scripted or recorded answer would: by a choice's response, else by a
    // choice's text, else with the text itself; without choices as typed text.
    void selectOption(const QString &text);
    QString getCurrentOptionResponseString() const;
    void onCurrentFileChanged(const QString &path);

    QString formatPromptHtml(const QString &text) const;
    int requiredDescriptionHeight(int width) const;

    QColor highlightedTextColor() const { return highlightColor; }
    void setHighlightedTextColor(const QColor &color);

public Q_SLOTS:
    void returnOptionResponseString(const QString &response);
    void returnPromptText();
    void putFocusInPromptEditor();
    void onPromptTextChanged(const QString &text);
    // The user's way out (Esc): the prompt ends with its earlier steps.
    void cancel();
    // The same end, whether shown or not: for a host whose table the prompt no longer fits.
    void dismiss();
    // One-shot: a second call does nothing.
    void closeLauncher();
    void closeLauncherAggresively();

Q_SIGNALS:
    void launcherResponseSignal(QString response);
    void launcherResponseWithStateSignal(QString response, int selectionStart,
                                         int selectionLength, int cursorPosition);
    void promptEditedSignal(QString text);
    void selectionChangedSignal(QString response);
    void launcherAboutToCloseSignal();
    void launcherClosedSignal();
    void goBackSignal();
    void closeLauncherAggresivelySignal();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool filterEditorKey(QKeyEvent *event);
    void onRankingReady();
    void reportCurrentSelection();
    QLabel *ensureFeedbackLabel();
    void showNoMatch();
    void startDelayedSelectionFeedback(const QString &response);
    void renderDescription(int width);
    int contentWidth() const;

    QVBoxLayout *column = nullptr;
    QLabel *question = nullptr;
    QLabel *description = nullptr;
    QLineEdit *editor = nullptr;
    QLabel *feedback = nullptr;
    OptionListWidget *list = nullptr;
    QTimer *selectionTimer = nullptr;
    QString pendingSelection;
    bool immediateSelectionFeedback = false;
    QFont questionFont;
    QFont descriptionFont;
    QFont editorFont;
    QFont feedbackFont;
    Settings launcherSettings;
    QString highlightStartTag;
    QString descriptionHtml;
    std::vector<OptionData> options;
    int heightOffset = 0;
    int maxHeight = -1;
    bool closeOnResponse = true;
    bool closing = false;
    bool answering = false;
    QString noMatchNote;
    bool choiceRequired = false;
    QColor highlightColor;
};

class QAbstractScrollArea;
// Records the view's scroll position now; closing the launcher without an answer puts it back,
// so a prompt that scrolled to preview its target leaves the table where it was.
void restoreScrollOnLauncherCancel(Launcher *launcher, QAbstractScrollArea *view);
