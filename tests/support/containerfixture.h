#pragma once

#include "support/testfiles.h"
#include "table/storage/editabledatacontainer.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <string>
#include <vector>

// Writes CSV fixtures into one temporary folder and loads them through the real loader, so
// storage tests start from the layout a user's file gives.
class ContainerFixture
{
public:
    using Table = std::vector<std::vector<std::string>>;

    bool isValid() const { return dir.isValid(); }
    QString path() const { return dir.path(); }

    // A fresh file per call, so a container never reloads what another one edited.
    QString writeCsv(const QByteArray &csv)
    {
        return writeFileIn(dir, QStringLiteral("table%1.csv").arg(++files), csv);
    }

    bool load(EditableDataContainer &c, const QByteArray &csv)
    {
        const QString file = writeCsv(csv);
        if (file.isEmpty())
            return false;
        c.setFilePath(file);
        return c.loadCSV();
    }

    // rows x cols loaded cells "r<row>c<col>", so positions stay visible after structure edits.
    static QByteArray gridCsv(int rows, int cols, Table *model = nullptr)
    {
        QByteArray csv;
        Table table(static_cast<size_t>(rows), std::vector<std::string>(static_cast<size_t>(cols)));
        for (int r = 0; r < rows; ++r) {
            for (int col = 0; col < cols; ++col) {
                const std::string cell = "r" + std::to_string(r) + "c" + std::to_string(col);
                table[size_t(r)][size_t(col)] = cell;
                csv += (col ? "," : "") + QByteArray::fromStdString(cell);
            }
            csv += '\n';
        }
        if (model)
            *model = std::move(table);
        return csv;
    }

private:
    QTemporaryDir dir;
    int files = 0;
};
