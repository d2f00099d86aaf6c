#pragma once

#include <QString>

class Theme;

// Writes the application style sheet's rules for one theme. A declaration's value names the
// colours it needs in braces, so the rule tables read as the sheet does: "{TextColor}",
// "{rgb Background2Color}", "{effective GridlineColor}", "{alpha 150 Background3Color}",
// "{launcherAlpha Background3Color}", "{blend HeaderColor HeaderCellColor}", "{buttonAccent}",
// "{checkbox AccentColor}", "{chevron down DisabledTextColor}", "{sizeA}" to "{sizeD}" and
// "{uiFont}"; the chart's "{initialPlotColor}" and "{plotColorMode}", the table view's
// "{mainCellEmanationAlpha}", and "{ifValid Role}", whose declaration is left out while the role
// is not set.
class StyleSheetWriter
{
public:
    explicit StyleSheetWriter(const Theme &theme);

    // One rule: selectors " {" declarations "}"; declarations are separated by "; ".
    // A rule of another family than the one before starts after a blank line.
    void addRule(const char *selectors, const char *declarations);
    // Text taken as it is, a family of its own.
    void addText(const QString &text);
    const QString &text() const { return m_text; }

    // The value forms, public for the tests that pin them.
    static QString withAlpha(int alpha, const QString &colorName);
    static QString shortestNumber(double value);
    static QString sizeB();
    static QString sizeC();

private:
    QString value(const QString &token) const;
    QString expand(const QString &text) const;
    void startFamily(const QString &family);

    const Theme &m_theme;
    QString m_text;
    QString m_family;
};
