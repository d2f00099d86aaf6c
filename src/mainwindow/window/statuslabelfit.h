#pragma once

#include <QList>

// Shares the status bar's width among its labels. When their texts do not all fit, the longest
// are cut first, down to one common width, so that the short labels (encoding, line ending,
// mode) stay whole for as long as anything can.
class StatusLabelFit
{
public:
    // The width each label gets, in the order given; a label keeps what it wants when all fit.
    static QList<int> shares(const QList<int> &wanted, int available);
};
