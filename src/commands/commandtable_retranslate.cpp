#include "commands/commandtable.h"

#include "commands/commandactionproperties.h"

#include <QAction>
#include <QCoreApplication>

#include <algorithm>

namespace {

// The text a translator is asked for, and where its mnemonic stood.
struct SourceKey
{
    QString key;
    // Position in key of the character the mnemonic marks; -1 for none.
    qsizetype mnemonic = -1;
};

// "&&" is a literal "&"; any other "&" is dropped, and the first one with a character after it
// marks that character.
SourceKey sourceKey(const QString &text)
{
    SourceKey result;
    result.key.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('&')) {
            result.key.append(c);
        } else if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&')) {
            result.key.append(c);
            ++i;
        } else if (result.mnemonic < 0 && i + 1 < text.size()) {
            result.mnemonic = result.key.size();
        }
    }
    return result;
}

// Names and categories sit in the "Commands" catalogue; older catalogues filed some under the
// context of a plain QObject::tr.
QString translatedCommandText(const QString &source)
{
    const QByteArray utf8 = source.toUtf8();
    QString text = QCoreApplication::translate("Commands", utf8.constData());
    if (text == source)
        text = QCoreApplication::translate("QObject", utf8.constData());
    return text.isEmpty() ? source : text;
}

// Without a translation the key itself is shown; a "&" it holds is a literal one (it was "&&"
// in the source), so it is written doubled again, or Qt would take it for the mnemonic.
QString shownUntranslated(const SourceKey &source)
{
    QString shown;
    shown.reserve(source.key.size() * 2 + 1);
    for (qsizetype i = 0; i < source.key.size(); ++i) {
        if (i == source.mnemonic)
            shown.append(QLatin1Char('&'));
        const QChar c = source.key.at(i);
        shown.append(c);
        if (c == QLatin1Char('&'))
            shown.append(c);
    }
    return shown;
}

// A key types a letter of a script with cases, or a digit; not a space, a sign, or a syllable
// of a script the keyboard reaches only through an input method.
bool keyTypes(QChar c)
{
    return c.isDigit() || c.isUpper() || c.isLower();
}

// Such scripts show a command's key as its Latin letter in parentheses, before an ellipsis.
QString withKeyInParentheses(QString text, QChar key)
{
    qsizetype at = text.size();
    if (text.endsWith(QStringLiteral("...")))
        at -= 3;
    else if (text.endsWith(QChar(0x2026)))
        at -= 1;
    text.insert(at, QStringLiteral("(&%1)").arg(key.toUpper()));
    return text;
}

QString shownTranslated(QString text, const SourceKey &source)
{
    // A translation that places its own mnemonic (or holds a literal "&") is taken as it is.
    if (source.mnemonic < 0 || text.contains(QLatin1Char('&')))
        return text;
    if (std::none_of(text.cbegin(), text.cend(), keyTypes))
        return withKeyInParentheses(text, source.key.at(source.mnemonic));
    const qsizetype at = std::min(source.mnemonic, text.size());
    qsizetype marked = at;
    // The English position can fall on a space or a sign, which no key types: the next
    // character a key types takes it, else the last one before.
    if (at < text.size() && !keyTypes(text.at(at))) {
        marked = -1;
        for (qsizetype i = at + 1; i < text.size() && marked < 0; ++i)
            if (keyTypes(text.at(i)))
                marked = i;
        for (qsizetype i = at - 1; i >= 0 && marked < 0; --i)
            if (keyTypes(text.at(i)))
                marked = i;
    }
    text.insert(marked, QLatin1Char('&'));
    return text;
}

} // namespace

void CommandTable::retranslate()
{
    static const QString setLanguage = QStringLiteral("Set Language");
    for (Command &command : commands) {
        command.translatedName.clear();
        command.translatedCategory.clear();
        if (!command.action)
            continue;
        const QString original
            = command.action->property(CommandActionProperty::originalText).toString();
        if (original.isEmpty())
            continue;
        const SourceKey source = sourceKey(original);
        QString text = translatedCommandText(source.key);
        const bool translated = text != source.key;
        // The English words stay beside the translation, so a user who cannot read the
        // current language still finds the way back.
        if (translated && source.key == setLanguage)
            text = QStringLiteral("%1 (%2)").arg(text, source.key);
        command.translatedName = text;
        command.action->setText(translated ? shownTranslated(text, source)
                                           : shownUntranslated(source));
        if (command.category != QLatin1String("-"))
            command.translatedCategory = translatedCommandText(command.category);
    }
}
