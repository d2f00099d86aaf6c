#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QStringList>

// The user interface's colour theme: which palette is applied, under which name, and whether it
// follows the desktop's light or dark scheme. It is a value: settings, windows and queued
// signals each hold their own.
class Theme
{
public:
    Theme() = default;
    Theme(const Theme &) = default;
    Theme(Theme &&) = default;
    Theme &operator=(const Theme &) = default;
    Theme &operator=(Theme &&) = default;

    // The built-in names in menu order, "System" first.
    static const QStringList &themeNames();

    // Selects a theme by name, ignoring case and surrounding blanks: "system" follows the
    // desktop, a built-in name applies its palette, anything else the Dark palette. Never
    // fails.
    void setTheme(const QString &name);

    // The themes used for the desktop's two schemes; an empty name stands for "Light" or
    // "Dark". A theme that follows the desktop applies the new one at once.
    void setSystemThemeNames(const QString &lightName, const QString &darkName);

    // Reads the desktop's scheme again and applies the matching mode theme as "System".
    void applySystemTheme();

    // Selects the stored name again, so that a theme which could not be resolved when it was
    // chosen (a custom theme not loaded yet) is applied once it can be.
    void reapplyCurrentTheme();

    // The name of what is applied ("System" while following the desktop, "Dark" for a
    // fallback).
    const QString &currentThemeName() const { return m_currentThemeName; }
    // The name to store: a name that fell back to the Dark palette is kept as it was asked for,
    // so that saving the preferences does not turn a custom theme into "Dark".
    QString storedThemeName() const;
    // The name asked for when it selected the Dark palette as a fallback; empty otherwise.
    const QString &unresolvedThemeName() const { return m_unresolvedThemeName; }
    // The built-in palette whose colours are applied; empty before any selection.
    const QString &paletteName() const { return m_paletteName; }

    const QString &lightModeThemeName() const { return m_lightModeThemeName; }
    const QString &darkModeThemeName() const { return m_darkModeThemeName; }
    bool followsSystem() const { return m_followsSystem; }
    bool systemIsDark() const { return m_systemIsDark; }

    friend bool operator==(const Theme &a, const Theme &b);
    friend bool operator!=(const Theme &a, const Theme &b) { return !(a == b); }

private:
    // Index in themeNames() of a trimmed, lower-cased name, or -1.
    static int builtInIndex(const QString &foldedName);
    void applyPalette(const QString &name);

    QString m_currentThemeName;
    QString m_unresolvedThemeName;
    QString m_paletteName;
    QString m_lightModeThemeName = QStringLiteral("Light");
    QString m_darkModeThemeName = QStringLiteral("Dark");
    bool m_followsSystem = false;
    bool m_systemIsDark = false;

    // Colours of the documents, the logo and the menus of the shell; invalid until a palette
    // is applied.
public:
    // Named by the keys under which custom theme files set them; the indicator colour is the
    // background built-in palettes give check-box indicators, the editor colour that of
    // inputs, the accent colour the code editors' current line number.
    QColor background1Color() const { return m_colors.background1; }
    QColor background2Color() const { return m_colors.background2; }
    QColor background4Color() const { return m_colors.background4; }
    QColor fuzzySearchHighlightedTextColor() const { return m_colors.fuzzySearchHighlightedText; }
    QColor selectedItemColor() const { return m_colors.selectedItem; }
    QColor hoverItemColor() const { return m_colors.hoverItem; }
    QColor disabledTextColor() const { return m_colors.disabledText; }
    QColor indicatorColor() const { return m_colors.indicator; }
    QColor accentColor() const { return m_colors.accent; }
    QColor textColor() const { return m_colors.text; }
    QColor staticTextColor() const { return m_colors.staticText; }
    QColor editorColor() const { return m_colors.editor; }

    // The style sheet menus of the program carry: background, items and separators.
    QString menuStyleSheet() const;
    // The HTML "<style>" element at the head of the About, Changelog and Tutorial documents:
    // links, rules and code.
    QString documentStyleBlock() const;

private:
    struct Colors
    {
        QColor background1;
        QColor background2;
        QColor background4;
        QColor fuzzySearchHighlightedText;
        QColor selectedItem;
        QColor hoverItem;
        QColor disabledText;
        QColor indicator;
        QColor accent;
        QColor text;
        QColor staticText;
        QColor editor;
    };
    static Colors paletteColors(const QString &paletteName);
    Colors m_colors;

    // Colours by their custom-theme key
public:
    // The theme's colour under a custom-theme key ("CellColor", "Background1Color",
    // "StaticTextColor", "TextColor", "AccentColor", ...): one set for the theme, else the
    // palette's; invalid when neither gives one, so every reader has its own fall-back.
    QColor color(const QString &key) const;
    void setColor(const QString &key, const QColor &value);

private:
    QHash<QString, QColor> m_keyedColors;

    // Chevron images
public:
    enum ChevronDirection { ChevronUp = 0, ChevronDown = 1, ChevronLeft = 2, ChevronRight = 3 };
    // A 14 by 8 PNG of a chevron pointing that way, in the colour (the disabled text colour
    // for an invalid one), written to the cache folder's "chevrons" on first use. Empty when
    // the file cannot be written.
    QString chevronIconPath(int direction, const QColor &color) const;
    // Custom themes from the theme files
public:
    // Adds the theme, or gives a theme of exactly that name the new entries in its place.
    // Each entry holds a key's value and shade texts. The applied colours do not change.
    void addCustomTheme(const QString &name, const QMap<QString, QStringList> &entries);
    void clearCustomThemes();
    QStringList customThemeNames() const;

private:
    struct CustomTheme
    {
        QString name;
        QMap<QString, QStringList> entries;
        bool operator==(const CustomTheme &other) const = default;
    };
    // Applies the first custom theme whose folded name is the folded one; false when none is.
    bool applyCustomTheme(const QString &foldedName);
    // The colours the last custom theme set go, so a palette chosen after it shows its own.
    void dropCustomColors();
    QList<CustomTheme> m_customThemes;
    QStringList m_customColorKeys;
    // End of custom themes from the theme files
};

Q_DECLARE_METATYPE(Theme)
