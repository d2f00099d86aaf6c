#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QTextCharFormat>

// A style scheme: text formats by style name ("Keyword", "CurrentLine", ...) read from a
// scheme document, for the code editor, its highlighters and its gutter.
class SyntaxStyle : public QObject
{
    Q_OBJECT

public:
    explicit SyntaxStyle(QObject *parent = nullptr);

    // Merges the styles of a scheme document into this scheme, a later style replacing an
    // earlier one of the same name. Styles read before an XML error are kept; the result tells
    // whether the document read without error.
    bool load(const QString &text);

    QString name() const { return m_name; }
    bool isLoaded() const { return m_loaded; }

    // The format stored under the exact name, or an empty format.
    QTextCharFormat getFormat(const QString &name) const;

    // The scheme of ":/themes/default.xml", loaded once per process; until that resource loads,
    // each call tries again and meanwhile returns the empty scheme.
    static SyntaxStyle *defaultStyle();

private:
    QString m_name;
    QMap<QString, QTextCharFormat> m_formats;
    bool m_loaded = false;
};
