#include "mainwindow/mainwindow.h"

#include "core/languagetable.h"
#include "core/utilities_settingenums.h"
#include "launcher/launcher.h"
#include "ui/themenametranslation.h"

#include <algorithm>

namespace {

const QString systemThemeName = QStringLiteral("System");

// The built-in names, then the custom themes the window's theme holds.
QStringList offeredThemeNames(const Theme &theme)
{
    return theme.themeNames();
}

} // namespace

// The theme prompt falls back to "Dark" for a name it does not know; an answer naming no
// theme would store that fall-back, so it is told apart before.
bool MainWindow::isKnownThemeName(const QString &name, bool allowSystem) const
{
    const QString wanted = name.trimmed();
    if (!allowSystem && wanted.compare(systemThemeName, Qt::CaseInsensitive) == 0)
        return false;
    const QStringList names = offeredThemeNames(settings.theme());
    return std::any_of(names.cbegin(), names.cend(), [&wanted](const QString &each) {
        return each.compare(wanted, Qt::CaseInsensitive) == 0;
    });
}

bool MainWindow::onSetThemePrompt()
{
    const Theme effective = settings.theme();
    std::vector<OptionData> options;
    for (const QString &name : offeredThemeNames(effective))
        options.emplace_back(translateThemeName(name), QString(), name);

    auto *launcher = newPromptLauncher(tr("Select a Theme:"), QString(), std::move(options));
    launcher->setUseDelayedSelectionFeedback();
    launcher->reapplyHeight();

    themeBeforePreview = effective;
    themePreviewActive = true;
    // Dismissed in any way: the theme from before the previews comes back.
    connect(launcher, &QObject::destroyed, this, [this] {
        if (!themePreviewActive)
            return;
        themePreviewActive = false;
        setThemeSetting(themeBeforePreview, false);
    });
    connect(launcher, &Launcher::selectionChangedSignal, this,
            &MainWindow::onSetThemePromptSelectionChanged);
    connect(launcher, &Launcher::launcherResponseSignal, this,
            &MainWindow::onSetThemePromptReceived);
    presentLauncher(launcher);
    return true;
}

bool MainWindow::onSetThemePromptSelectionChanged(QString themeName)
{
    if (!themePreviewActive)
        return false;
    Theme preview = settings.theme();
    preview.setTheme(themeName);
    setThemeSetting(preview, false);
    return true;
}

bool MainWindow::onSetThemePromptReceived(QString themeName)
{
    clearActivePaneBreadcrumbs();
    // The preview stays active, so the launcher's end restores the theme from before.
    if (!isKnownThemeName(themeName, true))
        return false;
    themePreviewActive = false;
    Theme chosen = settings.theme();
    chosen.setTheme(themeName);
    setThemeSetting(chosen, true);
    // Shared, the choice is written to the settings file and outlives the session.
    shareUserSetting(THEME_SETTING);
    return true;
}

bool MainWindow::onSetDefaultThemePrompt(SettingType settingId)
{
    std::vector<std::pair<QString, QString>> choices;
    for (const QString &name : offeredThemeNames(settings.theme())) {
        if (name != systemThemeName)
            choices.emplace_back(translateThemeName(name), name);
    }
    const QString question = settingId == DEFAULT_LIGHT_THEME_SETTING ? tr("Default Light Theme:")
                                                                      : tr("Default Dark Theme:");
    return presentChoiceLauncher(question, choices, [this, settingId](const QString &answer) {
        // "System" cannot stand for one of the system's own two modes.
        if (!isKnownThemeName(answer, false))
            return;
        Theme chosen = settings.theme();
        chosen.setTheme(answer);
        settings.setVariantValue(settingId, QVariant::fromValue(chosen));
        // A window that follows the system takes the new mode theme at once.
        propagateSettings(true, false);
        shareUserSetting(settingId);
    });
}

bool MainWindow::onSetLanguagePrompt()
{
    const LanguageType current = settings.language();
    const QHash<LanguageType, QString> nativeNames = languageDisplayNames(NativeName);
    const QHash<LanguageType, QString> englishNames = languageDisplayNames(EnglishName);
    std::vector<OptionData> options;
    for (const auto &[language, shown] : sortedLanguageList(TranslatedName)) {
        QStringList alternatives;
        // A structured binding is captured through a reference of its own for clang 14.
        const auto add = [&alternatives, &shown = shown](const QString &name) {
            if (!name.isEmpty() && name.compare(shown, Qt::CaseInsensitive) != 0
                && !alternatives.contains(name))
                alternatives.append(name);
        };
        add(nativeNames.value(language));
        if (current != ENGLISH)
            add(englishNames.value(language));
        const QString text = alternatives.isEmpty()
            ? shown
            : QStringLiteral("%1 (%2)").arg(shown, alternatives.join(QStringLiteral(", ")));
        options.emplace_back(text, QString(), Utilities::languageTypeToString(language, false));
    }
    if (!options.empty())
        options.front().data = QStringLiteral("__force_tall_option_rows");

    auto *launcher = newPromptLauncher(tr("Select a Language:"), QString(), std::move(options));
    connect(launcher, &Launcher::launcherResponseSignal, this,
            &MainWindow::onSetLanguagePromptReceived);
    presentLauncher(launcher);
    return true;
}

bool MainWindow::onSetLanguagePromptReceived(QString languageName)
{
    clearActivePaneBreadcrumbs();
    const LanguageType current = settings.language();
    const LanguageType chosen = Utilities::stringToLanguageType(languageName.trimmed(), current);
    if (chosen == current)
        return true;
    settings.setIntValue(LANGUAGE_SETTING, int(chosen));
    propagateSettings(false, false);
    setLanguage(chosen);
    return true;
}
