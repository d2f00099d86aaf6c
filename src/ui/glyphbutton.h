#pragma once

#include <QColor>
#include <QPushButton>

// The common ground of the add and close buttons: a flat button that paints its own glyph in
// a saved or an unsaved colour. The properties are declared by each button, in its own order,
// so that the style sheet reaches them by name.
class GlyphButton : public QPushButton
{
    Q_OBJECT

public:
    QColor savedColor() const { return m_savedColor; }
    void setSavedColor(const QColor &color) { setAndRepaint(m_savedColor, color); }
    QColor unsavedColor() const { return m_unsavedColor; }
    void setUnsavedColor(const QColor &color) { setAndRepaint(m_unsavedColor, color); }
    bool isSaved() const { return m_saved; }
    void setSaved(bool saved) { setAndRepaint(m_saved, saved); }
    // 0 small, 1 medium, 2 large: the glyph's size and pen width.
    int sizeLevel() const { return m_sizeLevel; }

protected:
    GlyphButton(int sizeLevel, QWidget *parent);

    bool isHovered() const { return m_hovered; }
    // The colour of the state, lighter under the mouse and darker while held down.
    QColor glyphColor() const;

    template<typename T> void setAndRepaint(T &member, const T &value)
    {
        if (member == value)
            return;
        member = value;
        update();
    }

    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QColor m_savedColor = Qt::black;
    QColor m_unsavedColor = Qt::red;
    bool m_saved = true;
    bool m_hovered = false;
    int m_sizeLevel = 0;
};
