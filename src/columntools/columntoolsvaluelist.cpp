#include "columntools/columntoolsvaluelist.h"

ColumnToolsValueList::ColumnToolsValueList(QWidget *parent)
    : QListWidget(parent)
{ }
