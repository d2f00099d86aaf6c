#pragma once

#include "core/utilities_clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QString>

// The comma-separated and the tab-separated copy, built side by side so that both describe
// exactly the same cells.
struct CopyTexts
{
    QString csv;
    QString plain;

    void separators(int count)
    {
        for (int i = 0; i < count; ++i) {
            csv += u',';
            plain += u'\t';
        }
    }
    void lineBreak()
    {
        csv += QLatin1StringView("\r\n");
        plain += QLatin1StringView("\r\n");
    }
    void field(const QString &text)
    {
        csv += Utilities::escapeCsvField(text, u',');
        plain += Utilities::escapeCsvField(text, u'\t');
    }
    void publish() const
    {
        auto *mime = new QMimeData;
        mime->setData(QStringLiteral("text/csv"), csv.toUtf8());
        mime->setText(plain);
        QApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);
    }
};
