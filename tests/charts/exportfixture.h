#pragma once

#include "charts/chart.h"
#include "charts/chartexportwindow.h"
#include "core/filedialoghelper.h"
#include "ui/msgbox.h"

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>

#include <memory>

// A bar chart of three categories and two series at a known size, and a home folder of the
// test's own; the dialog seams are on for as long as it lives.
struct ExportFixture
{
    QTemporaryDir home;
    QByteArray oldHome = qgetenv("HOME");
    Chart chart;

    explicit ExportFixture(const QSize &size = QSize(800, 600))
    {
        qputenv("HOME", home.path().toLocal8Bit());
        ChartConfiguration config;
        config.chartType = BarChart;
        config.title = QStringLiteral("Sales");
        chart.setConfiguration(config);
        chart.setData(
            { QStringLiteral("Units"), QStringLiteral("Revenue") },
            QStringList { QStringLiteral("East"), QStringLiteral("North"), QStringLiteral("West") },
            { { 3, 5, 2 }, { 4, 1, 6 } });
        chart.resize(size);
        FileDialogHelper::enableTestSeam({});
        MsgBox::enableTestSeam({});
        ChartExportWindow::enableColorDialogTestSeam({});
    }
    ~ExportFixture()
    {
        FileDialogHelper::disableTestSeam();
        MsgBox::disableTestSeam();
        ChartExportWindow::disableColorDialogTestSeam();
        qputenv("HOME", oldHome);
    }
    QString homeFile(const QString &name) const { return QDir(home.path()).filePath(name); }

    // The chart as the export painter draws it now.
    QImage render()
    {
        QImage image(chart.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        chart.paintForExport(&painter, Qt::white, Qt::black, chart.size());
        return image;
    }
};
