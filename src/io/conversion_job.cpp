#include "core/extensiondata.h"
#include "core/threadhandoff.h"
#include "io/conversion.h"
#include "io/conversionworker.h"
#include "io/nontablefile.h"
#include "table/view/tableview.h"
#include "ui/progressdialog.h"

#include <QApplication>
#include <QEventLoop>

Conversion::Conversion(QObject *parent)
    : QObject(parent)
{
    worker = new ConversionWorker(this);
    worker->moveToThread(&thread);
    // The request goes to the worker as one posted call holding its own copies: a queued
    // signal's argument copies are made after any mark this side could set, and the thread
    // sanitizer then reads the worker's first look at them as a race.
    const auto forward = [this](void (ConversionWorker::*job)(TableModel *, const QString &,
                                                              LineEndingType)) {
        return [this, job](TableModel *model, const QString &target, LineEndingType lineEnding) {
            ConversionWorker *receiver = worker;
            ThreadHandoff::post(receiver, [receiver, job, model, target, lineEnding] {
                (receiver->*job)(model, target, lineEnding);
            });
        };
    };
    connect(this, &Conversion::convertTableToJsonSignal, this,
            forward(&ConversionWorker::convertTableToJson), Qt::DirectConnection);
    connect(this, &Conversion::convertTableToXmlSignal, this,
            forward(&ConversionWorker::convertTableToXml), Qt::DirectConnection);
    connect(worker, &ConversionWorker::convertFinishedSignal, this, &Conversion::onConvertFinished,
            Qt::QueuedConnection);
    ThreadHandoff::publishAtEnd(thread);
    // Started last, so the thread sees the worker and its connections complete.
    thread.start(QThread::InheritPriority);
}

Conversion::~Conversion()
{
    // The quit goes behind the jobs already queued, so a requested export is finished, not
    // dropped with the thread's pending events.
    ThreadHandoff::post(worker, [this] { thread.quit(); });
    thread.wait();
    ThreadHandoff::receive();
    // Deleted here rather than on its own thread as that ends, so its end is ordered before
    // this object's.
    delete worker;
    worker = nullptr;
}

bool Conversion::event(QEvent *event)
{
    ThreadHandoff::receive(event);
    return QObject::event(event);
}

bool Conversion::convert(int type, TableView *view, const QString &target)
{
    return convertFromTable(type == 4 ? 4 : 8, view, target);
}

void Conversion::onConvertFinished(bool value)
{
    completed = value;
    jobAnswered = true;
    Q_EMIT endConvertFromTableLoopSignal();
}

bool Conversion::convertFromTable(int type, TableView *view, const QString &target)
{
    TableModel *model = view ? view->tableModel() : nullptr;
    if (!model)
        return false;
    lastError.clear();
    const QString label = type == 4 ? tr("Exporting JSON...") : tr("Exporting XML...");
    model->initCellOperation(label, {}, false, false);
    // The worker reads the table without a lock: the modal dialog must stand before the job
    // is queued, not after the dialog's usual delay, so that no input reaches the table
    // meanwhile.
    if (ProgressDialog *dialog = model->progressDialog) {
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->setMinimumDuration(0);
        dialog->show();
        dialog->repaint();
    }
    connect(worker, &Worker::updateProgressSignal, model, &TableModel::updateProgress,
            Qt::QueuedConnection);
    worker->setSharedState(model->cancelFlag, model->cancelMutex);

    completed = false;
    jobAnswered = false;
    QEventLoop loop;
    connect(this, &Conversion::endConvertFromTableLoopSignal, &loop, &QEventLoop::quit,
            Qt::UniqueConnection);
    const LineEndingType lineEnding = view->lineEnding;
    if (type == 4)
        Q_EMIT convertTableToJsonSignal(model, target, lineEnding);
    else
        Q_EMIT convertTableToXmlSignal(model, target, lineEnding);
    // Events handled by a slot of the request itself may already have brought the answer;
    // a loop started after its quit would never end.
    if (!jobAnswered)
        loop.exec();

    disconnect(worker, &Worker::updateProgressSignal, model, &TableModel::updateProgress);
    model->closeCellOperation();
    return completed;
}

bool Conversion::convertSourceToTable(const NonTableFile &source, const QString &target,
                                      const ExtensionData &parameters, bool preserveStructure,
                                      const ProgressCallback &progress, QString *error) const
{
    if (error)
        error->clear();
    if (source.type == 4)
        return convertJsonToTable(source, target, parameters, preserveStructure, progress, error);
    if (source.type == 8)
        return convertXmlToTable(source, target, parameters, preserveStructure, progress, error);
    // Answering true here would tell the caller a file exists that was never written.
    if (error)
        *error = tr("This source cannot be converted to a table.");
    return false;
}
