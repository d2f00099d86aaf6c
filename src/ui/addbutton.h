#pragma once

#include "ui/glyphbutton.h"

// A flat button that paints a plus sign in the style sheet's colours, crisp at any scale.
class AddButton : public GlyphButton
{
    Q_OBJECT
    Q_PROPERTY(QColor savedColor READ savedColor WRITE setSavedColor)
    Q_PROPERTY(QColor unsavedColor READ unsavedColor WRITE setUnsavedColor)
    Q_PROPERTY(bool saved READ isSaved WRITE setSaved)

public:
    explicit AddButton(QWidget *parent = nullptr);
    // sizeLevel: 0 small, 1 medium, 2 large.
    explicit AddButton(int sizeLevel, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
