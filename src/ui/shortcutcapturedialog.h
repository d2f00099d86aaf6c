#pragma once

#include <QDialog>
#include <QKeySequence>
#include <QList>
#include <QString>

#include <functional>

class QKeySequenceEdit;
class QPushButton;

// The small modal dialog in which the user presses one shortcut and confirms it with Save.
// Save is enabled only while something is recorded.
class ShortcutCaptureDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ShortcutCaptureDialog(const QString &currentText, QWidget *parent = nullptr);

    // The recording in the shortcut text form; empty while nothing is recorded.
    QString recordedShortcut() const;
    QKeySequenceEdit *keySequenceEdit() const { return keyEdit; }
    QPushButton *cancelButtonWidget() const { return cancelButton; }
    QPushButton *saveButtonWidget() const { return saveButton; }

    // Runs the dialog modally and returns its result code; under the test seam no event loop
    // runs and the next scripted answer decides.
    int run();

    struct TestRequest
    {
        QString title;
        QString currentText;
    };
    struct TestAnswer
    {
        QKeySequence sequence; // recorded, then Save when it enables Save
        bool cancel = false;
        // Runs while the dialog would be open, as a user's other windows could meanwhile.
        std::function<void(ShortcutCaptureDialog &)> whileOpen;
    };
    // While the seam is on, no dialog runs a modal loop: each request is recorded and answered
    // with the next scripted answer; none left means cancelled.
    static void enableTestSeam(const QList<TestAnswer> &answers);
    static void disableTestSeam();
    static QList<TestRequest> takeTestRequests();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void updateSaveButton();

    QString openedWith;
    QKeySequenceEdit *keyEdit = nullptr;
    QPushButton *cancelButton = nullptr;
    QPushButton *saveButton = nullptr;
};
