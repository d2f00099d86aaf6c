#pragma once

#include <QHash>
#include <QString>
#include <QTranslator>

// Translates the texts of one context from a fixed table, so no catalogue file is needed.
class ContextTranslator : public QTranslator
{
public:
    explicit ContextTranslator(const char *context = "MainWindow") : context(context) { }

    QHash<QString, QString> texts;

    bool isEmpty() const override { return texts.isEmpty(); }
    QString translate(const char *from, const char *source, const char *, int) const override
    {
        if (qstrcmp(from, context) != 0)
            return QString();
        return texts.value(QString::fromUtf8(source));
    }

private:
    const char *context;
};
