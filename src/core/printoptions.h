#pragma once

#include "core/configkey.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <utility>

// Page setup, printer settings and table print options. Sizes and margins are in pageUnits.
struct PrintOptions
{
    QString pageSize = QStringLiteral("Letter");
    double customWidth = 8.5;
    double customHeight = 11.0;
    bool isPortrait = true;
    double marginLeft = 0.5;
    double marginRight = 0.5;
    double marginTop = 0.5;
    double marginBottom = 0.5;
    QString pageUnits = QStringLiteral("Inches");
    QString printerName;
    int copies = 1;
    bool collate = false;
    bool reverse = false;
    QString duplexMode = QStringLiteral("Off");
    QString outputFile; // the file printed to; never stored
    bool showTitle = true;
    bool showPageNumbers = true;
    bool showRowHeaders = true;
    bool showColumnHeaders = true;
    bool showRowLabels = false;
    bool showColumnLabels = false;
    bool rowWise = true;
    bool selectedRowsOnly = false;
    bool selectedColumnsOnly = false;
    bool showRowGridlines = true;
    bool showColumnGridlines = true;
    bool centerVertically = false;
    bool centerHorizontally = false;

    PrintOptions() = default;
    PrintOptions(const PrintOptions &) = default;
    PrintOptions(PrintOptions &&) noexcept = default;
    PrintOptions &operator=(const PrintOptions &) = default;
    // Leaves `other` as a move construction would (texts empty, scalars kept), not holding
    // this record's old texts as Qt's swapping move assignments would.
    PrintOptions &operator=(PrintOptions &&other) noexcept
    {
        PrintOptions taken(std::move(other));
        *this = std::as_const(taken);
        return *this;
    }

    bool operator==(const PrintOptions &) const = default;

    // Every member in order with its key.
    static const QList<ConfigKey> &settingsKeys();
};

Q_DECLARE_METATYPE(PrintOptions)
