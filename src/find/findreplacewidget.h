#pragma once

#include "core/findreplacequery.h"

#include <QWidget>

// The find and replace bar above a pane container's panes; hidden until a find command
// shows it.
class FindReplaceWidget : public QWidget
{
    Q_OBJECT

public:
    explicit FindReplaceWidget(QWidget *parent = nullptr);

Q_SIGNALS:
    void closedSignal();
    void findNextMatchButtonClickedSignal(FindReplaceQuery query);
    void findPrevMatchClickedSignal(FindReplaceQuery query);
    void findAllButtonClickedSignal(FindReplaceQuery query);
    void replaceNextMatchButtonClickedSignal(FindReplaceQuery query);
    void replacePrevButtonClickedSignal(FindReplaceQuery query);
    void replaceAllButtonClickedSignal(FindReplaceQuery query);
    void findAllFilesButtonClickedSignal(FindReplaceQuery query);
    void replaceAllFilesButtonClickedSignal(FindReplaceQuery query);
    void findReplaceQuerySignal(FindReplaceQuery query);
    void closeButtonClickedSignal();

    // The query as the bar's fields stand, or as its history last recorded one.
public:
    // fromFields: from the fields; otherwise from the most recent history entries.
    FindReplaceQuery buildQuery(bool fromFields) const;
    void setFieldQuery(const FindReplaceQuery &query) { fieldQuery = query; }
    void recordHistoryQuery(const FindReplaceQuery &query) { historyQuery = query; }

private:
    FindReplaceQuery fieldQuery;
    FindReplaceQuery historyQuery;

    // Message of the bar
public:
    void showNoMatches(const QString &findText);
    void clearMessage();
    QString message() const { return messageText; }

private:
    QString messageText;
    // End of message of the bar
};
