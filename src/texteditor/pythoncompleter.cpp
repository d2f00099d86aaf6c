#include "texteditor/pythoncompleter.h"

#include "texteditor/language.h"

#include <QStringListModel>

PythonCompleter::PythonCompleter(QObject *parent)
    : PythonCompleter(Language::pythonWordListPath(), parent)
{ }

PythonCompleter::PythonCompleter(const QString &wordListPath, QObject *parent)
    : QCompleter(parent)
{
    const std::optional<QMap<QString, QStringList>> sections = Language::readSections(wordListPath);
    if (!sections)
        return;
    QStringList words;
    for (const QStringList &sectionWords : *sections)
        words.append(sectionWords);
    setModel(new QStringListModel(words, this));
    setCompletionColumn(0);
    setModelSorting(QCompleter::CaseInsensitivelySortedModel);
    setCaseSensitivity(Qt::CaseSensitive);
    setWrapAround(true);
}
