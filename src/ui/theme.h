#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <array>

class StyleSheetWriter;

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
    static const QStringList &builtInThemeNames();
    // The built-in names, then the custom themes' names in the order they were added.
    QStringList themeNames() const;

    // Selects a theme by name, ignoring case and surrounding blanks: "system" follows the
    // desktop, a built-in name applies its palette, anything else the Dark palette. Never
    // fails.
    void setTheme(const QString &name);

    // The themes used for the desktop's two schemes; an empty name stands for "Light" or
    // "Dark". A theme that follows the desktop applies the new one at once.
    void setSystemThemeNames(const QString &lightName, const QString &darkName);

    // Reads the desktop's scheme again and applies the matching mode theme as "System".
    void applySystemTheme();
    // While following the desktop, applies the mode theme again when the desktop's scheme
    // changed since it was applied; any other theme stays.
    void refreshSystemTheme();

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
    // Trimmed and lower-cased, as names are compared.
    static QString foldedName(const QString &name);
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

    // Colour roles, named as the custom theme files name them; invalid until a palette sets
    // them, and GridlineColor, HeaderCellTextColor and the plot colours may stay invalid.
public:
    enum Role {
        Background1Color,
        Background2Color,
        Background3Color,
        Background4Color,
        Background5Color,
        GridlineColor,
        FuzzySearchHighlightedTextColor,
        HighlightedButtonColor,
        SelectedTextColor,
        SelectedItemColor,
        HoverItemColor,
        SelectedTabColor,
        InactiveTabColor,
        SelectedTabTextColor,
        InactiveTabTextColor,
        DisabledTextColor,
        ButtonTextColor,
        CheckBoxColor,
        AccentColor,
        PlotColorStartColor,
        PlotColorEndColor,
        ToggleThumbTrueColor,
        ToggleTrackTrueColor,
        ToggleThumbFalseColor,
        ToggleTrackFalseColor,
        ScrollBarHandleHoverColor,
        ScrollBarHandleColor,
        HighlightedLineColor,
        CellBorderColor,
        HistogramBarColor,
        TextColor,
        StaticTextColor,
        HighlightedCellTextColor,
        HeaderCellTextColor,
        HeaderColor,
        MainCellColor,
        EditorBackgroundColor,
        SelectedCellColor,
        MainCellEmanationColor,
        CellColor,
        OutsideDataRegionCellColor,
        CellShade1Color,
        CellShade2Color,
        HeaderCellColor,
        HighlightedSectionColor,
        OutsideDataRegionHeaderCellColor,
        HeaderCellShade1Color,
        HeaderCellShade2Color,
        HighlightedCellColor,
        HighlightedCellShade1Color,
        HighlightedCellShade2Color,
        RoleCount
    };
    // The role's key ("CellColor"), and the role of a key or -1.
    static QString roleName(Role role);
    static int roleOfName(const QString &key);

    QColor role(Role which) const { return m_roles[which]; }
    // Reads the text with Utilities::colorFromName. Setting HeaderColor or HeaderCellColor
    // recomputes HighlightedSectionColor, setting MainCellColor MainCellEmanationColor; the two
    // derived roles themselves cannot be set.
    void setRole(Role which, const QString &colorText);

    QColor effectiveGridlineColor() const;
    QColor effectiveHeaderCellTextColor() const;

    // "default", "lightness" or "range".
    const QString &plotColorMode() const { return m_plotColorMode; }
    void setPlotColorMode(const QString &text);
    void resetPlotColors();
    int launcherBackgroundAlpha() const { return m_launcherBackgroundAlpha; }
    float mainCellEmanationAlpha() const { return m_mainCellEmanationAlpha; }

    // The lightness raised (mode 1) or lowered (mode 2) by amount within 0..255; mode 0 lowers
    // it for a bright colour and raises it for a dark one. An invalid colour passes through.
    static QColor shiftLightness(const QColor &color, int amount, int mode);
    // The manager panels' button colour: the light themes' toggle track, else AccentColor.
    QColor buttonAccentColor() const;

    void applyDarkPalette();
    void applyCyberpunkPalette();
    void applyDraculaPalette();
    void applyHarvestMoonPalette();
    void applyVintageDarkPalette();
    // With keepName the applied name stays, for windows that only want the Light colours.
    void applyLightPalette(bool keepName);
    void applySolarizedDarkPalette();
    void applySolarizedLightPalette();
    void applyRetroGreenPalette();
    void applyGrayscaleDarkPalette();
    void applyGrayscaleLightPalette();
    void applyNoneMoreBlackPalette();
    void applySepiaPalette();
    void applyRadiantRedPalette();
    void applyNightfallBluePalette();
    void applyKindOfBluePalette();
    void applyVintageLightPalette();
    void applyVelvetPurplePalette();

    QColor background1Color() const { return m_roles[Background1Color]; }
    QColor background2Color() const { return m_roles[Background2Color]; }
    QColor background4Color() const { return m_roles[Background4Color]; }
    QColor fuzzySearchHighlightedTextColor() const
    {
        return m_roles[FuzzySearchHighlightedTextColor];
    }
    QColor selectedItemColor() const { return m_roles[SelectedItemColor]; }
    QColor hoverItemColor() const { return m_roles[HoverItemColor]; }
    QColor disabledTextColor() const { return m_roles[DisabledTextColor]; }
    // The background of check-box indicators.
    QColor indicatorColor() const { return m_roles[CheckBoxColor]; }
    QColor accentColor() const { return m_roles[AccentColor]; }
    QColor textColor() const { return m_roles[TextColor]; }
    QColor staticTextColor() const { return m_roles[StaticTextColor]; }
    // The background of inputs.
    QColor editorColor() const { return m_roles[EditorBackgroundColor]; }

    // The style sheet menus of the program carry: background, items and separators.
    QString menuStyleSheet() const;
    // The HTML "<style>" element at the head of the About, Changelog and Tutorial documents:
    // links, rules and code.
    QString documentStyleBlock() const;
    // The application's style sheet for this theme. May write chevron and check-mark images
    // into the cache the first time a colour is asked for.
    QString styleSheet() const;

private:
    void writeProgramRules(StyleSheetWriter &writer) const;

public:

private:
    // Sets a role from a palette table's value text.
    void setPaletteRole(Role which, const QString &valueText);
    // The built-in palette of that index in the palette tables; keepName leaves the name.
    void applyPaletteColumn(int index, bool keepName);

    std::array<QColor, RoleCount> m_roles {};
    QString m_plotColorMode = QStringLiteral("default");
    int m_launcherBackgroundAlpha = 230;
    float m_mainCellEmanationAlpha = 0.2f;

    // Colours by their custom-theme key
public:
    // The theme's colour under a custom-theme key ("CellColor", "Background1Color",
    // "StaticTextColor", "TextColor", "AccentColor", ...): one set for the theme, else the
    // palette's; invalid when neither gives one, so every reader has its own fall-back.
    QColor color(const QString &key) const;
    // An invalid value clears the key, the palette's role of that name included.
    void setColor(const QString &key, const QColor &value);

private:
    QHash<QString, QColor> m_keyedColors;

    // Chevron images
public:
    enum ChevronDirection { ChevronUp = 0, ChevronDown = 1, ChevronLeft = 2, ChevronRight = 3 };
    // A 14 by 8 PNG of a chevron pointing that way (up for an unknown direction), in the colour
    // (the disabled text colour for an invalid one), written to the cache folder's "chevrons"
    // on first use. The path comes back even when the file could not be written.
    QString chevronIconPath(int direction, const QColor &color) const;
    // The check mark and the search magnifier in the colour: the shipped image when there is
    // one, else one drawn once into the cache folder's "theme-images".
    static QString checkBoxImagePath(const QColor &color);
    static QString searchImagePath(const QColor &color);
    // url("path") for a style sheet, with backslashes and double quotes escaped.
    static QString imageUrl(const QString &path);
    // Custom themes from the theme files
public:
    // Adds the theme, or gives a theme of exactly that name the new entries in its place.
    // Each entry holds a key's value and shade texts. The applied colours do not change.
    void addCustomTheme(const QString &name, const QMap<QString, QStringList> &entries);
    void clearCustomThemes();
    // Gives this theme the other's custom themes in place of its own, so a theme handed over
    // keeps the ones already read without reading their files again.
    void copyCustomThemesFrom(const Theme &other);
    QStringList customThemeNames() const;

private:
    struct CustomTheme
    {
        QString name;
        QMap<QString, QStringList> entries;
        bool operator==(const CustomTheme &other) const = default;
    };
    // Applies the first custom theme whose folded name is the folded one; false when none is.
    bool applyCustomTheme(const QString &folded);
    QList<CustomTheme> m_customThemes;
    // End of custom themes from the theme files
};

Q_DECLARE_METATYPE(Theme)
