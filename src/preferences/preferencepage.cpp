#include "preferences/preferencepage.h"

#include "core/utilities_fonts.h"
#include "ui/msgbox.h"
#include "ui/theme.h"

#include <QPushButton>
#include <QWidget>

#include <algorithm>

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
