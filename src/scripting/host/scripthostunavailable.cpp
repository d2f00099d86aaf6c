/*
 * Supplies the translated reply text shared by host operations not yet available.
 */
#include "scripting/host/scripthostunavailable.h"

#include <QCoreApplication>

QString scriptHostUnavailableText()
{
    return QCoreApplication::translate("MainWindow", "This host operation is not available yet.");
}
