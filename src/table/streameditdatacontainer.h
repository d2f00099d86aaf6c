/*
 * A distinct type of EditableDataContainer that inherits its constructors and overrides nothing.
 */
#pragma once

#include "table/editabledatacontainer.h"

class StreamEditDataContainer : public EditableDataContainer
{
    Q_OBJECT

public:
    using EditableDataContainer::EditableDataContainer;
};
