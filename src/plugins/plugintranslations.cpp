/*
 * Works out the names under which a plug-in's translation catalogues may be found, and handles the
 * mnemonics in action texts. The candidate lists are filled through appendUniqueText(), which
 * keeps the first occurrence, so the order of the calls sets the priority. Both functions for
 * action texts share withoutMnemonics(), which also reports where the marker stood.
 */
#include "plugins/plugintranslations.h"

#include "core/languagetable.h"
#include "core/runroot.h"
#include "plugins/pluginfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Without trimming; the position is that of the first mnemonic marker, -1 without one.
QString withoutMnemonics(const QString &text, qsizetype *mnemonicPosition)
{
    QString result;
    result.reserve(text.size());
    qsizetype position = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'&') {
            result.append(c);
            continue;
        }
        // "Save && E&xit" becomes "Save & Exit" with position 8, the index of the "x" in the
        // result and not in the source. A single "&" at the very end is dropped and sets no
        // position.
        if (i + 1 < text.size() && text.at(i + 1) == u'&') {
            result.append(u'&');
            ++i;
            continue;
        }
        if (position < 0 && i + 1 < text.size())
            position = result.size();
    }
    if (mnemonicPosition)
        *mnemonicPosition = position;
    return result;
}

} // namespace

QStringList translationFolders(const QString &pluginFolder)
{
    const QDir folder(pluginFolder);
    QStringList folders;
    appendUniqueText(folders, folder.absoluteFilePath(QStringLiteral("translations")));
    appendUniqueText(folders, folder.absoluteFilePath(QStringLiteral("Resources/translations")));
    return folders;
}

QStringList translationBaseNames(const QString &pluginFolder, const QString &pluginName)
{
    QStringList names;
    // Adds each candidate as written and in its identifier form, so "My.Plug-In" also gives
    // "My_plug_in" in lower case, "my_plug_in".
    const auto add = [&names](const QString &candidate) {
        appendUniqueText(names, candidate);
        appendUniqueText(names, normalizedIdentifier(candidate));
    };
    const QString id = installedPluginId(pluginFolder);
    add(id);
    add(id.trimmed().toLower());
    add(normalizedPluginId(id));
    add(pluginName);
    add(pluginName.trimmed().toLower());
    // Cleaned first, because a trailing slash would make fileName() empty.
    const QString folderName = QFileInfo(QDir::cleanPath(pluginFolder)).fileName();
    add(folderName);
    add(folderName.trimmed().toLower());
    // The last resort, tried after every name of the plug-in's own.
    add(QStringLiteral("plugin"));
    return names;
}

QStringList translationLanguageCodes(const LanguageEntry &entry)
{
    QStringList codes;
    appendUniqueText(codes, entry.translationCode);
    appendUniqueText(codes, entry.qtTranslationCode);
    appendUniqueText(codes, entry.locale.name());
    return codes;
}

QString normalizedIdentifier(const QString &text)
{
    const QString lowered = text.trimmed().toLower();
    QString result;
    result.reserve(lowered.size());
    bool inRun = false;
    for (const QChar c : lowered) {
        // Only ASCII letters and digits are kept, so "Foo--Bar!" becomes "foo_bar_" and then
        // "foo_bar", and an accented letter counts as a separator. Text without any such character
        // gives an empty string.
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')) {
            result.append(c);
            inRun = false;
        } else if (!inRun) {
            result.append(u'_');
            inRun = true;
        }
    }
    qsizetype begin = 0;
    qsizetype end = result.size();
    while (begin < end && result.at(begin) == u'_')
        ++begin;
    while (end > begin && result.at(end - 1) == u'_')
        --end;
    return result.mid(begin, end - begin);
}

void appendUniqueText(QStringList &list, const QString &text)
{
    const QString trimmed = text.trimmed();
    // The comparison respects case: "Foo" and "foo" both stay, as they are different files on many
    // systems.
    if (!trimmed.isEmpty() && !list.contains(trimmed))
        list.append(trimmed);
}

QString stripMnemonics(const QString &text)
{
    return withoutMnemonics(text, nullptr).trimmed();
}

QString retranslatedActionText(const QString &text)
{
    if (text.isEmpty())
        return text;
    qsizetype position = -1;
    const QString plain = withoutMnemonics(text, &position);
    // Looked up without the marker, so the catalogue key is the plain text. If there is no
    // translation, translate() returns that text, and "E&xit" gets its marker back below.
    QString translated = QCoreApplication::translate("Commands", plain.toUtf8().constData());
    // "E&xit" has position 1, so a translation "Quit" becomes "Q&uit". The position is capped at
    // the length, since a translation can be shorter than the source.
    if (position >= 0 && !translated.contains(u'&'))
        translated.insert(std::min(position, translated.size()), u'&');
    return translated;
}
