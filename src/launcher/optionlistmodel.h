#pragma once

#include "core/optiondata.h"
#include "launcher/keycapitem.h"
#include "launcher/optionranking.h"
#include "launcher/optionrow.h"

#include <QAbstractListModel>
#include <QList>

#include <vector>

// The key caps of a shortcut text: alternatives split at "|" with a separator between them,
// "," between the chords of one alternative; an alternative that reads as no keys is one key
// cap as written.
QList<KeycapItem> keystrokeToKeycaps(const QString &keystroke);
// One key cap per modifier (Ctrl, Alt, Shift, Meta, in that order), then one for the key.
QList<KeycapItem> keyCombinationToKeycaps(int combination);

// The choices of a launcher's list, narrowed and ranked by what the user typed. The choices
// stay fixed; only which of them show, and in which order, changes.
class OptionListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit OptionListModel(const std::vector<OptionData> &options, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    // The option text for Qt::DisplayRole, the response as stored for Qt::UserRole.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The response of a shown row, or its option text when the response is empty.
    QString responseAt(int row) const;
    // Every choice is scored again on each call, and the change is published as one reset: an
    // empty prompt shows every choice in the order given, any other the matching ones by score,
    // equal scores in the order given.
    void filterOptions(const QString &prompt);
    // Publishes a ranking made elsewhere (rankOptions over optionTexts) as filterOptions does.
    void showRanking(OptionRanking ranking);
    // The choices' texts in the order given, as the ranking reads them.
    const std::vector<QString> &optionTexts() const { return texts; }
    // A leading "(current file)" choice with a description shows the path instead; true when
    // that changed something.
    bool setCurrentFile(const QString &path);
    // The row a view row shows; null outside the shown rows.
    const OptionRow *rowAt(int viewRow) const;
    const std::vector<int> &visibleRows() const { return shown; }

private:
    std::vector<OptionRow> rows;
    std::vector<QString> texts;
    std::vector<int> shown;
    // Whether the last prompt was not empty: then the shown rows are the scored ones.
    bool filtered = false;
};
