#include "ui/msgbox.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>
#include <QtTest>

class TestMsgBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { MsgBox::disableTestSeam(); }

    void scriptedAnswersInOrder()
    {
        MsgBox::enableTestSeam({ QMessageBox::No, QMessageBox::Yes });
        const auto ask = [](const QString &text) {
            return MsgBox::showMessage(nullptr, QStringLiteral("Title"), text,
                                       QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        };
        QCOMPARE(ask(QStringLiteral("first")), QMessageBox::No);
        QCOMPARE(ask(QStringLiteral("second")), QMessageBox::Yes);
        const QList<MsgBox::Request> requests = MsgBox::takeTestRequests();
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.at(0).title, QStringLiteral("Title"));
        QCOMPARE(requests.at(0).text, QStringLiteral("first"));
        QCOMPARE(requests.at(1).text, QStringLiteral("second"));
        QCOMPARE(requests.at(1).buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(requests.at(1).defaultButton, QMessageBox::Yes);
        QVERIFY(MsgBox::takeTestRequests().isEmpty());
    }

    void stepByStepBox_data()
    {
        QTest::addColumn<QString>("buttonText");
        QTest::addColumn<int>("standard");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("clicked");
        QTest::newRow("own button by its text, box checked")
            << "Keep" << int(QMessageBox::NoButton) << true << "&Keep";
        QTest::newRow("standard button") << QString() << int(QMessageBox::Ok) << false << "OK";
        QTest::newRow("no answer: what Escape presses")
            << QString() << int(QMessageBox::NoButton) << false << "&Drop";
    }

    // A box built with its own buttons and a check box takes the scripted answer instead of
    // running, and reports it as a real click would.
    void stepByStepBox()
    {
        QFETCH(QString, buttonText);
        QFETCH(int, standard);
        QFETCH(bool, checked);
        QFETCH(QString, clicked);
        QList<MsgBox::Answer> answers;
        if (!buttonText.isEmpty() || standard != QMessageBox::NoButton)
            answers.append({ QMessageBox::StandardButton(standard), buttonText, checked });
        MsgBox::enableScriptedAnswers(answers);
        MsgBox box;
        box.setStyledText(QStringLiteral("Main"));
        box.setStyledInformativeText(QStringLiteral("More"));
        box.setCheckBox(new QCheckBox(QStringLiteral("Again")));
        QPushButton *keep = box.addStyledButton(QStringLiteral("&Keep"), QMessageBox::AcceptRole);
        QPushButton *drop = box.addStyledButton(QStringLiteral("&Drop"), QMessageBox::RejectRole);
        box.addStyledStandardButton(QMessageBox::Ok);
        box.setEscapeButton(drop);
        box.styleButtons();
        QVERIFY(keep->minimumWidth() >= keep->fontMetrics().horizontalAdvance(keep->text()));
        box.exec();
        QVERIFY(box.clickedButton());
        QCOMPARE(box.clickedButton()->text(), clicked);
        QCOMPARE(box.checkBox()->isChecked(), checked);
        const QList<MsgBox::Request> requests = MsgBox::takeTestRequests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().text, QStringLiteral("Main"));
    }

    void builtBox_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("defaultButton");
        QTest::newRow("one button, no default")
            << int(QMessageBox::Ok) << int(QMessageBox::NoButton);
        QTest::newRow("two buttons, the second default")
            << int(QMessageBox::Save | QMessageBox::Discard) << int(QMessageBox::Discard);
    }

    // The observer sees the box as it would be shown.
    void builtBox()
    {
        QFETCH(int, buttons);
        QFETCH(int, defaultButton);
        QMessageBox::StandardButtons seen;
        QAbstractButton *seenDefault = reinterpret_cast<QAbstractButton *>(1);
        QMessageBox::StandardButton seenDefaultKind = QMessageBox::NoButton;
        QString title;
        QString text;
        MsgBox::enableTestSeam({ QMessageBox::Ok }, [&](MsgBox &box) {
            seen = box.standardButtons();
            seenDefault = box.defaultButton();
            seenDefaultKind = seenDefault ? box.standardButton(seenDefault) : QMessageBox::NoButton;
            title = box.windowTitle();
            text = box.text();
        });
        MsgBox::showMessage(nullptr, QStringLiteral("T"), QStringLiteral("Body"),
                            QMessageBox::StandardButtons(buttons),
                            QMessageBox::StandardButton(defaultButton));
        QCOMPARE(seen, QMessageBox::StandardButtons(buttons));
        QCOMPARE(title, QStringLiteral("T"));
        QCOMPARE(text, QStringLiteral("Body"));
        if (defaultButton == QMessageBox::NoButton)
            QCOMPARE(seenDefault, nullptr);
        else
            QCOMPARE(int(seenDefaultKind), defaultButton);
    }

    void noAnswerLeftGivesEscape_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("answer");
        QTest::newRow("only OK") << int(QMessageBox::Ok) << int(QMessageBox::Ok);
        QTest::newRow("OK and Cancel")
            << int(QMessageBox::Ok | QMessageBox::Cancel) << int(QMessageBox::Cancel);
        QTest::newRow("Yes and No")
            << int(QMessageBox::Yes | QMessageBox::No) << int(QMessageBox::No);
        QTest::newRow("Save and Discard: Escape does nothing")
            << int(QMessageBox::Save | QMessageBox::Discard) << int(QMessageBox::NoButton);
    }

    void noAnswerLeftGivesEscape()
    {
        QFETCH(int, buttons);
        QFETCH(int, answer);
        MsgBox::enableTestSeam({});
        QCOMPARE(int(MsgBox::showMessage(nullptr, QString(), QString(),
                                         QMessageBox::StandardButtons(buttons))),
                 answer);
        QCOMPARE(MsgBox::takeTestRequests().size(), 1);
    }
};

QTEST_MAIN(TestMsgBox)
#include "tst_msgbox.moc"
