#pragma once

#include <QString>

class QComboBox;

// Selects a delimiter in a combo box whose items hold delimiter keys as data. Any spelling of
// a delimiter finds its item; a delimiter without an item is shown as text in the edit field,
// and the result is false.
bool setDelimiterComboValue(QComboBox *comboBox, const QString &delimiter);
