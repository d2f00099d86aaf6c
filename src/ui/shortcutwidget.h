#pragma once

#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

// One shortcut alternative drawn as key caps. It lets the mouse through, so a click reaches the
// pill button it sits on.
class ShortcutWidget : public QWidget
{
public:
    explicit ShortcutWidget(QWidget *parent = nullptr);

    QString shortcut() const { return text; }
    void setShortcut(const QString &shortcut);

    QColor backgroundColor() const { return background; }
    void setBackgroundColor(const QColor &color);
    QStringList highlightTerms() const { return terms; }
    void setHighlightTerms(const QStringList &highlightTerms);
    QColor highlightColor() const { return highlight; }
    void setHighlightColor(const QColor &color);
    // Without a background colour of its own, paint the parent under the caps.
    bool rendersParentBackground() const { return renderParentBackground; }
    void setRenderParentBackground(bool on) { renderParentBackground = on; }

    // Kept per font: the shortcuts table asks for it on every layout pass.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor inheritedBackground() const;

    QString text;
    QColor background;
    QStringList terms;
    QColor highlight;
    bool renderParentBackground = true;
    mutable QFont cachedFont;
    mutable QSize cachedSize;
    mutable bool sizeCacheValid = false;
};
