#pragma once

#include <QObject>

// Marks the splitter handle under the pointer with "zelbrixSplitterHandleHovered", which the
// application style sheet colours, and gives every handle the splitter's resize cursor. It
// sees the events of every object and lets each one through.
class SplitterHandleCursorFilter : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *hoveredProperty = "zelbrixSplitterHandleHovered";

    explicit SplitterHandleCursorFilter(QObject *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;
};
