// The Split File window planning a table of unique values split by every change of its first
// column: the time from the Split button to the question about an existing file, and the
// longest stop of the GUI thread meanwhile (the plan runs on the split thread). The question is
// then cancelled, so no file is written. Run by hand, offscreen:
// QT_QPA_PLATFORM=offscreen zbrx_bench_split_window [--rows N] [--threads N] (N rows,
// 1,000,000 by default).
#include "benchsupport.h"
#include "fileops/splitfilewindow.h"
#include "guistallmeter.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"
#include "ui/togglebutton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <climits>
#include <cstdio>

namespace {

bool generate(const QString &path, qint64 rows)
{
    QByteArray csv;
    csv.reserve(rows * 24);
    for (qint64 r = 0; r < rows; ++r)
        csv += "key " + QByteArray::number(r) + ",v," + QByteArray::number(r % 97) + '\n';
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(csv) == csv.size();
}

QAbstractButton *buttonWithText(const QWidget &window, const QString &text)
{
    for (QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    qint64 rows = 1'000'000;
    if (!BenchSupport::startWithRowsAndThreads(app.arguments().mid(1), 10'000'000,
                                               "zbrx_bench_split_window", rows))
        return 2;
    QTemporaryDir dir;
    qputenv("ZBRX_RUN_ROOT", dir.path().toUtf8());
    const QString source = dir.filePath(QStringLiteral("table.csv"));
    const QString out = dir.filePath(QStringLiteral("out"));
    // One file of a planned name, so the window asks about it once the plan is made.
    if (!generate(source, rows) || !QDir().mkpath(out)
        || !QFile(QDir(out).filePath(QStringLiteral("table - 1.csv"))).open(QIODevice::WriteOnly))
        return 1;

    auto *model = new TableModel(true);
    model->loadFile(source, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                    INT_MAX);
    TableView view;
    view.setModel(model);
    view.resize(800, 600);
    std::printf("table %d rows x %d columns\n", model->getVisibleRowCount(),
                model->getVisibleColCount());

    SplitFileWindow window(&view, Settings());
    window.findChild<QLineEdit *>(QStringLiteral("save_folder_edit"))->setText(out);
    window.findChild<ToggleButton *>(QStringLiteral("open_files_toggle"))
        ->switchButton->setCheckedWithoutAnimation(false);
    QAbstractButton *groups = buttonWithText(window, QStringLiteral("Groups"));
    if (!groups)
        return 1;
    groups->click();
    window.setGroupColumn(0);

    GuiStallMeter meter;
    QElapsedTimer timer;
    double planMs = -1;
    double planStopMs = 0;
    MsgBox::enableScriptedAnswers({}, [&](MsgBox &) {
        planMs = BenchSupport::milliseconds(timer);
        planStopMs = meter.stopMs();
    });
    meter.start();
    timer.start();
    window.startSplit();
    MsgBox::disableTestSeam();
    if (planMs < 0) {
        std::printf("the window did not ask about the existing file\n");
        return 1;
    }
    std::printf("plan %lld groups: %.0f ms, longest GUI stop %.1f ms\n", rows, planMs, planStopMs);
    return 0;
}
