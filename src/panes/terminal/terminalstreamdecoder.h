#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

// One channel of a command's output as text: one decoder for the whole stream, so a character
// split across reads stays whole, with CR LF pairs and lone CRs turned into line feeds. A CR at
// the end of a chunk waits for the next one, since it may be the first half of a pair.
class TerminalStreamDecoder
{
public:
    explicit TerminalStreamDecoder(QStringConverter::Encoding encoding = QStringConverter::System);

    QString decode(QByteArrayView chunk);
    // The end of the stream: what still waits (a CR becomes a line feed); then starts afresh.
    QString finish();

private:
    QString convertLineEnds(QString text);

    QStringConverter::Encoding encoding;
    QStringDecoder decoder;
    bool pendingCarriageReturn = false;
};
