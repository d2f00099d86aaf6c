#pragma once

#include "core/optiondata.h"
#include "settings/settings.h"

#include <QListView>

#include <vector>

class OptionListModel;

// The list of choices under a launcher's prompt. The launcher keeps the keyboard focus in its
// prompt line and drives this list: it passes the typed text on and moves the current row.
class OptionListWidget : public QListView
{
    Q_OBJECT

public:
    explicit OptionListWidget(QWidget *parent = nullptr);
    OptionListWidget(std::vector<OptionData> options, Settings settings,
                     QWidget *parent = nullptr);

    // Empty when no row is shown.
    QString currentOptionResponseString() const;
    // Shown rows within the bound, whole rows only; a negative bound means none.
    int heightForMaximum(int maxHeight) const;
    void moveDown();
    void moveUp();
    void setCurrentFile(const QString &path);
    void propagateSettings(Settings settings);

    int optionCount() const { return givenCount; }
    int visibleRowCount() const { return shownCount; }
    int rowHeight() const { return oneRowHeight; }
    OptionListModel *optionModel() const { return listModel; }
    QSize sizeHint() const override;

public Q_SLOTS:
    void updateOptionList(const QString &prompt = QString());

Q_SIGNALS:
    void itemClickedSignal(QString response);
    void selectionChangedSignal(QString response);

private:
    void setCurrentRow(int row);
    void selectFirstRow();

    OptionListModel *listModel = nullptr;
    int givenCount = 0;
    int shownCount = 0;
    int currentRow = 0;
    int oneRowHeight = 30;
    Settings listSettings;
};
