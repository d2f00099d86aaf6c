#include "slotwindow.h"
#include <QtTest>
class TestSlotsStructure : public QObject
{
    Q_OBJECT
};
QTEST_MAIN(TestSlotsStructure)
#include "tst_slots_structure.moc"
