#pragma once

#include <QString>

// What the print options form needs of the table being printed and of its table printer,
// without linking the table view: the owner implements it over both.
class PrintTableAccess
{
public:
    // The printer's table flags, in the order the form lists them.
    enum Flag {
        ShowRowHeaders,
        ShowColumnHeaders,
        ShowRowLabels,
        ShowColumnLabels,
        ShowRowGridlines,
        ShowColumnGridlines,
        CenterVertically,
        CenterHorizontally,
        RowWise,
        ShowTitle,
        ShowPageNumbers,
        SelectedRowsOnly,
        SelectedColumnsOnly,
    };

    virtual ~PrintTableAccess() = default;

    virtual QString filePath() const = 0;
    virtual int numHeaderRows() const = 0;
    virtual int numHeaderCols() const = 0;
    // Whether a table printer takes the flags; without one they stay on the form.
    virtual bool hasTablePrinter() const = 0;
    virtual void setFlag(Flag flag, bool on) = 0;
};
