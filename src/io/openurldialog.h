#pragma once

#include "settings/settings.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <optional>

class QLineEdit;

// Asks for the web address of a JSON or XML source.
class OpenUrlDialog : public QDialog
{
    Q_OBJECT

public:
    explicit OpenUrlDialog(const Settings &settings, QWidget *parent = nullptr);

    QString urlText() const;
    // Under the seam the next scripted answer closes the dialog without a modal loop: a text is
    // typed and accepted, no value rejects.
    int exec() override;
    static void enableTestSeam(const QList<std::optional<QString>> &answers);
    static void disableTestSeam();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setupUi();

    Settings settings;
    QLineEdit *urlEdit = nullptr;
};
