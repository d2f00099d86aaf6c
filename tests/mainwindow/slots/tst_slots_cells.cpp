#include "slotwindow.h"
#include <QtTest>
class TestSlotsCells : public QObject
{
    Q_OBJECT
};
QTEST_MAIN(TestSlotsCells)
#include "tst_slots_cells.moc"
