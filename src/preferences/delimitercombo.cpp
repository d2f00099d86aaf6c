/*
 * Normalizes the delimiter to its key and selects the item holding that key.
 */
#include "preferences/delimitercombo.h"

#include "core/utilities_fileparams.h"

#include <QComboBox>

bool setDelimiterComboValue(QComboBox *comboBox, const QString &delimiter)
{
    if (!comboBox)
        return false;
    const QString key = Utilities::normalizeDelimiterText(delimiter);
    const int index
        = comboBox->findData(key, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) {
        comboBox->setCurrentIndex(index);
        return true;
    }
    // When normalizing gives no key, the text as passed in is shown instead.
    comboBox->setEditText(Utilities::delimiterToDisplayName(key.isEmpty() ? delimiter : key));
    return false;
}
