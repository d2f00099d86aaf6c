/*
 * Helpers for tests of the file properties panel: a table load with set parameters, a recorder of
 * the panel's signals and a short way to a combo box's current data. The recorder finds the
 * signals through the meta-object, so a signal added to the panel is recorded without a change
 * here. Each emission goes both to a spy, which keeps its arguments, and to a list of names, which
 * keeps the order across signals.
 */
#pragma once

#include "panes/panels/filepropertieswidget.h"
#include "support/fixtures.h"
#include "table/model/tablemodel.h"

#include <QComboBox>
#include <QHash>
#include <QMetaMethod>
#include <QObject>
#include <QSignalSpy>
#include <QStringList>

#include <climits>
#include <memory>

inline const QString panesFixtures = fixturePath("/panes/");

// Reads a file into a model on this thread, with the given parameters.
inline void loadTable(TableModel &model, const QString &path, const QString &openDelimiter,
                      const QString &saveDelimiter, EncodingType encoding = AUTO,
                      ParsingStandard standard = RFC_4180, FileHandlingModeType mode = EDIT)
{
    model.loadFile(path, false, mode, openDelimiter, saveDelimiter, encoding, standard, INT_MAX);
}

// A QSignalSpy on every signal of the panel, and the order in which they came.
class PanelSignals : public QObject
{
    Q_OBJECT

public:
    explicit PanelSignals(FilePropertiesWidget *panel)
    {
        const QMetaObject *meta = &FilePropertiesWidget::staticMetaObject;
        // Connecting a signal known only at run time takes a QMetaMethod on both sides. The string
        // must match the slot's signature, or the lookup gives an invalid method and no connection
        // is made.
        const QMetaMethod record
            = staticMetaObject.method(staticMetaObject.indexOfSlot("record()"));
        // Starting at methodOffset() leaves out inherited signals, such as QObject's destroyed().
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() != QMetaMethod::Signal)
                continue;
            const QString name = QString::fromLatin1(method.name());
            // emplace keeps the first spy if two signals share a name, so signalCount() counts
            // names.
            spies.emplace(name, std::make_unique<QSignalSpy>(panel, method));
            connect(panel, method, this, record);
        }
    }

    int signalCount() const { return int(spies.size()); }
    // at() throws for a name that is not a signal of the panel, so a misspelt name cannot pass as
    // a signal that never came.
    QSignalSpy &spy(const QString &name) { return *spies.at(name); }
    // The first argument of each emission of the signal, as an int or a text.
    QList<int> ints(const QString &name)
    {
        QList<int> values;
        for (const QList<QVariant> &arguments : spy(name))
            values << arguments.at(0).toInt();
        return values;
    }
    QStringList texts(const QString &name)
    {
        QStringList values;
        for (const QList<QVariant> &arguments : spy(name))
            values << arguments.at(0).toString();
        return values;
    }
    // Both records are emptied together, so that they go on describing the same emissions.
    void clear()
    {
        order.clear();
        for (auto &[name, spy] : spies)
            spy->clear();
    }

    QStringList order;

public Q_SLOTS:
    void record()
    {
        // sender() and senderSignalIndex() hold only while a signal is calling this slot, so it
        // must not be called directly.
        order << QString::fromLatin1(sender()->metaObject()->method(senderSignalIndex()).name());
    }

private:
    std::map<QString, std::unique_ptr<QSignalSpy>> spies;
};

inline QString currentData(const QComboBox *combo)
{
    return combo->currentData().toString();
}
