#pragma once

#include <QPointer>
#include <QString>
#include <QToolButton>
#include <QWidget>

// One page that a plug-in added to the utilities panel, with its button.
struct ExternalUtilitiesTab
{
    // Trimmed and lower-cased; unique within one panel.
    QString id;
    QString tooltip;
    // An image name with colour variants, or a path of its own.
    QString iconBaseName;
    // Either may be deleted elsewhere; a null one is skipped.
    QPointer<QWidget> widget;
    QPointer<QToolButton> button;
    // The page's index when it was last counted; pages move down when an earlier one goes, so
    // the index is read from the stack whenever it is used.
    int stackIndex = -1;
};
