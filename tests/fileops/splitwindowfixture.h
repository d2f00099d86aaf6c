#pragma once

#include "fileops/splitfilewindow.h"
#include "support/testfiles.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QAbstractButton>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>
#include <memory>

// A shown table of one header row and 60 data rows whose first row is numbered 1, so the data
// rows are numbered 2 to 61; the row numbered 51 is hidden. "Name" starts with the letters C to
// K, "Price" runs from 0 to 250.
struct SplitWindowTable
{
    static constexpr int dataRows = 60;
    static constexpr int hiddenDataRow = 50;

    QTemporaryDir dir;
    TableModel *model = nullptr;
    TableView view;
    QString path;

    explicit SplitWindowTable(const QString &name = QStringLiteral("data.csv"))
    {
        qputenv("ZBRX_RUN_ROOT", dir.path().toUtf8());
        QByteArray csv = "Name,Price,City,D,E,F,G\n";
        for (int row = 1; row <= dataRows; ++row) {
            const char letter = char('C' + row % 9);
            const int price = row == 1 ? 0 : row == dataRows ? 250 : (row * 37) % 250;
            csv += QByteArray(1, letter) + "name" + QByteArray::number(row) + ','
                + QByteArray::number(price) + ",city" + QByteArray::number(row % 3) + ",d,e,f,g\n";
        }
        path = writeFileIn(dir, name, csv);
        model = new TableModel(true);
        model->loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                        INT_MAX);
        view.setModel(model);
        model->setNumHeaderRows(1);
        model->rowNumberOffset = 1;
        model->setHiddenRows({ hiddenDataRow }, true);
        view.resize(500, 400);
    }

    std::unique_ptr<SplitFileWindow> window(const Settings &settings = Settings()) const
    {
        return std::make_unique<SplitFileWindow>(const_cast<TableView *>(&view), settings);
    }
};

// The enabled or disabled button, radio or check box of the window with this text.
template<typename T = QAbstractButton> T *buttonNamed(const QWidget &window, const QString &text)
{
    for (T *button : window.findChildren<T *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}
