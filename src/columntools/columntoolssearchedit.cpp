/*
 * Keeps a clear button inside the right edge of a search field. A change between empty and filled
 * text updates the style property and the button together, and each resize puts the button back in
 * place.
 */
#include "columntools/columntoolssearchedit.h"

#include "ui/closebutton.h"

#include <QStyle>

#include <algorithm>

ColumnToolsSearchEdit::ColumnToolsSearchEdit(QWidget *parent)
    : SearchEdit(parent)
{
    clearButton = new CloseButton(this);
    clearButton->setFixedSize(16, 16);
    clearButton->setFocusPolicy(Qt::NoFocus);
    clearButton->hide();
    connect(clearButton, &QAbstractButton::clicked, this, &QLineEdit::clear);
    setClearButtonEnabled(false);
    // Keeps typed text from running under the button, which starts 19 pixels from the right edge.
    setTextMargins(0, 0, 22, 0);
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) {
        const bool hasText = !text.isEmpty();
        // Further typing in a filled field skips the costly repolish.
        if (hasText == property("hasSearchText").toBool())
            return;
        setProperty("hasSearchText", hasText);
        // The style sheet's property selector is read again only on a new polish.
        style()->unpolish(this);
        style()->polish(this);
        update();
        clearButton->setVisible(hasText);
    });
}

void ColumnToolsSearchEdit::resizeEvent(QResizeEvent *event)
{
    SearchEdit::resizeEvent(event);
    clearButton->move(std::max(0, width() - 19), std::max(0, (height() - 16) / 2));
}
