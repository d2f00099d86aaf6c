#pragma once

#include "ui/searchedit.h"

class CloseButton;

// The values page's search field: a clear button of its own that shows only while there is
// text, and the property "hasSearchText" for the page's style sheet.
class ColumnToolsSearchEdit : public SearchEdit
{
public:
    explicit ColumnToolsSearchEdit(QWidget *parent = nullptr);

    CloseButton *clearButton = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;
};
