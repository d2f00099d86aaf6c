#pragma once

#include "settings/settings.h"

#include <QWidget>

// The frameless pop-up with the themed logo, the version and the acknowledgements. Its content
// is built once and does not follow later theme or language changes.
class AboutWidget : public QWidget
{
    Q_OBJECT

public:
    // Sizes the window only; buildAboutText fills it.
    AboutWidget(Settings settings, QWidget *parent);
    ~AboutWidget() override;

    void buildAboutText();

    static constexpr int designWidth = 700;
    static constexpr int designHeight = 420;

public Q_SLOTS:
    void onLinkActivated(const QString &link);

private:
    Settings settings;
};
