#include "app/externaleditor.h"
#include "settings/settings.h"
#include "settings/settingtype.h"
#include "texteditor/abstracttexteditorwidget.h"
#include "texteditor/codeeditor.h"
#include "ui/msgbox.h"

#include <QCryptographicHash>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <sys/stat.h>

// The application's half of a settings change, as the editors find it by signature.
class RecordingApplication : public QApplication
{
    Q_OBJECT

public:
    using QApplication::QApplication;
    QList<Setting> updates;

    Q_INVOKABLE void onSettingUpdated(Setting setting) { updates.append(setting); }
};

// An editor of one file at a time that behaves as the SQL editors' tabs do: it reloads from
// disk, closes a removed file it holds no edits of, and keeps the text of one it does.
class WatchEditor : public AbstractTextEditorWidget
{
    Q_OBJECT

public:
    using AbstractTextEditorWidget::AbstractTextEditorWidget;

    QString path;
    bool dirty = false;
    int reloads = 0;
    int removals = 0;
    int scrollBeforeReload = -1;
    int horizontalBeforeReload = -1;
    bool closed = false;
    ExternalEditorTarget target;

    void open(const QString &file)
    {
        path = file;
        reloadFile(file);
        reloads = 0;
        refreshWatchedFiles();
    }

protected:
    QStringList watchedFilePaths() const override
    {
        return path.isEmpty() ? QStringList() : QStringList { path };
    }
    bool hasUnsavedChangesFor(const QString &file) const override { return dirty && file == path; }
    void reloadFile(const QString &file) override
    {
        ++reloads;
        scrollBeforeReload = codeEditor()->verticalScrollBar()->value();
        horizontalBeforeReload = codeEditor()->horizontalScrollBar()->value();
        QFile in(file);
        if (in.open(QIODevice::ReadOnly))
            codeEditor()->setPlainText(QString::fromUtf8(in.readAll()));
        dirty = false;
    }
    void fileRemoved(const QString &file) override
    {
        ++removals;
        if (file != path)
            return;
        path.clear();
        closed = !dirty;
        refreshWatchedFiles();
    }
    ExternalEditorTarget externalEditorTarget() const override { return target; }
};

// Watching an editor's files: change detection by contents, the three policies and their
// prompt, removals, the debounce and modal postponement, the policy launcher and the external
// editor command.
class TestTextEditorWatchedFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void contentHash_data();
    void contentHash();
    void unchangedContentsRaiseNothing_data();
    void unchangedContentsRaiseNothing();
    void silentReloadKeepsViewClamped_data();
    void silentReloadKeepsViewClamped();
    void prompt_data();
    void prompt();
    void ignoredChangeIsNotAskedAgain();
    void promptShowsPathAsText();
    void ignorePolicyIgnoresChangesAndRemovals();
    void removal_data();
    void removal();
    void burstGivesOneCheck();
    void fileCreatedLaterIsSeenThroughItsFolder();
    void modalDialogPostponesCheck();
    void behaviorLauncher_data();
    void behaviorLauncher();
    void openInExternalEditor_data();
    void openInExternalEditor();

private:
    void makeEditor(FileChangeBehavior behavior);
    QString writeFile(const QString &name, const QByteArray &contents);
    static void rewrite(const QString &path, const QByteArray &contents);
    QTimer *changeTimer() const;

    QScopedPointer<QTemporaryDir> dir;
    QScopedPointer<WatchEditor> editor;
    Settings settings;
};

void TestTextEditorWatchedFiles::initTestCase()
{
    AbstractTextEditorWidget::setExternalEditorLauncher(&openInExternalTextEditor);
}

void TestTextEditorWatchedFiles::init()
{
    dir.reset(new QTemporaryDir);
    QVERIFY(dir->isValid());
    qputenv("ZBRX_RUN_ROOT", dir->path().toUtf8());
    MsgBox::enableScriptedAnswers({});
    MsgBox::takeTestRequests();
    settings = Settings();
}

void TestTextEditorWatchedFiles::cleanup()
{
    editor.reset();
    MsgBox::disableTestSeam();
    MsgBox::takeTestRequests();
}

void TestTextEditorWatchedFiles::makeEditor(FileChangeBehavior behavior)
{
    settings.setIntValue(TEXT_EDITOR_REFRESH_BEHAVIOR_SETTING, behavior);
    editor.reset(new WatchEditor(settings, nullptr, nullptr));
    editor->buildLayout();
    editor->resize(400, 200);
}

QString TestTextEditorWatchedFiles::writeFile(const QString &name, const QByteArray &contents)
{
    const QString path = dir->filePath(name);
    rewrite(path, contents);
    return path;
}

void TestTextEditorWatchedFiles::rewrite(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(contents), contents.size());
}

QTimer *TestTextEditorWatchedFiles::changeTimer() const
{
    return editor->findChild<QTimer *>(QStringLiteral("abstract_text_editor_change_timer"));
}

void TestTextEditorWatchedFiles::contentHash_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray contents("SELECT 1;\n");
    QTest::newRow("regular file") << "file"
                                  << QByteArray(1, 0x01)
            + QCryptographicHash::hash(contents, QCryptographicHash::Sha256);
    QTest::newRow("empty file") << "empty"
                                << QByteArray(1, 0x01)
            + QCryptographicHash::hash({}, QCryptographicHash::Sha256);
    QTest::newRow("missing file") << "missing" << QByteArray(1, 0x00);
    QTest::newRow("FIFO is unreadable, not a hang") << "fifo" << QByteArray();
    QTest::newRow("folder is unreadable") << "folder" << QByteArray();
}

void TestTextEditorWatchedFiles::contentHash()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, expected);
    const QString path = dir->filePath(QStringLiteral("target"));
    if (kind == QLatin1String("file"))
        rewrite(path, "SELECT 1;\n");
    else if (kind == QLatin1String("empty"))
        rewrite(path, {});
    else if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("target")));
    QCOMPARE(AbstractTextEditorWidget::fileContentHash(path), expected);
}

void TestTextEditorWatchedFiles::unchangedContentsRaiseNothing_data()
{
    QTest::addColumn<bool>("ownSave");
    QTest::newRow("identical rewrite by another program") << false;
    QTest::newRow("the editor's own save") << true;
}

void TestTextEditorWatchedFiles::unchangedContentsRaiseNothing()
{
    QFETCH(bool, ownSave);
    makeEditor(ASK);
    const QString path = writeFile(QStringLiteral("a.sql"), "one\n");
    editor->open(path);
    QSignalSpy checks(changeTimer(), &QTimer::timeout);

    if (ownSave) {
        rewrite(path, "two\n");
        editor->updateWatchedFileHash(path);
    } else {
        rewrite(path, "one\n");
    }
    QTRY_VERIFY(checks.count() >= 1);
    QCOMPARE(editor->reloads, 0);
    QVERIFY(MsgBox::takeTestRequests().isEmpty());
}

void TestTextEditorWatchedFiles::silentReloadKeepsViewClamped_data()
{
    QTest::addColumn<QByteArray>("newContents");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("expectedAnchor");
    QTest::addColumn<int>("expectedPosition");
    QByteArray longText;
    for (int line = 0; line < 200; ++line)
        longText += "line " + QByteArray::number(line) + " of a long text that scrolls\n";
    QByteArray changed = longText;
    changed[0] = 'L';
    QTest::newRow("selection within the new text") << changed << 3 << 12 << 3 << 12;
    QTest::newRow("selection past the end of a shorter text")
        << QByteArray("short") << 2 << 900 << 2 << 5;
    QTest::newRow("backward selection past the end") << QByteArray("abc") << 800 << 1 << 3 << 1;
}

void TestTextEditorWatchedFiles::silentReloadKeepsViewClamped()
{
    QFETCH(QByteArray, newContents);
    QFETCH(int, anchor);
    QFETCH(int, position);
    QFETCH(int, expectedAnchor);
    QFETCH(int, expectedPosition);
    makeEditor(AUTO_REFRESH);
    QByteArray longText;
    for (int line = 0; line < 200; ++line)
        longText += "line " + QByteArray::number(line) + " of a long text that scrolls\n";
    const QString path = writeFile(QStringLiteral("a.sql"), longText);
    editor->open(path);
    CodeEditor *code = editor->codeEditor();
    // Wrapped lines are laid out lazily and shift the line-counted scroll value on their own.
    code->setLineWrapMode(QPlainTextEdit::NoWrap);
    editor->show();
    QTextCursor cursor(code->document());
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    code->setTextCursor(cursor);
    QScrollBar *vertical = code->verticalScrollBar();
    QVERIFY(vertical->maximum() > 20);
    vertical->setValue(20);
    code->horizontalScrollBar()->setValue(15);

    rewrite(path, newContents);
    QTRY_COMPARE(editor->reloads, 1);
    QCOMPARE(code->toPlainText().toUtf8(), newContents);
    QCOMPARE(code->textCursor().anchor(), expectedAnchor);
    QCOMPARE(code->textCursor().position(), expectedPosition);
    QVERIFY(editor->scrollBeforeReload > 0);
    QCOMPARE(vertical->value(), std::min(editor->scrollBeforeReload, vertical->maximum()));
    QScrollBar *horizontal = code->horizontalScrollBar();
    QVERIFY(editor->horizontalBeforeReload > 0);
    QCOMPARE(horizontal->value(), std::min(editor->horizontalBeforeReload, horizontal->maximum()));
    QVERIFY(MsgBox::takeTestRequests().isEmpty());
}

void TestTextEditorWatchedFiles::prompt_data()
{
    QTest::addColumn<int>("behavior");
    QTest::addColumn<bool>("dirty");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("rejectButton");
    QTest::addColumn<bool>("reloaded");
    const QString unsavedText = QStringLiteral(
        "This file has been changed externally, but you have unsaved changes.\n\nWould you like "
        "to reload the file or ignore the external changes?");
    const QString cleanText
        = QStringLiteral("This file has been changed externally.\n\nWould you like to reload it?");
    QTest::newRow("refresh, unsaved, reload")
        << int(AUTO_REFRESH) << true << "Reload" << unsavedText << "&Ignore" << true;
    QTest::newRow("refresh, unsaved, ignore")
        << int(AUTO_REFRESH) << true << "Ignore" << unsavedText << "&Ignore" << false;
    QTest::newRow("ask, clean, reload")
        << int(ASK) << false << "Reload" << cleanText << "Do&n't Reload" << true;
    QTest::newRow("ask, clean, don't reload")
        << int(ASK) << false << "Don't Reload" << cleanText << "Do&n't Reload" << false;
    QTest::newRow("ask, unsaved, don't reload")
        << int(ASK) << true << "Don't Reload" << unsavedText << "Do&n't Reload" << false;
}

void TestTextEditorWatchedFiles::prompt()
{
    QFETCH(int, behavior);
    QFETCH(bool, dirty);
    QFETCH(QString, answer);
    QFETCH(QString, text);
    QFETCH(QString, rejectButton);
    QFETCH(bool, reloaded);
    QStringList buttons;
    QString defaultButton;
    MsgBox::enableScriptedAnswers({ { QMessageBox::NoButton, answer, false } }, [&](MsgBox &box) {
        for (QAbstractButton *button : box.buttons())
            buttons.append(button->text());
        if (box.defaultButton())
            defaultButton = box.defaultButton()->text();
    });
    makeEditor(FileChangeBehavior(behavior));
    const QString path = writeFile(QStringLiteral("a.sql"), "old\n");
    editor->open(path);
    editor->codeEditor()->setPlainText(QStringLiteral("my edits"));
    editor->dirty = dirty;

    rewrite(path, "new\n");
    QList<MsgBox::Request> requests;
    QTRY_VERIFY(!(requests += MsgBox::takeTestRequests()).isEmpty());
    QCOMPARE(requests.size(), 1);
    QVERIFY2(requests.first().text.contains(text.section(QLatin1Char('\n'), 0, 0)),
             qPrintable(requests.first().text));
    QVERIFY2(requests.first().text.contains(text.section(QLatin1Char('\n'), -1)),
             qPrintable(requests.first().text));
    QCOMPARE(editor->reloads, reloaded ? 1 : 0);
    QCOMPARE(editor->codeEditor()->toPlainText(), reloaded ? "new\n" : "my edits");
    QCOMPARE(buttons, QStringList({ QStringLiteral("&Reload"), rejectButton }));
    QCOMPARE(defaultButton, QStringLiteral("&Reload"));
}

void TestTextEditorWatchedFiles::ignoredChangeIsNotAskedAgain()
{
    MsgBox::enableScriptedAnswers({ { QMessageBox::NoButton, QStringLiteral("Ignore"), false } });
    makeEditor(AUTO_REFRESH);
    const QString path = writeFile(QStringLiteral("a.sql"), "old\n");
    editor->open(path);
    editor->dirty = true;
    QSignalSpy checks(changeTimer(), &QTimer::timeout);

    rewrite(path, "new\n");
    QTRY_COMPARE(checks.count(), 1);
    const QList<MsgBox::Request> first = MsgBox::takeTestRequests();
    QCOMPARE(first.size(), 1);
    QVERIFY(first.first().text.contains(QLatin1String("unsaved changes")));

    // The same contents again, touched: the change was answered already.
    rewrite(path, "new\n");
    QTRY_COMPARE(checks.count(), 2);
    QVERIFY(MsgBox::takeTestRequests().isEmpty());
    QCOMPARE(editor->reloads, 0);
}

void TestTextEditorWatchedFiles::promptShowsPathAsText()
{
    MsgBox::enableScriptedAnswers({ { QMessageBox::NoButton, QStringLiteral("Don't Reload") } });
    makeEditor(ASK);
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("<b>&")));
    const QString path = writeFile(QStringLiteral("<b>&/a.sql"), "old\n");
    editor->open(path);

    rewrite(path, "new\n");
    QList<MsgBox::Request> requests;
    QTRY_VERIFY(!(requests += MsgBox::takeTestRequests()).isEmpty());
    QCOMPARE(requests.size(), 1);
    const QString shown = requests.first().informativeText;
    QVERIFY2(shown.contains(QLatin1String("&lt;b&gt;&amp;/a.sql")), qPrintable(shown));
    QVERIFY2(!shown.contains(QLatin1String("<b>&")), qPrintable(shown));
}

void TestTextEditorWatchedFiles::ignorePolicyIgnoresChangesAndRemovals()
{
    makeEditor(IGNORE);
    const QString path = writeFile(QStringLiteral("a.sql"), "old\n");
    editor->open(path);
    QSignalSpy checks(changeTimer(), &QTimer::timeout);

    rewrite(path, "new\n");
    QTRY_COMPARE(checks.count(), 1);
    QCOMPARE(editor->reloads, 0);

    // The new contents were taken as known: under Refresh, the same contents raise nothing.
    settings.setIntValue(TEXT_EDITOR_REFRESH_BEHAVIOR_SETTING, AUTO_REFRESH);
    editor->propagateSettings(settings);
    rewrite(path, "new\n");
    QTRY_COMPARE(checks.count(), 2);
    QCOMPARE(editor->reloads, 0);

    settings.setIntValue(TEXT_EDITOR_REFRESH_BEHAVIOR_SETTING, IGNORE);
    editor->propagateSettings(settings);
    QVERIFY(QFile::remove(path));
    QTRY_COMPARE(checks.count(), 3);
    QCOMPARE(editor->removals, 0);
    QCOMPARE(editor->path, path);
    QVERIFY(MsgBox::takeTestRequests().isEmpty());
}

void TestTextEditorWatchedFiles::removal_data()
{
    QTest::addColumn<bool>("dirty");
    QTest::newRow("without edits the view closes") << false;
    QTest::newRow("with edits the text stays and the user is told") << true;
}

void TestTextEditorWatchedFiles::removal()
{
    QFETCH(bool, dirty);
    makeEditor(AUTO_REFRESH);
    const QString path = writeFile(QStringLiteral("a.sql"), "old\n");
    editor->open(path);
    editor->codeEditor()->setPlainText(QStringLiteral("my edits"));
    editor->dirty = dirty;
    QSignalSpy checks(changeTimer(), &QTimer::timeout);

    QVERIFY(QFile::remove(path));
    QTRY_COMPARE(editor->removals, 1);
    QCOMPARE(editor->closed, !dirty);
    QCOMPARE(editor->codeEditor()->toPlainText(), QStringLiteral("my edits"));
    QCOMPARE(editor->dirty, dirty);
    const QString message = QStringLiteral("The file \"%1\" was removed.").arg(path);
    QCOMPARE(editor->statusMessageBar()->text(), dirty ? message : QString());
    QCOMPARE(checks.count(), 1);
    QCOMPARE(editor->reloads, 0);
    QVERIFY(MsgBox::takeTestRequests().isEmpty());
}

void TestTextEditorWatchedFiles::burstGivesOneCheck()
{
    makeEditor(AUTO_REFRESH);
    const QString path = writeFile(QStringLiteral("a.sql"), "old\n");
    editor->open(path);
    QSignalSpy checks(changeTimer(), &QTimer::timeout);

    rewrite(path, "first\n");
    rewrite(path, "second\n");
    QTRY_COMPARE(editor->reloads, 1);
    QCOMPARE(checks.count(), 1);
    QCOMPARE(editor->codeEditor()->toPlainText(), QStringLiteral("second\n"));
}

void TestTextEditorWatchedFiles::fileCreatedLaterIsSeenThroughItsFolder()
{
    makeEditor(AUTO_REFRESH);
    const QString path = dir->filePath(QStringLiteral("later.sql"));
    editor->open(path);
    QCOMPARE(editor->reloads, 0);

    rewrite(path, "created\n");
    QTRY_COMPARE(editor->reloads, 1);
    QCOMPARE(editor->codeEditor()->toPlainText(), QStringLiteral("created\n"));
    QCOMPARE(editor->removals, 0);
}

void TestTextEditorWatchedFiles::modalDialogPostponesCheck()
{
    makeEditor(AUTO_REFRESH);
    const QString path = writeFile(QStringLiteral("a.sql"), "old\n");
    editor->open(path);
    QSignalSpy checks(changeTimer(), &QTimer::timeout);
    QDialog dialog;
    dialog.setModal(true);
    dialog.show();
    QTRY_COMPARE(QApplication::activeModalWidget(), &dialog);

    rewrite(path, "new\n");
    QTRY_VERIFY(checks.count() >= 2);
    QCOMPARE(editor->reloads, 0);

    dialog.close();
    QTRY_COMPARE(editor->reloads, 1);
    QCOMPARE(editor->codeEditor()->toPlainText(), QStringLiteral("new\n"));
}

void TestTextEditorWatchedFiles::behaviorLauncher_data()
{
    QTest::addColumn<QString>("response");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("reported");
    QTest::newRow("refresh") << "refresh" << int(AUTO_REFRESH) << true;
    QTest::newRow("ask") << "ask" << int(ASK) << true;
    QTest::newRow("ignore") << "ignore" << int(IGNORE) << true;
    QTest::newRow("another typed answer") << "sometimes" << int(ASK) << false;
}

void TestTextEditorWatchedFiles::behaviorLauncher()
{
    QFETCH(QString, response);
    QFETCH(int, expected);
    QFETCH(bool, reported);
    auto *application = qobject_cast<RecordingApplication *>(qApp);
    QVERIFY(application);
    application->updates.clear();
    makeEditor(ASK);
    editor->show();

    QVERIFY(editor->commandSetBehaviorWhenFileIsChangedExternally());
    QPointer<Launcher> launcher = editor->hostedLauncher();
    QVERIFY(launcher);
    QStringList texts, responses;
    for (const OptionData &option : launcher->optionData()) {
        texts.append(option.text);
        responses.append(option.response);
        QVERIFY(option.valueText.isEmpty());
    }
    QCOMPARE(
        texts,
        QStringList({ "Refresh automatically.", "Ask me what to do.", "Ignore it (do nothing)." }));
    QCOMPARE(responses, QStringList({ "refresh", "ask", "ignore" }));

    launcher->selectOption(response);
    // The answer is taken once the launcher's own round is over.
    bool roundOver = false;
    QTimer::singleShot(0, this, [&roundOver] { roundOver = true; });
    QTRY_VERIFY(roundOver);
    QCOMPARE(int(editor->editorSettings().refreshBehavior(TEXT_EDITOR_REFRESH_BEHAVIOR_SETTING)),
             expected);
    QCOMPARE(application->updates.size(), reported ? 1 : 0);
    if (reported) {
        QCOMPARE(application->updates.first().id, TEXT_EDITOR_REFRESH_BEHAVIOR_SETTING);
        QCOMPARE(application->updates.first().value.toInt(), expected);
    }
}

void TestTextEditorWatchedFiles::openInExternalEditor_data()
{
    QTest::addColumn<QString>("editorSetting");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QString>("message");
    QTest::newRow("nothing to open") << "/bin/true {file}"
                                     << ""
                                     << "" << false << "There is no file to open.";
    QTest::newRow("a file in a missing folder") << "/bin/true {file}"
                                                << "new/folder"
                                                << "new/folder/a.sql" << true << "";
    QTest::newRow("a folder alone") << "/bin/true {folder}"
                                    << "folder"
                                    << "" << true << "";
    QTest::newRow("a program that is not there")
        << "/nonexistent/editor-program {file}"
        << ""
        << "a.sql" << false << "The external text editor could not be opened.";
}

void TestTextEditorWatchedFiles::openInExternalEditor()
{
    QFETCH(QString, editorSetting);
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(bool, opened);
    QFETCH(QString, message);
    settings.setStringValue(EXTERNAL_TEXT_EDITOR_SETTING, editorSetting);
    makeEditor(AUTO_REFRESH);
    editor->target.folder = folder.isEmpty() ? QString() : dir->filePath(folder);
    editor->target.file = file.isEmpty() ? QString() : dir->filePath(file);

    QCOMPARE(editor->commandOpenInExternalTextEditor(), opened);
    QCOMPARE(editor->statusMessageBar()->text(), message);
    if (!folder.isEmpty())
        QVERIFY(QFileInfo(dir->filePath(folder)).isDir());
}

int main(int argc, char **argv)
{
    RecordingApplication application(argc, argv);
    TestTextEditorWatchedFiles test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_texteditor_watchedfiles.moc"
