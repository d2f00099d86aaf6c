#include "mainwindow/window/fallbacktablestyle.h"

QString fallbackTableStyleSheet()
{
    return QStringLiteral("TableView {"
                          " qproperty-cellColor: #ffffff;"
                          " qproperty-cellShade1Color: #ffffff;"
                          " qproperty-cellShade2Color: #f5f7fa;"
                          " qproperty-outsideDataRegionCellColor: #f6f6f6;"
                          " qproperty-outsideDataRegionHeaderCellColor: #f0f0f0;"
                          " qproperty-headerCellColor: #eceff4;"
                          " qproperty-headerCellShade1Color: #eceff4;"
                          " qproperty-headerCellShade2Color: #eceff4;"
                          " qproperty-headerCellTextColor: #3c3c3c;"
                          " qproperty-textColor: #141414;"
                          " qproperty-highlightedCellTextColor: #141414;"
                          " qproperty-mainCellColor: #78aaff;"
                          " qproperty-selectedCellColor: #aac8ff;"
                          " qproperty-highlightedCellColor: #ffec96;"
                          " qproperty-highlightedCellShade1Color: #ffec96;"
                          " qproperty-highlightedCellShade2Color: #ffec96;"
                          " qproperty-highlightedSectionColor: #ffc850;"
                          " qproperty-editorBackgroundColor: #ffffff;"
                          " qproperty-editorBorderColor: #5078c8;"
                          " }");
}
