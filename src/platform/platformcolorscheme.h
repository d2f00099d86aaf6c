#pragma once

#include <QObject>

#include <optional>

// Whether the desktop runs in a light or a dark colour scheme.
namespace PlatformColorScheme {

enum class Scheme { Light, Dark };

// The desktop's scheme now. Qt 6.4 has no colour-scheme query of its own, so the lightness of
// the application palette's window colour decides; without a GUI application it is Light.
Scheme current();

bool isDark();

// While an override is set, current() returns it instead of asking the desktop; offscreen
// tests use it to pick a scheme. Pass std::nullopt to remove it.
void setTestOverride(std::optional<Scheme> scheme);

// Reports a change of the desktop's scheme: the application's theme or palette changed (or the
// test override did) and the scheme now differs from the one last seen.
class ChangeNotifier : public QObject
{
    Q_OBJECT

public:
    // Compares the scheme with the one last seen and reports when it differs.
    void check();

Q_SIGNALS:
    void schemeChanged();

private:
    friend ChangeNotifier *changeNotifier();
    ChangeNotifier();
    bool eventFilter(QObject *watched, QEvent *event) override;
    Scheme lastSeen = Scheme::Light;
};

// The one notifier of the GUI application, made on first use; null without one.
ChangeNotifier *changeNotifier();

} // namespace PlatformColorScheme
