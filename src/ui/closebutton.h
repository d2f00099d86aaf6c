#pragma once

#include "ui/glyphbutton.h"

// A flat button that paints a cross, or a circle while what it closes has unsaved changes, in
// the style sheet's colours. The dynamic property "fullSizeCloseSymbol" set to true gives the
// full-size glyph; without it the glyph and its pen are three quarters of that.
class CloseButton : public GlyphButton
{
    Q_OBJECT
    Q_PROPERTY(QColor savedColor READ savedColor WRITE setSavedColor)
    Q_PROPERTY(QColor unsavedColor READ unsavedColor WRITE setUnsavedColor)
    Q_PROPERTY(QColor hoverColor READ hoverColor WRITE setHoverColor)
    Q_PROPERTY(bool saved READ isSaved WRITE setSaved)

public:
    explicit CloseButton(QWidget *parent = nullptr);
    // sizeLevel: 0 small, 1 medium, 2 large.
    explicit CloseButton(int sizeLevel, QWidget *parent = nullptr);

    // Fills the button while hovered or pressed; transparent (the default) fills nothing.
    QColor hoverColor() const { return m_hoverColor; }
    void setHoverColor(const QColor &color) { setAndRepaint(m_hoverColor, color); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_hoverColor = Qt::transparent;
};
