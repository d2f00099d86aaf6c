#pragma once

#include <QString>
#include <QStringList>

// One row of the Settings or Keyboard Shortcuts page as its search sees it. Rows of the same
// name (an editor's setting beside the window's, two plug-ins' commands) are told apart by the
// owner label, which is also searchable.
struct PreferenceDisplayInfo
{
    // As the caller passed it, already translated.
    QString name;
    // "Text editor", a plug-in's label, or empty; translated.
    QString ownerLabel;
    // No two equal ignoring case, in the order they were added.
    QStringList searchTerms;
};

// Appends the trimmed text unless it is empty or the list holds it already, ignoring case.
void appendUniqueTerm(QStringList &terms, const QString &text);

// The owner label and search terms of a row: a plug-in's rows are labelled after the plug-in
// (its scripts, formulas and terminal commands after what they are), a core row of another host
// than the main window "Text editor".
PreferenceDisplayInfo describePreference(const QString &name, const QString &source,
                                         const QString &stableId, const QString &scope);

// Whether the row stays visible: every word of the search fuzzy-matches its name, owner label
// or one of its terms. A blank search keeps every row.
bool preferenceMatchesSearch(const QString &search, const PreferenceDisplayInfo &info);

// Whether some word of the search fuzzy-matches the owner label or a term, so the page shows
// the owner as matched. Always false without an owner label.
bool preferenceOwnerMatchesSearch(const QString &search, const PreferenceDisplayInfo &info);
