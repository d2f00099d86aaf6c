#pragma once

#include <QHash>
#include <QHashFunctions>
#include <QSize>
#include <QString>
#include <QStyleOptionTab>
#include <QTabBar>

class QEvent;
class QResizeEvent;
class QShowEvent;

// The inner strip of a tab bar. The style's scroll arrows come in its own sizes; the strip
// gives them the width and icon size the bar's buttons have, each time it may have made them.
class ZelbrixTabBar : public QTabBar
{
    Q_OBJECT

public:
    using QTabBar::QTabBar;

    void fixScrollButtons();
    // Makes the tab current where it stands, in the room it has. The strip would lay out
    // every tab again whenever that room is not the tab's own size, as it is not for any tab
    // once the tabs are shrunk to fit; the tab's text is elided to its room either way.
    void setCurrentIndexInPlace(int index);
    // For a look polished in without a style change, which may size the tabs otherwise.
    void forgetTabSizes();
    // While held and out of sight, the places the strip works out for the tabs' buttons are
    // never seen, and the strip works them out again once it is shown: the buttons are given
    // a place from a look that is not filled in. Shown strips are never held. Holds nest: the
    // strip is held from the first hold to the last release.
    void hold();
    void release();
    bool isHeld() const { return holds > 0; }
    int holdCount() const { return holds; }
    // A held strip keeps the room its first tabs asked for: each layout request of the window
    // asks the strip for its size, which lays out every tab of a strip waiting for its layout.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    // Every layout of the strip asks every tab for its size, and each answer shapes the tab's
    // text; a strip of many tabs gets laid out on each insert, so the answers are kept.
    QSize tabSizeHint(int index) const override;
    // Every layout of the strip asks every tab's look for where its buttons go, and so does
    // every paint before it skips the tabs out of sight; the strip's own answer fits the tab's
    // text to its room each time, which shapes the text. A tab well out of sight is answered
    // without its text fitted: only its place and buttons are looked at.
    void initStyleOption(QStyleOptionTab *option, int tabIndex) const override;
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Built per tab on every layout, so it shares the text and formats nothing.
    struct TabSizeKey
    {
        QString text;
        qint64 icon = 0;
        QSize left;
        QSize right;
        QSize iconSize;
        int place = 0;
        friend bool operator==(const TabSizeKey &, const TabSizeKey &) = default;
        friend size_t qHash(const TabSizeKey &key, size_t seed = 0)
        {
            return qHashMulti(seed, key.text, key.icon, key.left.width(), key.left.height(),
                              key.right.width(), key.right.height(), key.iconSize.width(),
                              key.iconSize.height(), key.place);
        }
    };
    TabSizeKey tabSizeKey(int index) const;
    // Qt's answer, or while held and out of sight the one it gave first, kept. The answer is
    // asked by a plain function, as a pointer to the virtual member would come back here.
    QSize heldHint(QSize (*qtHint)(const ZelbrixTabBar &), QSize &kept) const;

    mutable QHash<TabSizeKey, QSize> tabSizes;
    // What a tab well out of sight takes from the strip itself, until the strip's next event.
    mutable QStyleOptionTab farTabBase;
    mutable bool farTabBaseValid = false;
    // The tab being made current in place, and the room it keeps meanwhile.
    int inPlaceIndex = -1;
    QSize inPlaceSize;
    int holds = 0;
    mutable QSize heldSizeHint;
    mutable QSize heldMinimumSizeHint;
};
