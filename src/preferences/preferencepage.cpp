#include "preferences/preferencepage.h"

#include "core/utilities_fonts.h"
#include "ui/msgbox.h"
#include "ui/theme.h"

#include <QPushButton>
#include <QWidget>

#include <algorithm>

bool preferenceRowLess(const PreferenceRowOrderKey &a, const PreferenceRowOrderKey &b)
{
    if (a.shownName == b.shownName) {
        if (a.name != b.name)
            return a.name < b.name;
        if (a.source == b.source)
            return a.stableId < b.stableId;
        return a.source < b.source;
    }
    int order = QString::localeAwareCompare(a.shownName, b.shownName);
    if (order == 0)
        order = a.shownName.compare(b.shownName, Qt::CaseSensitive);
    return order < 0;
}

QFont preferencePageFont(int points, int weight)
{
    QFont font(uiFontFamily());
    font.setPointSize(std::max(1, int(points / Utilities::screenScaleFactor())));
    font.setWeight(QFont::Weight(weight));
    return font;
}

QColor colorOrPaletteRole(const QColor &color, const QWidget &widget, QPalette::ColorRole role)
{
    return color.isValid() ? color : widget.palette().color(role);
}

bool confirmRestoreDefaults(QWidget *parent, const Theme &theme, const QString &question,
                            const QString &restoreText, const QString &cancelText)
{
    MsgBox box(parent);
    box.applyTheme(theme);
    box.setStyledText(question);
    QPushButton *restore = box.addStyledButton(restoreText, QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addStyledButton(cancelText, QMessageBox::RejectRole);
    box.styleButtons();
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == restore;
}
