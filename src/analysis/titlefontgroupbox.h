#pragma once

#include <QFont>
#include <QGroupBox>

// A group box that paints its title in a font of its own, so the title can differ from the
// font its children inherit.
class TitleFontGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit TitleFontGroupBox(QWidget *parent = nullptr);
    TitleFontGroupBox(const QString &title, QWidget *parent = nullptr);

    // The box's own font until one is set.
    QFont titleFont() const;
    void setTitleFont(const QFont &font);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont ownTitleFont;
    bool hasTitleFont = false;
};
