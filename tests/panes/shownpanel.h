#pragma once

#include <QWidget>

#include <utility>

// A shown panel inside a window of its own, so that the panel's children can be shown and no
// window minimum holds the panel's width when a test resizes it.
template<class Panel>
struct ShownPanel
{
    template<class... Args>
    explicit ShownPanel(Args &&...args)
        : panel(std::forward<Args>(args)..., &host)
    {
        host.resize(800, 500);
        panel.resize(600, 300);
        host.show();
    }

    QWidget host;
    Panel panel;
};
