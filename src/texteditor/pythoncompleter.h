#pragma once

#include <QCompleter>

// A completer over the words of the Python word list, every section in one list; without the
// word list it has no model.
class PythonCompleter : public QCompleter
{
    Q_OBJECT

public:
    explicit PythonCompleter(QObject *parent = nullptr);
    // Completes from another word-list file.
    PythonCompleter(const QString &wordListPath, QObject *parent);
};
