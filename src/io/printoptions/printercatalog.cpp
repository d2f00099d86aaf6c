/*
 * Answers printer queries through QPrinterInfo unless a list of entries has been installed, in
 * which case the system is not asked at all. The list is shared by the whole process and stays in
 * force until it is cleared.
 */
#include "io/printoptions/printercatalog.h"

#include <QPrinterInfo>

#include <optional>

namespace {

std::optional<QList<PrinterCatalog::Entry>> &testPrinters()
{
    static std::optional<QList<PrinterCatalog::Entry>> entries;
    return entries;
}

// Dereferences the optional, so callers check first that a list is installed. Of two entries with
// one name the first wins.
std::optional<PrinterCatalog::Entry> testEntry(const QString &name)
{
    for (const PrinterCatalog::Entry &entry : *testPrinters())
        if (entry.name == name)
            return entry;
    return std::nullopt;
}

} // namespace

QStringList PrinterCatalog::names()
{
    // An installed list may be empty: the answer is then no names, not the system's.
    if (!testPrinters())
        return QPrinterInfo::availablePrinterNames();
    QStringList result;
    for (const Entry &entry : *testPrinters())
        result << entry.name;
    return result;
}

QString PrinterCatalog::location(const QString &name)
{
    if (testPrinters()) {
        const auto entry = testEntry(name);
        return entry ? entry->location : QString();
    }
    return QPrinterInfo::printerInfo(name).location();
}

QString PrinterCatalog::makeAndModel(const QString &name)
{
    if (testPrinters()) {
        const auto entry = testEntry(name);
        return entry ? entry->makeAndModel : QString();
    }
    return QPrinterInfo::printerInfo(name).makeAndModel();
}

void PrinterCatalog::setTestPrinters(const QList<Entry> &entries)
{
    testPrinters() = entries;
}

void PrinterCatalog::clearTestPrinters()
{
    testPrinters().reset();
}
