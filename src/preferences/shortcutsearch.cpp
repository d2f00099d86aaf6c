/*
 * Decides whether a command matches a typed search, and which title characters and key terms to
 * highlight for it. A shortcut is first expanded by shortcutSearchTerms into the many ways of
 * writing it, including key aliases. commandMatchesSearch then tries the text as a whole, as one
 * phrase and finally word by word. Many comparisons are repeated on compact forms without
 * separators, so that "ctrl+shift+f", "ctrl shift f" and "ctrlshiftf" meet in the same text. The
 * alias table, built on first use, is the one thing kept between calls.
 */
#include "preferences/shortcutsearch.h"

#include "commands/commandnametranslation.h"
#include "core/utilities_fuzzy.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <utility>

namespace {

using Utilities::fuzzyMatches;

bool isShortcutSeparator(QChar c)
{
    return c.isSpace() || c == u'+' || c == u',' || c == u'|';
}

// Each name of a row brings the whole row, in the row's order.
const QHash<QString, QStringList> &keyAliases()
{
    // The names used as hash keys are compact and lower-case, so a lookup must bring its token
    // into that form first, as addShortcutKeySearchTerms does. "page up" and "pageup" share one
    // key and one row.
    static const QHash<QString, QStringList> aliases = [] {
        const QList<QStringList> rows = {
            { QStringLiteral("ctrl"), QStringLiteral("control") },
            { QStringLiteral("cmd"), QStringLiteral("command") },
            { QStringLiteral("alt"), QStringLiteral("opt"), QStringLiteral("option") },
            { QStringLiteral("esc"), QStringLiteral("escape") },
            { QStringLiteral("del"), QStringLiteral("delete") },
            { QStringLiteral("pgup"), QStringLiteral("pageup"), QStringLiteral("page up") },
            { QStringLiteral("pgdn"), QStringLiteral("pagedown"), QStringLiteral("page down") },
            { QStringLiteral("ins"), QStringLiteral("insert") },
        };
        QHash<QString, QStringList> byName;
        for (const QStringList &row : rows) {
            for (const QString &name : row)
                byName.insert(compactShortcutText(name), row);
        }
        return byName;
    }();
    return aliases;
}

// Tried in this order: "option" before "opt", so that "optionk" gives alt and k.
constexpr std::array<std::pair<const char16_t *, const char16_t *>, 11> modifierPrefixes { {
    { u"control", u"ctrl" },
    { u"command", u"cmd" },
    { u"option", u"alt" },
    { u"shift", u"shift" },
    { u"super", u"super" },
    { u"meta", u"meta" },
    { u"ctrl", u"ctrl" },
    { u"cmd", u"cmd" },
    { u"opt", u"opt" },
    { u"alt", u"alt" },
    { u"win", u"win" },
} };

// The first modifier name the text starts with and goes on after; -1 when there is none.
int leadingModifier(QStringView text)
{
    // The text must be longer than the name: "ctrlk" starts with a modifier, but "ctrl" alone
    // gives -1 and is then treated as an ordinary key by runTogetherKeyWords.
    for (std::size_t i = 0; i < modifierPrefixes.size(); ++i) {
        const QStringView prefix(modifierPrefixes[i].first);
        if (prefix.size() < text.size() && text.startsWith(prefix))
            return int(i);
    }
    return -1;
}

// Where the next modifier name starts after the first character; -1 when none does.
qsizetype nextModifierAt(QStringView text)
{
    qsizetype first = -1;
    for (const auto &entry : modifierPrefixes) {
        // Searching from 1 gives the caller at least one character to consume. The smallest
        // position over the whole table is wanted, since the table is ordered for prefix matching
        // and not by where a name occurs.
        const qsizetype at = text.indexOf(QStringView(entry.first), 1);
        if (at >= 1 && (first < 0 || at < first))
            first = at;
    }
    return first;
}

// A shortcut's search terms, made once for all words of a search, with their compact forms,
// made only when a word gets that far.
struct ShortcutTerms
{
    QStringList terms;
    QStringList compactTerms;

    explicit ShortcutTerms(const QString &shortcut) { shortcutSearchTerms(terms, shortcut); }

    bool matchPart(const QString &part)
    {
        const QString compactPart = compactShortcutText(part);
        // Differing sizes mean the compact forms are not built yet. The terms must therefore stay
        // as they are after the first call, because a change that kept their number would go
        // unnoticed.
        if (compactTerms.size() != terms.size()) {
            compactTerms.clear();
            for (const QString &term : terms)
                compactTerms.append(compactShortcutText(term));
        }
        for (qsizetype i = 0; i < terms.size(); ++i) {
            if (fuzzyMatches(part, terms[i]))
                return true;
            // The check for an empty part is needed because every string contains the empty one,
            // so a part of mere separators would match any term.
            if (!compactPart.isEmpty()
                && (compactTerms[i].contains(compactPart, Qt::CaseInsensitive)
                    || fuzzyMatches(compactPart, compactTerms[i])))
                return true;
        }
        return false;
    }

    // A blank word matches even a command without shortcut, any other word needs at least one
    // term. Parts may match different terms: "ctrl f" fits Ctrl+Shift+F because "ctrl" and "f" are
    // each found.
    bool matchWord(const QString &word)
    {
        const QString trimmed = word.trimmed();
        if (trimmed.isEmpty())
            return true;
        if (terms.isEmpty())
            return false;
        const QStringList parts = searchWords(trimmed);
        return std::all_of(parts.cbegin(), parts.cend(),
                           [this](const QString &part) { return matchPart(part); });
    }
};

} // namespace

void addShortcutSearchTerm(QStringList &terms, const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return;
    appendUniqueTerm(terms, trimmed);
    appendUniqueTerm(terms, compactShortcutText(trimmed));
}

void addShortcutKeySearchTerms(QStringList &terms, const QString &token)
{
    // For " PgDn " the key is "pgdn", which then brings in "pagedown" and "page down" from the
    // alias table. A token that holds nothing but separators adds no term.
    const QString key = compactShortcutText(token).toLower();
    if (key.isEmpty())
        return;
    addShortcutSearchTerm(terms, key);
    const auto row = keyAliases().constFind(key);
    if (row == keyAliases().constEnd())
        return;
    for (const QString &alias : row.value())
        addShortcutSearchTerm(terms, alias);
}

bool commandMatchesSearch(const Command &command, const QString &text)
{
    const QString s = text.trimmed();
    if (s.isEmpty())
        return true;
    const PreferenceDisplayInfo info = describePreference(
        translateCommandName(command), command.source, command.stableId, command.scope);
    ShortcutTerms shortcutTerms(command.shortcut);
    // Holds the key terms without name or owner, so that infoText can write them as a phrase apart
    // from the description.
    PreferenceDisplayInfo keys;
    keys.searchTerms = shortcutTerms.terms;
    PreferenceDisplayInfo combined = info;
    for (const QString &term : std::as_const(keys.searchTerms))
        appendUniqueTerm(combined.searchTerms, term);
    if (preferenceMatchesSearch(s, combined))
        return true;

    // Joins description and keys in both orders, so that a search may name the title first and the
    // keys after it, or the other way round. If one side is empty there is nothing to join.
    const QString described = infoText(info).trimmed();
    const QString keyed = infoText(keys).trimmed();
    if (!described.isEmpty() && !keyed.isEmpty()
        && (phraseMatches(s, described + QLatin1Char(' ') + keyed)
            || phraseMatches(s, keyed + QLatin1Char(' ') + described)))
        return true;

    // Last, each word may find its match in a different place, one in the title and the next in
    // the shortcut. A text of separators alone, such as "+", leaves no words, and all_of is then
    // true for every command.
    const QStringList words = searchWords(s);
    return std::all_of(words.cbegin(), words.cend(), [&](const QString &word) {
        return preferenceMatchesSearch(word, combined) || shortcutTerms.matchWord(word);
    });
}

void shortcutSearchTerms(QStringList &terms, const QString &shortcut)
{
    const QString s = shortcut.trimmed();
    // "(none)" stands for a removed shortcut and is no key, so it must not become a term that a
    // search could find.
    if (s.isEmpty() || s == QLatin1String("(none)"))
        return;
    addShortcutSearchTerm(terms, s);
    for (const QString &alternative : s.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        addShortcutSearchTerm(terms, alternative);
        for (const QString &chord : alternative.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            addShortcutSearchTerm(terms, chord);
            for (const QString &key : chord.split(QLatin1Char('+'), Qt::SkipEmptyParts))
                addShortcutKeySearchTerms(terms, key);
            // Catches strokes written without "+". Splitting "ctrl shift f" at "+" leaves one
            // token, "ctrlshiftf", and only this step gives ctrl, shift and f.
            for (const QString &word : runTogetherKeyWords(chord))
                addShortcutKeySearchTerms(terms, word);
        }
    }
}

// Eats the text from the left, a modifier name at a time or else everything up to the next one.
// "ctrlkctrlc" gives ctrl, k, c: the second ctrl is consumed but not listed again. Each round
// takes at least one character, so the loop ends. rest looks into compact, which must not change
// meanwhile.
QStringList runTogetherKeyWords(const QString &text)
{
    const QString compact = compactShortcutText(text).toLower();
    QStringView rest(compact);
    QStringList words;
    bool modifierFound = false;
    auto take = [&words, &rest](qsizetype length, QStringView word) {
        if (!word.isEmpty() && !words.contains(word, Qt::CaseInsensitive))
            words.append(word.toString());
        rest = rest.mid(length);
    };
    while (!rest.isEmpty()) {
        const int modifier = leadingModifier(rest);
        if (modifier >= 0) {
            const auto &[prefix, word] = modifierPrefixes[std::size_t(modifier)];
            take(QStringView(prefix).size(), QStringView(word));
            modifierFound = true;
            continue;
        }
        // Without a modifier in front there is no telling where one key ends, so ordinary words
        // such as "find" are not cut up.
        if (!modifierFound)
            return {};
        const qsizetype next = nextModifierAt(rest);
        const qsizetype length = next < 0 ? rest.size() : next;
        take(length, rest.left(length));
    }
    return modifierFound ? words : QStringList();
}

QStringList searchHighlightTerms(const QString &text)
{
    QStringList terms;
    // "ctrl+k" gives "ctrl+k", "ctrlk", "ctrl" and "k", so a single key cap can be highlighted as
    // well as the whole stroke.
    for (const QString &part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        appendUniqueTerm(terms, part);
        appendUniqueTerm(terms, compactShortcutText(part));
        for (const QString &word : runTogetherKeyWords(part))
            appendUniqueTerm(terms, word);
    }
    return terms;
}

QList<int> matchedNamePositions(const QString &name, const QString &text)
{
    // Two words may match the same character, hence a set; it has no order, hence the sort at the
    // end.
    QSet<int> matched;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Stays negative when the word does not match, and whatever is in positions is then
        // ignored.
        int score = -1;
        QList<int> positions;
        Utilities::fuzzyMatch(word, name, score, positions);
        if (score >= 0) {
            for (int position : std::as_const(positions))
                matched.insert(position);
        }
    }
    QList<int> sorted(matched.cbegin(), matched.cend());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

QStringList searchWords(const QString &text)
{
    QStringList words;
    for (const QString &part : text.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // In "ctrl + k" the lone "+" is dropped, as it would otherwise be a word that needs a
        // match of its own. "ctrl+k" stays one word.
        if (!compactShortcutText(part).isEmpty())
            words.append(part.trimmed());
    }
    return words;
}

QString compactShortcutText(const QString &text)
{
    // Most texts searched hold no separator, and stay shared rather than copied.
    if (std::none_of(text.cbegin(), text.cend(), isShortcutSeparator))
        return text;
    QString compact = text;
    compact.removeIf(isShortcutSeparator);
    return compact.trimmed();
}

QString infoText(const PreferenceDisplayInfo &info)
{
    QStringList parts;
    auto add = [&parts](const QString &text) {
        const QString trimmed = text.trimmed();
        if (!trimmed.isEmpty())
            parts.append(trimmed);
    };
    add(info.name);
    add(info.ownerLabel);
    for (const QString &term : info.searchTerms)
        add(term);
    return parts.join(QLatin1Char(' '));
}

// An empty search matches nothing here, whereas commandMatchesSearch shows every command for one;
// it has dealt with that case before it calls this.
bool phraseMatches(const QString &search, const QString &phrase)
{
    const QString s = search.trimmed();
    const QString p = phrase.trimmed();
    if (s.isEmpty() || p.isEmpty())
        return false;
    if (fuzzyMatches(s, p))
        return true;
    const QString compactSearch = compactShortcutText(s);
    const QString compactPhrase = compactShortcutText(p);
    return !compactSearch.isEmpty() && !compactPhrase.isEmpty()
        && fuzzyMatches(compactSearch, compactPhrase);
}

// Builds the terms anew on each call. To test several words against one shortcut, keep a
// ShortcutTerms as commandMatchesSearch does.
bool shortcutMatchesWord(const QString &shortcut, const QString &word)
{
    if (word.trimmed().isEmpty())
        return true;
    return ShortcutTerms(shortcut).matchWord(word);
}
