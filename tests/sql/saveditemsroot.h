#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>

// A configuration folder of its own for each test, handed to the store through the application
// property it reads first. The folder itself is not created, as on a first start.
class SavedItemsRoot
{
public:
    SavedItemsRoot()
        : dir(std::make_unique<QTemporaryDir>())
    {
        QCoreApplication::instance()->setProperty("zbrx_app_config_location", config());
    }
    ~SavedItemsRoot()
    {
        QCoreApplication::instance()->setProperty("zbrx_app_config_location", QVariant());
    }

    bool isValid() const { return dir->isValid(); }
    QString config() const { return dir->path() + QStringLiteral("/config"); }
    QString file(const QString &name) const { return config() + QLatin1Char('/') + name; }

    bool write(const QString &name, const QByteArray &bytes) const
    {
        QDir().mkpath(QFileInfo(file(name)).absolutePath());
        QFile out(file(name));
        return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
    }
    QByteArray read(const QString &name) const
    {
        QFile in(file(name));
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    QJsonObject json() const
    {
        return QJsonDocument::fromJson(read(QStringLiteral("Saved Items.json"))).object();
    }

private:
    std::unique_ptr<QTemporaryDir> dir;
};
