#pragma once

#include "table/model/tablemodel.h"

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QTextStream>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <memory>

// What both modes of the demo do alike: the colours of the table they show and the pictures
// they write.

inline bool savePicture(QWidget &widget, const QString &path, QTextStream &out)
{
    const bool saved = widget.grab().save(path);
    out << (saved ? "wrote " : "could not write ") << path << '\n';
    out.flush();
    return saved;
}

inline void colourModel(TableModel &model)
{
    model.cellColor = QColor(255, 255, 255);
    model.cellShade1Color = QColor(232, 240, 250);
    model.headerCellColor = QColor(245, 235, 210);
    model.textColor = QColor(20, 20, 20);
    model.headerCellTextColor = QColor(90, 50, 0);
    model.mainCellColor = QColor(255, 200, 0);
    model.selectedCellColor = QColor(80, 140, 255);
    model.shadeEveryOtherRow = true;
}

// A clock that moves a second at every reading: every progress report is due.
inline Worker::ProgressClock everyReportDue()
{
    auto ticks = std::make_shared<std::atomic<qint64>>(0);
    return [ticks] { return std::chrono::nanoseconds(ticks->fetch_add(1000000000) + 1); };
}
