/*
 * Hands the parent to Worker and defines the defaulted destructor.
 */
#include "table/tablemodelworker.h"

TableModelWorker::TableModelWorker(QObject *parent)
    : Worker(parent)
{ }

TableModelWorker::~TableModelWorker() = default;
