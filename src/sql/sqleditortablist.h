#pragma once

#include "core/indexaftermove.h"

#include <QTabBar>

#include <algorithm>
#include <vector>

// The open tabs of an SQL editor: their records in tab order, the one the editor shows, and the
// editor's tab bar kept in step with them. The bar's own signals while the list changes it are
// not the user's doing, so the editor passes them over while isUpdatingBar() holds.
template<class Tab> class SqlEditorTabList
{
public:
    using const_iterator = typename std::vector<Tab>::const_iterator;

    void setTabBar(QTabBar *bar) { tabBar = bar; }

    const std::vector<Tab> &records() const { return tabs; }
    int size() const { return int(tabs.size()); }
    bool empty() const { return tabs.empty(); }
    bool isValid(int index) const { return index >= 0 && index < size(); }
    Tab &operator[](std::size_t index) { return tabs[index]; }
    const Tab &operator[](std::size_t index) const { return tabs[index]; }
    const_iterator begin() const { return tabs.begin(); }
    const_iterator end() const { return tabs.end(); }

    // The record the editor's fields show; -1 for none.
    int current() const { return currentIndex; }
    void setCurrent(int index) { currentIndex = index; }
    bool isUpdatingBar() const { return updatingBar; }

    // Appends the record with an untitled bar tab, which the editor then titles; its index.
    int append(Tab tab)
    {
        tabs.push_back(std::move(tab));
        if (tabBar)
            quietly([this] { tabBar->addTab(QString()); });
        return size() - 1;
    }

    // Makes the bar's tab current without the editor hearing of it.
    void showOnBar(int index)
    {
        if (tabBar)
            quietly([this, index] { tabBar->setCurrentIndex(index); });
    }

    // Follows a tab the user dragged along the bar; the current record stays current.
    void move(int from, int to)
    {
        Tab moved = std::move(tabs[std::size_t(from)]);
        tabs.erase(tabs.begin() + from);
        tabs.insert(tabs.begin() + to, std::move(moved));
        currentIndex = indexAfterMove(currentIndex, from, to);
    }

    // Removes the record and its bar tab. The index to show next (-1 when none is left): the
    // same place for the current tab, else the current record where it now stands. No record
    // is current afterwards, so nothing is stored into the record that moved into the old place.
    int remove(int index)
    {
        const int previous = currentIndex;
        tabs.erase(tabs.begin() + index);
        if (tabBar && index < tabBar->count())
            quietly([this, index] { tabBar->removeTab(index); });
        currentIndex = -1;
        if (tabs.empty())
            return -1;
        const int last = size() - 1;
        int next = previous;
        if (index == previous)
            next = std::min(last, index);
        else if (index < previous)
            next = previous - 1;
        return std::clamp(next, 0, last);
    }

    // Makes the tab step places along current, round the ends; false for fewer than two tabs.
    // The bar tells the editor, as a click would.
    bool switchBy(int step) const
    {
        if (!tabBar || tabBar->count() < 2)
            return false;
        const int count = tabBar->count();
        tabBar->setCurrentIndex((count + tabBar->currentIndex() + step) % count);
        return true;
    }

private:
    template<class Change> void quietly(const Change &change)
    {
        const bool wasUpdating = updatingBar;
        updatingBar = true;
        change();
        updatingBar = wasUpdating;
    }

    std::vector<Tab> tabs;
    int currentIndex = -1;
    QTabBar *tabBar = nullptr;
    bool updatingBar = false;
};
