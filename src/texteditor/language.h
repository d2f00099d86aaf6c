#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class QIODevice;

// A word list by section ("Keyword", "Function", ...) read from a word-list document:
// `section` elements named by their `name` attribute, holding `name` elements of one word each.
class Language : public QObject
{
    Q_OBJECT

public:
    // Loads the device at once; a null device loads nothing.
    explicit Language(QIODevice *device, QObject *parent = nullptr);

    bool load(QIODevice *device);
    bool isLoaded() const { return m_loaded; }
    // The section names in ascending order.
    QStringList keys() const { return m_sections.keys(); }
    // The words of a section; an unknown section is added, empty.
    QStringList names(const QString &section);

    // The sections of the word-list file at the path; nothing when the file does not open or
    // does not read without error, as its words are then not to be trusted.
    static std::optional<QMap<QString, QStringList>> readSections(const QString &path);
    static QString pythonWordListPath();

private:
    QMap<QString, QStringList> m_sections;
    bool m_loaded = false;
};
