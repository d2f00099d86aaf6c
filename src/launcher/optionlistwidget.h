#pragma once

#include "core/optiondata.h"
#include "settings/settings.h"

#include <QColor>
#include <QListView>

#include <memory>
#include <vector>

class OptionListDelegate;
class OptionListModel;
class OptionListRanker;

// The list of choices under a launcher's prompt. The launcher keeps the keyboard focus in its
// prompt line and drives this list: it passes the typed text on and moves the current row.
class OptionListWidget : public QListView
{
    Q_OBJECT
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(QColor highlightedTextColor READ highlightedTextColor WRITE setHighlightedTextColor)
    Q_PROPERTY(QColor selectedItemColor READ selectedItemColor WRITE setSelectedItemColor)

public:
    explicit OptionListWidget(QWidget *parent = nullptr);
    OptionListWidget(std::vector<OptionData> options, Settings settings, QWidget *parent = nullptr);
    ~OptionListWidget() override;

    // From this many choices on, a prompt change ranks them off the GUI thread: the list keeps
    // showing the last ranking until the one of the newest prompt is ready.
    static constexpr int backgroundRankingChoices = 4096;

    // Empty when no row is shown.
    QString currentOptionResponseString() const;
    // The one height of every row, from the painter's fonts and what the choices show.
    int rowHeightForOptions(const std::vector<OptionData> &options) const;
    // Shown rows within the bound, whole rows only; a negative bound means none.
    int heightForMaximum(int maxHeight) const;
    void setCurrentRow(int row);
    // Selects row 0 again even when it was current, so its answer is reported anew.
    void selectFirstRow();
    void moveDown();
    void moveUp();
    void setCurrentFile(const QString &path);
    // Whether the newest prompt's ranking is not shown yet.
    bool isRankingPending() const;
    // Shows the newest prompt's ranking once it is ready, as updateOptionList shows its own;
    // false when there is nothing newer to show.
    bool showReadyRanking();
    // Returns once the newest prompt's ranking is ready to show (at once when none is pending).
    void waitForRanking();
    // Refreshes only the selected-item colour: the text and highlight colours come from the
    // style sheet's properties.
    void propagateSettings(Settings settings);

    int optionCount() const { return givenCount; }
    int visibleRowCount() const { return shownCount; }
    int currentRowIndex() const { return currentRow; }
    int rowHeight() const { return oneRowHeight; }
    OptionListModel *optionModel() const { return listModel; }
    OptionListDelegate *optionDelegate() const { return listDelegate; }
    QSize sizeHint() const override;

    QColor textColor() const { return text; }
    QColor highlightedTextColor() const { return highlighted; }
    QColor selectedItemColor() const { return selected; }
    void setTextColor(const QColor &color);
    void setHighlightedTextColor(const QColor &color);
    void setSelectedItemColor(const QColor &color);

public Q_SLOTS:
    void updateOptionList(const QString &prompt = QString());

Q_SIGNALS:
    void itemClickedSignal(QString response);
    void selectionChangedSignal(QString response);
    // The newest prompt's ranking is ready. A receiver may show it at once with
    // showReadyRanking; otherwise the list shows it itself right after.
    void rankingReadySignal();

private:
    void onRankingReady();
    void showCurrentRanking();

    OptionListModel *listModel = nullptr;
    OptionListDelegate *listDelegate = nullptr;
    std::unique_ptr<OptionListRanker> ranker;
    int givenCount = 0;
    int shownCount = 0;
    int currentRow = 0;
    int oneRowHeight = 30;
    Settings listSettings;
    QColor text;
    QColor highlighted;
    QColor selected;
};
