#include "ui/theme.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class TestStyleSheet : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // The test-mode cache lies under the home folder, which is this test's own.
        qputenv("HOME", QFile::encodeName(m_home.path()));
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
                    .startsWith(m_home.path()));
    }

    void imagesOfEveryColourExist_data()
    {
        QTest::addColumn<bool>("checkBox");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<bool>("shipped");
        QTest::newRow("Dracula's accent check mark") << true << QColor("#ffb86c") << false;
        QTest::newRow("Cyberpunk's accent check mark") << true << QColor("#00e5ff") << true;
        QTest::newRow("a shipped search colour") << false << QColor("#6f7480") << true;
        QTest::newRow("a search colour off the list") << false << QColor("#123456") << false;
    }

    void imagesOfEveryColourExist()
    {
        QFETCH(bool, checkBox);
        QFETCH(QColor, color);
        QFETCH(bool, shipped);
        const QString path =
            checkBox ? Theme::checkBoxImagePath(color) : Theme::searchImagePath(color);
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        QCOMPARE(path.startsWith(QLatin1String(":/images/")), shipped);
        QVERIFY(path.endsWith(QStringLiteral(" - %1.png").arg(color.name().mid(1))));
        const QImage image(path);
        QVERIFY(!image.isNull());
        // The mark is drawn in the colour asked for, not in the shipped black.
        bool found = false;
        for (int y = 0; y < image.height() && !found; ++y) {
            for (int x = 0; x < image.width() && !found; ++x) {
                const QColor pixel = image.pixelColor(x, y);
                found = pixel.alpha() == 255 && pixel.rgb() == color.rgb();
            }
        }
        QVERIFY(found);
    }

    void drawnImagesAreWrittenOnce()
    {
        const QString first = Theme::checkBoxImagePath(QColor("#abcdef"));
        QVERIFY(QFileInfo::exists(first));
        QVERIFY(first.contains(QLatin1String("/theme-images/")));
        QFile::remove(first);
        QVERIFY(QFile(first).open(QIODevice::WriteOnly)); // an empty stand-in
        QCOMPARE(Theme::checkBoxImagePath(QColor("#abcdef")), first);
        QCOMPARE(QFileInfo(first).size(), 0);
    }

    void chevronsAreWrittenOnce()
    {
        Theme theme;
        theme.setTheme(QStringLiteral("dark"));
        const QString path = theme.chevronIconPath(Theme::ChevronDown, QColor());
        QVERIFY(path.endsWith(QLatin1String("/chevrons/chevron-down-6f7480.png")));
        QVERIFY(QFileInfo::exists(path));
        QFile::remove(path);
        QVERIFY(QFile(path).open(QIODevice::WriteOnly));
        QCOMPARE(theme.chevronIconPath(Theme::ChevronDown, QColor("#6f7480")), path);
        QCOMPARE(QFileInfo(path).size(), 0);
    }

    void imageUrlsAreEscaped_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("url");
        QTest::newRow("plain") << "/c/x.png"
                               << "url(\"/c/x.png\")";
        QTest::newRow("a double quote") << "/c/a\"b.png"
                                        << "url(\"/c/a\\\"b.png\")";
        QTest::newRow("a backslash") << "C:\\c\\x.png"
                                     << "url(\"C:\\\\c\\\\x.png\")";
    }

    void imageUrlsAreEscaped()
    {
        QFETCH(QString, path);
        QTEST(Theme::imageUrl(path), "url");
    }
};

QTEST_MAIN(TestStyleSheet)
#include "tst_stylesheet.moc"
