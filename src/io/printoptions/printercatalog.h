#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The system's printers as the print options form lists them. Tests install a fixed list so
// that the form's rules can be checked without a print server.
namespace PrinterCatalog {

struct Entry
{
    QString name;
    QString location;
    QString makeAndModel;
};

QStringList names();
// Empty for a name the catalog does not hold.
QString location(const QString &name);
QString makeAndModel(const QString &name);

// Once set, the catalog answers from these entries instead of the system until cleared.
void setTestPrinters(const QList<Entry> &entries);
void clearTestPrinters();

} // namespace PrinterCatalog
