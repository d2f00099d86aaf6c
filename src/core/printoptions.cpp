/*
 * Builds the one table that ties the name of each PrintOptions member to its settings path, in the
 * order the struct declares them.
 */
#include "core/printoptions.h"

const QList<ConfigKey> &PrintOptions::settingsKeys()
{
    using L = QLatin1String;
    // Built on the first call and shared from then on; C++ runs this construction once even when
    // threads arrive together, and the returned reference stays good until the program ends. A
    // member added to PrintOptions needs an entry at the matching position. One that must not be
    // saved is marked NotStored and has an empty path, as outputFile does. pageUnits is the one
    // entry that lists a further path, margin_units, after its own.
    static const QList<ConfigKey> keys {
        { L("pageSize"), L("print/page_setup/page_size") },
        { L("customWidth"), L("print/page_setup/custom_width") },
        { L("customHeight"), L("print/page_setup/custom_height") },
        { L("isPortrait"), L("print/page_setup/is_portrait") },
        { L("marginLeft"), L("print/page_setup/margin_left") },
        { L("marginRight"), L("print/page_setup/margin_right") },
        { L("marginTop"), L("print/page_setup/margin_top") },
        { L("marginBottom"), L("print/page_setup/margin_bottom") },
        { L("pageUnits"), L("print/page_setup/page_units"), ConfigKey::Stored,
          { L("print/page_setup/margin_units") } },
        { L("printerName"), L("print/printer_settings/printer_name") },
        { L("copies"), L("print/printer_settings/copies") },
        { L("collate"), L("print/printer_settings/collate") },
        { L("reverse"), L("print/printer_settings/reverse") },
        { L("duplexMode"), L("print/printer_settings/duplex_mode") },
        { L("outputFile"), L(), ConfigKey::NotStored },
        { L("showTitle"), L("print/csv_options/show_title") },
        { L("showPageNumbers"), L("print/csv_options/show_page_numbers") },
        { L("showRowHeaders"), L("print/csv_options/show_row_headers") },
        { L("showColumnHeaders"), L("print/csv_options/show_column_headers") },
        { L("showRowLabels"), L("print/csv_options/show_row_labels") },
        { L("showColumnLabels"), L("print/csv_options/show_column_labels") },
        { L("rowWise"), L("print/csv_options/row_wise") },
        { L("selectedRowsOnly"), L("print/csv_options/selected_rows_only") },
        { L("selectedColumnsOnly"), L("print/csv_options/selected_columns_only") },
        { L("showRowGridlines"), L("print/csv_options/show_row_gridlines") },
        { L("showColumnGridlines"), L("print/csv_options/show_column_gridlines") },
        { L("centerVertically"), L("print/csv_options/center_vertically") },
        { L("centerHorizontally"), L("print/csv_options/center_horizontally") },
    };
    return keys;
}
